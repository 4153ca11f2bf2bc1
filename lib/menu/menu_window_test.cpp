/*
 * Runs MenuWindow on a scripted keyboard and checks what it draws, what it returns and what it
 * changes in the shared block. WatchingKeys copies the screen whenever a key is asked for, so
 * snapshot i shows the effect of the keys before number i, and snapshot 0 is the newly opened
 * window. The fixture's Run installs the script, calls the window and requires that the script
 * fits exactly. The last key has no later snapshot, so its effect is read from the live screen.
 * Layout, help line and rate rounding are tested directly, without the fixture.
 */
#include "lib/menu/menu_window.h"

#include <gtest/gtest.h>

#include <optional>

#include "lib/common/shared_common.h"
#include "lib/menu/menu_choices.h"
#include "lib/menu/menu_layout.h"
#include "lib/sysparam/sysparam_writer.h"
#include "lib/sysparam/system_parameters.h"
#include "platform/keyboard/keyboard.h"
#include "platform/keyboard/keycodes.h"
#include "platform/screen/screen.h"

namespace hal {
namespace {

namespace k = hal::keys;

// Scripted keys; before each key it notes the screen rows and the cursor.
class WatchingKeys : public keyboard::KeySource {
 public:
  explicit WatchingKeys(std::vector<std::string> keys) : keys_(std::move(keys)) {}
  // The snapshot comes before the check for the end of the script, so a poll too many still leaves
  // its screen on record before the exception. The wait argument is ignored: a scripted key is
  // there at once.
  std::optional<std::string> Poll(int) override {
    // Element 0 of the rows and attributes is a filler, so that the screen's row numbers, which
    // start at 1, can be used as indices directly.
    std::vector<std::string> rows{""};
    std::vector<std::vector<uint8_t>> attrs{{}};
    for (int r = 1; r <= screen::kRows; ++r) {
      rows.push_back(screen::RowText(r));
      std::vector<uint8_t> a{0};
      for (int c = 1; c <= screen::kCols; ++c) a.push_back(screen::At(r, c).attr);
      attrs.push_back(a);
    }
    screens.push_back(rows);
    attributes.push_back(attrs);
    cursor.push_back({screen::CursorRow(), screen::CursorCol()});
    // Throwing here ends a window that asks for more keys than the script holds; otherwise it
    // could wait for ever.
    if (next_ >= keys_.size()) throw keyboard::ScriptExhausted();
    return keys_[next_++];
  }
  size_t KeysLeft() const { return keys_.size() - next_; }
  // Text of row r, columns c to c + n - 1, before key number i was read.
  std::string Text(size_t i, int r, int c, int n) const {
    // Rows carry a filler but the text within a row does not, so column c is character c - 1. Attr
    // needs no such shift, because its columns have a filler too.
    return screens[i][static_cast<size_t>(r)].substr(static_cast<size_t>(c - 1), static_cast<size_t>(n));
  }
  uint8_t Attr(size_t i, int r, int c) const { return attributes[i][static_cast<size_t>(r)][static_cast<size_t>(c)]; }
  std::vector<std::vector<std::string>> screens;
  std::vector<std::vector<std::vector<uint8_t>>> attributes;
  std::vector<std::pair<int, int>> cursor;

