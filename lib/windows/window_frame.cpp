/*
 * Keeps pop-up windows and their shadows on the screen. PlaceWindow corrects a corner in place and
 * draws nothing. DrawShadow sets the colour first, since PrintClipped writes with whatever
 * attribute is current.
 */
#include "lib/windows/window_frame.h"

#include <string>

#include "lib/common/shared_common.h"
#include "platform/runtime/string_functions.h"
#include "platform/screen/screen.h"

namespace hal::windows {

void PlaceWindow(int& top, int& left, int width, int height) {
  if (top < 1 || top + height > kLowestKeptRow) top = kLowestShadowRow - height;
  if (top < 1) top = 1;
  // Comes before the range test: with width 78 a left of 1 turns 2, 2 + 78 = 80 exceeds 79, 76 -
  // 78 gives -2, and the last line restores 2.
  if (left == 1) left = 2;
  if (left < 1 || left + width > kRightmostKeptColumn) left = kRightmostShadowColumn - width;
  if (left < 2) left = 2;
}

std::string RepeatText(std::string_view piece, int times) { return runtime::Repeat(piece, times); }

void PrintClipped(int row, int col, std::string_view text) {
  if (row < 1 || row > screen::kRows) return;
  const uint8_t attr = screen::CurrentAttribute();
  for (size_t i = 0; i < text.size(); ++i) {
    const int column = col + static_cast<int>(i);
    if (column < 1) continue;
    if (column > screen::kCols) break;
    screen::Put(row, column, {static_cast<uint8_t>(text[i]), attr});
  }
}

void DrawShadow(int top, int left, int width, int bottom, int background) {
  screen::Color(Common().ShadowColour, background);
  for (int row = top + 1; row <= bottom; ++row) {
    PrintClipped(row, left + width, std::string(1, kShadowCharacter));
  }
  // A negative width would turn into a huge size_t, so it counts as 0.
  PrintClipped(bottom + 1, left + 1, std::string(static_cast<size_t>(width > 0 ? width : 0), kShadowCharacter));
}

}  // namespace hal::windows
