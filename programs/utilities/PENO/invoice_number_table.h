// The invoice number table as the grid holds it: one 66-character row per
// live ARINVNUM row (division code 2, division name 29, profit-centre code
// 2, profit-centre name 29, the 4 stored bytes of the next number), at
// most 34 rows.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "lib/common/shared_common.h"

namespace hal::peno {

inline constexpr int kPageRows = 17;
inline constexpr int kMaxPages = 2;
inline constexpr int kMaxRows = kPageRows * kMaxPages;
inline constexpr size_t kGridRowWidth = 66;
inline constexpr size_t kNameWidth = 29;

// The parts of a grid row: the five cells.
struct GridCells {
  std::string division, divisionName, centre, centreName, number;  // number: 4 stored bytes or ""
};
GridCells CutRow(const std::string& row);
std::string JoinCells(const GridCells& cells);

struct InvoiceTable {
  std::vector<std::string> rows;  // rows 1 to RowCount at elements 0 to RowCount - 1
  int countRead = 0;              // the count of record 1 as loaded (kept to the file)
  std::string header;             // record 1 as stored (8 bytes)
  int RowCount() const { return static_cast<int>(rows.size()); }
};

// From ARINVNUM's records (record 1 first; an empty file gives none): the
// rows not marked "*@", each named from the first DivisionTable row of its
// division and profit centre (blanks without one). A count beyond the file
// loads the rows on file. Nothing (std::nullopt) when more than 34 rows are
// live: the grid could not hold them and a save would drop them.
std::optional<InvoiceTable> LoadInvoiceNumbers(const std::vector<std::string>& records,
                                               const SharedCommon& block);

// Row a (1-based) becomes empty and the rows from a move down, while fewer
// than 34 rows are held and a is one of them. Returns whether it did.
bool InsertRow(InvoiceTable& table, int a);
// Row a goes and the rows below move up. Returns whether it did.
bool DeleteRow(InvoiceTable& table, int a);

// The records a save writes, record 1 first: the rows with a division, in
// order, then 8 blanks over the rest of the rows counted at load, and
// record 1 with the count written and its bytes 3-8 kept.
std::vector<std::string> SaveRecords(const InvoiceTable& table);

// The rows a page shows: 17 before the last page, else RowCount modulo 17
// (17 when that is 0 and there are rows).
int RowsOnPage(int rowCount, int page);
// The page a table opens on: INT(RowCount / 17) + 1, cut to 2.
int StartPage(int rowCount);

// A number typed in the Number cell is taken when above 0 and at most
// 999999.
bool ValidInvoiceNumber(double value);

}  // namespace hal::peno
