/*
 * Checks the drawn frame row by row as text, together with the answer columns handed back and the
 * movement between fields. Single letters stand in for the frame characters, so whole rows can be
 * compared with strings. Further cases cover empty, missing and surplus prompts, an oversized
 * title and old text on the screen.
 */
#include "lib/screen_io/parameter_screen.h"

#include <gtest/gtest.h>

#include "lib/common/shared_common.h"
#include "platform/screen/screen.h"

namespace hal {
namespace {

class SpecScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    screen::Reset();
    Common() = SharedCommon{};
    SharedCommon& c = Common();
    // Plain letters for the frame, so that rows read as text.
    c.DoubleTopLeft = "<";
    c.DoubleTopRight = ">";
    c.DoubleBottomLeft = "[";
    c.DoubleBottomRight = "]";
    c.DoubleHorizontal = "=";
    c.DoubleVertical = "|";
    c.BackColour = 1;
    c.FrameColour = 11;
    c.NormalColour = 7;
  }
  // Builds an expected 80-column row: the side line in column 1, the content padded up to column
  // 78, the other side line in column 79 and a blank in column 80.
  static std::string Framed(const std::string& inside) {
    std::string row = "|" + inside;
    row.resize(78, ' ');
    return row + "| ";
  }
};

TEST_F(SpecScreenTest, TitleEndsInColumn76) {
  const std::string title = "Change Customer Default Tax Rates";  // 33 characters
  std::vector<int> columns;
  DrawSpecScreen(title, 0, {}, columns);
  // The widths add up to the full row: corner 1, fill 41, blank 1, title 33, then " =>" 3 and the
  // free last column 1.
  EXPECT_EQ(screen::RowText(1), "<" + std::string(41, '=') + " " + title + " =>" + " ");
  EXPECT_EQ(screen::At(1, 1).attr, 0x1B);   // frame colour on BackColour
  EXPECT_EQ(screen::At(1, 44).attr, 0x17);  // title in NormalColour
  EXPECT_EQ(screen::At(1, 78).attr, 0x1B);
  // Rows 0: the frame with rows 2 to 21 empty, the bottom line on row 22.
  for (int r = 2; r <= 21; ++r) EXPECT_EQ(screen::RowText(r), Framed("")) << r;
  EXPECT_EQ(screen::RowText(22), "[" + std::string(77, '=') + "] ");
  for (int r = 23; r <= 25; ++r) EXPECT_EQ(screen::RowText(r), std::string(80, ' ')) << r;
  // Compares the background half alone; the foreground of the blank corner cell is left open.
  EXPECT_EQ(screen::At(25, 80).attr, 0x10 | (screen::At(25, 80).attr & 0x0F));
  EXPECT_EQ(screen::Foreground(), 7);
  EXPECT_EQ(screen::Background(), 1);
}

TEST_F(SpecScreenTest, PromptsAnswerColumnsAndEmptyRows) {
  const std::vector<std::string> prompts = {
      "Please specify customer code to start with",  // 42
      "",
      std::string(40, 'p'),
      "X",
  };
  // The distinct negative values show which elements were written: the empty second prompt must
  // leave its -2 in place.
  std::vector<int> columns = {-1, -2, -3, -4};
  DrawSpecScreen("Title", 4, prompts, columns);
  // Each value is 7 plus the prompt's length: 42 gives 49, 40 gives 47 and 1 gives 8.
  EXPECT_EQ(columns, (std::vector<int>{49, -2, 47, 8}));
  EXPECT_EQ(screen::RowText(3), Framed("   " + prompts[0] + "?"));
  EXPECT_EQ(screen::RowText(4), Framed(""));
  EXPECT_EQ(screen::RowText(5), Framed("   " + prompts[2] + "?"));
  EXPECT_EQ(screen::RowText(6), Framed("   X?"));
  EXPECT_EQ(screen::At(3, 5).attr, 0x17);
  EXPECT_EQ(screen::At(3, 47).attr, 0x17);  // the question mark
  EXPECT_EQ(screen::At(3, 79).attr, 0x1B);
  for (int r = 7; r <= 21; ++r) EXPECT_EQ(screen::RowText(r), Framed("")) << r;
}

