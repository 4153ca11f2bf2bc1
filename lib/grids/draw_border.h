// DrawBorder: a full-width double-line box, columns 1 to 79, rows `topRow`
// to `topRow` + `innerRows` + 1, its inside rows blanked.
#pragma once

namespace hal::grids {

void DrawBorder(int topRow, int innerRows);

}  // namespace hal::grids
