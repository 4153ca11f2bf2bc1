#include "lib/screen_io/screen_area.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/screen/screen.h"

namespace hal {
namespace {

// Every cell different in character and attribute, so that a shifted or
// swapped copy shows.
void FillPattern() {
  for (int r = 1; r <= 25; ++r)
    for (int c = 1; c <= 80; ++c)
      screen::Put(r, c, {static_cast<uint8_t>(33 + (r * 7 + c) % 90), static_cast<uint8_t>((r * 3 + c) & 0xFF)});
}

std::vector<screen::Cell> Snapshot() {
  std::vector<screen::Cell> cells;
  for (int r = 1; r <= 25; ++r)
    for (int c = 1; c <= 80; ++c) cells.push_back(screen::At(r, c));
  return cells;
}

class ScreenAreaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    screen::Reset();
    FillPattern();
  }
};

TEST_F(ScreenAreaTest, WholeScreenRoundTripKeepsCellsCursorAndColour) {
  const auto before = Snapshot();
  screen::Locate(7, 9);
  screen::Color(14, 3);
  std::string buffer;
  SaveScreenArea(1, 1, 25, 80, buffer);
  ASSERT_EQ(buffer.size(), 4004u);
  EXPECT_EQ(static_cast<uint8_t>(buffer[0]), 79);
  EXPECT_EQ(static_cast<uint8_t>(buffer[1]), 24);
  EXPECT_EQ(buffer.substr(4002), "  ");

  screen::Color(2, 5);
  screen::Cls();
  screen::Color(14, 3);
  screen::Locate(7, 9);
  RestoreScreenArea(1, 1, buffer);
  EXPECT_EQ(Snapshot(), before);
  EXPECT_EQ(screen::CursorRow(), 7);
  EXPECT_EQ(screen::CursorCol(), 9);
  EXPECT_EQ(screen::Foreground(), 14);
  EXPECT_EQ(screen::Background(), 3);
}

TEST_F(ScreenAreaTest, BufferHoldsCellsRowByRow) {
  std::string buffer;
  SaveScreenArea(4, 10, 5, 12, buffer);  // 3 wide, 2 high
  ASSERT_EQ(buffer.size(), 2u * 6 + 4);
  EXPECT_EQ(static_cast<uint8_t>(buffer[0]), 2);
  EXPECT_EQ(static_cast<uint8_t>(buffer[1]), 1);
  int i = 2;
  for (int r = 4; r <= 5; ++r)
    for (int c = 10; c <= 12; ++c) {
      EXPECT_EQ(static_cast<uint8_t>(buffer[static_cast<size_t>(i)]), screen::At(r, c).ch) << r << "," << c;
      EXPECT_EQ(static_cast<uint8_t>(buffer[static_cast<size_t>(i) + 1]), screen::At(r, c).attr) << r << "," << c;
      i += 2;
    }
}

TEST_F(ScreenAreaTest, SingleCellAndBottomRightCorner) {
  std::string buffer;
  SaveScreenArea(25, 80, 25, 80, buffer);
  ASSERT_EQ(buffer.size(), 6u);
  EXPECT_EQ(buffer[0], 0);
  EXPECT_EQ(buffer[1], 0);
  const screen::Cell saved = screen::At(25, 80);
  screen::Put(25, 80, {'X', 0x1F});
  RestoreScreenArea(25, 80, buffer);
  EXPECT_EQ(screen::At(25, 80), saved);
}

TEST_F(ScreenAreaTest, RestoreElsewhereMovesOnlyTheRectangle) {
  std::string buffer;
  SaveScreenArea(2, 3, 3, 6, buffer);
  std::vector<screen::Cell> source;
  for (int r = 2; r <= 3; ++r)
    for (int c = 3; c <= 6; ++c) source.push_back(screen::At(r, c));
  const auto before = Snapshot();
  RestoreScreenArea(10, 20, buffer);
  size_t i = 0;
  for (int r = 10; r <= 11; ++r)
    for (int c = 20; c <= 23; ++c) EXPECT_EQ(screen::At(r, c), source[i++]);
  // Cells around the target are untouched.
  const auto after = Snapshot();
  for (int r = 1; r <= 25; ++r)
    for (int c = 1; c <= 80; ++c) {
      if (r >= 10 && r <= 11 && c >= 20 && c <= 23) continue;
      const size_t k = static_cast<size_t>((r - 1) * 80 + (c - 1));
      ASSERT_EQ(after[k], before[k]) << r << "," << c;
    }
}

struct Rect {
  int top, left, bottom, right;
};

TEST_F(ScreenAreaTest, SaveRefusesRectanglesOffTheScreenOrInsideOut) {
  const Rect refused[] = {{0, 1, 25, 80},  {1, 0, 25, 80}, {1, 1, 26, 80}, {1, 1, 25, 81},
                          {-3, 5, 4, 10},  {5, 10, 4, 20}, {5, 20, 6, 19}, {26, 1, 26, 1}};
  for (const Rect& r : refused) {
    std::string buffer = "old";
    SaveScreenArea(r.top, r.left, r.bottom, r.right, buffer);
    EXPECT_EQ(buffer, "old") << r.top << "," << r.left << "," << r.bottom << "," << r.right;
  }
}

TEST_F(ScreenAreaTest, RestoreRefusesWhatWouldLeaveTheScreenOrBadBuffers) {
  std::string block;
  SaveScreenArea(1, 1, 3, 10, block);  // 10 wide, 3 high
  struct Case {
    int top, left;
    std::string buffer;
  };
  const Case refused[] = {
      {0, 1, block},   {26, 1, block},  {1, 0, block},  {1, 81, block},
      {24, 1, block},  // rows 24-26
      {1, 72, block},  // columns 72-81
      {1, 1, ""},      {1, 1, "\x01"},  {1, 1, block.substr(0, block.size() - 5)},
  };
  screen::Cls();
  const auto before = Snapshot();
  for (const Case& c : refused) {
    RestoreScreenArea(c.top, c.left, c.buffer);
    EXPECT_EQ(Snapshot(), before) << c.top << "," << c.left << " size " << c.buffer.size();
  }
  // The spare bytes are not needed: a buffer cut just after its cells restores.
  RestoreScreenArea(23, 71, block.substr(0, block.size() - 2));
  EXPECT_NE(Snapshot(), before);
}

TEST_F(ScreenAreaTest, FillAttributeKeepsCharacters) {
  const auto before = Snapshot();
  FillScreenAttribute(2, 2, 3, 4, 0x1234);
  for (int r = 1; r <= 25; ++r)
    for (int c = 1; c <= 80; ++c) {
      const screen::Cell was = before[static_cast<size_t>((r - 1) * 80 + c - 1)];
      const bool inside = r >= 2 && r <= 3 && c >= 2 && c <= 4;
      EXPECT_EQ(screen::At(r, c).ch, was.ch);
      EXPECT_EQ(screen::At(r, c).attr, inside ? 0x34 : was.attr) << r << "," << c;
    }
  FillScreenAttribute(1, 1, 1, 81, 0);
  EXPECT_EQ(screen::At(1, 1), before[0]);
}

TEST(ScreenCellOffsetTest, RowsAre160BytesCellsTwo) {
  EXPECT_EQ(ScreenCellOffset(0, 0), 0u);
  EXPECT_EQ(ScreenCellOffset(1, 0), 160u);
  EXPECT_EQ(ScreenCellOffset(24, 79), 3998u);
}

}  // namespace
}  // namespace hal
