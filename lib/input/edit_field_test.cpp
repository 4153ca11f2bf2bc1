/*
 * Runs EditField on scripted keys and checks the value, the exit key and the screen cells it
 * leaves behind. Most tests go through Edit, which calls the field at row 5, column 10 and expects
 * the whole script to be read. Tests that look at the screen, cursor or colour between two keys
 * install a KeySource of their own instead, since Poll runs just before a key is handed over. The
 * screen, the shared block and the key source are global, so the fixture resets them before each
 * test, and two of the table tests do so again for each row.
 */
#include "lib/input/edit_field.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "lib/common/shared_common.h"
#include "lib/windows/popups_test_support.h"
#include "platform/keyboard/keyboard.h"
#include "platform/keyboard/keycodes.h"
#include "platform/screen/screen.h"

namespace hal {
namespace {

namespace k = hal::keys;

// Hands out scripted keys and notes the field's row as it stood before
// each key was read, so that a test can see the screen between keys.
class WatchingKeys : public keyboard::KeySource {
 public:
  // A width larger than the field's also records the cells to its right, which shows whether the
  // field draws beyond its end.
  WatchingKeys(std::vector<std::string> keys, int row, int col, int width)
      : keys_(std::move(keys)), row_(row), col_(col), width_(width) {}
  std::optional<std::string> Poll(int) override {
    // Noted before the script is checked for its end, so seen holds one entry per read, the first
    // being the field as drawn on entry.
    seen.push_back(screen::TextAt(row_, col_, width_));
    // A field that asks for more keys than the script has fails the test here instead of waiting
    // for input.
    if (next_ >= keys_.size()) throw keyboard::ScriptExhausted();
    return keys_[next_++];
  }
  std::vector<std::string> seen;

