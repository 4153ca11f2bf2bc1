// The layout of one of RUMB's grid editors, read from a pair of catalogue
// sections: DBGn (title-bar items, column titles and widths, the row under
// the column titles) and DBPn (the field lines).
#pragma once

#include <string>
#include <vector>

#include "lib/catalogue/catalogue.h"

namespace hal::rumb {

inline constexpr int kMaxTitleItems = 10;
inline constexpr int kMaxGridColumns = 22;
inline constexpr int kMaxGridFields = 10;

struct GridLayout {
  // Indexed from 1, element 0 unused (the grid drawing's convention).
  std::vector<std::string> titleItems{""};
  std::vector<std::string> columnTitles{""};
  std::vector<int> columnWidths{0};
  int separatorRow = 0;  // the frame line under the column titles
  // A body row with nothing in it: each column's blanks, single verticals
  // between the columns.
  std::string blankBodyRow;
  std::vector<catalogue::FieldLine> fields{catalogue::FieldLine{}};

  int TitleItemCount() const { return static_cast<int>(titleItems.size()) - 1; }
  int ColumnCount() const { return static_cast<int>(columnTitles.size()) - 1; }
  int FieldCount() const { return static_cast<int>(fields.size()) - 1; }
};

// Reads DBG<grid> and DBP<grid> (grid 1 terms, 2 types, 3 product lines).
// Counts beyond the grid's limits are cut to them.
GridLayout LoadGridLayout(const catalogue::Catalogue& cat, int grid);

}  // namespace hal::rumb
