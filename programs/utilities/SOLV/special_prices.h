// SOLV's adjustment: the special customer prices of ARSPCUST that a
// selection of bill-to codes, division, profit centre, products and product
// line picks, raised or lowered by a percentage or a fixed amount and
// rounded to the chosen digits.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "lib/records/code_tables/code_table_records.h"
#include "lib/records/data_file.h"

namespace hal::solv {

// ARSPCUST as SOLV opens it.
inline constexpr int kSpecialPriceFileNo = 8;
// The profit centre and the product line that select every one.
inline constexpr std::string_view kAllProfitCentres = "><";
inline constexpr std::string_view kAllProductLines = "   ";

enum class ChangeMode { kPercentage, kFixedAmount };

struct PriceSelection {
  std::string firstBillTo;   // 6 characters each; compared as text
  std::string lastBillTo;
  std::string division;      // 2 characters
  std::string profitCentre = std::string(kAllProfitCentres);
  // 12 characters each; no value puts no bound on that side.
  std::optional<std::string> firstProduct;
  std::optional<std::string> lastProduct;
  std::string productLine = std::string(kAllProductLines);
  ChangeMode mode = ChangeMode::kPercentage;
  double percentage = 0;     // signed: below 0 lowers the prices
  double amount = 0;
  int roundingDigits = 2;    // 2 to 5 decimals
};

// Whether the chosen product line picks a record's line: every line when
// it is blank; otherwise each "?" of the record's line stands for the
// chosen line's character at that place.
bool ProductLineMatches(const std::string& chosen, const std::string& recordLine);

// Whether `price` is one the selection adjusts (a deleted row never is).
bool SelectSpecialPrice(const PriceSelection& selection, const records::SpecialPriceRecord& price);

// The new price of a stored one: the stored price rounded to 4 decimals,
// changed, rounded to the chosen digits, and never below 0.
double AdjustedPrice(const PriceSelection& selection, double storedPrice);

struct AdjustedRow {
  records::SpecialPriceRecord record;  // as written back
  double oldPrice = 0;                 // the stored price rounded to 4 decimals
  double newPrice = 0;
};

records::DataFile OpenSpecialPriceFile(int location);

// Under the whole-file lock on ARSPCUST, in file order over the data
// records the file holds, adjusts and writes back every selected record,
// handing each to `show` after its write; returns how many were changed.
// No input is taken while the lock is held.
int AdjustSpecialPrices(const PriceSelection& selection, const records::DataFile& prices,
                        const std::function<void(const AdjustedRow&)>& show);

}  // namespace hal::solv
