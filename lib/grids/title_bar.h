// The title bar of the full-screen editors: highlighted items spread over
// the row from the cursor, the last one right-aligned so that its trailing
// blank falls on column 78.
#pragma once

#include <string>
#include <vector>

namespace hal::grids {

// Prints items 1 to `itemCount` of `items` (element 0 unused) from the
// cursor. An item other than the last that is empty or made only of "+"
// characters is a placeholder: its place is left blank. For each item,
// `valueColumns(i)` receives the column one blank right of the item's label
// (the words before its first pair of adjacent blanks), where the caller
// writes a value. Nothing is drawn, and `valueColumns` is left as it is,
// when `itemCount` is 0 or less.
void DrawTitleBar(int itemCount, const std::vector<std::string>& items,
                  std::vector<int>& valueColumns);

// Print-style tab: blanks in the current colour up to `column`, or the same
// column of the next row when the cursor is already beyond it.
void TabToColumn(int column);

}  // namespace hal::grids
