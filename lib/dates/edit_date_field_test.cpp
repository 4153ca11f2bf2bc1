/*
 * Plays scripted keys into EditDateField and checks the returned key and date, the beeps,
 * FiscalPeriod and what the screen showed on the way. WatchingKeys takes its snapshot before
 * handing out a key, so index i in its vectors is the state after i keys, numbered from 0. Edit
 * installs a new script, runs the field and expects the script to be used up; a field that asks
 * for more gets ScriptExhausted instead of waiting. The screen and the shared block are global, so
 * SetUp resets both, while several calls of Edit within one test build on each other.
 */
#include "lib/dates/edit_date_field.h"

#include <gtest/gtest.h>

#include <optional>

#include "lib/common/shared_common.h"
#include "lib/dates/date_test_years.h"
#include "lib/windows/popups_test_support.h"
#include "platform/keyboard/keyboard.h"
#include "platform/keyboard/keycodes.h"
#include "platform/screen/screen.h"

namespace hal {
namespace {

namespace k = hal::keys;
using dates::testing::MonthEndYear;

// Screen columns count the dots: position 4 lies at kCol + 4, after two digits, a dot and a digit,
// and position 6 at kCol + 7.
constexpr int kRow = 10, kCol = 30;

// Scripted keys; before each key it notes the field and row 25 as they
// stood, and whether the calendar was open.
class WatchingKeys : public keyboard::KeySource {
 public:
  explicit WatchingKeys(std::vector<std::string> keys) : keys_(std::move(keys)) {}
  std::optional<std::string> Poll(int) override {
    field.push_back(screen::TextAt(kRow, kCol, 8));
    message.push_back(screen::RowText(25));
    // Judged by a single screen cell, so a change in what the calendar draws there would upset the
    // tests that read this flag.
    calendarOpen.push_back(screen::At(1, 49).ch == 0xC9);
    cursorCol.push_back(screen::CursorCol());
    // Thrown after the snapshot, so the state in which the field asked for one key too many is
    // recorded as well.
    if (next_ >= keys_.size()) throw keyboard::ScriptExhausted();
    return keys_[next_++];
  }
  size_t KeysLeft() const { return keys_.size() - next_; }
  std::vector<std::string> field, message;
  std::vector<bool> calendarOpen;
  std::vector<int> cursorCol;

 private:
  std::vector<std::string> keys_;
  size_t next_ = 0;
};

struct Result {
  std::string key, date;
  int beeps = 0;
};

class EditDateFieldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    screen::Reset();
    Common() = SharedCommon{};
    // Periods 1 to 24 cover 1994 and 1995. Year 3 stays empty, so 951231 is the last date a fiscal
    // mode accepts.
    Common().FiscalYear1 = MonthEndYear(94, 1);
    Common().FiscalYear2 = MonthEndYear(95, 1);
    Common().Today = "940610";
  }
  // The key source points into keys_, so it must be withdrawn before the fixture is destroyed.
  void TearDown() override { keyboard::SetKeySource(nullptr); }

  Result Edit(const std::string& date, std::vector<std::string> keys, dates::DateMode mode = dates::DateMode::kAnyDate,
              bool returnKeys = false) {
    // Built anew for each call, which starts the snapshots at index 0 again; Seen then speaks of
    // the latest Edit only.
    keys_.emplace(std::move(keys));
    keyboard::SetKeySource(&*keys_);
    Result r;
    r.date = date;
    EditDateField(kRow, kCol, returnKeys, mode, r.key, r.date);
    r.beeps = screen::BeepCount();
    EXPECT_EQ(keys_->KeysLeft(), 0u) << "the field ended before all keys were read";
    return r;
  }
  const WatchingKeys& Seen() const { return *keys_; }

  std::optional<WatchingKeys> keys_;
};

const std::string kSpace = " ";
const std::string kNotCorrect = "Date is not correct.";
const std::string kOutside = "Date is outside the three fiscal periods.";

bool Shows(const std::string& row, const std::string& text) { return row.find(text) != std::string::npos; }