// The last prompt lands on row 21, directly above the bottom line. "Q9" gives column 9 and "Q10"
// column 10.
TEST_F(SpecScreenTest, NineteenRowsLeaveNoFillerRow) {
  std::vector<std::string> prompts;
  for (int i = 1; i <= 19; ++i) prompts.push_back("Q" + std::to_string(i));
  std::vector<int> columns;
  DrawSpecScreen("T", 19, prompts, columns);
  ASSERT_EQ(columns.size(), 19u);
  for (int i = 1; i <= 19; ++i) {
    EXPECT_EQ(screen::RowText(i + 2), Framed("   " + prompts[static_cast<size_t>(i - 1)] + "?")) << i;
    EXPECT_EQ(columns[static_cast<size_t>(i - 1)], 7 + static_cast<int>(prompts[static_cast<size_t>(i - 1)].size()));
  }
  EXPECT_EQ(screen::RowText(22), "[" + std::string(77, '=') + "] ");
}

// The title is cut from 90 to 74 characters, which leaves no fill between the corner and its
// leading blank. Prompts 20 to 25 are dropped, so columns[19] keeps its -1 although the vector has
// room for it.
TEST_F(SpecScreenTest, OversizedTitleAndRowsStillFitTheFrame) {
  std::vector<std::string> prompts(25, "Q");
  std::vector<int> columns(25, -1);
  DrawSpecScreen(std::string(90, 'T'), 25, prompts, columns);
  EXPECT_EQ(screen::RowText(1), "< " + std::string(74, 'T') + " =>" + " ");
  for (int r = 3; r <= 21; ++r) EXPECT_EQ(screen::RowText(r), Framed("   Q?")) << r;
  EXPECT_EQ(screen::RowText(22), "[" + std::string(77, '=') + "] ");
  EXPECT_EQ(columns[18], 8);
  EXPECT_EQ(columns[19], -1);
  EXPECT_EQ(screen::RowText(23), std::string(80, ' '));
}

// The vector starts empty and grows to three elements; "Only" gives 7 + 4 = 11 and the two missing
// prompts stay 0.
TEST_F(SpecScreenTest, MissingPromptsCountAsEmptyAndTheScreenIsClearedFirst) {
  screen::PrintAt(10, 1, std::string(80, '#'));
  screen::PrintAt(24, 1, "old help line");
  std::vector<int> columns;
  DrawSpecScreen("T", 3, {"Only"}, columns);
  EXPECT_EQ(columns, (std::vector<int>{11, 0, 0}));
  EXPECT_EQ(screen::RowText(4), Framed(""));
  EXPECT_EQ(screen::RowText(10), Framed(""));
  EXPECT_EQ(screen::RowText(24), std::string(80, ' '));
  EXPECT_EQ(screen::At(24, 1).attr & 0x70, 0x10);
}

// With 5 fields the valid ones are 0 to 4. KeyUp on 0 and KeyDown on 4 stay put, while Enter on 4
// goes on to 5; page down and escape leave the field unchanged.
TEST(SpecFieldMovementTest, EachKeyOfTheInputLoop) {
  Common() = SharedCommon{};
  const SharedCommon& c = Common();
  const struct {
    int field;
    std::string key;
    int next;
  } cases[] = {
      {0, "", 1},          {4, "", 5},          {0, c.KeyUp, 0},      {3, c.KeyUp, 2},  {4, c.KeyDown, 4},
      {2, c.KeyDown, 3},   {3, c.KeyHome, 0},   {1, c.KeyEnd, 4},     {2, c.KeyPgDn, 2}, {2, c.KeyEsc, 2},
  };
  for (const auto& k : cases) EXPECT_EQ(NextSpecField(k.field, k.key, 5), k.next) << k.field;
}

}  // namespace
}  // namespace hal
