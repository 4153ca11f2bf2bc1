/*
 * Runs OptionWindow on scripted keys and checks how it draws, what it returns and what it leaves
 * on the screen. Most tests go through Open, which installs a SnapshotKeys source, calls
 * OptionWindow and gathers the values written back in a Picked. The window puts the old screen
 * back when it ends, so its drawing has to be captured from inside Poll, while it waits for a key.
 * SetUp gives each test a fresh screen and SharedCommon; the tests then change Common() for their
 * own case.
 */
#include "lib/windows/option_window.h"

#include <gtest/gtest.h>

#include <optional>

#include "lib/common/shared_common.h"
#include "lib/windows/popups_test_support.h"
#include "platform/keyboard/keyboard.h"
#include "platform/keyboard/keycodes.h"
#include "platform/screen/screen.h"

namespace hal {
namespace {

namespace k = hal::keys;

// Scripted keys that keep a copy of the screen as it stood when the first
// key was read.
class SnapshotKeys : public keyboard::KeySource {
 public:
  explicit SnapshotKeys(std::vector<std::string> keys) : keys_(std::move(keys)) {}
  std::optional<std::string> Poll(int) override {
    // The copy is made before a key is handed over, so it shows the window as first drawn, with no
    // key acted on yet. Afterwards `first` holds its rows and is no longer empty, so later polls
    // leave it alone.
    if (first.empty()) {
      for (int r = 1; r <= screen::kRows; ++r) first.push_back(screen::RowText(r));
      firstBackColour = Common().BackColour;
    }
    // Stops a window that wants more keys than the script holds; the test then fails instead of
    // waiting on.
    if (next_ >= keys_.size()) throw keyboard::ScriptExhausted();
    return keys_[next_++];
  }
  std::vector<std::string> first;  // rows 1-25
  int firstBackColour = -1;
  size_t KeysLeft() const { return keys_.size() - next_; }

 private:
  std::vector<std::string> keys_;
  size_t next_ = 0;
};

// The style and the separator asked for.
struct Mode {
  // An empty `{}` in the case tables below stands for these defaults: numbered, no separator.
  OptionStyle style = OptionStyle::kNumbered;
  int separatorAbove = 0;
};

struct Window {
  int top = 5, left = 10;
  std::string title = "Pick";
  std::vector<std::string> options;
  Mode mode;
  int choice = 1;
  int count = -1;  // -1: all options
};

Window Win(int top, int left, std::string title, std::vector<std::string> options, Mode mode = {},
           int choice = 1) {
  return Window{top, left, std::move(title), std::move(options), mode, choice, -1};
}

// The two WhileOpen fields date from the first key read, the others from after the return. Rows
// and columns count from 0 here but from 1 on the screen: s[4] is row 5, and substr(9, 13) covers
// columns 10 to 22.
struct Picked {
  int top, left, count, choice;
  std::string key;
  std::vector<std::string> options;
  std::vector<std::string> screenWhileOpen;
  int backColourWhileOpen;
};

class OptionWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    screen::Reset();
    Common() = SharedCommon{};
    // Plain ASCII frame characters make the drawing easy to read.
    SharedCommon& c = Common();
    c.DoubleTopLeft = c.DoubleTopRight = c.DoubleBottomLeft = c.DoubleBottomRight = "+";
    c.DoubleHorizontal = "=";
    c.DoubleVertical = "|";
    // The tees differ from the side frame so that the rule under the title ("#---#") can be told
    // from a separator between options ("|---|").
    c.JoinLeftTee = c.JoinRightTee = "#";
    c.SingleHorizontal = "-";
  }
  // Covers the tests that install a source of their own, and an exception that leaves Open before
  // its own reset. Otherwise a pointer to a local source would outlive that source.
  void TearDown() override { keyboard::SetKeySource(nullptr); }

