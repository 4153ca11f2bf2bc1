// DrawSplitGrid: the screen of the customer form, a title bar and a
// full-width frame split into a label column and a value column.
#pragma once

#include <string>
#include <vector>

namespace hal::grids {

// Arrays are indexed from 1 (element 0 unused).
// - Title bar of `titleCount` titles printed from the cursor (the caller
//   clears the screen first, so it lies on row 1); a title made only of "+"
//   leaves its place blank. `valueColumns(i)` receives the column where a
//   value can be written inside title i.
// - Frame from column 1 to 79: its top border on `gridRow`, one row per
//   label (labels 1 to `labelCount`), the bottom border after them. Labels
//   start in column 3; the split line lies at column `splitColumn` + 2.
void DrawSplitGrid(int gridRow, int splitColumn, int titleCount,
                   const std::vector<std::string>& titles, int labelCount,
                   const std::vector<std::string>& labels, std::vector<int>& valueColumns);

}  // namespace hal::grids
