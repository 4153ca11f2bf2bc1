/*
 * Drives the calendar with scripted keys and checks the screen, the chosen date and the field's
 * state afterwards. Since DateCalendar restores the screen before it returns, its picture can only
 * be inspected while it waits for a key, so SnapshotKeys copies the screen from inside the key
 * source. The fixture's Run converts a stored date to edit order, runs the calendar and converts
 * the result back, which lets most expectations be written as YYMMDD. Each test starts from a
 * reset screen and default shared data.
 */
#include "lib/dates/date_calendar.h"

#include <gtest/gtest.h>

#include <optional>

#include "lib/common/shared_common.h"
#include "lib/dates/date_order.h"
#include "lib/dates/date_validation.h"
#include "lib/windows/popups_test_support.h"
#include "platform/keyboard/keyboard.h"
#include "platform/keyboard/keycodes.h"
#include "platform/screen/screen.h"

namespace hal::dates {
namespace {

namespace k = hal::keys;

// Scripted keys that keep the screen as it stood when the first key was read.
class SnapshotKeys : public keyboard::KeySource {
 public:
  explicit SnapshotKeys(std::vector<std::string> keys) : keys_(std::move(keys)) {}
  // Takes the copy only at the first read, when the calendar is fully drawn and no key has acted
  // yet. When the script runs out it throws, so a script without an ending key cannot keep the
  // calendar waiting.
  std::optional<std::string> Poll(int) override {
    if (next_ == 0) {
      for (int r = 1; r <= screen::kRows; ++r) {
        std::vector<screen::Cell> row;
        for (int c = 1; c <= screen::kCols; ++c) row.push_back(screen::At(r, c));
        first.push_back(row);
      }
      cursorVisible = screen::CursorVisible();
      cursorRow = screen::CursorRow();
      cursorCol = screen::CursorCol();
    }
    if (next_ >= keys_.size()) throw keyboard::ScriptExhausted();
    return keys_[next_++];
  }
  // Takes 1-based screen places. `first` is empty until a key has been read, so this is valid only
  // after a run.
  screen::Cell FirstAt(int row, int col) const {
    return first[static_cast<size_t>(row - 1)][static_cast<size_t>(col - 1)];
  }
  // Narrows each cell to char, so line-drawing codes above 127 compare equal to literals such as
  // "\xCD".
  std::string FirstText(int row, int col, int length) const {
    std::string s;
    for (int i = 0; i < length; ++i) s += static_cast<char>(FirstAt(row, col + i).ch);
    return s;
  }
  std::vector<std::vector<screen::Cell>> first;
  // Starts as true, the opposite of what the calendar should show, so the check for a hidden
  // cursor fails if no copy was taken.
  bool cursorVisible = true;
  int cursorRow = 0, cursorCol = 0;

 private:
  std::vector<std::string> keys_;
  size_t next_ = 0;
};

// Background in the high four bits, foreground in the low four: Attr(4, 7) is 7 * 16 + 4 = 116.
uint8_t Attr(int fore, int back) { return static_cast<uint8_t>(back << 4 | fore); }

class DateCalendarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    screen::Reset();
    // Tests change DateFormat and ColourScreen in this shared object; the reset keeps such changes
    // out of the next test.
    Common() = SharedCommon{};
  }
  // The key source is held by pointer and source_ dies with the fixture, so it is unhooked first.
  void TearDown() override { keyboard::SetKeySource(nullptr); }

  // Opens the calendar on a stored date with the keys given; returns the
  // stored date it wrote back.
  std::string Run(const std::string& stored, std::vector<std::string> keys, std::string* ending = nullptr) {
    // Builds a new source for each run, so the script starts at its first key and a fresh copy of
    // the screen is taken.
    source_.emplace(std::move(keys));
    keyboard::SetKeySource(&*source_);
    // Read at each run, so a test has to set DateFormat before it calls Run.
    field_.format = Common().DateFormat;
    field_.working = ToEditOrder(stored, field_.format);
    const std::string key = DateCalendar(field_);
    if (ending != nullptr) *ending = key;
    return ToStoredOrder(field_.working, field_.format);
  }
  const SnapshotKeys& Seen() const { return *source_; }

  DateFieldState field_{10, 20, false, DateMode::kAnyDate, "1", "", 1, ""};
  std::optional<SnapshotKeys> source_;
};