  // The Window is taken by value because OptionWindow corrects top and left and writes choice in
  // place; the caller's texts are copied too, so one list can serve several runs.
  Picked Open(Window w, const std::vector<std::string>& keys) {
    SnapshotKeys source(keys);
    keyboard::SetKeySource(&source);
    // Element 0 is a filler, since OptionWindow numbers its options from 1.
    std::vector<std::string> options{""};
    options.insert(options.end(), w.options.begin(), w.options.end());
    int count = w.count < 0 ? static_cast<int>(w.options.size()) : w.count;
    // A value that no test expects, so a result of "" proves that the window really wrote the key.
    std::string key = "unset";
    OptionWindow(w.top, w.left, w.title, count, options, w.mode.style, w.mode.separatorAbove, key,
                 w.choice);
    keyboard::SetKeySource(nullptr);
    // The counterpart of ScriptExhausted: a window that ends on a key it should have ignored
    // leaves the rest of the script unread and is caught here.
    EXPECT_EQ(source.KeysLeft(), 0u) << "the window ended before all keys were read";
    return {w.top, w.left, count, w.choice, key, options, source.first, source.firstBackColour};
  }
};

std::vector<std::string> Names(int n) {
  std::vector<std::string> names;
  for (int i = 1; i <= n; ++i) names.push_back("Option " + std::to_string(i));
  return names;
}

const std::string kEnter = k::kEnter;

TEST_F(OptionWindowTest, NumberedWindowIsDrawnFramedWithTitleAndShadow) {
  Picked p = Open(Win(5, 10, "Pick", {"One", "Two"}), {kEnter});
  const auto& s = p.screenWhileOpen;
  // Longest text 4: width 12; the numbered style has one spare row.
  EXPECT_EQ(s[4].substr(9, 13), "+==========+ ");
  // The shadow lies one row down and one column right of the window. The top frame row therefore
  // has a blank in column 22, and the shadow column starts on row 6.
  EXPECT_EQ(s[5].substr(9, 13), "|    Pick  |\xB0");
  EXPECT_EQ(s[6].substr(9, 13), "#----------#\xB0");
  EXPECT_EQ(s[7].substr(9, 13), "|  1. One  |\xB0");
  EXPECT_EQ(s[8].substr(9, 13), "|  2. Two  |\xB0");
  EXPECT_EQ(s[9].substr(9, 13), "+==========+\xB0");
  // Row 11, right below the frame: column 10 stays blank and the 12 shadow cells fill columns 11
  // to 22.
  EXPECT_EQ(s[10].substr(9, 13), " \xB0\xB0\xB0\xB0\xB0\xB0\xB0\xB0\xB0\xB0\xB0\xB0");
  EXPECT_EQ(p.choice, 1);
  EXPECT_EQ(p.key, "");
}

TEST_F(OptionWindowTest, ColoursOfFrameTitleBarAndShadow) {
  SharedCommon& c = Common();
  c.ShadowColour = 8;
  c.NormalColour = 7;
  c.InputColour = 14;
  c.HighlightFore = 15;
  c.HighlightBack = 4;
  // Attributes have to be read while the window is open, so this source samples them in Poll and
  // then closes the window with Enter. The bar is looked for on row 9 because the window opens
  // with choice 2; row 8 holds the option without the bar.
  struct Cells : keyboard::KeySource {
    std::optional<std::string> Poll(int) override {
      frame = screen::At(5, 10).attr;
      title = screen::At(6, 14).attr;
      bar = screen::At(9, 14).attr;
      other = screen::At(8, 14).attr;
      shadow = screen::At(6, 22).attr;
      return k::kEnter;
    }
    int frame = 0, title = 0, bar = 0, other = 0, shadow = 0;
  } cells;
  keyboard::SetKeySource(&cells);
  int top = 5, left = 10, count = 2, choice = 2;
  std::vector<std::string> options{"", "One", "Two"};
  std::string key;
  OptionWindow(top, left, "Pick", count, options, OptionStyle::kNumbered, 0, key, choice);
  EXPECT_EQ(cells.frame, 0x08);
  // An attribute holds the background in its high four bits and the foreground in the low four:
  // background 4 and foreground 15 give 4 * 16 + 15 = 0x4F.
  EXPECT_EQ(cells.title, 0x4F);
  EXPECT_EQ(cells.bar, 0x0E) << "input colour on a colour screen";
  EXPECT_EQ(cells.other, 0x07);
  EXPECT_EQ(cells.shadow, 0x08);
  EXPECT_EQ(choice, 2);

  c.ColourScreen = 0;
  choice = 2;
  OptionWindow(top, left, "Pick", count, options, OptionStyle::kNumbered, 0, key, choice);
  EXPECT_EQ(cells.bar, 0x4F) << "highlight colours on a monochrome screen";
}

