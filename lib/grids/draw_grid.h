// DrawGrid: the static frame of a full-screen grid editor, a title bar of
// highlighted items and a framed multi-column grid with a column-title row
// and empty body rows. It only draws; the editors fill the cells.
#pragma once

#include <string>
#include <vector>

namespace hal::grids {

// Arrays are indexed from 1 (element 0 unused), as the library's tables.
// - The title bar (items 1 to `optCount` of `opts`) is printed from the
//   cursor when `optCount` is 1 or more; `optPos(i)` receives the column at
//   which the caller writes a value into item i.
// - The grid occupies rows `topRow` to `topRow` + `bodyRows` + 3, centred;
//   body row r is screen row `topRow` + 2 + r. Column c has inner width
//   `widths(c)`; a title shorter than half its width is letter-spaced and
//   written back to `titles(c)` in that form.
void DrawGrid(int topRow, int bodyRows, int optCount, const std::vector<std::string>& opts,
              int cols, std::vector<std::string>& titles, const std::vector<int>& widths,
              std::vector<int>& optPos);

// The first screen column of the grid's frame for these column widths
// (columns 1 to `cols` of `widths`).
int GridLeftColumn(int cols, const std::vector<int>& widths);

}  // namespace hal::grids
