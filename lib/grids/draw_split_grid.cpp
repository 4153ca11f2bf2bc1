/*
 * Draws the title bar, then a full-width box whose split line parts labels on the left from blank
 * value cells on the right. The title bar goes first, as it prints from the caller's cursor, and
 * it alone fills `valueColumns`.
 */
#include "lib/grids/draw_split_grid.h"

#include <algorithm>

#include "lib/common/shared_common.h"
#include "lib/grids/title_bar.h"
#include "platform/runtime/string_functions.h"
#include "platform/screen/screen.h"

namespace hal::grids {

void DrawSplitGrid(int gridRow, int splitColumn, int titleCount,
                   const std::vector<std::string>& titles, int labelCount,
                   const std::vector<std::string>& labels, std::vector<int>& valueColumns) {
  const SharedCommon& k = Common();
  DrawTitleBar(titleCount, titles, valueColumns);

  // The split must lie inside the frame: columns 3 to 78.
  int split = std::clamp(splitColumn, 1, 76);
  // Both parts and the three lines always make 79 columns: split 20 puts the split line in column
  // 22 and leaves 56 for values.
  int valueWidth = 76 - split;
  auto frame = [&] { screen::Color(k.FrameColour, k.BackColour); };

  frame();
  screen::Locate(gridRow, 1);
  screen::Print(k.DoubleTopLeft + runtime::Repeat(k.DoubleHorizontal, split) + k.JoinTopTee +
                runtime::Repeat(k.DoubleHorizontal, valueWidth) + k.DoubleTopRight);
  for (int r = 1; r <= labelCount; ++r) {
    // A row without an entry in `labels` is drawn with a blank label.
    const std::string label =
        static_cast<size_t>(r) < labels.size() ? labels[static_cast<size_t>(r)] : "";
    screen::Locate(gridRow + r, 1);
    frame();
    screen::Print(k.DoubleVertical + " ");
    // The label fills the label part up to the split line; a longer one is
    // cut there so that the line stays whole.
    std::string shown = label.substr(0, static_cast<size_t>(split - 1));
    // One column of the part is taken by the blank after the left line, hence split - 1; with
    // split 1 no label text fits.
    shown.resize(static_cast<size_t>(split - 1), ' ');
    screen::Color(k.NormalColour, k.BackColour);
    screen::Print(shown);
    frame();
    screen::Print(k.SingleVertical + std::string(static_cast<size_t>(valueWidth), ' ') +
                  k.DoubleVertical);
  }
  // The frame colours are still on here, from the last row or, without rows, from the top line.
  screen::Locate(gridRow + std::max(labelCount, 0) + 1, 1);
  screen::Print(k.DoubleBottomLeft + runtime::Repeat(k.DoubleHorizontal, split) + k.JoinBottomTee +
                runtime::Repeat(k.DoubleHorizontal, valueWidth) + k.DoubleBottomRight);
  screen::Color(k.NormalColour, k.BackColour);
}

}  // namespace hal::grids