TEST_F(OptionWindowTest, ScreenAndBackColourComeBackOnLeaving) {
  // Neighbouring rows get different letters ('b' on row 1 to 'z' on row 25), so a row put back in
  // the wrong place shows up as well as one not put back.
  for (int r = 1; r <= 25; ++r) screen::PrintAt(r, 1, std::string(80, static_cast<char>('a' + r % 26)));
  std::vector<std::string> before;
  for (int r = 1; r <= 25; ++r) before.push_back(screen::RowText(r));
  // Differs from the 8 expected while the window is open, so the check after the return can't pass
  // by chance.
  Common().BackColour = 3;
  Picked p = Open(Win(5, 10, "Pick", {"One", "Two"}), {k::kDown, kEnter});
  EXPECT_EQ(p.backColourWhileOpen, 8);
  EXPECT_EQ(Common().BackColour, 3);
  for (int r = 1; r <= 25; ++r) EXPECT_EQ(screen::RowText(r), before[static_cast<size_t>(r) - 1]) << "row " << r;
  EXPECT_EQ(p.choice, 2);
}

TEST_F(OptionWindowTest, NumberedStyleShowsAtMostTenNumberedOneToNineAndZero) {
  // Twelve options are offered; "0" is the hot key of the tenth, the last one shown. With the top
  // on row 3 the options start on row 6, so option 10 is on row 15 and the frame closes on row 16.
  Picked p = Open(Win(3, 10, "Pick", Names(12)), {"0"});
  EXPECT_EQ(p.count, 10);
  EXPECT_EQ(p.choice, 10);
  EXPECT_EQ(p.key, "");
  const auto& s = p.screenWhileOpen;
  EXPECT_EQ(s[5].substr(10, 14), "  1. Option 1 ");
  EXPECT_EQ(s[14].substr(10, 14), "  0. Option 10");
  EXPECT_EQ(s[15].substr(9, 1), "+") << "bottom frame right below option 10";
}

TEST_F(OptionWindowTest, NumericModeDrawsASeparatorAndKeepsHotKeys) {
  // The separator takes a row of its own: options 1 and 2 are on rows 6 and 7, the line on row 8
  // and option 3 on row 9. Its hot key stays "3", as the line is not counted as an option.
  Picked p = Open(Win(3, 10, "Pick", {"One", "Two", "Three"}, {OptionStyle::kNumbered, 3}), {"3"});
  const auto& s = p.screenWhileOpen;
  EXPECT_EQ(s[5].substr(9, 13), "|  1. One   |");
  EXPECT_EQ(s[6].substr(9, 13), "|  2. Two   |");
  EXPECT_EQ(s[7].substr(9, 13), "|-----------|");
  EXPECT_EQ(s[8].substr(9, 13), "|  3. Three |");
  EXPECT_EQ(s[9].substr(9, 13), "+===========+");
  EXPECT_EQ(p.choice, 3);
  EXPECT_EQ(p.key, "");
}

