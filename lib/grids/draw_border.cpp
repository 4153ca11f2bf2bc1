#include "lib/grids/draw_border.h"

#include <string>

#include "lib/common/shared_common.h"
#include "platform/screen/screen.h"

namespace hal::grids {
namespace {

std::string Repeat(const std::string& piece, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

}  // namespace

void DrawBorder(int topRow, int innerRows) {
  const SharedCommon& k = Common();
  screen::SetForeground(k.FrameColour);  // the background stays as it is
  int row = topRow;
  screen::Locate(row, 1);
  screen::Print(k.DoubleTopLeft + Repeat(k.DoubleHorizontal, 77) + k.DoubleTopRight);
  for (int i = 0; i < innerRows; ++i) {
    screen::Locate(++row, 1);
    screen::Print(k.DoubleVertical + std::string(77, ' ') + k.DoubleVertical);
  }
  screen::Locate(++row, 1);
  screen::Print(k.DoubleBottomLeft + Repeat(k.DoubleHorizontal, 77) + k.DoubleBottomRight);
  screen::SetForeground(k.NormalColour);
}

}  // namespace hal::grids