 private:
  std::vector<std::string> keys_;
  size_t next_ = 0;
};

// Screen attribute byte with the background in the high four bits: fore 7 on back 1 gives 0x17. A
// fore above 15 would spill into the background.
uint8_t Attr(int fore, int back) { return static_cast<uint8_t>(back << 4 | fore); }

// Item texts counted from 1, with an unused element 0; Items(3) therefore has four elements. A
// given longest text replaces item 1 only.
std::vector<std::string> Items(int count, const std::string& longest = "") {
  std::vector<std::string> items{""};
  for (int i = 1; i <= count; ++i) items.push_back(i == 1 && !longest.empty() ? longest : "Choice " + std::to_string(i));
  return items;
}

// A small SYSPARAM: fiscal years 1994 and 1995 (calendar months), and
// divisions 02 (one profit centre) and 01 (two), in that order.
std::vector<std::string> SmallSysparam(bool fiscalYears) {
  sysparam::SysparamSetup setup;
  if (fiscalYears) {
    setup.FiscalYears[0] = sysparam::CalendarFiscalYear(1994);
    setup.FiscalYears[1] = sysparam::CalendarFiscalYear(1995);
  }
  // Both rates sit at a half in the fifth decimal, so DivisionChoice also sees how they are
  // rounded: 0.00125 becomes 0.0012 and 0.06125 becomes 0.0613.
  sysparam::DivisionRecord south{"02", "SOUTH DIVISION", 0.00125f, 0.06125f, "01", "SOUTH"};
  sysparam::DivisionRecord northB{"01", "NORTH", 0.07135f, 0.0f, "B2", "NORTH B"};
  // The second record of division 01 has another name and other rates. DivisionChoice expects
  // NORTH and 0.0714, the values of the first record, and profit centre A1 ahead of B2 although B2
  // is stored first.
  sysparam::DivisionRecord northA{"01", "NORTH AGAIN", 0.5f, 0.5f, "A1", "NORTH A"};
  setup.Divisions = {south, northB, northA};
  return sysparam::EncodeSysparam(setup);
}

// Decodes the records and fills the shared block from them. Record numbers start at 1, hence n -
// 1. Tests set the block fields they want to control after this call.
void LoadSysparam(const std::vector<std::string>& records) {
  const sysparam::SystemParameters p = sysparam::DecodeSystemParameters(
      [&](int n) { return records[static_cast<size_t>(n - 1)]; }, static_cast<int64_t>(records.size()));
  sysparam::FillSharedCommon(p, Common());
}

// What one run of the window gave back: the two output texts and the beep count.
struct Outcome {
  std::string key, choice;
  int beeps = 0;
};

class MenuWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    screen::Reset();
    // The block is global; a new one keeps settings of one test from reaching the next.
    Common() = SharedCommon{};
    Common().Today = "940610";
    Common().TodayPeriod = 6;
  }
  // The key source is a bare pointer into keys_, so it is withdrawn before the fixture is
  // destroyed.
  void TearDown() override { keyboard::SetKeySource(nullptr); }

  // The default choice "7" is a marker: where it comes back unchanged, the window did not set a
  // choice. The screen is not reset here, so a test can print texts beforehand that the window
  // should find.
  Outcome Run(const std::vector<std::string>& items, std::vector<std::string> keys, std::string choice = "7",
              const std::string& title = "Receivables utilities") {
    // Replaces the script and snapshots of an earlier Run in the same test; Seen() then shows the
    // latest run only.
    keys_.emplace(std::move(keys));
    keyboard::SetKeySource(&*keys_);
    Outcome o;
    o.choice = choice;
    // The count passed is one less than the vector's size, because element 0 is not an item.
    MenuWindow(static_cast<int>(items.size()) - 1, title, items, o.key, o.choice);
    o.beeps = screen::BeepCount();
    // Too few keys end in an exception and too many fail here, so a script proves exactly how many
    // keys the window reads.
    EXPECT_EQ(keys_->KeysLeft(), 0u) << "the window ended before all keys were read";
    return o;
  }
  const WatchingKeys& Seen() const { return *keys_; }

  std::optional<WatchingKeys> keys_;
};