TEST_F(OptionWindowTest, KeysOfTheNumberedAndLetteredStyles) {
  const std::vector<std::string> three{"Alpha", "Beta", "Gamma"};
  struct Case {
    const char* name;
    Mode mode;
    int choiceIn;
    std::vector<std::string> keys;
    int choice;
    std::string keyOut;
  };
  SharedCommon& c = Common();
  // Where a key should be ignored, the script goes on with Enter: the unchanged choice shows that
  // the key did nothing, and Open fails if it ended the window. Keys that leave without a choice
  // start from option 2, so the 0 must have been written by the window.
  const std::vector<Case> cases = {
      {"enter takes the preselected option", {}, 2, {kEnter}, 2, ""},
      {"choice below 1 counts as 1", {}, 0, {kEnter}, 1, ""},
      {"down on the last goes to the first", {}, 3, {k::kDown, kEnter}, 1, ""},
      {"up on the first goes to the last", {}, 1, {k::kUp, kEnter}, 3, ""},
      {"number hot key", {}, 1, {"2"}, 2, ""},
      {"number beyond the options beeps", {}, 1, {"7", kEnter}, 1, ""},
      {"letter hot key in either case", {OptionStyle::kLettered}, 1, {"c"}, 3, ""},
      {"letters in the lettered style only", {OptionStyle::kLettered}, 1, {"2", kEnter}, 1, ""},
      {"escape leaves without a choice", {}, 2, {k::kEsc}, 0, c.KeyEsc},
      {"page down leaves without a choice", {}, 2, {c.KeyPgDn}, 0, c.KeyPgDn},
      {"search key leaves without a choice", {OptionStyle::kLettered}, 2, {c.KeySearch}, 0, c.KeySearch},
      {"left and right do nothing", {}, 2, {k::kLeft, k::kRight, kEnter}, 2, ""},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    Window w = Win(5, 10, "Pick", three, t.mode, t.choiceIn);
    Picked p = Open(w, t.keys);
    EXPECT_EQ(p.choice, t.choice);
    EXPECT_EQ(p.key, t.keyOut);
  }
}

TEST_F(OptionWindowTest, LetteredWindowShowsLetters) {
  Picked p = Open(Win(5, 10, "Pick", {"Alpha", "Beta"}, {OptionStyle::kLettered}), {kEnter});
  EXPECT_EQ(p.screenWhileOpen[7].substr(9, 13), "|  A. Alpha |");
  EXPECT_EQ(p.screenWhileOpen[8].substr(9, 13), "|  B. Beta  |");
  EXPECT_EQ(p.screenWhileOpen[9].substr(9, 13), "+===========+") << "no spare row in the lettered style";
}

TEST_F(OptionWindowTest, OwnFirstLetterStyle) {
  const std::vector<std::string> options{"Save", "Print", "Sort", "Quit"};
  Picked p = Open(Win(5, 10, "Do", options, {OptionStyle::kFirstCharacter}), {"s"});
  EXPECT_EQ(p.choice, 1) << "the first of the options sharing a letter";
  // Without a prefix the frame is 10 wide: the longest text, "Print", has 5 characters and the
  // rest takes 5. "Save" is one shorter and gets one more blank.
  EXPECT_EQ(p.screenWhileOpen[7].substr(9, 10), "|  Save  |");
  Picked q = Open(Win(5, 10, "Do", options, {OptionStyle::kFirstCharacter}), {"Q"});
  EXPECT_EQ(q.choice, 4);
}

TEST_F(OptionWindowTest, ArrowStyleMovesSidewaysAndHandsBackVerticalKeys) {
  const std::vector<std::string> options{"Yes", "No", "Maybe"};
  SharedCommon& c = Common();
  struct Case {
    std::vector<std::string> keys;
    int choice;
    std::string key;
  };
  // Right twice goes from option 1 to 3, and Left on option 1 wraps round to 3. Keys handed back
  // keep the current option in choice, so Right then Down gives 2; only Escape gives 0.
  for (const Case& t : {Case{{c.KeyRight, c.KeyRight, kEnter}, 3, ""}, Case{{c.KeyLeft, kEnter}, 3, ""},
                        Case{{c.KeyRight, c.KeyDown}, 2, c.KeyDown}, Case{{c.KeyUp}, 1, c.KeyUp},
                        Case{{c.KeyRight, c.KeyMemo}, 2, c.KeyMemo}, Case{{c.KeyPgUp}, 1, c.KeyPgUp},
                        Case{{c.KeyEnd}, 1, c.KeyEnd}, Case{{k::kEsc}, 0, c.KeyEsc}}) {
    Picked p = Open(Win(5, 10, "Pick", options, {OptionStyle::kLetteredAcross}), t.keys);
    EXPECT_EQ(p.choice, t.choice);
    EXPECT_EQ(p.key, t.key);
  }
}