TEST_F(DateCalendarTest, FrameLinesDayNamesHelpAndShadow) {
  Run("940316", {"\r"});
  const SnapshotKeys& s = Seen();
  const SharedCommon& c = Common();
  EXPECT_EQ(s.FirstText(1, 49, 29), c.DoubleTopLeft + std::string(27, '\xCD') + c.DoubleTopRight);
  EXPECT_EQ(s.FirstText(21, 49, 29), c.DoubleBottomLeft + std::string(27, '\xCD') + c.DoubleBottomRight);
  EXPECT_EQ(s.FirstText(3, 49, 9), "\xCC\xCD\xCD\xCD\xD1\xCD\xCD\xCD\xD1");
  EXPECT_EQ(s.FirstText(3, 73, 5), "\xD1\xCD\xCD\xCD\xB9");
  EXPECT_EQ(s.FirstText(5, 49, 5), "\xCC\xCD\xCD\xCD\xD8");
  EXPECT_EQ(s.FirstText(7, 49, 5), "\xC7\xC4\xC4\xC4\xC5");
  EXPECT_EQ(s.FirstText(15, 73, 5), "\xC5\xC4\xC4\xC4\xB6");
  EXPECT_EQ(s.FirstText(17, 49, 5), "\xCC\xCD\xCD\xCD\xCF");
  // The literal is split before "Fri" because F is a hex digit and would otherwise be read as part
  // of the \xB3 escape.
  EXPECT_EQ(s.FirstText(4, 49, 29), "\xBASun\xB3Mon\xB3Tue\xB3Wed\xB3Thu\xB3" "Fri\xB3Sat\xBA");
  EXPECT_EQ(s.FirstText(6, 49, 1), "\xBA");
  EXPECT_EQ(s.FirstText(16, 53, 1), "\xB3");
  EXPECT_EQ(s.FirstText(2, 50, 27), "      " "  March   1994" "       ");
  // 5 blanks, 16 characters of text and 6 blanks make up the 27 inner columns.
  EXPECT_EQ(s.FirstText(18, 50, 27), std::string(5, ' ') + "Select date \x18\x19\x1A " + std::string(6, ' '));
  EXPECT_EQ(s.FirstText(19, 50, 27), " Different month <PgUp/Dn> ");
  EXPECT_EQ(s.FirstText(20, 50, 27), "  Press <Enter> to confirm ");
  EXPECT_EQ(s.FirstText(18, 49, 1), "\xBA");
  // Shadow: column 78 of rows 2-21, row 22 from column 50 to 78.
  EXPECT_EQ(s.FirstAt(1, 78).ch, ' ');
  for (int row = 2; row <= 21; ++row) EXPECT_EQ(s.FirstAt(row, 78).ch, 0xB0) << row;
  // Reads one column more on each side of the shadow, 49 and 79, to show that it ends exactly at
  // 50 and 78.
  EXPECT_EQ(s.FirstText(22, 49, 31), " " + std::string(29, '\xB0') + " ");
  EXPECT_EQ(s.FirstAt(22, 60).attr, Attr(c.ShadowColour, 0));
  // Colours of a colour screen.
  EXPECT_EQ(s.FirstAt(1, 49).attr, Attr(4, 7));
  EXPECT_EQ(s.FirstAt(4, 50).attr, Attr(c.HighlightFore, c.HighlightBack));
  EXPECT_EQ(s.FirstAt(2, 60).attr, Attr(c.HighlightFore, c.HighlightBack));
  EXPECT_EQ(s.FirstAt(19, 55).attr, Attr(c.HighlightFore, 7));
  // The cursor waits hidden in row 21, column 76.
  EXPECT_FALSE(s.cursorVisible);
  EXPECT_EQ(s.cursorRow, 21);
  EXPECT_EQ(s.cursorCol, 76);
}

