// FURB's data files, opened at start-up under their fixed numbers: the
// customer index (2) and file (4), the ledger (5, never read), the sales
// history of fiscal years 1 to 3 (6, 7, 8) and the inventory lines (10).
#pragma once

#include <array>
#include <optional>
#include <string>

#include "lib/common/shared_common.h"
#include "lib/index/index_entry.h"
#include "lib/records/data_file.h"
#include "lib/records/sales_history/sales_history.h"

namespace hal::furb {

inline constexpr int kFiscalYears = 3;
inline constexpr int kLedgerNumber = 5;
inline constexpr int kSalesNumbers[kFiscalYears] = {6, 7, 8};
inline constexpr int kInventoryLinesNumber = 10;

// The year code of a FiscalYearN row: characters 68-69 (the two year
// digits of the twelfth period end) of a row set up with "@"; "" for a
// year not set up or whose code is not two digits.
std::string YearCode(const std::string& fiscalYearRow);
// The three codes of the block's FiscalYear1 to FiscalYear3.
std::array<std::string, kFiscalYears> YearCodes(const SharedCommon& block);

struct FurbFiles {
  index::TwoListCounts indexCounts;  // ARINDEX's record 1
  int recordCount = 0, activeCount = 0;  // ARCUSTS's record 1
  std::optional<records::DataFile> ledger;
  // ARSALE + year code; none for a year without a code.
  std::array<std::optional<records::DataFile>, kFiscalYears> sales;
  std::optional<records::DataFile> inventoryLines;
};

// Opens every file in the order index, customers, ledger, the three years
// and the inventory lines, and reads the two headers.
void OpenFurbFiles(const SharedCommon& block, FurbFiles& files);

// The customer's record `recordNumber` in the file of fiscal year `year`
// (1-3): none for record number 0 or below, one beyond the file, or a year
// whose file is not open; those customers have no sales that year.
std::optional<records::SalesHistoryRecord> ReadSalesHistory(const FurbFiles& files, int year, int recordNumber);

}  // namespace hal::furb