TEST(MenuLayoutTest, WidthAndPlaceFromTheTexts) {
  struct Case {
    std::string name;
    int count;
    std::string title, longest;
    int width, frameLeft, top, firstItemRow, lastItemRow, titleRow;
  };
  // The expected numbers follow a pattern: width is the longest text plus 13, at least 37 (30 + 13
  // = 43), and the right frame column stays at 76 (32 + 43 + 1). The last item stays on row 17 and
  // the window grows upwards: nine items start on row 9, with the frame six rows above that on row
  // 3.
  const Case cases[] = {
      {"nine items, 30 characters", 9, "Utilities", std::string(30, 'x'), 43, 32, 3, 9, 17, 5},
      {"short texts: at least 37", 3, "Ten chars!", "Short", 37, 38, 9, 15, 17, 11},
      {"a long title widens it", 1, std::string(40, 't'), "Short", 53, 22, 11, 17, 17, 13},
      {"eleven items reach row 1", 11, "Menu", "Item", 37, 38, 1, 7, 17, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const menu::MenuLayout m = menu::LayoutFor(c.count, c.title, Items(c.count, c.longest));
    EXPECT_EQ(m.width, c.width);
    EXPECT_EQ(m.FrameLeft(), c.frameLeft);
    EXPECT_EQ(m.TopRow(), c.top);
    EXPECT_EQ(m.ItemRow(1), c.firstItemRow);
    EXPECT_EQ(m.ItemRow(c.count), c.lastItemRow);
    EXPECT_EQ(m.TitleRow(), c.titleRow);
  }
  // Title centring: L + W / 2 - length / 2, halves to even.
  const menu::MenuLayout m = menu::LayoutFor(3, "Ten chars!", Items(3));
  EXPECT_EQ(m.TitleColumn("Ten chars!"), 52);  // 39 + 18.5 - 5 = 52.5
  EXPECT_EQ(m.TitleColumn("Nine char"), 53);   // 39 + 18.5 - 4.5 = 53
  // More items than texts given, or more than 13, are not shown.
  EXPECT_EQ(menu::LayoutFor(5, "T", Items(3)).itemCount, 3);
  EXPECT_EQ(menu::LayoutFor(20, "T", Items(20)).itemCount, 13);
}

TEST_F(MenuWindowTest, DrawsFrameShadowTextsAndHighlight) {
  const SharedCommon& c = Common();
  Run(Items(3), {"1"}, "7", "Ten chars!");
  const WatchingKeys& s = Seen();
  // W 37, L 39: frame columns 38-76, rows 9-21.
  EXPECT_EQ(s.Text(0, 9, 38, 39), c.DoubleTopLeft + std::string(37, '\xCD') + c.DoubleTopRight);
  EXPECT_EQ(s.Text(0, 21, 38, 39), c.DoubleBottomLeft + std::string(37, '\xCD') + c.DoubleBottomRight);
  EXPECT_EQ(s.Text(0, 14, 38, 1), c.DoubleVertical);
  EXPECT_EQ(s.Text(0, 14, 76, 1), c.DoubleVertical);
  EXPECT_EQ(s.Attr(0, 9, 38), Attr(c.FrameColour, c.BackColour));
  // Shadow: column 77 of rows 10-21, row 22 from column 40 to 77.
  EXPECT_EQ(s.Text(0, 9, 77, 1), " ");
  for (int row = 10; row <= 21; ++row) EXPECT_EQ(s.Text(0, row, 77, 1), "\xB0") << row;
  // Forty columns from 39: a blank, 38 shadow cells in columns 40 to 77, and a blank again. The
  // shadow starts two columns to the right of the frame's left edge.
  EXPECT_EQ(s.Text(0, 22, 39, 40), " " + std::string(38, '\xB0') + " ");
  // The shadow lies on background 0, not on the block's BackColour.
  EXPECT_EQ(s.Attr(0, 22, 50), Attr(c.ShadowColour, 0));
  // Texts.
  EXPECT_EQ(s.Text(0, 11, 52, 10), "Ten chars!");
  EXPECT_EQ(s.Text(0, 13, 41, 17), "Would you like to");
  // The window adds the number in front and the question mark behind; the item text itself is just
  // "Choice 1".
  EXPECT_EQ(s.Text(0, 15, 44, 15), " 1.  Choice 1? ");
  EXPECT_EQ(s.Text(0, 17, 44, 15), " 3.  Choice 3? ");
  EXPECT_EQ(s.Text(0, 19, 41, 32), "Enter number of desired action: ");
  // The prompt is 32 characters long and starts in column 41, so the cursor waits in column 73.
  EXPECT_EQ(s.cursor[0], std::make_pair(19, 73));
  // Item 1 is highlighted at the start even though the choice came in as "7".
  EXPECT_EQ(s.Attr(0, 15, 46), Attr(c.HighlightFore, c.HighlightBack));
  EXPECT_EQ(s.Attr(0, 16, 46), Attr(c.NormalColour, c.BackColour));
  // No help line while the window opens.
  EXPECT_EQ(s.Text(0, 24, 1, 79), std::string(79, ' '));
  // The chosen key is echoed after the prompt.
  EXPECT_EQ(screen::TextAt(19, 73, 1), "1");
}

TEST_F(MenuWindowTest, ChoosingByKeyAndByHighlight) {
  const std::string esc = Common().KeyEsc;
  struct Case {
    std::string name;
    int items;
    std::vector<std::string> keys;
    std::string choice, key;
    int beeps;
  };
  // The highlight starts on item 1, so two downs and Enter give item 3. With five items both "9"
  // and "0" (item ten) lie beyond the list and beep, which makes two beeps before "5" is taken.
  // Leaving with Esc or page up returns KeyEsc in the key and keeps the marker "7".
  const Case cases[] = {
      {"item key", 5, {"3"}, "3", "", 0},
      {"enter takes the highlight", 5, {k::kDown, k::kDown, "\r"}, "3", "", 0},
      {"page down takes the highlight", 5, {k::kDown, k::kPgDn}, "2", "", 0},
      {"up from the first wraps to the last", 5, {k::kUp, "\r"}, "5", "", 0},
      {"down from the last wraps to the first", 5, {k::kEnd, k::kDown, "\r"}, "1", "", 0},
      {"home and end", 5, {k::kEnd, k::kHome, "\r"}, "1", "", 0},
      {"zero is item ten", 10, {"0"}, "10", "", 0},
      {"letters in either case", 13, {"a"}, "11", "", 0},
      {"C is item thirteen", 13, {"C"}, "13", "", 0},
      {"a key beyond the items beeps", 5, {"9", "0", "5"}, "5", "", 2},
      {"other keys beep", 5, {"x", k::kF1, Common().KeyMemo, "2"}, "2", "", 3},
      {"master menu", 5, {"m"}, "M", "", 0},
      {"escape keeps the choice", 5, {k::kDown, "\x1B"}, "7", esc, 0},
      {"page up leaves as escape", 5, {k::kPgUp}, "7", esc, 0},
      {"P with one division beeps", 5, {"P", "1"}, "1", "", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Run only reads the beep count, so each case begins with a reset screen to have its own beeps
    // compared.
    screen::Reset();
    // With a single division P is refused, which the last case relies on.
    Common().DivisionCount = 1;
    const Outcome o = Run(Items(c.items), c.keys);
    EXPECT_EQ(o.choice, c.choice);
    EXPECT_EQ(o.key, c.key);
    EXPECT_EQ(o.beeps, c.beeps);
  }
}

TEST_F(MenuWindowTest, HighlightMovesWithTheKeys) {
  const SharedCommon& c = Common();
  // Up wraps from item 1 to item 4, seen in snapshot 1; down wraps back to item 1, seen in
  // snapshot 2. Both rows are checked each time, so a highlight left behind on the old row would
  // show.
  Run(Items(4), {k::kUp, k::kDown, "\r"});
  const WatchingKeys& s = Seen();
  // Needs the same title and items as the Run above, or the rows and columns would belong to
  // another window.
  const menu::MenuLayout m = menu::LayoutFor(4, "Receivables utilities", Items(4));
  const uint8_t high = Attr(c.HighlightFore, c.HighlightBack), normal = Attr(c.NormalColour, c.BackColour);
  const int col = m.ItemColumn() + 1;
  EXPECT_EQ(s.Attr(1, m.ItemRow(4), col), high);
  EXPECT_EQ(s.Attr(1, m.ItemRow(1), col), normal);
  EXPECT_EQ(s.Attr(2, m.ItemRow(1), col), high);
  EXPECT_EQ(s.Attr(2, m.ItemRow(4), col), normal);
}

TEST_F(MenuWindowTest, ClearsLeftOverMessagesOnly) {
  // Three left-over progress messages, which must be blank before the first key is read. The
  // second half puts a heading on row 1 instead, and that must stay: the text decides, not the
  // row.
  screen::PrintAt(1, 10, "Please wait ...");
  screen::PrintAt(23, 5, "Printing page 3");
  screen::PrintAt(24, 5, "Relinking files");
  Run(Items(2), {"1"});
  EXPECT_EQ(Seen().Text(0, 1, 1, 79), std::string(79, ' '));
  EXPECT_EQ(Seen().Text(0, 23, 1, 79), std::string(79, ' '));
  EXPECT_EQ(Seen().Text(0, 24, 1, 79), std::string(79, ' '));

  screen::Reset();
  screen::PrintAt(1, 10, "Accounts receivable");
  Run(Items(2), {"1"});
  EXPECT_EQ(Seen().Text(0, 1, 10, 19), "Accounts receivable");
}

TEST_F(MenuWindowTest, DateChoiceSetsTodayAndItsPeriod) {
  LoadSysparam(SmallSysparam(true));
  Common().CompanyName = "ACME SUPPLY";
  // The date is redrawn only where the company name already stands on row 2, so the heading is put
  // there first.
  screen::PrintAt(2, 3, "ACME SUPPLY");
  // D opens the calendar on 940610, down moves a week to 940617 and Enter accepts it; "1" then
  // ends the menu. Snapshot 1 is the open calendar.
  Run(Items(3), {"D", k::kDown, "\r", "1"});
  EXPECT_EQ(Common().Today, "940617");
  EXPECT_EQ(Common().TodayPeriod, 6);
  const WatchingKeys& s = Seen();
  EXPECT_NE(s.Text(1, 24, 1, 79).find("What is the accounting date?"), std::string::npos);
  EXPECT_EQ(s.Text(1, 24, 23, 28), "What is the accounting date?");
  // The company heading shows the new date; the help line follows.
  EXPECT_EQ(screen::TextAt(2, 58, 21), std::string(7, ' ') + "June 17, 1994" + " ");
  const std::string help = "(M)aster menu.  (D)ate.  (P)rofit center and divsion.  ";
  EXPECT_EQ(screen::TextAt(24, 13, static_cast<int>(help.size())), help);  // (79 - 55) / 2 + 1

  // Into the second fiscal year.
  screen::Reset();
  // Starts from 940617, left by the first run. Seven page downs reach January 1 and not January
  // 17: each goes to the first day of the next month.
  Run(Items(3), {"D", k::kPgDn, k::kPgDn, k::kPgDn, k::kPgDn, k::kPgDn, k::kPgDn, k::kPgDn, "\r", "1"});
  EXPECT_EQ(Common().Today, "950101");
  // Periods count on through both fiscal years, so January 1995 is 12 + 1 = 13.
  EXPECT_EQ(Common().TodayPeriod, 13);
  // No company heading on row 2: nothing written there.
  EXPECT_EQ(screen::TextAt(2, 58, 21), std::string(21, ' '));
}

TEST_F(MenuWindowTest, DateChoiceKeepsTheDateWhenTheHeadingIsCovered) {
  LoadSysparam(SmallSysparam(true));
  Common().CompanyName = "ACME";
  screen::PrintAt(2, 3, "ACME");
  screen::PrintAt(2, 40, "\xBA");  // a window's frame over the row
  Run(Items(3), {"D", k::kRight, "\r", "1"});
  // The date itself still changes; only the heading is left alone.
  EXPECT_EQ(Common().Today, "940611");
  EXPECT_EQ(screen::TextAt(2, 58, 20), std::string(20, ' '));
}

TEST_F(MenuWindowTest, DateChoiceOutsideTheFiscalYearsComesBack) {
  LoadSysparam(SmallSysparam(true));
  // Set after loading, so that the calendar opens in the second fiscal year. Twelve page downs
  // from here lead to January 1, 1996.
  Common().Today = "950110";
  // Into 1996: refused, the calendar opens again on that date.
  Run(Items(2), {"D", k::kPgDn, k::kPgDn, k::kPgDn, k::kPgDn, k::kPgDn, k::kPgDn, k::kPgDn, k::kPgDn, k::kPgDn,
                 k::kPgDn, k::kPgDn, k::kPgDn, "\x1B", " ", k::kPgUp, "\r", "2"});
  // Page up from January 1 goes to the last day of the month before. December of the second year
  // is period 12 + 12 = 24.
  EXPECT_EQ(Common().Today, "951231");
  EXPECT_EQ(Common().TodayPeriod, 24);
}

TEST_F(MenuWindowTest, DateChoiceWithoutFiscalYearsKeepsToday) {
  LoadSysparam(SmallSysparam(false));
  // Differs from TodayPeriod, so a period wrongly taken from this field would be noticed below.
  Common().FiscalPeriod = 9;
  const Outcome o = Run(Items(2), {"D", "\r", " ", k::kRight, "\x1B", "2"});
  EXPECT_EQ(o.choice, "2");
  EXPECT_EQ(Common().Today, "940610");
  EXPECT_EQ(Common().TodayPeriod, 6);
  EXPECT_EQ(screen::TextAt(24, 13, 14), "(M)aster menu.");
}

TEST_F(MenuWindowTest, DivisionChoice) {
  struct Case {
    std::string name;
    std::vector<std::string> keys;
    std::string division, divisionName, profitCentre;
    float stateRate, cityRate;
  };
  const Case cases[] = {
      {"one profit centre: taken without asking", {"\t", "0", "2", "\r"}, "02", "SOUTH DIVISION", "01", 0.0012f, 0.0613f},
      {"several: the first by default", {"\t", "0", "1", "\r", "\r"}, "01", "NORTH", "A1", 0.0714f, 0.0f},
      {"several: another picked", {"\t", "0", "1", "\r", "\t", "B", "2", "\r"}, "01", "NORTH", "B2", 0.0714f, 0.0f},
      {"escape at the profit centre keeps it", {"\t", "0", "1", "\r", "\x1B"}, "01", "NORTH", "ZZ", 0.0714f, 0.0f},
      {"escape at the division changes nothing", {"\x1B"}, "09", "OLD", "ZZ", 0.5f, 0.25f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    screen::Reset();
    LoadSysparam(SmallSysparam(true));
    SharedCommon& block = Common();
    // Division 09 and profit centre ZZ stand in no record, so a result that still shows them was
    // kept and not looked up.
    block.CurrentDivision = "09";
    block.CurrentDivisionName = "OLD";
    block.CurrentProfitCentre = "ZZ";
    block.DefaultStateTaxRate = 0.5f;
    block.DefaultCityTaxRate = 0.25f;
    std::vector<std::string> keys{"p"};
    keys.insert(keys.end(), c.keys.begin(), c.keys.end());
    // Every case returns to the menu after the division question, and this key ends it.
    keys.push_back("1");
    const Outcome o = Run(Items(2), keys);
    EXPECT_EQ(o.choice, "1");
    EXPECT_EQ(block.CurrentDivision, c.division);
    EXPECT_EQ(block.CurrentDivisionName, c.divisionName);
    EXPECT_EQ(block.CurrentProfitCentre, c.profitCentre);
    EXPECT_EQ(block.DefaultStateTaxRate, c.stateRate);
    EXPECT_EQ(block.DefaultCityTaxRate, c.cityRate);
    // Snapshot 1 follows the "p", before the case's own first key.
    EXPECT_EQ(Seen().Text(1, 24, 20, 38), "Which division are you working on now?");
    EXPECT_EQ(screen::TextAt(24, 13, 14), "(M)aster menu.");
  }
  // The profit-centre question and its sorted codes.
  Run(Items(2), {"p", "\t", "0", "1", "\r", "\r", "1"});
  // Snapshot 5 comes after p, Tab, 0, 1 and Enter. The question takes 43 columns from 17, so after
  // one blank the proposed code stands in column 61.
  EXPECT_EQ(Seen().Text(5, 24, 17, 43), "Which profit center are you working on now?");
  EXPECT_EQ(Seen().Text(5, 24, 61, 2), "A1");
}

TEST_F(MenuWindowTest, DivisionNameOnRow22FollowsTheChoice) {
  LoadSysparam(SmallSysparam(true));
  Common().CurrentDivisionName = "NORTH AGAIN";
  // The name shares row 22 with the window's shadow, which also ends in column 77.
  screen::PrintAt(22, 67, "NORTH AGAIN");  // ends in column 77
  Run(Items(2), {"P", "\t", "0", "1", "\r", "\r", "1"});
  // The shorter name is set flush right to column 77, and six blanks wipe out the rest of the old
  // eleven characters.
  EXPECT_EQ(screen::TextAt(22, 67, 11), "      NORTH");
  // Not shown before: row 22 keeps the shadow.
  screen::Reset();
  Common().CurrentDivisionName = "NORTH";
  Run(Items(2), {"P", "\t", "0", "2", "\r", "1"});
  EXPECT_EQ(screen::TextAt(22, 64, 14), std::string(14, '\xB0'));
}

TEST(MenuHelpLineTest, ProfitPartOnlyWithSeveralDivisions) {
  SharedCommon block;
  block.DivisionCount = 1;
  EXPECT_EQ(menu::HelpLine(block), "(M)aster menu.  (D)ate.  ");
  block.DivisionCount = 2;
  EXPECT_EQ(menu::HelpLine(block), "(M)aster menu.  (D)ate.  (P)rofit center and divsion.  ");
  // The market changes only the spelling of "center"; the rest of the line stays the same.
  block.MarketCode = "C";
  EXPECT_EQ(menu::HelpLine(block), "(M)aster menu.  (D)ate.  (P)rofit centre and divsion.  ");
}

TEST(MenuRatesTest, FourDecimalsWithAnExactHalf) {
  // 0.00125 as a single lies just below the half: the exact half keeps it
  // down, where the stored-amount rounding would go up.
  EXPECT_EQ(menu::RoundRateAtExactHalf(0.00125f), 0.0012f);
  // As a single 0.06125 lies just above the half, so it goes up. The comparisons are exact: the
  // result must be the very single that the literal gives.
  EXPECT_EQ(menu::RoundRateAtExactHalf(0.06125f), 0.0613f);
  // Negative rates mirror the positive ones, with the half judged by size.
  EXPECT_EQ(menu::RoundRateAtExactHalf(-0.06125f), -0.0613f);
  EXPECT_EQ(menu::RoundRateAtExactHalf(0.0000005f), 0.0f);
  // A rate that already has four decimals comes back unchanged.
  EXPECT_EQ(menu::RoundRateAtExactHalf(0.0725f), 0.0725f);
}

}  // namespace
}  // namespace hal