TEST_F(OptionWindowTest, MemoAndPhoneKeysOpenTheRegisteredPopupsUnlessArrowsMove) {
  // Registers the counting pair until the end of this test, so both halves add to the same
  // counters.
  windows::testing::CountingPopups popups;
  const std::vector<std::string> options{"Yes", "No", "Maybe"};
  const SharedCommon& c = Common();
  // Up and down move: the keys open the pop-ups and the window goes on.
  Picked p = Open(Win(5, 10, "Pick", options), {c.KeyMemo, c.KeyDown, c.KeyPhone, kEnter});
  EXPECT_EQ(p.choice, 2);
  EXPECT_EQ(p.key, "");
  EXPECT_EQ(popups.memoCalls(), 1);
  EXPECT_EQ(popups.phoneLogCalls(), 1);
  // Arrows move: the keys are handed back and open nothing.
  for (const std::string& key : {c.KeyMemo, c.KeyPhone}) {
    Picked q = Open(Win(5, 10, "Pick", options, {OptionStyle::kLetteredAcross}), {key});
    EXPECT_EQ(q.key, key);
  }
  // Still 1 each, from the first window: the second style added no call.
  EXPECT_EQ(popups.memoCalls(), 1);
  EXPECT_EQ(popups.phoneLogCalls(), 1);
}

TEST_F(OptionWindowTest, CheckListTogglesMarksAndEndsOnTheLastOption) {
  const std::vector<std::string> options{"Customers [ ]", "Invoices  [*]", "Payments  [ ]", "Done"};
  // Escape on any but the last option does nothing; Enter and space switch
  // the mark and move on; Enter on the last option ends with KeyEsc.
  Picked p = Open(Win(5, 10, "Lists", options, {OptionStyle::kLettered, 3}),
                  {k::kEsc, kEnter, " ", k::kEsc, k::kDown, kEnter});
  EXPECT_EQ(p.options[1], "Customers [*]");
  EXPECT_EQ(p.options[2], "Invoices  [ ]");
  EXPECT_EQ(p.options[3], "Payments  [ ]");
  EXPECT_EQ(p.choice, 4);
  EXPECT_EQ(p.key, Common().KeyEsc);
  // A separator above option C, and the help
  // line shows on row 25 while the window is open; it is cleared afterwards.
  const auto& s = p.screenWhileOpen;
  // The options start on row 8, so the separator above the third is on row 10 and option C on row
  // 11.
  EXPECT_EQ(s[9].substr(9, 3), "|--");
  EXPECT_EQ(s[10].substr(12, 13), "C. Payments  ");
  EXPECT_EQ(s[24].substr(p.left + 5, 39), "Press <space> to toggle 'on' and 'off'.");
  EXPECT_EQ(screen::TextAt(25, p.left + 6, 40), std::string(40, ' '));

  // Starting with the bar on the last option, Escape ends the window at once. The marks are as in
  // the list above, because the first run switched them in its own copy.
  Picked esc = Open(Win(5, 10, "Lists", options, {OptionStyle::kLettered, 3}, 4), {k::kEsc});
  EXPECT_EQ(esc.choice, 4);
  EXPECT_EQ(esc.key, Common().KeyEsc);
  EXPECT_EQ(esc.options[1], "Customers [ ]");
}

