/*
 * Checks the text helpers, first those that only compute, then the two that touch the screen. The
 * screen tests share a fixture that sets known colours.
 */
#include "lib/common/texts.h"

#include <gtest/gtest.h>

#include "lib/common/shared_common.h"
#include "platform/screen/screen.h"

namespace hal {
namespace {

TEST(Texts, SmallChecksAndForms) {
  EXPECT_EQ(LabelValue("Customer", "X1"), "          Customer:X1");
  EXPECT_EQ(LabelValue("A very long label text", "V"), "ry long label text:V");
  EXPECT_EQ(MaskDots("secret", true), "......");
  EXPECT_EQ(MaskDots("secret", false), "secret");
  const std::pair<const char*, bool> digits[] = {
      {"12345", true}, {"  12 ", true}, {"", true}, {"   ", true}, {"1 2", false}, {"12a", false}, {"-1", false}};
  // Blanks around the digits are accepted, blanks between them are not.
  for (auto [s, flag] : digits) EXPECT_EQ(IsAllDigits(s), flag) << '"' << s << '"';
  const std::pair<const char*, bool> yes[] = {{"Y", true}, {"y", false}, {"Y ", false}, {"YES", false}, {"", false}};
  for (auto [s, flag] : yes) EXPECT_EQ(IsYes(s), flag) << '"' << s << '"';
  EXPECT_EQ(FormatNineDigits("123456789"), "123-456-789");
  EXPECT_EQ(FormatNineDigits("1234"), "123-4-");
  EXPECT_EQ(LineFeeds(5, 2), "\n\n\n");
  EXPECT_EQ(LineFeeds(2, 2), "");
  EXPECT_EQ(LineFeeds(1, 3), "");
  const std::pair<int, int> body[] = {{60, 50}, {66, 55}, {5, 5}, {6, 5}, {0, 0}};
  for (auto [n, lines] : body) EXPECT_EQ(BodyLines(n), lines) << n;
}

class ScreenTexts : public ::testing::Test {
 protected:
  void SetUp() override {
    // Common() is shared by the whole program, so it is saved here and put back in TearDown;
    // otherwise these colours would leak into other tests.
    saved_ = Common();
    screen::Reset();
    Common().StatusColour = 14;
    Common().NormalColour = 7;
  }
  void TearDown() override { Common() = saved_; }
  SharedCommon saved_;
};

TEST_F(ScreenTexts, CenterTextRoundsTheHalfToEvenAndSetsTheStatusColour) {
  // An empty text leaves 39.5, which rounds up to the even 40.
  const std::pair<size_t, size_t> cases[] = {{10, 34}, {12, 34}, {79, 0}, {0, 40}, {1, 39}, {80, 0}};
  for (auto [length, blanks] : cases) {
    // Reset on each pass, so the 14 must come from this call.
    screen::SetForeground(1);
    std::string s(length, 'x');
    EXPECT_EQ(CenterText(s), std::string(blanks, ' ') + s) << length;
    EXPECT_EQ(screen::Foreground(), 14);
  }
}

TEST_F(ScreenTexts, ShowAtRowColBlanksToColumn79InStatusColour) {
  screen::PrintAt(5, 1, std::string(80, '#'));
  ShowAtRowCol(5, 10, "Hello");
  // Nine old characters, five of text and 65 blanks reach column 79; the mark in column 80
  // survives.
  EXPECT_EQ(screen::RowText(5), std::string(9, '#') + "Hello" + std::string(65, ' ') + "#");
  EXPECT_EQ(screen::At(5, 10).attr & 0x0F, 14);
  EXPECT_EQ(screen::At(5, 79).attr & 0x0F, 14);
  EXPECT_EQ(screen::Foreground(), 7);
  // A text too long for the row is cut at column 79.
  ShowAtRowCol(6, 75, "ABCDEFGH");
  EXPECT_EQ(screen::TextAt(6, 75, 6), "ABCDE ");
  // The next row stays blank, so the cut text did not wrap.
  EXPECT_EQ(screen::TextAt(7, 1, 3), "   ");
}

}  // namespace
}  // namespace hal
