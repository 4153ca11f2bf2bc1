#include "platform/screen/screen.h"

#include <gtest/gtest.h>

#include <cstring>

namespace hal::screen {
namespace {

class ScreenTest : public ::testing::Test {
 protected:
  void SetUp() override { Reset(); }
  void TearDown() override {
    SetFrontEnd(nullptr);
    Reset();
  }
};

TEST_F(ScreenTest, PrintWritesCellsInTheCurrentColourAndWrapsAtColumn80) {
  Color(14 + 16, 1);  // blinking yellow on blue
  PrintAt(3, 79, "abc");
  EXPECT_EQ(At(3, 79), (Cell{'a', 0x9E}));
  EXPECT_EQ(At(3, 80), (Cell{'b', 0x9E}));
  EXPECT_EQ(At(4, 1), (Cell{'c', 0x9E}));
  EXPECT_EQ(CursorRow(), 4);
  EXPECT_EQ(CursorCol(), 2);
  // On the last cell the cursor stays put.
  Color(7, 0);
  PrintAt(25, 80, "xy");
  EXPECT_EQ(At(25, 80).ch, 'y');
  EXPECT_EQ(CursorRow(), 25);
  EXPECT_EQ(CursorCol(), 80);
}

TEST_F(ScreenTest, ColourTakesOnlyTheBitsThePcHas) {
  Color(31, 9);  // blinking white; background 9 has the three bits of 1
  EXPECT_EQ(CurrentAttribute(), 0x9F);
  Color(8, 0);
  EXPECT_EQ(CurrentAttribute(), 0x08);
}

TEST_F(ScreenTest, VideoMemoryIsRowsOf160BytesCharacterThenAttribute) {
  Color(4, 7);
  PrintAt(2, 3, "Z");
  const uint8_t* video = VideoMemory();
  EXPECT_EQ(video[160 + 4], 'Z');
  EXPECT_EQ(video[160 + 5], 0x74);
  VideoMemory()[24 * 160 + 79 * 2] = 'Q';
  EXPECT_EQ(At(25, 80).ch, 'Q');
}

TEST_F(ScreenTest, ClsBlanksInTheCurrentColourAndHomesTheCursor) {
  PrintAt(10, 10, "text");
  Color(15, 1);
  Cls();
  EXPECT_EQ(At(10, 10), (Cell{' ', 0x1F}));
  EXPECT_EQ(At(25, 80), (Cell{' ', 0x1F}));
  EXPECT_EQ(CursorRow(), 1);
  EXPECT_EQ(CursorCol(), 1);
}

struct Recorder : FrontEnd {
  int presents = 0, flushes = 0, bells = 0;
  std::string row5;
  void Present(const uint8_t* video, int, int, bool) override {
    ++presents;
    row5.assign(reinterpret_cast<const char*>(video) + 4 * 160, 160);
  }
  void Flush() override { ++flushes; }
  void Bell() override { ++bells; }
};

TEST_F(ScreenTest, PrintedTextReachesTheFrontEndWithoutWaitingForAKey) {
  Recorder recorder;
  SetFrontEnd(&recorder);
  PrintAt(5, 1, "W");
  EXPECT_EQ(recorder.presents, 1);
  EXPECT_EQ(recorder.row5[0], 'W');
  Cls();
  EXPECT_EQ(recorder.presents, 2);
  EXPECT_EQ(recorder.row5[0], ' ');
  Beep();
  EXPECT_EQ(recorder.bells, 1);
  EXPECT_EQ(BeepCount(), 1);
  // Direct changes wait for the next refresh.
  Put(5, 1, {'D', 0x07});
  EXPECT_EQ(recorder.presents, 2);
  Refresh();
  EXPECT_EQ(recorder.row5[0], 'D');
  // Only a refresh has the front end show the screen now; prints may be
  // gathered into one update with what follows.
  EXPECT_EQ(recorder.flushes, 1);
  SetFrontEnd(nullptr);
}

}  // namespace
}  // namespace hal::screen