TEST_F(OptionWindowTest, PlacementKeepsWindowAndShadowOnTheScreen) {
  struct Case {
    const char* name;
    int top, left;
    std::string title;
    int expectTop, expectLeft;
  };
  // Two numbered options: 12 columns wide and counted 7 rows high (a row
  // for a separator included), so a moved window has its top on row 16 and
  // its left frame in column 64; one asked for at the edges stays while
  // top + 7 is at most 24 and left + 12 at most 79.
  const std::vector<Case> cases = {
      {"fits as asked", 5, 10, "Pick", 5, 10},
      {"top below 1", 0, 10, "Pick", 16, 10},
      {"top row 1 kept", 1, 10, "Pick", 1, 10},
      {"top + height 25", 18, 10, "Pick", 16, 10},
      {"top + height 24 kept", 17, 10, "Pick", 17, 10},
      {"left 1 becomes 2", 5, 1, "Pick", 5, 2},
      {"left below 1", 5, 0, "Pick", 5, 64},
      {"left + width 80", 5, 68, "Pick", 5, 64},
      {"left + width 79 kept", 5, 67, "Pick", 5, 67},
      {"shadow in column 77 kept", 5, 65, "Pick", 5, 65},
      {"wider than the screen allows", 5, 30, std::string(66, 'T'), 5, 2},
  };
  // For two options the counted height is 2 + 5 = 7, so a moved top is 23 - 7 = 16, and a moved
  // left is 76 - 12 = 64. The 66-character title makes the window 66 + 8 = 74 wide: 30 + 74 is
  // beyond 79, so it moves to 76 - 74 = 2.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Picked p = Open(Win(c.top, c.left, c.title, {"One", "Two"}), {kEnter});
    EXPECT_EQ(p.top, c.expectTop);
    EXPECT_EQ(p.left, c.expectLeft);
  }
  // A wide window moved left ends its shadow in column 76; a low one ends
  // it on row 23.
  Picked wide = Open(Win(5, 70, std::string(40, 'T'), {"One"}), {kEnter});
  // The title of 40 makes the window 48 wide; its shadow stands in column left + width, here 28 +
  // 48 = 76, which is index 75 in the row text.
  EXPECT_EQ(wide.left + 48, 76);
  EXPECT_EQ(static_cast<unsigned char>(wide.screenWhileOpen[6][75]), 0xB0);
  EXPECT_EQ(wide.screenWhileOpen[6][76], ' ');
  Picked low = Open(Win(30, 10, "Pick", Names(3), {OptionStyle::kLettered}), {kEnter});
  // Three lettered options count 7 rows, so the top goes to row 16, the bottom frame falls on row
  // 22 and the shadow on row 23, index 22.
  EXPECT_EQ(static_cast<unsigned char>(low.screenWhileOpen[22][12]), 0xB0);
  EXPECT_EQ(low.screenWhileOpen[23][12], ' ');
}

TEST_F(OptionWindowTest, MovedWindowsCountASeparatorRowByStyle) {
  // Asked for at row 30, a window goes to 23 - H: H is the option count + 4,
  // plus 1 in the numbered style and in a lettered check list.
  struct Case {
    const char* name;
    std::vector<std::string> options;
    Mode mode;
    int expectTop;
    int shadowRow;  // the row of the bottom shadow
    std::vector<std::string> keys = {kEnter};
  };
  // A check list ends on its last option: two marks switched, then Enter.
  const std::vector<std::string> threeEnters = {kEnter, kEnter, kEnter};
  // The extra row is counted whether or not a separator is drawn. Three numbered options give H =
  // 8 and top 15 both times, but the shadow is on row 22 without the line and on row 23 with it.
  const std::vector<Case> cases = {
      {"numbered", Names(3), {}, 15, 22},
      {"numbered with a separator", Names(3), {OptionStyle::kNumbered, 2}, 15, 23},
      {"lettered", Names(3), {OptionStyle::kLettered}, 16, 23},
      {"no prefix", Names(3), {OptionStyle::kFirstCharacter}, 16, 23},
      {"lettered check list", {"Alpha [ ]", "Beta [ ]", "Done [ ]"}, {OptionStyle::kLettered}, 15, 22, threeEnters},
      {"lettered check list with a separator", {"Alpha [ ]", "Beta [ ]", "Done [ ]"},
       {OptionStyle::kLettered, 2}, 15, 23, threeEnters},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Picked p = Open(Win(30, 10, "Pick", c.options, c.mode), c.keys);
    EXPECT_EQ(p.top, c.expectTop);
    const size_t column = static_cast<size_t>(p.left);  // 0-based: the column after the left frame
    EXPECT_EQ(static_cast<unsigned char>(p.screenWhileOpen[static_cast<size_t>(c.shadowRow) - 1][column]), 0xB0);
    // The row below must be blank, which pins the shadow to exactly the expected row.
    EXPECT_EQ(p.screenWhileOpen[static_cast<size_t>(c.shadowRow)][column], ' ');
  }
}

}  // namespace
}  // namespace hal
