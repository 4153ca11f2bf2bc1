// The code-table lists of the report programs, built at start-up from the
// division table of the block and the rows of ARTERM, ARTYPE and ARSALREP.
// Lists are 1-based as the tables' row numbers are the codes customers
// store: element 0 is unused ("").
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "lib/common/shared_common.h"
#include "programs/reports/frame/frame_values.h"

namespace hal::reports {

// One entry per distinct division of DivisionTable, in code order: 31
// characters (code and name) or the short 22. Element 0 unused.
std::vector<std::string> DivisionList(const SharedCommon& block, DivisionListForm form,
                                      DivisionListOrder order);

// Entry i: the row number i left-aligned in 2 characters ("1 ", "12") and
// the first 12 characters of row i (the description).
std::vector<std::string> NumberedTable(const std::vector<std::string>& rows);
// Entry i: row i's number as above and the whole 22-byte terms record
// (kNumbered), or the bare record (kBare).
std::vector<std::string> TermsDataTable(const std::vector<std::string>& rows, TermsDataForm form);
// One entry per distinct salesrep code (the first 28 characters of its first
// row: code 3, name 25), deleted rows ("*@*") left out; in file order or
// sorted by code.
std::vector<std::string> SalesrepTable(const std::vector<std::string>& rows, SalesrepOrder order);

struct CodeTableLists {
  std::vector<std::string> terms{""};
  std::vector<std::string> termsData{""};
  std::vector<std::string> types{""};
  std::vector<std::string> salesreps{""};
  int TermCount() const { return static_cast<int>(terms.size()) - 1; }
  int TypeCount() const { return static_cast<int>(types.size()) - 1; }
  int SalesrepCount() const { return static_cast<int>(salesreps.size()) - 1; }
};

enum class EmptyCodeTable { kTerms = 1, kTypes = 2, kSalesreps = 3 };

// Reads the tables the row names, in the order ARTERM, ARTYPE, ARSALREP,
// each through file 2 and closed again; a header counting more rows than
// the file holds gives the rows on file. With stopWhenEmpty the first
// table without rows is returned (nothing after it is read); otherwise
// empty tables give empty lists.
std::optional<EmptyCodeTable> LoadCodeTableLists(const CodeTableUse& use, CodeTableLists& lists);

}  // namespace hal::reports
