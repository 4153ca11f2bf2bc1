/*
 * Draws small form layouts and reads the screen cells back to check titles, gaps, frame
 * characters, colours and value columns. Each test starts from the fixture's reset screen and
 * letter frame, so expected rows are plain text. An attribute is background * 16 + foreground:
 * 0x4F is the highlight (15 on 4), 0x17 normal text (7 on 1).
 */
#include "lib/grids/draw_split_grid.h"

#include <gtest/gtest.h>

#include "lib/common/shared_common.h"
#include "lib/grids/letter_frame_test_support.h"
#include "platform/screen/screen.h"

namespace hal::grids {
namespace {

class DrawSplitGridTest : public ::testing::Test {
 protected:
  void SetUp() override { testing::UseLetterFrame(); }
};

TEST_F(DrawSplitGridTest, CustomerFormTitlesAndValueColumns) {
  std::vector<std::string> titles{"", "Bill to       ", "Ship to       ", "Customer Form  "};
  std::vector<std::string> labels{"", "Name"};
  std::vector<int> valueColumns;
  screen::Cls();
  // With their two blanks the titles take 16 + 16 + 17 = 49 columns, so each gap is (77 - 49) / 2
  // = 14: title 1 covers columns 2 to 17, title 2 starts at 32, title 3 at 62.
  DrawSplitGrid(3, 20, 3, titles, 1, labels, valueColumns);

  EXPECT_EQ(screen::TextAt(1, 2, 16), " Bill to        ");
  EXPECT_EQ(screen::TextAt(1, 18, 14), std::string(14, ' '));
  EXPECT_EQ(screen::TextAt(1, 32, 16), " Ship to        ");
  EXPECT_EQ(screen::TextAt(1, 62, 17), " Customer Form   ");
  EXPECT_EQ(screen::At(1, 2).attr, 0x4F);
  EXPECT_EQ(screen::At(1, 18).attr, 0x17);
  EXPECT_EQ(screen::At(1, 78).attr, 0x4F);
  ASSERT_EQ(valueColumns.size(), 4u);
  EXPECT_EQ(valueColumns[1], 11);
  EXPECT_EQ(valueColumns[2], 41);
  EXPECT_EQ(valueColumns[3], 62 + 13 + 2);
}

TEST_F(DrawSplitGridTest, FrameIsSplitAfterTheLabelPart) {
  std::vector<std::string> labels{"", "Name", "Address", "A label far too long"};
  std::vector<int> valueColumns{0, 7};
  // Split column 8 puts the line at column 10 and leaves columns 3 to 9 for labels, so the third
  // is cut to seven characters.
  DrawSplitGrid(4, 8, 0, {}, 3, labels, valueColumns);

  const std::string right(68, '=');
  EXPECT_EQ(screen::RowText(4), "[========T" + right + "] ");
  EXPECT_EQ(screen::RowText(5), "| Name   !" + std::string(68, ' ') + "| ");
  EXPECT_EQ(screen::RowText(6), "| Address!" + std::string(68, ' ') + "| ");
  EXPECT_EQ(screen::RowText(7), "| A label!" + std::string(68, ' ') + "| ");
  EXPECT_EQ(screen::RowText(8), "{========B" + right + "} ");
  EXPECT_EQ(screen::RowText(9), std::string(80, ' '));
  EXPECT_EQ(screen::At(5, 3).attr, 0x17) << "labels in the normal colour";
  EXPECT_EQ(screen::At(5, 10).attr, 0x1B) << "split line in the frame colour";
  EXPECT_EQ(screen::CurrentAttribute(), 0x17);
  EXPECT_EQ(valueColumns, (std::vector<int>{0, 7})) << "no title bar, columns untouched";
}

TEST_F(DrawSplitGridTest, PlaceholderTitleLeavesAGapAndGetsAColumn) {
  std::vector<std::string> titles{"", "+++++", "Page   "};
  std::vector<std::string> labels{""};
  std::vector<int> valueColumns;
  DrawSplitGrid(3, 20, 2, titles, 0, labels, valueColumns);
  EXPECT_EQ(screen::TextAt(1, 1, 10), std::string(10, ' '));
  EXPECT_NE(screen::At(1, 2).attr, 0x4F);
  EXPECT_EQ(valueColumns[1], 2 + 5 + 2);
  // The last title starts at 77 - 7 = 70; its label of four letters plus two gives 76.
  EXPECT_EQ(valueColumns[2], 76);
}

}  // namespace
}  // namespace hal::grids
