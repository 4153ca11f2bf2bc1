// The profit file ARPROF<pp>, one file per fiscal period: 106-byte records,
// record 1 a header whose bytes 1-2 count the records; one ProfitRecord per
// posting (cash customers included), appended.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "lib/records/data_file.h"
#include "lib/records/field_layout.h"
#include "lib/records/general_ledger/gl_records.h"
#include "lib/records/posting_work/posting_work_lines.h"

namespace hal::records {

inline constexpr int kProfitRecordLength = 106;
inline constexpr int kProfitFileNumber = 12;
inline constexpr FileSpec kProfitFile{"ARPROF", kProfitRecordLength, LockRank::kProfit};

struct ProfitRecord {
  std::string ShipToCode;
  std::string BillToCode;
  std::string DivisionCode;
  std::string ProfitCentreCode;
  std::string InvoiceNumber;  // right-aligned
  std::string CustomerName;
  std::string InvoiceDate;
  std::string SalesrepCode;
  double InvoiceTotal = 0;
  float StateTax = 0;
  float CityTax = 0;
  double Cost = 0;
  double Commission = 0;
  double OtherAmount = 0;
  static ProfitRecord Decode(std::string_view bytes);
  std::string Encode() const;
};
const Layout<ProfitRecord>& ProfitLayout();

// ARPROF + `periodSuffix` (two digits, else refused with a PostingRefusal
// before a file is named) as file 12.
DataFile OpenProfitFile(std::string_view periodSuffix, int location, int number = kProfitFileNumber);

// The totals of a posting's distribution lines on the special accounts of
// GLSPACCT: S and C over the sales/cost pairs (credits minus debits on a
// sales account, debits minus credits on a cost account, each line at the
// first pair that names its account), X1 and X2 (credits minus debits on
// the state- and city-tax accounts) and X3 (debits minus credits on the
// third special account).
struct DistributionFigures {
  double sales = 0, cost = 0, stateTax = 0, cityTax = 0, third = 0;
  bool onSalesOrCost = false;  // a line lies on an account of the pairs
};
DistributionFigures FigureDistribution(const std::vector<GlWorkLine>& lines, const SpecialAccounts& specials);

struct ProfitPosting {
  std::string customerCode;
  std::string customerName;
  std::string divisionCode, profitCentreCode;  // the A/R division and profit centre
  std::string invoiceNumber;
  std::string postingDate;
  std::string salesrepCode;  // the customer's
  char entryMode = 'P';
  double amount = 0;         // A
  double exchangeRate = 1;   // R
};

// The posting's record: T is A in mode "P", -A in modes "C" and "N"; every
// figure is 0 in mode "S" (no distribution).
ProfitRecord MakeProfitRecord(const ProfitPosting& posting, const DistributionFigures& figures);

// Appends `record` at count + 2 and counts it (bytes 3-106 of the header
// kept). Refused (PostingRefusal, nothing written) past record 32767.
int WriteProfitRecord(const DataFile& profit, const ProfitRecord& record);
bool ProfitRecordsFit(const DataFile& profit, int adding);

}  // namespace hal::records