// Each case gives the cells of the first and last day. 29 February 1996: the month starts on a
// Thursday (4), the index is 4 + 28 = 32, so week 4 and weekday 4, which is row 14, column 66.
TEST_F(DateCalendarTest, MonthLayouts) {
  struct Case {
    std::string name, date;
    int firstRow, firstCol, lastDay, lastRow, lastCol;
  };
  const Case cases[] = {
      {"February 1996: Thursday, 29 days", "960210", 6, 66, 29, 14, 66},
      {"February 1900: Thursday, 28 days", "000210", 6, 66, 28, 14, 62},
      {"May 1994 starts on a Sunday", "940510", 6, 50, 31, 14, 58},
      {"July 1994: Friday, six week rows", "940710", 6, 70, 31, 16, 50},
      {"July 1995: Saturday, six week rows", "950710", 6, 74, 31, 16, 54},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    screen::Reset();
    Run(c.date, {"\r"});
    const SnapshotKeys& s = Seen();
    EXPECT_EQ(s.FirstText(c.firstRow, c.firstCol, 3), "  1");
    EXPECT_EQ(s.FirstText(c.lastRow, c.lastCol, 3), " " + std::to_string(c.lastDay));
    // Cells before day 1 and after the last day are blank.
    if (c.firstCol > 50) {
      EXPECT_EQ(s.FirstText(6, 50, 3), "   ");
    }
    // The next cell to the right; beyond column 74 the week row ends and there is nothing to
    // check.
    const int afterLast = c.lastCol + 4;
    if (afterLast <= 74) {
      EXPECT_EQ(s.FirstText(c.lastRow, afterLast, 3), "   ");
    }
    // This last cell has index 41, while no day goes beyond 36, so it is blank in every month.
    EXPECT_EQ(s.FirstText(16, 74, 3), "   ");
    // The case dates are in stored order, which format "1" reads unchanged.
    EXPECT_EQ(CellOfDay(NumbersOf(c.date, "1").yy, NumbersOf(c.date, "1").mm, c.lastDay).row, c.lastRow);
  }
}

// Day and week steps stop at the edges of the month, page down lands on day 1 and page up on the
// last day. The day is not remembered across pages: the 15th, back and forward again, gives the
// 1st. In the cases for 1999 and 1900 a step follows the refused page key, to show that the month
// and day were left as they were.
TEST_F(DateCalendarTest, MovesTheHighlightAndTheMonth) {
  const std::string& right = k::kRight;
  const std::string& left = k::kLeft;
  const std::string& up = k::kUp;
  const std::string& down = k::kDown;
  const std::string& pgUp = k::kPgUp;
  const std::string& pgDn = k::kPgDn;
  struct Case {
    std::string start;
    std::vector<std::string> keys;
    std::string chosen;
  };
  const Case cases[] = {
      {"940325", {down}, "940325"},  // would leave the month
      {"940324", {down}, "940331"},
      {"940308", {up}, "940301"},
      {"940307", {up}, "940307"},
      {"940301", {left}, "940301"},
      {"940331", {right}, "940331"},
      {"940315", {right, right, left}, "940316"},
      {"940315", {pgUp}, "940228"},  // the previous month's last day
      {"940315", {pgUp, pgDn}, "940301"},
      {"941215", {pgDn}, "950101"},
      {"950115", {pgUp}, "941231"},
      {"960315", {pgUp}, "960229"},
      {"991215", {pgDn, right}, "991216"},  // nothing after December 1999
      {"000115", {pgUp, left}, "000114"},   // nothing before January 1900
      {"940315", {"x", k::kF1, k::kEnd}, "940315"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.start);
    std::vector<std::string> keys = c.keys;
    keys.push_back("\r");
    EXPECT_EQ(Run(c.start, keys), c.chosen);
  }
}

TEST_F(DateCalendarTest, EscapeStillTakesTheHighlightedDay) {
  std::string ending;
  EXPECT_EQ(Run("940315", {k::kRight, "\x1B"}, &ending), "940316");
  EXPECT_EQ(ending, Common().KeyEsc);
  EXPECT_EQ(field_.key, "");  // the field hands no keys back

  field_.returnKeys = true;
  EXPECT_EQ(Run("940315", {"\x1B"}, &ending), "940315");
  EXPECT_EQ(field_.key, Common().KeyEsc);
  // The run before left KeyEsc in the field's key, so the empty key found below shows that Enter
  // overwrites it.
  EXPECT_EQ(Run("940315", {"\r"}, &ending), "940315");
  EXPECT_EQ(ending, "");
  EXPECT_EQ(field_.key, "");
}

