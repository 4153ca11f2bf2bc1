#include "programs/customers/DASK/code_tables.h"

#include <algorithm>

#include "lib/common/texts.h"
#include "lib/input/array_heap_sort.h"
#include "lib/records/code_tables/code_table_records.h"
#include "lib/records/data_file.h"
#include "platform/runtime/string_functions.h"
#include "programs/customers/DASK/dask_steps.h"

namespace hal::dask {

namespace {

constexpr int kTableFile = 2;
constexpr size_t kSalesrepCodeWidth = 3;
constexpr size_t kSalesrepNameWidth = 25;

// The rows of a code table file (records 2 to count + 1, the count kept to
// the records on file); empty when the file is empty or counts none. The
// file is closed afterwards.
std::vector<std::string> ReadRows(const records::FileSpec& table) {
  records::DataFile file = records::DataFile::Open(table, kTableFile, steps::kReadCodeTable);
  std::vector<std::string> rows = file.Rows();
  file.Close();
  return rows;
}

std::vector<std::string> NumberedTable(const std::vector<std::string>& rows) {
  std::vector<std::string> table{""};
  for (size_t i = 0; i < rows.size(); ++i)
    table.push_back(Fit(std::to_string(i + 1), 2) + rows[i].substr(0, 12));
  return table;
}

}  // namespace

std::string CodeTables::FirstSalesrepCode() const {
  return salesreps.size() > 1 ? salesreps[1].substr(0, kSalesrepCodeWidth) : std::string();
}

MissingTable LoadCodeTables(const std::string& userName, CodeTables& tables) {
  std::vector<std::string> terms = ReadRows(records::kTermsFile);
  if (terms.empty()) return MissingTable::kTerms;
  tables.terms = NumberedTable(terms);

  std::vector<std::string> types = ReadRows(records::kTypesFile);
  if (types.empty()) return MissingTable::kTypes;
  tables.types = NumberedTable(types);

  std::vector<std::string> reps = ReadRows(records::kSalesrepFile);
  if (reps.empty()) return MissingTable::kSalesreps;
  tables.salesreps = {""};
  tables.defaultSalesrep = "HOU";
  // Names compare in upper case over their 25 characters, the user's name
  // padded or cut to the same width.
  const std::string user = runtime::UCase(Fit(userName, static_cast<int>(kSalesrepNameWidth)));
  for (const std::string& row : reps) {
    const std::string code = row.substr(0, kSalesrepCodeWidth);
    if (code == records::kFreeSalesrepCode) continue;
    if (runtime::UCase(row.substr(kSalesrepCodeWidth, kSalesrepNameWidth)) == user)
      tables.defaultSalesrep = code;
    const bool known = std::any_of(tables.salesreps.begin() + 1, tables.salesreps.end(),
                                   [&](const std::string& e) { return e.substr(0, 3) == code; });
    if (!known) tables.salesreps.push_back(row.substr(0, kSalesrepCodeWidth + kSalesrepNameWidth));
  }
  ArrayHeapSort(1, static_cast<int>(kSalesrepCodeWidth), tables.SalesrepCount(), tables.salesreps);
  return MissingTable::kNone;
}

}  // namespace hal::dask
