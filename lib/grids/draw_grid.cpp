/*
 * Draws the title bar, then the grid downwards: top line, title row, dividing line, blank body
 * rows, bottom line, all from the same left column. The title bar must come first, since it prints
 * from the cursor the caller left and the grid moves it. Every width is read through WidthOf, so
 * centring, lines and title cells agree even for a missing or negative width.
 */
#include "lib/grids/draw_grid.h"

#include <algorithm>

#include "lib/common/shared_common.h"
#include "lib/grids/title_bar.h"
#include "lib/screen_io/messages.h"
#include "platform/runtime/conversions.h"
#include "platform/runtime/string_functions.h"
#include "platform/screen/screen.h"

namespace hal::grids {
namespace {

// A column without an entry, or with a negative one, is 0 wide, so no repeat or padding count goes
// below zero.
int WidthOf(const std::vector<int>& widths, int c) {
  return static_cast<size_t>(c) < widths.size() ? std::max(0, widths[static_cast<size_t>(c)]) : 0;
}

void FrameColours() { screen::Color(Common().FrameColour, Common().BackColour); }

// One horizontal frame line: `left`, each column's width of `fill`,
// `between` between columns and `right` after the last.
void PrintRule(int cols, const std::vector<int>& widths, const std::string& left,
               const std::string& fill, const std::string& between, const std::string& right) {
  std::string line = left;
  for (int c = 1; c <= cols; ++c) {
    line += runtime::Repeat(fill, WidthOf(widths, c));
    // Each column closes with one line character: widths 3 and 4 give 1 + 4 + 5 = 10 characters.
    line += c < cols ? between : right;
  }
  screen::Print(line);
}

// The title as it is shown in a cell of `width`: letter-spaced when it is
// shorter than half the width. A title longer than its cell is cut to the
// cell so that the frame stays whole.
std::string CellTitle(std::string& title, int width) {
  // `title` is the caller's string, so the spaced form is written back. Doubling the length avoids
  // a rounded half: 6 characters in width 13 are spaced, as 12 < 13.
  if (2 * static_cast<int>(title.size()) < width) title = runtime::LetterSpaced(title);
  std::string shown = title.substr(0, static_cast<size_t>(width));
  int length = static_cast<int>(shown.size());
  int leftPad = CentredOffset(width, length);
  // The right side takes what is left, so the cell is exactly `width` wide whichever way the
  // centring rounds.
  int rightPad = width - length - leftPad;
  return std::string(static_cast<size_t>(leftPad), ' ') + shown +
         std::string(static_cast<size_t>(rightPad), ' ');
}

}  // namespace

int GridLeftColumn(int cols, const std::vector<int>& widths) {
  int sum = 0;
  // The opening line is not counted, so the sum is one less than the frame's width.
  for (int c = 1; c <= cols; ++c) sum += WidthOf(widths, c) + 1;
  // Wider grids count as 78, which puts them at column 1.
  sum = std::min(sum, 78);
  return CentredColumn(78, sum);
}

void DrawGrid(int topRow, int bodyRows, int optCount, const std::vector<std::string>& opts,
              int cols, std::vector<std::string>& titles, const std::vector<int>& widths,
              std::vector<int>& optPos) {
  const SharedCommon& k = Common();
  DrawTitleBar(optCount, opts, optPos);

  int left = GridLeftColumn(cols, widths);
  FrameColours();
  screen::Locate(topRow, left);
  PrintRule(cols, widths, k.DoubleTopLeft, k.DoubleHorizontal, k.JoinTopTee, k.DoubleTopRight);

  // Missing titles become empty ones, so the loop below can index up to `cols`; the caller's
  // vector stays grown.
  if (titles.size() < static_cast<size_t>(std::max(cols, 0)) + 1)
    titles.resize(static_cast<size_t>(std::max(cols, 0)) + 1);
  screen::Locate(topRow + 1, left);
  screen::Print(k.DoubleVertical);
  for (int c = 1; c <= cols; ++c) {
    screen::Color(k.HighlightFore, k.HighlightBack);
    screen::Print(CellTitle(titles[static_cast<size_t>(c)], WidthOf(widths, c)));
    FrameColours();
    screen::Print(c < cols ? k.SingleVertical : k.DoubleVertical);
  }

  screen::Locate(topRow + 2, left);
  PrintRule(cols, widths, k.DoubleLeftTee, k.DoubleHorizontal, k.JoinCross, k.DoubleRightTee);
  for (int r = 1; r <= bodyRows; ++r) {
    screen::Locate(topRow + 2 + r, left);
    PrintRule(cols, widths, k.DoubleVertical, " ", k.SingleVertical, k.DoubleVertical);
  }
  // A negative bodyRows draws no rows, and the bottom line then still follows the dividing line.
  screen::Locate(topRow + std::max(bodyRows, 0) + 3, left);
  PrintRule(cols, widths, k.DoubleBottomLeft, k.DoubleHorizontal, k.JoinBottomTee,
            k.DoubleBottomRight);
  screen::Color(k.NormalColour, k.BackColour);
}

}  // namespace hal::grids