TEST_F(DateCalendarTest, MemoAndPhoneKeysOpenTheRegisteredPopupsAndTheCalendarGoesOn) {
  windows::testing::CountingPopups popups;
  // Right stands between the two popup keys, so getting the 16th shows that the calendar still
  // took keys after the memo popup.
  EXPECT_EQ(Run("940315", {Common().KeyMemo, k::kRight, Common().KeyPhone, "\r"}), "940316");
  EXPECT_EQ(popups.memoCalls(), 1);
  EXPECT_EQ(popups.phoneLogCalls(), 1);
}

TEST_F(DateCalendarTest, WritesBackInTheEditOrderAndRestoresTheScreen) {
  Common().DateFormat = "3";
  // The text takes columns 60 to 77 of row 5, inside the area the calendar covers.
  screen::PrintAt(5, 60, "under the calendar");
  const std::string before = screen::RowText(5);
  EXPECT_EQ(Run("940215", {k::kDown, "\r"}), "940222");
  EXPECT_EQ(field_.working, "220294");
  EXPECT_EQ(screen::RowText(5), before);
  // Unless the field never shows (the menu's date item) the field is shown
  // again with the cursor on position 6.
  EXPECT_EQ(screen::TextAt(10, 20, 8), "22.02.94");
  EXPECT_EQ(field_.position, 6);
  // Position 6 lies 7 columns into the dotted text, after two dots and five digits: 20 + 7 = 27.
  EXPECT_EQ(screen::CursorCol(), 27);
  EXPECT_TRUE(screen::CursorVisible());

  field_.mode = DateMode::kCalendarOnly;
  // Clears the date left by the first run, so that any text found here later must come from the
  // second.
  screen::PrintAt(10, 20, "        ");
  Run("940215", {"\r"});
  EXPECT_EQ(screen::TextAt(10, 20, 8), "        ");
}

TEST_F(DateCalendarTest, HighlightColours) {
  struct Case {
    int colourScreen;
    uint8_t day, marked;
  };
  // Covers both colour sets; the calendar opens on the 10th, so the 11th serves as the unmarked
  // day.
  for (const Case& c : {Case{1, Attr(4, 7), Attr(9, 7)}, Case{0, Attr(7, 0), Attr(0, 7)}}) {
    SCOPED_TRACE(c.colourScreen);
    Common().ColourScreen = c.colourScreen;
    Run("940510", {"\r"});
    const DayCell ten = CellOfDay(94, 5, 10), eleven = CellOfDay(94, 5, 11);
    EXPECT_EQ(Seen().FirstAt(ten.row, ten.col + 1).attr, c.marked);
    EXPECT_EQ(Seen().FirstAt(eleven.row, eleven.col + 1).attr, c.day);
  }
}

// Needs its own key source, because SnapshotKeys copies the screen at the first read, before the
// highlight moves.
TEST_F(DateCalendarTest, MovingRedrawsOldAndNewDay) {
  // The screen as the second key is read: the highlight has moved.
  class SecondKeySnapshot : public keyboard::KeySource {
   public:
    std::optional<std::string> Poll(int) override {
      ++reads;
      // By the second read Right has been handled, so the 10th should be plain and the 11th
      // marked.
      if (reads == 2) {
        old = screen::At(CellOfDay(94, 5, 10).row, CellOfDay(94, 5, 10).col + 1).attr;
        now = screen::At(CellOfDay(94, 5, 11).row, CellOfDay(94, 5, 11).col + 1).attr;
      }
      return reads == 1 ? k::kRight : "\r";
    }
    int reads = 0;
    uint8_t old = 0, now = 0;
  } keys;
  keyboard::SetKeySource(&keys);
  // Set directly instead of through Run; the fixture's format "1" makes this year, month, day.
  field_.working = "940510";
  DateCalendar(field_);
  EXPECT_EQ(keys.old, Attr(4, 7));
  EXPECT_EQ(keys.now, Attr(9, 7));
}

// An empty text falls back to January 1900, month 13 to January with day 0 raised to 1, and 31
// February to the 28th.
TEST_F(DateCalendarTest, OpensOnAMonthThatExistsWhenTheFieldHoldsNoDate) {
  EXPECT_EQ(Run("", {"\r"}), "000101");
  EXPECT_EQ(Run("941300", {"\r"}), "940101");
  EXPECT_EQ(Run("940231", {"\r"}), "940228");
}

}  // namespace
}  // namespace hal::dates