TEST_F(EditDateFieldTest, ShowsAndReturnsTheDateInEachFormat) {
  struct Case {
    std::string format, shown, blank;
    std::vector<std::string> typed;  // 16 March 1994
  };
  const Case cases[] = {
      {"1", "94.02.15", "yy.mm.dd", {"9", "4", "0", "3", "1", "6"}},
      {"2", "02.15.94", "mm.dd.yy", {"0", "3", "1", "6", "9", "4"}},
      {"3", "15.02.94", "dd.mm.yy", {"1", "6", "0", "3", "9", "4"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.format);
    Common().DateFormat = c.format;
    Result r = Edit("940215", {"\r"});
    EXPECT_EQ(Seen().field[0], c.shown);
    EXPECT_EQ(Seen().cursorCol[0], kCol + 7);  // on position 6
    EXPECT_EQ(r.date, "940215");
    EXPECT_EQ(r.key, "");
    EXPECT_EQ(screen::TextAt(kRow, kCol, 8), c.shown);
    // The background sits in the upper four bits and the foreground in the lower, so this proves
    // that leaving the field redraws it out of the input colour.
    EXPECT_EQ(screen::At(kRow, kCol).attr, (Common().BackColour << 4) | Common().NormalColour);

    // Typed in the edit order; the sixth digit ends the field.
    r = Edit("", c.typed);
    // An empty date shows the pattern and starts on position 1, not on position 6 as a filled one
    // does.
    EXPECT_EQ(Seen().field[0], c.blank);
    EXPECT_EQ(Seen().cursorCol[0], kCol);
    EXPECT_EQ(r.date, "940316");
    EXPECT_EQ(r.beeps, 0);
  }
}

TEST_F(EditDateFieldTest, RefusedDatesShowWhyAndKeepTheFieldOpen) {
  struct Case {
    std::string name;
    dates::DateMode mode;
    std::vector<std::string> digits;
    std::string message;
  };
  // Month 13 is tried in a fiscal mode to show that the calendar fault decides the message. The
  // last two cases lie one day outside either end of 1994 and 1995.
  const Case cases[] = {
      {"no 29 February in 1994", dates::DateMode::kAnyDate, {"9", "4", "0", "2", "2", "9"}, kNotCorrect},
      {"1900 is refused", dates::DateMode::kAnyDate, {"0", "0", "0", "2", "2", "8"}, kNotCorrect},
      {"month 13", dates::DateMode::kFiscalDate, {"9", "4", "1", "3", "0", "1"}, kNotCorrect},
      {"before the fiscal years", dates::DateMode::kFiscalDate, {"9", "3", "1", "2", "3", "1"}, kOutside},
      {"after the fiscal years", dates::DateMode::kFiscalDate, {"9", "6", "0", "1", "0", "1"}, kOutside},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Edit does not reset the screen, so each case needs a fresh one for its beeps and row 25.
    screen::Reset();
    std::vector<std::string> keys{"\t"};
    keys.insert(keys.end(), c.digits.begin(), c.digits.end());
    // The message waits for the space bar; a further digit only checks
    // again; then the last digit is put right.
    keys.insert(keys.end(), {kSpace, "7", kSpace, "\b", "\b", "\b", "\b", "\b", "\b", "9", "5", "0", "2", "2", "8"});
    const Result r = Edit("940610", keys, c.mode);
    EXPECT_EQ(r.date, "950228");
    // One beep for the sixth digit and one for the extra 7, which finds the cursor past the end
    // and only repeats the check.
    EXPECT_EQ(r.beeps, 2);
    const WatchingKeys& s = Seen();
    // Tab is key 0 and the digits are keys 1 to 6, so the first message stands while key 7, the
    // space, is awaited. The 7 is key 8, and its message awaits key 9.
    const size_t firstMessage = 7, secondMessage = 9;
    EXPECT_TRUE(Shows(s.message[firstMessage], c.message)) << s.message[firstMessage];
    EXPECT_TRUE(Shows(s.message[secondMessage], c.message));
    // Row 25 comes back; the cursor stays after the last digit.
    EXPECT_FALSE(Shows(s.message[firstMessage + 1], "Date"));
    EXPECT_EQ(s.cursorCol[firstMessage + 1], kCol + 8);
    // February 1995 is the second period of year 2: 12 + 2 = 14.
    EXPECT_EQ(Common().FiscalPeriod, 14);
  }
}

TEST_F(EditDateFieldTest, FiscalPeriodSetInEveryMode) {
  Common().FiscalYear1 = MonthEndYear(93, 1);
  Common().FiscalYear2 = MonthEndYear(94, 1);
  Edit("940316", {"\r"});
  // March is the third period of 1994, now year 2: 12 + 3 = 15.
  EXPECT_EQ(Common().FiscalPeriod, 15);
  Edit("920316", {"\r"}, dates::DateMode::kAnyDate);
  // Two years too early, yet the end of January 1993 is the first not earlier than the date, so
  // the period is 1.
  EXPECT_EQ(Common().FiscalPeriod, 1);
  Edit("940316", {"\r"}, dates::DateMode::kFiscalDate);
  EXPECT_EQ(Common().FiscalPeriod, 15);
}

TEST_F(EditDateFieldTest, BeforeTheFiscalYearsAcceptedOnlyInModeZero) {
  Common().FiscalYear1 = MonthEndYear(94, 2);
  EXPECT_EQ(Edit("940115", {"\r"}).beeps, 0);
  EXPECT_EQ(Common().FiscalPeriod, 1);
  // Enter is refused and the space clears the message; Tab then empties the field, and the sixth
  // new digit ends it without Enter.
  const Result r = Edit("940115", {"\r", kSpace, "\t", "9", "4", "0", "2", "2", "8"}, dates::DateMode::kFiscalDate);
  EXPECT_TRUE(Shows(Seen().message[1], kOutside));
  EXPECT_EQ(r.date, "940228");
  EXPECT_EQ(r.beeps, 1);
}

TEST_F(EditDateFieldTest, EditingKeys) {
  struct Case {
    std::string name;
    std::vector<std::string> keys;
    std::string date;
  };
  // Scripts that stop short of the sixth position need a closing Enter; those that fill it end by
  // themselves. In the first, two steps left from position 6 reach position 4, where 2 replaces
  // the 6 of 940610. In the third, Right stops on the 5, so the next 5 overwrites it instead of
  // adding a digit.
  const Case cases[] = {
      {"left then overwrite", {k::kLeft, k::kLeft, "2", "\r"}, "940210"},
      {"left stops at position 1", {"\t", "9", k::kLeft, k::kLeft, k::kLeft, "9", "5", "0", "1", "0", "2"}, "950102"},
      {"right only over typed characters", {"\t", "9", "5", k::kLeft, k::kLeft, k::kRight, k::kRight, "5", "0", "1", "0", "2"}, "950102"},
      {"backspace then retype", {"\b", "\b", "7", "2", "\r"}, "940720"},
      {"ignored keys", {k::kEnd, "x", k::kDel, "\r"}, "940610"},
      {"enter on an incomplete date does nothing", {"\t", "9", "4", "\r", "0", "7", "0", "1"}, "940701"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Edit("940610", c.keys).date, c.date);
  }
}

TEST_F(EditDateFieldTest, BackspaceShowsThePatternLetter) {
  Common().DateFormat = "2";
  Edit("940215", {"\b", "\b", "\t", "1", "2", "3", "1", "9", "4"});
  // The working text is 021594 and the cursor starts on position 6, so the first Backspace blanks
  // the 9 and leaves the 4. The second blanks the 5 of the day.
  EXPECT_EQ(Seen().field[1], "02.15.y4");
  EXPECT_EQ(Seen().field[2], "02.1d.y4");
  EXPECT_EQ(Seen().cursorCol[2], kCol + 4);
  EXPECT_EQ(Seen().field[3], "mm.dd.yy");
  EXPECT_EQ(Seen().field[4], "1m.dd.yy");
}

TEST_F(EditDateFieldTest, ExitKeys) {
  // Ignored unless the caller wants them.
  Result r = Edit("940610", {k::kUp, "\x1B", "\r"});
  EXPECT_EQ(r.key, "");
  r = Edit("940610", {k::kUp}, dates::DateMode::kAnyDate, true);
  EXPECT_EQ(r.key, Common().KeyUp);
  r = Edit("940610", {"\x1B"}, dates::DateMode::kAnyDate, true);
  EXPECT_EQ(r.key, Common().KeyEsc);
  // Remembered while the date is incomplete, handed back once it is valid.
  r = Edit("940610", {"\t", k::kPgDn, "9", "4", "0", "7", "0", "1"}, dates::DateMode::kAnyDate, true);
  // PgDn came while the field was empty. It was not accepted then, but it is still the key
  // returned when the sixth digit ends the field.
  EXPECT_EQ(r.key, Common().KeyPgDn);
  EXPECT_EQ(r.date, "940701");
  // The memo and phone keys open their pop-ups and then end the field as
  // Enter; without the navigation keys the field goes on.
  windows::testing::CountingPopups popups;
  r = Edit("940610", {Common().KeyMemo}, dates::DateMode::kAnyDate, true);
  EXPECT_EQ(r.key, "");
  r = Edit("940610", {Common().KeyPhone}, dates::DateMode::kAnyDate, true);
  EXPECT_EQ(r.key, "");
  r = Edit("940610", {Common().KeyPhone, Common().KeyMemo, "\r"});
  EXPECT_EQ(r.key, "");
  // Twice each: once where exit keys are returned and once where they are not, since the pop-up
  // opens either way.
  EXPECT_EQ(popups.memoCalls(), 2);
  EXPECT_EQ(popups.phoneLogCalls(), 2);
}

TEST_F(EditDateFieldTest, LookupOpensTheCalendarOnTheDate) {
  Result r = Edit("940610", {Common().KeyLookup, k::kDown, "\r"});
  EXPECT_TRUE(Seen().calendarOpen[1]);
  EXPECT_EQ(r.date, "940617");
  EXPECT_EQ(screen::TextAt(kRow, kCol, 8), "94.06.17");
  // Refused by the field after the calendar: message, and the field stays.
  std::vector<std::string> keys{Common().KeyLookup};
  keys.insert(keys.end(), 19, k::kPgDn);  // January 1996
  keys.insert(keys.end(), {"\r", kSpace, "\t", "9", "5", "0", "1", "0", "1"});
  r = Edit("940610", keys, dates::DateMode::kFiscalDate);
  // The lookup is key 0, the nineteen PgDn are keys 1 to 19 and Enter is key 20, so the refusal
  // shows while key 21, the space, is awaited.
  EXPECT_TRUE(Shows(Seen().message[21], kOutside));
  EXPECT_EQ(r.date, "950101");
  EXPECT_EQ(r.beeps, 1);
}

TEST_F(EditDateFieldTest, CalendarOnlyModeComesBackUntilTheDateIsInTheFiscalYears) {
  // 1 January 1994 PgUp: 31 December 1993, before the fiscal years.
  const Result r = Edit("940101", {k::kPgUp, "\x1B", kSpace, k::kPgDn, "\r"}, dates::DateMode::kCalendarOnly);
  EXPECT_EQ(r.date, "940101");
  EXPECT_EQ(r.key, "");
  EXPECT_EQ(r.beeps, 1);
  // Escape does not cancel here, because fiscal years are set up: it ends the calendar with
  // 931231, which is then refused like any other choice.
  EXPECT_TRUE(Shows(Seen().message[2], kOutside));
  // With the message dismissed, the calendar is open again before the next key is read.
  EXPECT_TRUE(Seen().calendarOpen[3]);
  EXPECT_EQ(Common().FiscalPeriod, 1);
  // Nothing of the field is drawn.
  EXPECT_EQ(screen::TextAt(kRow, kCol, 8), std::string(8, ' '));
}

TEST_F(EditDateFieldTest, EscapeCancelsOnlyWhenNoFiscalYearIsSetUp) {
  // SetUp leaves year 3 empty, so clearing these two leaves no fiscal year at all.
  Common().FiscalYear1.clear();
  Common().FiscalYear2.clear();
  // Calendar only: every date refused; Escape leaves with the date as given.
  Result r = Edit("940610", {"\r", kSpace, k::kRight, "\x1B"}, dates::DateMode::kCalendarOnly);
  EXPECT_EQ(r.key, Common().KeyEsc);
  // Right was pressed in the calendar before Escape, so this shows that the starting date survives
  // a move.
  EXPECT_EQ(r.date, "940610");
  EXPECT_EQ(r.beeps, 1);  // the calendar's Enter is refused as ever
  EXPECT_TRUE(Shows(Seen().message[1], kOutside));
  // Typing, with or without exit keys.
  for (bool returnKeys : {false, true}) {
    r = Edit("940610", {"\t", "9", "5", "\x1B"}, dates::DateMode::kFiscalDate, returnKeys);
    EXPECT_EQ(r.key, Common().KeyEsc);
    EXPECT_EQ(r.date, "940610");
    // The half-typed 95 is gone from the screen too: a cancel redraws the starting date.
    EXPECT_EQ(screen::TextAt(kRow, kCol, 8), "94.06.10");
  }
  // A field that accepts any date is not trapped: Escape means what it
  // always means.
  r = Edit("940610", {"\x1B", "\r"});
  EXPECT_EQ(r.key, "");
}

}  // namespace
}  // namespace hal
