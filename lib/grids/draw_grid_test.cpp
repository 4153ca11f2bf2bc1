/*
 * Draws grids with letters in place of the line characters and reads text, colours and cursor back
 * from the screen. The first tests cover the frame, its centring and the title cells, including
 * the titles written back to the caller. The later ones cover the title bar, which starts at the
 * cursor, so they set it to row 1, column 1 before the call. Element 0 of each array is a filler,
 * as columns and items count from 1.
 */
#include "lib/grids/draw_grid.h"

#include <gtest/gtest.h>

#include "lib/common/shared_common.h"
#include "lib/grids/letter_frame_test_support.h"
#include "platform/screen/screen.h"

namespace hal::grids {
namespace {

class DrawGridTest : public ::testing::Test {
 protected:
  void SetUp() override { testing::UseLetterFrame(); }
  // Background in the high four bits, foreground in the low four, as the screen's cells hold it.
  static uint8_t Attr(int fore, int back) { return static_cast<uint8_t>((back << 4) | fore); }
  static uint8_t Highlight() { return Attr(15, 4); }
  static uint8_t Frame() { return Attr(11, 1); }
};

TEST_F(DrawGridTest, FrameRowsCellsAndColoursForTwoColumns) {
  std::vector<std::string> titles{"", "Cod", "Name"};
  std::vector<int> widths{0, 3, 4};
  std::vector<int> optPos{0, 99};
  DrawGrid(5, 2, 0, {}, 2, titles, widths, optPos);

  // widths + separators = 9, so the frame is 10 wide from column 36
  // ((78 - 9) / 2 + 1 = 35.5, the half going to the even neighbour).
  EXPECT_EQ(screen::TextAt(5, 35, 12), " [===T====] ");
  // The exclamation mark stands for the single line between columns, the bar for the double line
  // at the edges.
  EXPECT_EQ(screen::TextAt(6, 36, 10), "|Cod!Name|");
  EXPECT_EQ(screen::TextAt(7, 36, 10), "<===+====>");
  EXPECT_EQ(screen::TextAt(8, 36, 10), "|   !    |");
  EXPECT_EQ(screen::TextAt(9, 36, 10), "|   !    |");
  EXPECT_EQ(screen::TextAt(10, 35, 12), " {===B====} ");
  EXPECT_EQ(screen::RowText(11), std::string(80, ' '));
  EXPECT_EQ(screen::RowText(4), std::string(80, ' '));

  EXPECT_EQ(screen::At(6, 36).attr, Frame());
  EXPECT_EQ(screen::At(6, 37).attr, Highlight());
  EXPECT_EQ(screen::At(6, 40).attr, Frame());
  EXPECT_EQ(screen::At(6, 41).attr, Highlight());
  EXPECT_EQ(screen::At(8, 37).attr, Frame());
  EXPECT_EQ(screen::CursorRow(), 10);
  // The grid leaves the normal colours on, not those of the frame it drew last.
  EXPECT_EQ(screen::CurrentAttribute(), Attr(7, 1));
  EXPECT_EQ(optPos, (std::vector<int>{0, 99})) << "no title bar, positions untouched";
}

TEST_F(DrawGridTest, LeftColumnCentresWithHalvesToEvenAndCapsAtFullWidth) {
  struct Case {
    int width;
    int left;
  } cases[] = {
      {9, 35},    // frame 11 wide: (78 - 10) / 2 + 1
      {74, 2},    // 2.5 goes down to 2
      {72, 4},    // 3.5 goes up to 4
      {77, 1},    // full width: columns 1 to 79
      {120, 1},   // too wide: drawn from column 1, runs past column 79
  };
  // The widest case sums to 121, is capped to 78 and so has no offset left, which gives column 1.
  for (const Case& c : cases) {
    std::vector<int> widths{0, c.width};
    EXPECT_EQ(GridLeftColumn(1, widths), c.left) << "width " << c.width;
  }
}

TEST_F(DrawGridTest, FullWidthGridRunsFromColumnOneToSeventyNine) {
  std::vector<std::string> titles{"", "Code", "Description"};
  // 10 + 66 and two separators make 78, and the opening line makes 79. The join sits in column 1 +
  // 10 + 1 = 12.
  std::vector<int> widths{0, 10, 66};
  std::vector<int> optPos;
  DrawGrid(3, 1, 0, {}, 2, titles, widths, optPos);
  EXPECT_EQ(screen::TextAt(3, 1, 1), "[");
  EXPECT_EQ(screen::TextAt(3, 12, 1), "T");
  EXPECT_EQ(screen::TextAt(3, 79, 2), "] ");
  EXPECT_EQ(screen::TextAt(5, 79, 1), ">");
  EXPECT_EQ(screen::TextAt(6, 79, 1), "|");
  EXPECT_EQ(screen::TextAt(7, 1, 1), "{");
  EXPECT_EQ(screen::TextAt(7, 79, 1), "}");
}

TEST_F(DrawGridTest, TitleCellsArePaddedAndShortTitlesLetterSpaced) {
  struct Case {
    std::string title;
    int width;
    std::string cell;        // what the cell shows
    std::string writtenBack;  // the caller's title afterwards
  } cases[] = {
      {"Net", 13, "    N e t    ", "N e t"},
      {"Date Due", 13, "  Date Due   ", "Date Due"},   // 8 is not under 6.5
      {"Amount", 13, " A m o u n t ", "A m o u n t"},  // 6 is under 6.5
      {"Ab", 5, " A b ", "A b"},
      {"Abc", 6, "  Abc ", "Abc"},  // 3 is not under 3; 1.5 blanks go to 2
      {"Description", 6, "Descri", "Description"},   // too long: cut to the cell
  };
  for (Case& c : cases) {
    // The cases differ in width, so a narrower grid would otherwise leave parts of the wider one
    // beside it.
    screen::Reset();
    std::vector<std::string> titles{"", c.title};
    std::vector<int> widths{0, c.width};
    std::vector<int> optPos;
    // The top line is on row 2, so the titles are on row 3; no body rows are needed for them.
    DrawGrid(2, 0, 0, {}, 1, titles, widths, optPos);
    int left = GridLeftColumn(1, widths);
    EXPECT_EQ(screen::TextAt(3, left + 1, c.width), c.cell) << c.title;
    EXPECT_EQ(screen::TextAt(3, left + 1 + c.width, 1), "|") << c.title;
    EXPECT_EQ(titles[1], c.writtenBack) << c.title;
  }
}

TEST_F(DrawGridTest, SecondDrawSpacesAStillShortTitleAgain) {
  // Spacing puts one blank between neighbouring characters, so length n becomes 2n - 1: 3, 5, 9,
  // 17. It stops at 17, because 34 is not under 20. A caller that draws repeatedly with the same
  // vector gets this growth.
  std::vector<std::string> titles{"", "Net"};
  std::vector<int> widths{0, 20};
  std::vector<int> optPos;
  DrawGrid(2, 0, 0, {}, 1, titles, widths, optPos);
  EXPECT_EQ(titles[1], "N e t");
  DrawGrid(2, 0, 0, {}, 1, titles, widths, optPos);
  EXPECT_EQ(titles[1], "N   e   t");
  DrawGrid(2, 0, 0, {}, 1, titles, widths, optPos);
  EXPECT_EQ(titles[1], "N       e       t") << "9 characters are still under half of 20";
  DrawGrid(2, 0, 0, {}, 1, titles, widths, optPos);
  EXPECT_EQ(titles[1], "N       e       t") << "17 characters are not";
}

TEST_F(DrawGridTest, TitleBarOfTwoItemsFromTheLeftEdge) {
  // The trailing blanks belong to the item and are highlighted with it: they are the room for the
  // value. The position still counts from the end of the visible text, 14 + 2 = 16 for the first
  // item.
  std::vector<std::string> opts{"", "Update Terms   ", "Page   "};
  std::vector<std::string> titles{"", "Code"};
  std::vector<int> widths{0, 10};
  std::vector<int> optPos;
  screen::Locate(1, 1);
  DrawGrid(3, 1, 2, opts, 1, titles, widths, optPos);

  ASSERT_EQ(optPos.size(), 3u);
  EXPECT_EQ(optPos[1], 16);  // one blank after "Update Terms" (columns 3 to 14)
  EXPECT_EQ(optPos[2], 76);  // one blank after "Page" (columns 71 to 74)
  EXPECT_EQ(screen::TextAt(1, 1, 18), "  Update Terms    ");
  EXPECT_EQ(screen::TextAt(1, 70, 9), " Page    ");
  EXPECT_EQ(screen::At(1, 1).attr, Attr(7, 0));
  // The first item covers columns 2 to 18 (15 characters and a blank on each side), the last one
  // 70 to 78.
  for (int col : {2, 3, 18, 70, 71, 78}) EXPECT_EQ(screen::At(1, col).attr, Highlight()) << col;
  // Columns 19 and 69 are the two ends of the gap between the items, which is in the normal
  // colours.
  for (int col : {19, 69}) EXPECT_EQ(screen::At(1, col).attr, Attr(7, 1)) << col;
  EXPECT_EQ(screen::At(1, 79).attr, Attr(7, 0)) << "the trailing blank of the last item is column 78";
}

TEST_F(DrawGridTest, PlaceholderItemLeavesBlanksWithoutHighlightButGetsAPosition) {
  std::vector<std::string> opts{"", "Terms", "+++", "Page   "};
  std::vector<std::string> titles{"", "Code"};
  std::vector<int> widths{0, 10};
  std::vector<int> optPos;
  screen::Locate(1, 1);
  DrawGrid(3, 1, 3, opts, 1, titles, widths, optPos);
  // total = 7 + 5 + 9 = 21, gap = (77 - 21) / 2 = 28.
  EXPECT_EQ(optPos[1], 2 + 5 + 2);
  // The placeholder starts at 2 + 7 + 28 = 37 and takes five cells. Its position, 42, counts its
  // three characters although they are not shown.
  EXPECT_EQ(optPos[2], 2 + 7 + 28 + 3 + 2);
  EXPECT_EQ(screen::TextAt(1, 37, 5), "     ");
  for (int col = 37; col <= 41; ++col) EXPECT_NE(screen::At(1, col).attr, Highlight()) << col;
  EXPECT_EQ(optPos[3], 76);
}

TEST_F(DrawGridTest, SingleItemIsRightAlignedAndLeftHighlighted) {
  std::vector<std::string> opts{"", "Page   "};
  std::vector<std::string> titles{"", "Code"};
  std::vector<int> widths{0, 10};
  // The old value 5 must be overwritten, as the bar is drawn this time.
  std::vector<int> optPos{0, 5};
  screen::Locate(1, 1);
  DrawGrid(3, 1, 1, opts, 1, titles, widths, optPos);
  // With nothing to its left the item still ends at column 78: nine cells from column 70.
  EXPECT_EQ(optPos[1], 76);
  EXPECT_EQ(screen::TextAt(1, 70, 9), " Page    ");
  EXPECT_EQ(screen::At(1, 78).attr, Highlight());
}

TEST_F(DrawGridTest, OverfullTitleBarMovesTheLastItemToTheNextRow) {
  // The items need 62 and 32 cells, 94 together, more than the 77 of the row.
  std::vector<std::string> opts{"", std::string(60, 'a'), std::string(30, 'b')};
  std::vector<std::string> titles{"", "Code"};
  std::vector<int> widths{0, 10};
  std::vector<int> optPos;
  screen::Locate(1, 1);
  // The grid starts on row 5, which leaves row 2 free for the item that moves down.
  DrawGrid(5, 1, 2, opts, 1, titles, widths, optPos);
  EXPECT_EQ(optPos[1], 2 + 60 + 2);
  // The moved item is right-aligned there too: 32 cells from column 47 end at column 78.
  EXPECT_EQ(optPos[2], 47 + 30 + 2);
  EXPECT_EQ(screen::TextAt(2, 47, 32), " " + std::string(30, 'b') + " ");
}

}  // namespace
}  // namespace hal::grids
