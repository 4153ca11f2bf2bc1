/*
 * Draws boxes and reads the screen back, once over a filled screen with letters as line
 * characters, so that whole rows compare as plain text, and once with the default characters.
 */
#include "lib/grids/draw_border.h"

#include <gtest/gtest.h>

#include "lib/common/shared_common.h"
#include "lib/grids/letter_frame_test_support.h"
#include "platform/screen/screen.h"

namespace hal::grids {
namespace {

TEST(DrawBorderTest, BoxCoversItsRowsAndBlanksTheInsideOnly) {
  testing::UseLetterFrame();
  screen::Color(7, 2);
  // The filling makes stray writes visible: rows 13 and 24 and column 80 must still show x
  // afterwards.
  for (int row = 1; row <= 25; ++row) screen::PrintAt(row, 1, std::string(row == 25 ? 79 : 80, 'x'));
  screen::Color(7, 2);

  DrawBorder(14, 8);

  const std::string rule = std::string(77, '=');
  EXPECT_EQ(screen::RowText(13), std::string(80, 'x'));
  EXPECT_EQ(screen::RowText(14), "[" + rule + "]x");
  for (int row = 15; row <= 22; ++row)
    EXPECT_EQ(screen::RowText(row), "|" + std::string(77, ' ') + "|x") << row;
  EXPECT_EQ(screen::RowText(23), "{" + rule + "}x");
  EXPECT_EQ(screen::RowText(24), std::string(80, 'x'));

  // 0x2B is background 2 in the high four bits and foreground 11 in the low four.
  EXPECT_EQ(screen::At(14, 1).attr, 0x2B) << "frame colour on the background in force";
  EXPECT_EQ(screen::At(18, 40).attr, 0x2B);
  EXPECT_EQ(screen::Foreground(), 7);
  EXPECT_EQ(screen::Background(), 2);
  EXPECT_EQ(screen::CursorRow(), 23);
}

TEST(DrawBorderTest, NoInnerRowsGivesTwoAdjacentLines) {
  screen::Reset();
  Common() = SharedCommon{};
  DrawBorder(1, 0);
  const SharedCommon& k = Common();
  // The default line characters are in force here, so the cells are compared with the block's own
  // strings.
  EXPECT_EQ(screen::TextAt(1, 1, 1), k.DoubleTopLeft);
  EXPECT_EQ(screen::TextAt(2, 1, 1), k.DoubleBottomLeft);
  EXPECT_EQ(screen::TextAt(2, 79, 1), k.DoubleBottomRight);
  EXPECT_EQ(screen::RowText(3), std::string(80, ' '));
}

}  // namespace
}  // namespace hal::grids