 private:
  std::vector<std::string> keys_;
  size_t next_ = 0;
  int row_, col_, width_;
};

class EditFieldTest : public ::testing::Test {
 protected:
  // Also called by hand from the table tests. Assigning a new SharedCommon puts the key codes,
  // colours and market back to their defaults.
  void SetUp() override {
    screen::Reset();
    Common() = SharedCommon{};
    keyboard::SetKeySource(nullptr);
    keyboard::ScriptKeys({});
  }
  // Several tests install a key source that lives on their own stack, so the pointer must be
  // dropped before the next test runs.
  void TearDown() override { keyboard::SetKeySource(nullptr); }
};

// The helpers fill this by position, as in FieldSetup{8, 8, true} for an upper case field, so the
// order of the members matters.
struct FieldSetup {
  int maxLength = 8;
  int displayWidth = 8;
  bool upperCase = false, numeric = false, yesNo = false;
  Masking masking = Masking::kShown;
  ExitKeys exitKeys = ExitKeys::kEndInput;
};

struct Outcome {
  std::string text, exitKey;
  // The value after the edit, which can differ from the one passed in.
  ExitKeys exitKeys;
};

// The text is taken by value because EditField changes it in place; the caller's string stays as
// it was.
Outcome Edit(const FieldSetup& s, std::string text, const std::vector<std::string>& keys) {
  keyboard::ScriptKeys(keys);
  // The exit mode is copied into the result first, since EditField both reads it and writes it
  // back.
  Outcome out{"", "", s.exitKeys};
  EditField(5, 10, s.maxLength, s.upperCase, s.numeric, s.yesNo, s.masking, out.exitKeys,
            s.displayWidth, out.exitKey, text);
  out.text = text;
  // Catches a field that returns too early, which the text alone might not show.
  EXPECT_EQ(keyboard::ScriptedKeysLeft(), 0u) << "the field ended before all keys were read";
  return out;
}

FieldSetup Text(int maxLength) { return FieldSetup{maxLength, maxLength}; }
FieldSetup Numeric(int maxLength) {
  FieldSetup s = Text(maxLength);
  s.numeric = true;
  return s;
}
// With a length of 1 an accepted key fills the field and ends it, so these cases need no Enter.
FieldSetup YesNo() {
  FieldSetup s = Text(1);
  s.yesNo = true;
  return s;
}

struct KeyRuleCase {
  const char* name;
  FieldSetup setup;
  std::string market;
  std::string before;
  std::vector<std::string> keys;
  std::string after;
  std::string exitKey;
};

// Each character becomes a key of its own: "ab1" gives the three keys "a", "b" and "1".
std::vector<std::string> Chars(const std::string& text) {
  std::vector<std::string> keys;
  for (char ch : text) keys.emplace_back(1, ch);
  return keys;
}

// Appends b to a copy of a, mostly to put Enter behind typed characters.
std::vector<std::string> Then(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

const std::string kEnter = k::kEnter;

// Each row gives the value before, the keys and the value after. In the cut and trimmed case a
// length of 5 cuts "AB   CDEF" to "AB   ", trimming leaves "AB", and Z lands behind it: "ABZ". A
// backspace leaves a blank that survives Enter, hence "AB " with its trailing space.
TEST_F(EditFieldTest, KeyRules) {
  // The key codes from Common() are read once, while the table is built. They stay valid in the
  // loop because SetUp restores the same defaults for each row.
  const std::vector<KeyRuleCase> cases = {
      {"numeric zero starts empty", Numeric(8), "U", "0", {"5", kEnter}, "5", ""},
      {"numeric 0.00 starts empty", Numeric(8), "U", "0.00", {"7", kEnter}, "7", ""},
      {"numeric value kept, typing appends", Numeric(8), "U", "12.50", {"3", kEnter}, "12.503", ""},
      {"numeric refuses letters", Numeric(8), "U", "", Then(Chars("1a-2.x"), {kEnter}), "1-2.", ""},
      {"backspace blanks the character", Text(5), "U", "ABC", {k::kBackspace, kEnter}, "AB ", ""},
      {"backspace then typing overwrites the blank", Text(5), "U", "ABC", {k::kBackspace, "Z", kEnter}, "ABZ", ""},
      {"backspace at the start does nothing", Text(5), "U", "", {k::kBackspace, "A", kEnter}, "A", ""},
      {"tab clears wherever the cursor is", Text(8), "U", "HELLO", {k::kLeft, k::kLeft, k::kTab, "X", kEnter}, "X", ""},
      {"typing overwrites, never inserts", Text(8), "U", "ABCD", {k::kLeft, k::kLeft, k::kLeft, "x", kEnter}, "AxCD", ""},
      {"right stops one place behind the text", Text(8), "U", "AB",
       {k::kLeft, k::kLeft, k::kRight, k::kRight, k::kRight, k::kRight, "C", kEnter}, "ABC", ""},
      {"left stops at the first character", Text(8), "U", "AB", {k::kLeft, k::kLeft, k::kLeft, "Z", kEnter}, "ZB", ""},
      {"insert opens a blank", Text(8), "U", "ABC", {k::kLeft, k::kLeft, k::kIns, "X", kEnter}, "AXBC", ""},
      {"insert on the last character does nothing", Text(8), "U", "ABC", {k::kLeft, k::kIns, kEnter}, "ABC", ""},
      {"insert in a full field does nothing", Text(3), "U", "ABC", {k::kLeft, k::kLeft, k::kLeft, k::kIns, kEnter}, "ABC", ""},
      {"delete on the last character removes it", Text(8), "U", "ABC", {k::kLeft, k::kDel, kEnter}, "AB", ""},
      {"delete in the middle closes up", Text(8), "U", "ABC", {k::kLeft, k::kLeft, k::kDel, kEnter}, "AC", ""},
      {"delete behind the text does nothing", Text(8), "U", "ABC", {k::kDel, kEnter}, "ABC", ""},
      {"no more than the maximum length", Text(3), "U", "", Then(Chars("ABCD"), {kEnter}), "ABC", ""},
      {"upper case field", FieldSetup{8, 8, true}, "U", "", Then(Chars("ab1"), {kEnter}), "AB1", ""},
      {"control characters refused", Text(8), "U", "", {"a", "\x01", "\x7F", "b", kEnter}, "ab", ""},
      {"entry text cut and trimmed", Text(5), "U", "AB   CDEF", {"Z", kEnter}, "ABZ", ""},
      {"printer key ignored", Text(8), "U", "AB", {Common().KeyPrinter, kEnter}, "AB", ""},
      {"yes key stores Y and ends the one-character field", YesNo(), "U", "", {"x", "y"}, "Y", ""},
      {"no key stores N", YesNo(), "U", "", {"0"}, "N", ""},
      {"French yes is O", YesNo(), "F", "", {"y", "o"}, "Y", ""},
      {"French no", YesNo(), "F", "", {"n"}, "N", ""},
      {"French 1 is yes", YesNo(), "F", "", {"1"}, "Y", ""},
      {"filled one-character field ends on a refused key", Text(1), "U", "A", {k::kF1}, "A", ""},
      {"navigation key ends the input", Text(8), "U", "AB", {"C", k::kDown}, "ABC", k::kDown},
      {"escape typed gives KeyEsc", Text(8), "U", "AB", {k::kEsc}, "AB", Common().KeyEsc},
      {"lookup key ends the input", Text(8), "U", "", {k::kF2}, "", k::kF2},
  };
  for (const KeyRuleCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The test framework calls this once per test, not per row; without it the market and the
    // screen of one row would reach the next.
    SetUp();
    // Must follow SetUp, which would wipe the market again.
    Common().MarketCode = c.market;
    Outcome out = Edit(c.setup, c.before, c.keys);
    EXPECT_EQ(out.text, c.after);
    EXPECT_EQ(out.exitKey, c.exitKey);
  }
}

TEST_F(EditFieldTest, ExitKeysZeroIgnoresNavigationEvenEscape) {
  FieldSetup s = Text(8);
  s.exitKeys = ExitKeys::kIgnored;
  // The three navigation keys neither end the input nor move the cursor, so C still lands behind
  // AB.
  Outcome out = Edit(s, "AB", {k::kDown, k::kEsc, k::kPgUp, "C", kEnter});
  EXPECT_EQ(out.text, "ABC");
  EXPECT_EQ(out.exitKey, "");
}

TEST_F(EditFieldTest, ArrowsEndTheInputWhenAsked) {
  FieldSetup s = Text(8);
  s.exitKeys = ExitKeys::kEndInputOrArrows;
  Outcome out = Edit(s, "AB", {k::kLeft});
  EXPECT_EQ(out.exitKey, k::kLeft);
  // The request for arrows holds for one edit: a caller that passes the same variable again gets
  // arrows that move the cursor.
  EXPECT_EQ(out.exitKeys, ExitKeys::kEndInput);
  EXPECT_EQ(out.text, "AB");

  // Without the request the arrows move inside the field.
  Outcome moved = Edit(Text(8), "AB", {k::kLeft, "Z", kEnter});
  // The cursor starts behind B, the arrow puts it on B, and Z overwrites it.
  EXPECT_EQ(moved.text, "AZ");
}

TEST_F(EditFieldTest, KeysComeFromTheSharedBlock) {
  // An installation with other key codes: the field compares with them,
  // never with fixed codes.
  Common().KeyDown = "\x04";
  Common().KeyEsc = k::Ext(1);
  Common().KeyLeft = "\x13";
  Outcome down = Edit(Text(8), "", {"\x04"});
  EXPECT_EQ(down.exitKey, "\x04");
  // The key typed is the standard Escape, yet the exit key is the code set in KeyEsc, so callers
  // can compare with the shared block alone.
  Outcome esc = Edit(Text(8), "", {k::kEsc});
  EXPECT_EQ(esc.exitKey, k::Ext(1));
  Outcome left = Edit(Text(8), "AB", {"\x13", "Z", kEnter});
  EXPECT_EQ(left.text, "AZ");
  // The standard down code no longer matches KeyDown and is ignored; Enter then ends the field
  // with an empty exit key.
  Outcome oldDown = Edit(Text(8), "", {k::kDown, kEnter});
  EXPECT_EQ(oldDown.exitKey, "");
}

TEST_F(EditFieldTest, FieldLineOfTheCatalogueGivesTheArguments) {
  catalogue::FieldLine line;
  line.row = 7;
  line.column = 20;
  line.maxLength = 4;
  line.upperCase = true;
  line.exitKeys = ExitKeys::kEndInputOrArrows;
  line.displayWidth = 6;
  // No Enter is needed, because the line asks for arrows that end the input.
  keyboard::ScriptKeys({"a", "b", k::kRight});
  std::string text, key;
  EditField(line, key, text);
  EXPECT_EQ(text, "AB");
  EXPECT_EQ(key, k::kRight);
  EXPECT_EQ(line.exitKeys, ExitKeys::kEndInput);
  // Four columns can hold the value and two more belong to the display width; after the exit all
  // unused ones are blank.
  EXPECT_EQ(screen::TextAt(7, 20, 6), "AB    ");
}

TEST_F(EditFieldTest, PhoneKeyInSearchContextActsAsEscape) {
  Common().PopupContext = "@SEARCH";
  Outcome out = Edit(Text(8), "AB", {Common().KeyPhone});
  // This is also what a typed Escape returns, so the context is checked too: it turns from @SEARCH
  // to @F12BACK.
  EXPECT_EQ(out.exitKey, Common().KeyEsc);
  EXPECT_EQ(Common().PopupContext, "@F12BACK");
}

TEST_F(EditFieldTest, MemoAndPhoneKeysOpenTheRegisteredPopupsAndEditingGoesOn) {
  windows::testing::CountingPopups popups;
  // C comes after three pop-ups and must still land behind AB, which shows that value and cursor
  // survive them.
  Outcome out = Edit(Text(8), "AB", {Common().KeyMemo, Common().KeyPhone, Common().KeyPhone, "C", kEnter});
  EXPECT_EQ(out.text, "ABC");
  EXPECT_EQ(out.exitKey, "");
  EXPECT_EQ(popups.memoCalls(), 1);
  EXPECT_EQ(popups.phoneLogCalls(), 2);

  // The field search's context: the phone key leaves the field instead.
  Common().PopupContext = "@SEARCH";
  out = Edit(Text(8), "AB", {Common().KeyPhone});
  EXPECT_EQ(out.exitKey, Common().KeyEsc);
  // Still 2 from the first edit: in this context the key leaves the field without opening the
  // phone log.
  EXPECT_EQ(popups.phoneLogCalls(), 2);
}

TEST_F(EditFieldTest, EmptyPopupsChangeNothing) {
  Common().PopupContext = "@AR";
  screen::PrintAt(1, 1, "untouched");
  // With no pop-ups registered both keys are read and dropped, and neither the context nor the
  // rest of the screen changes.
  Outcome out = Edit(Text(8), "AB", {Common().KeyMemo, Common().KeyPhone, "C", kEnter});
  EXPECT_EQ(out.text, "ABC");
  EXPECT_EQ(Common().PopupContext, "@AR");
  EXPECT_EQ(screen::TextAt(1, 1, 9), "untouched");
}

TEST_F(EditFieldTest, ShellKeyOpensThePopupAndEditingGoesOn) {
  Common().InputColour = 14;
  Common().NormalColour = 7;
  screen::PrintAt(20, 1, "program screen");
  // The pop-up's window: Escape leaves it without running anything.
  struct Watch : keyboard::KeySource {
    // The Escape is read by the pop-up, not by the field, which is why it does not end the edit.
    std::vector<std::string> keys{Common().KeyShell, k::kEsc, "C", kEnter};
    size_t next = 0;
    std::vector<std::pair<int, int>> cursor;
    std::vector<int> colour;
    std::optional<std::string> Poll(int) override {
      cursor.emplace_back(screen::CursorRow(), screen::CursorCol());
      colour.push_back(screen::Foreground());
      // The checked access throws when the field reads past the script, so the test cannot hang.
      return keys.at(next++);
    }
  } watch;
  keyboard::SetKeySource(&watch);
  std::string text = "AB", key;
  ExitKeys exitKeys = ExitKeys::kEndInput;
  EditField(5, 10, 5, false, false, false, Masking::kShown, exitKeys, 5, key, text);
  EXPECT_EQ(text, "ABC");
  // Stops the test here if the count is wrong, because the checks below index into the recorded
  // reads.
  ASSERT_EQ(watch.cursor.size(), 4u);
  // Read 2 is the first one after the pop-up closed. The field starts at column 10 and holds two
  // characters, so the cursor belongs on 12.
  EXPECT_EQ(watch.cursor[2], std::make_pair(5, 12)) << "back in the field after the pop-up";
  EXPECT_EQ(watch.colour[2], 14) << "typing goes on in the input colour";
  EXPECT_EQ(screen::At(5, 12).ch, 'C');
  EXPECT_EQ(screen::TextAt(20, 1, 14), "program screen");
}

TEST_F(EditFieldTest, ScannerModeKeepsTwelveCharacters) {
  struct Case {
    std::string keepLeft, expected;
  };
  // Thirteen characters are typed for twelve places. "Y" keeps the first twelve and drops the C;
  // an empty setting or "N" keeps the last twelve and drops the leading 0.
  for (const Case& c : {Case{"", "123456789ABC"}, Case{"N", "123456789ABC"}, Case{"Y", "0123456789AB"}}) {
    SCOPED_TRACE(c.keepLeft);
    Common().ScanKeepLeft = c.keepLeft;
    FieldSetup s = Text(12);
    s.masking = Masking::kScanner;
    Outcome out = Edit(s, "", Then(Chars("0123456789ABC"), {kEnter}));
    EXPECT_EQ(out.text, c.expected);
    EXPECT_EQ(screen::TextAt(5, 10, 13), c.expected + " ") << "the 13th character is never drawn";
  }
}

TEST_F(EditFieldTest, DrawsWithFillCharactersAndClearsThemOnExit) {
  Common().InputColour = 14;
  Common().NormalColour = 7;
  // Fills the row with a visible character, so that each cell the field overwrites, or leaves
  // alone, can be told apart.
  screen::PrintAt(5, 1, std::string(30, '#'));
  WatchingKeys watch({kEnter}, 5, 10, 9);
  keyboard::SetKeySource(&watch);
  std::string text = "AB", key;
  ExitKeys exitKeys = ExitKeys::kEndInput;
  EditField(5, 10, 5, false, false, false, Masking::kShown, exitKeys, 8, key, text);
  ASSERT_EQ(watch.seen.size(), 1u);
  // Two characters of text, three fill characters up to the maximum length of 5, three blanks up
  // to the display width of 8, then the untouched neighbour.
  EXPECT_EQ(watch.seen[0], "AB***   #");
  EXPECT_EQ(screen::TextAt(5, 10, 9), "AB      #");
  // The low four bits of the attribute are the foreground, which is back to the normal colour.
  EXPECT_EQ(screen::At(5, 10).attr & 0x0F, 7);
  EXPECT_EQ(text, "AB");
  EXPECT_EQ(key, "");
  EXPECT_FALSE(screen::CursorVisible());
}

TEST_F(EditFieldTest, ScreenFollowsEachKey) {
  struct Case {
    const char* name;
    std::string before;
    Masking masking;
    std::vector<std::string> keys;
    std::vector<std::string> seen;  // the field before each key
  };
  // One expected picture per key read. In the insert case two left arrows put the cursor on B, and
  // Ins moves B and C one place right: "A BC*".
  const std::vector<Case> cases = {
      {"backspace shows a fill character", "ABC", Masking::kShown, {k::kBackspace, kEnter}, {"ABC**", "AB***"}},
      {"tab fills the field", "ABC", Masking::kShown, {k::kTab, kEnter}, {"ABC**", "*****"}},
      {"delete closes up", "ABC", Masking::kShown, {k::kLeft, k::kLeft, k::kDel, kEnter},
       {"ABC**", "ABC**", "ABC**", "AC***"}},
      {"insert opens a blank", "ABC", Masking::kShown, {k::kLeft, k::kLeft, k::kIns, kEnter},
       {"ABC**", "ABC**", "ABC**", "A BC*"}},
      {"masked value shows dots", "abc", Masking::kDots, {"d", kEnter}, {"...**", "....*"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    WatchingKeys watch(c.keys, 5, 10, 5);
    keyboard::SetKeySource(&watch);
    std::string text = c.before, key;
    ExitKeys exitKeys = ExitKeys::kEndInput;
    EditField(5, 10, 5, false, false, false, c.masking, exitKeys, 5, key, text);
    EXPECT_EQ(watch.seen, c.seen);
    // The watcher ends with this round of the loop, so it must not stay installed.
    keyboard::SetKeySource(nullptr);
  }
}

TEST_F(EditFieldTest, CursorStandsWhereTheNextCharacterGoes) {
  struct CursorWatch : keyboard::KeySource {
    std::vector<std::string> keys{"X", k::kLeft, kEnter};
    size_t next = 0;
    std::vector<int> columns;
    std::optional<std::string> Poll(int) override {
      columns.push_back(screen::CursorCol());
      return keys.at(next++);
    }
  } cursor;
  keyboard::SetKeySource(&cursor);
  std::string text = "AB", key;
  ExitKeys exitKeys = ExitKeys::kEndInput;
  EditField(5, 10, 5, false, false, false, Masking::kShown, exitKeys, 5, key, text);
  // The field starts at 10: behind AB is 12, behind the typed X is 13, and the left arrow returns
  // to 12, on the X.
  EXPECT_EQ(cursor.columns, (std::vector<int>{12, 13, 12}));
  EXPECT_EQ(text, "ABX");
}

TEST_F(EditFieldTest, DisplayWidthZeroDrawsNothingAndStartsAtTheFirstCharacter) {
  screen::PrintAt(5, 10, "----");
  FieldSetup s = Text(4);
  s.displayWidth = 0;
  Outcome out = Edit(s, "ABC", {"X", kEnter});
  // With text shown the cursor would start behind C; with width 0 it starts on A, so X replaces
  // the A.
  EXPECT_EQ(out.text, "XBC");
}

}  // namespace
}  // namespace hal
