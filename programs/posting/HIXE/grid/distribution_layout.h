// The distribution grid's layout from the catalogue: DBGD gives the grid's
// top row and its six columns (titles and widths), DBPM the five input
// fields, one line each as column; maximum length; upper case; numeric.
// From these each field gets the numbers of its field editor: the row is
// the grid's top row + the row on the page, yes/no and hidden off, exit
// keys on the account field only, the display width its maximum length,
// and a numeric field the cell type "D" with the picture made of the last
// characters of "##########.##", as many as its maximum length.
#pragma once

#include <string>
#include <vector>

#include "lib/catalogue/catalogue.h"
#include "lib/grids/grid_pager.h"

namespace hal::hixe::grid {

// The grid's fields, from 1.
enum GridField { kAccountField = 1, kDescriptionField, kDivisionField, kProfitCentreField, kAmountField };
inline constexpr int kGridFields = 5;

inline constexpr int kPageRows = 12;
inline constexpr int kMaxPages = 10;
// The ten pages show lines 1 to 111; a line beyond them could never be seen
// or corrected, so Insert line stops there.
inline constexpr int kMaxLines = 111;
inline constexpr int kDebitColumn = 52;
inline constexpr int kCreditColumn = 66;
inline constexpr const char* kAmountPicture = "##########.##";

// PgDn goes up to the last page reached; a deletion recomputes the last
// page as INT((INT(lines / 12) + lines - 1) / 12) + 1.
inline constexpr grids::PagerLimits kDistributionPaging{kMaxPages, kPageRows, kMaxLines,
                                                        grids::PageDownRule::kToLastPageReached, -1};

struct DistributionLayout {
  int topRow = 9;                    // body row r is screen row topRow + r
  std::vector<std::string> titles;   // columns 1 to 6 (element 0 unused)
  std::vector<int> widths;
  std::vector<catalogue::FieldLine> fields;  // fields 1 to 5 (element 0 unused)
  int ColumnCount() const { return static_cast<int>(titles.size()) - 1; }
  int BodyScreenRow(int row) const { return topRow + row; }
};

DistributionLayout LoadDistributionLayout(const catalogue::Catalogue& cat);

}  // namespace hal::hixe::grid
