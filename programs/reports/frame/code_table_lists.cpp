/*
 * Turns the rows of the code-table files and the division table into fixed-width pick lists.
 * LoadCodeTableLists reads one file at a time through ReadTable and hands the rows to the
 * builders, which need no file and can be called on rows from anywhere. Each builder starts its
 * list with the blank element 0, so a list's size is one more than its entries and an empty table
 * still gives one element.
 */
#include "programs/reports/frame/code_table_lists.h"

#include <algorithm>

#include "lib/common/texts.h"
#include "lib/input/array_heap_sort.h"
#include "lib/records/code_tables/code_table_records.h"
#include "lib/records/data_file.h"
#include "lib/sysparam/division_pick_list.h"
#include "programs/reports/frame/frame_steps.h"

namespace hal::reports {

namespace {

constexpr int kTableFile = 2;
constexpr size_t kShortDivisionWidth = 22;
constexpr size_t kDescriptionWidth = 12;
constexpr int kSalesrepCodeWidth = 3;
constexpr size_t kSalesrepEntryWidth = 28;

std::string RowNumber(size_t i) { return Fit(std::to_string(i), 2); }

// Pads as well as cuts, so the result is exactly `width` characters and later columns line up even
// when the row is short.
std::string Cut(const std::string& row, size_t width) {
  std::string text = row.substr(0, std::min(row.size(), width));
  text.resize(width, ' ');
  return text;
}

// The rows are taken into a vector before the file is closed, which frees file number 2 for the
// next table.
std::vector<std::string> ReadTable(const records::FileSpec& spec) {
  records::DataFile file = records::DataFile::Open(spec, kTableFile, steps::kReadCodeTable);
  std::vector<std::string> rows = file.Rows();
  file.Close();
  return rows;
}

}  // namespace

std::vector<std::string> DivisionList(const SharedCommon& block, DivisionListForm form,
                                      DivisionListOrder /*order: the codes are distinct, so it
                                                          changes nothing*/) {
  std::vector<std::string> list{""};
  if (form == DivisionListForm::kNone) return list;
  for (const std::string& entry : sysparam::DivisionPickList(block))
    list.push_back(form == DivisionListForm::kShort ? entry.substr(0, kShortDivisionWidth) : entry);
  return list;
}

std::vector<std::string> NumberedTable(const std::vector<std::string>& rows) {
  std::vector<std::string> table{""};
  for (size_t i = 0; i < rows.size(); ++i) table.push_back(RowNumber(i + 1) + Cut(rows[i], kDescriptionWidth));
  return table;
}

std::vector<std::string> TermsDataTable(const std::vector<std::string>& rows, TermsDataForm form) {
  std::vector<std::string> table{""};
  if (form == TermsDataForm::kNone) return table;
  for (size_t i = 0; i < rows.size(); ++i) {
    // Fitting the row to the full record first keeps fields at fixed offsets: 0 in a bare entry, 2
    // in a numbered one.
    const std::string record = Cut(rows[i], records::kTermsRecordLength);
    table.push_back(form == TermsDataForm::kNumbered ? RowNumber(i + 1) + record : record);
  }
  return table;
}

// The first row of a code wins. Rows ZED, ABE, ZED give two entries, and the second ZED row is
// dropped even if its name differs.
std::vector<std::string> SalesrepTable(const std::vector<std::string>& rows, SalesrepOrder order) {
  std::vector<std::string> table{""};
  for (const std::string& row : rows) {
    const std::string entry = Cut(row, kSalesrepEntryWidth);
    const std::string code = entry.substr(0, kSalesrepCodeWidth);
    if (code == records::kFreeSalesrepCode) continue;
    // The search starts behind element 0, which is blank and holds no code.
    const bool known = std::any_of(table.begin() + 1, table.end(),
                                   [&](const std::string& e) { return e.substr(0, kSalesrepCodeWidth) == code; });
    if (!known) table.push_back(entry);
  }
  // The count passed leaves out element 0, so with three salesreps it is 3 while the vector holds
  // 4.
  if (order == SalesrepOrder::kByCode)
    ArrayHeapSort(1, kSalesrepCodeWidth, static_cast<int>(table.size()) - 1, table);
  return table;
}

// Lists are assigned as their tables are read. On a stop the tables before the empty one are
// already in `lists`, while the empty one and those after it keep what the caller passed in.
// Tables the row does not use are left alone as well.
std::optional<EmptyCodeTable> LoadCodeTableLists(const CodeTableUse& use, CodeTableLists& lists) {
  if (use.terms) {
    const std::vector<std::string> rows = ReadTable(records::kTermsFile);
    if (rows.empty() && use.stopWhenEmpty) return EmptyCodeTable::kTerms;
    lists.terms = NumberedTable(rows);
    // Both terms lists come from the same rows, so an index picks the same terms in either.
    lists.termsData = TermsDataTable(rows, use.termsData);
  }
  if (use.types) {
    const std::vector<std::string> rows = ReadTable(records::kTypesFile);
    if (rows.empty() && use.stopWhenEmpty) return EmptyCodeTable::kTypes;
    lists.types = NumberedTable(rows);
  }
  if (use.salesreps) {
    const std::vector<std::string> rows = ReadTable(records::kSalesrepFile);
    if (rows.empty() && use.stopWhenEmpty) return EmptyCodeTable::kSalesreps;
    lists.salesreps = SalesrepTable(rows, use.salesrepOrder);
  }
  return std::nullopt;
}

}  // namespace hal::reports
