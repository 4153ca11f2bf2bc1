#include "lib/windows/window_frame.h"

#include <gtest/gtest.h>

#include "lib/common/shared_common.h"
#include "platform/screen/screen.h"

namespace hal::windows {
namespace {

TEST(PlaceWindow, KeepsTheCallersPlaceWhileItFitsAndMovesToRowTwentyThreeAndColumnSeventySix) {
  struct Case {
    int top, left, width, height;
    int expectTop, expectLeft;
  };
  const Case cases[] = {
      {5, 10, 20, 6, 5, 10},   // fits
      {18, 10, 20, 6, 18, 10}, // top + height 24: kept
      {19, 10, 20, 6, 17, 10}, // top + height 25: shadow moved onto row 23
      {17, 10, 20, 6, 17, 10}, // shadow on row 23 exactly
      {1, 10, 20, 6, 1, 10},   // top row 1 is kept
      {0, 10, 20, 6, 17, 10},  // above the screen
      {-3, 10, 20, 6, 17, 10}, // above the screen
      {5, 1, 20, 6, 5, 2},     // column 1 is the screen's edge
      {5, 0, 20, 6, 5, 56},    // left of the screen
      {5, 59, 20, 6, 5, 59},   // left + width 79: kept
      {5, 60, 20, 6, 5, 56},   // left + width 80: shadow moved into column 76
      {5, 57, 20, 6, 5, 57},   // kept, shadow in column 77
      {5, 56, 20, 6, 5, 56},   // shadow in column 76 exactly
      {5, 1, 78, 6, 5, 2},     // column 1 becomes 2 even when that is too wide
      {5, 10, 78, 30, 1, 2},   // bigger than the screen: cut, never off its top or left
  };
  for (const Case& c : cases) {
    int top = c.top, left = c.left;
    PlaceWindow(top, left, c.width, c.height);
    EXPECT_EQ(top, c.expectTop) << c.top << "," << c.left;
    EXPECT_EQ(left, c.expectLeft) << c.top << "," << c.left;
  }
}

TEST(DrawShadow, FallsOneColumnRightAndOneRowDownAndNeverWraps) {
  screen::Reset();
  Common() = SharedCommon{};
  DrawShadow(3, 5, 4, 5, 0);
  EXPECT_EQ(screen::TextAt(3, 9, 1), " ");
  EXPECT_EQ(screen::TextAt(4, 9, 1), "\xB0");
  EXPECT_EQ(screen::TextAt(5, 9, 1), "\xB0");
  EXPECT_EQ(screen::TextAt(6, 5, 6), " \xB0\xB0\xB0\xB0 ");

  // At the screen's corner the shadow is cut, not wrapped or piled up.
  screen::Reset();
  DrawShadow(20, 70, 11, 25, 0);
  for (int row = 1; row <= 25; ++row) {
    EXPECT_EQ(screen::RowText(row), std::string(80, ' ')) << "row " << row;
  }
  EXPECT_EQ(RepeatText("\xCD", 3), "\xCD\xCD\xCD");
}

}  // namespace
}  // namespace hal::windows
