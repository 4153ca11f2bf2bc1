/*
 * Prints the box from top to bottom with one running row, using the line characters of the shared
 * block, and leaves the foreground in NormalColour, not in the colour it found.
 */
#include "lib/grids/draw_border.h"

#include <string>

#include "lib/common/shared_common.h"
#include "platform/runtime/string_functions.h"
#include "platform/screen/screen.h"

namespace hal::grids {

void DrawBorder(int topRow, int innerRows) {
  const SharedCommon& k = Common();
  screen::SetForeground(k.FrameColour);  // the background stays as it is
  int row = topRow;
  screen::Locate(row, 1);
  screen::Print(k.DoubleTopLeft + runtime::Repeat(k.DoubleHorizontal, 77) + k.DoubleTopRight);
  // For topRow 14 and innerRows 8 the sides take rows 15 to 22 and the bottom row 23.
  for (int i = 0; i < innerRows; ++i) {
    screen::Locate(++row, 1);
    screen::Print(k.DoubleVertical + std::string(77, ' ') + k.DoubleVertical);
  }
  screen::Locate(++row, 1);
  screen::Print(k.DoubleBottomLeft + runtime::Repeat(k.DoubleHorizontal, 77) + k.DoubleBottomRight);
  screen::SetForeground(k.NormalColour);
}

}  // namespace hal::grids
