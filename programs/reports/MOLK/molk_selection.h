// What MOLK's selection steps work with and give the print routine: the
// report kind taken from CallerCode, the inventory options' matrix mode
// and sale division, the answers of the steps, and the files of the chosen
// division.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "programs/reports/shared/fiscal_date.h"
#include "lib/index/index_entry.h"
#include "lib/records/data_file.h"
#include "lib/records/inventory/inventory_records.h"
#include "programs/reports/frame/parameter_fields.h"

namespace hal::molk {

// The file numbers of the division's item index and item master, and of
// the transaction lines.
inline constexpr int kItemIndexFile = 5;
inline constexpr int kItemFile = 6;
inline constexpr int kLineFile = 7;

// "1" territory summary, "2" detail by customer, "3" detail by inventory,
// "4" inventory transactions, "5" comparison by customer: the fourth
// character of the CallerCode MOLK was started with, none when it is not
// one of them.
std::optional<char> ReportKindOf(const std::string& callerCode);
// Character 13 of the inventory options when it is "S", "L" or "C", else "N".
std::string MatrixModeOf(const std::string& inventoryOptions);
// 15 with the size/colour matrix step (kinds 2 to 4 in a matrix mode), else 14.
int StepCount(char reportKind, const std::string& matrixMode);

struct ReportSelection {
  std::string SelectedDivision;
  std::string ProductLinePattern;   // "???" = all
  std::string StartItem, EndItem;   // 12 characters
  std::string StartDate, EndDate;   // YYMMDD
  int StartPeriod = 0, EndPeriod = 0;
  std::string ComparisonBasis;      // F, P, C; N for kinds 1-4
  std::string PercentBasis;         // A, Q; N for kinds 1-4
  std::string CustomerType;         // "1 ", "12", or "><" = all
  std::string SalesrepPattern;      // "???" = all
  std::string TerritoryPattern;     // "???" = all
  std::string StartShipTo, EndShipTo;  // 6 characters
  std::string SalesOrAll;           // S or A
  std::string MatrixDetail;         // Y or N
};

// Everything the steps read and keep between visits.
struct SelectionContext {
  const reports::CatalogueTables* tables = nullptr;
  reports::ParameterScreen* screen = nullptr;
  char reportKind = '1';
  std::string saleDivision;             // "" when none is set up
  std::vector<std::string> divisions;   // DivisionList, element 0 unused
  std::vector<std::string> types;       // TypeTable, element 0 unused
  reports::FiscalYearTables fiscalYears;  // "" for a year not set up
  ReportSelection answers;

  // The chosen division's files, opened by step 1.
  std::optional<records::DataFile> itemIndex, items;
  records::InventoryIndexHeader itemCounts;

  // Where steps 3 and 12 left the lookups for steps 4 and 13.
  bool startItemChosen = false;
  int itemMainFirst = 0, itemOverflowFirst = 0;
  bool startShipToChosen = false;
  int customerMainFirst = 0, customerOverflowFirst = 0;

  const std::string& Message(int i) const { return tables->Message(i); }
};

// Step `step` (1-15): the key that ended its input, or none when it took
// no input. On Esc the answer stays as it was.
std::optional<std::string> AskStep(int step, SelectionContext& c);

// The text step 1 shows for a division code that names no file.
std::string UnusableDivisionText(const std::string& code);

}  // namespace hal::molk
