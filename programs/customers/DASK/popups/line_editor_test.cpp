// The line editor of the note box and the memo window, key by key.
#include "programs/customers/DASK/popups/line_editor.h"

#include <gtest/gtest.h>

#include "lib/common/shared_common.h"
#include "platform/keyboard/keycodes.h"
#include "platform/screen/screen.h"

namespace hal::popups {
namespace {

namespace k = hal::keys;

// Values in the order of LineEditorLayout: window from row 5, column 4, 18 rows, lines of 72 drawn
// 73 wide, 360 lines at most.
LineEditorLayout Memo() { return {5, 4, 18, 72, 73, 360}; }
// A box of six rows that also holds six lines at most, so it can be full but never scrolls.
LineEditorLayout Box() { return {16, 4, 6, 72, 73, 6}; }

std::vector<std::string> Numbered(int n) {
  std::vector<std::string> lines;
  for (int i = 1; i <= n; ++i) lines.push_back("line " + std::to_string(i));
  return lines;
}

void Press(LineEditor& e, const std::vector<std::string>& keys) {
  for (const std::string& key : keys) e.HandleKey(key);
}

class LineEditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // HandleKey compares with the key codes in this shared block, so each test starts from its
    // default values.
    Common() = SharedCommon{};
    screen::Reset();
  }
};

TEST_F(LineEditorTest, KeysWithinALine) {
  struct Case {
    const char* what;
    std::string start;
    std::vector<std::string> keys;
    std::string line;
    int column;
  };
  const std::string full(72, 'x');
  // The column is the one after the last key. In the padding case four steps right reach column 5,
  // so Z lands at index 4 of a two-character line, two blanks fill the gap and the cursor ends at
  // column 6. The refused insert leaves the cursor at 1, since Type returns before moving it.
  const Case cases[] = {
      {"typing overwrites", "abcdef", {"X", "Y"}, "XYcdef", 3},
      {"insert mode inserts", "abcdef", {k::kIns, "X", "Y"}, "XYabcdef", 3},
      {"insert refused on a full line", full, {k::kIns, "Z"}, full, 1},
      {"overwrite on a full line", full, {"Z"}, "Z" + full.substr(1), 2},
      {"typing past the text pads", "ab", {k::kRight, k::kRight, k::kRight, k::kRight, "Z"}, "ab  Z", 6},
      {"backspace pulls the rest left", "abcdef", {k::kRight, k::kRight, "\b"}, "acdef", 2},
      {"backspace at column 1 does nothing", "abc", {"\b"}, "abc", 1},
      {"delete under the cursor", "abcdef", {k::kRight, k::kDel}, "acdef", 2},
      {"home goes to the first character", "   abc", {k::kEnd, k::kHome}, "   abc", 4},
      {"end goes after the last character", "abc   ", {k::kEnd}, "abc   ", 4},
      {"end stops at the last column", full, {k::kEnd}, full, 72},
      {"typing after the text appends", "ab", {k::kEnd, "c", "d"}, "abcd", 5},
      {"the last column keeps the cursor", full, {k::kEnd, "Z", "Y"}, full.substr(0, 71) + "Y", 72},
      {"control characters are ignored", "ab", {"\x01", "\x7F", "\t"}, "ab", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LineEditor e(Memo(), {c.start});
    Press(e, c.keys);
    EXPECT_EQ(e.Lines()[0], c.line);
    EXPECT_EQ(e.Column(), c.column);
  }
}

TEST_F(LineEditorTest, EnterSplitsTheLineWhileThereIsRoom) {
  LineEditor e(Box(), {"hello world"});
  // Five steps right put the cursor at column 6, on the blank, which therefore starts the second
  // line.
  Press(e, {k::kRight, k::kRight, k::kRight, k::kRight, k::kRight, "\r"});
  EXPECT_EQ(e.Lines(), (std::vector<std::string>{"hello", " world"}));
  EXPECT_EQ(e.CurrentLine(), 2);
  EXPECT_EQ(e.Column(), 1);

  LineEditor fullBox(Box(), Numbered(6));
  Press(fullBox, {k::kCtrlEnd, "\r", Common().KeyInsertLine});
  EXPECT_EQ(fullBox.Lines(), Numbered(6)) << "six lines: Enter and insert do nothing";
}

TEST_F(LineEditorTest, CutLineMovesWithDeleteAndInsert) {
  // Delete line 2, then insert it on line 5: the former line 2 is line 5.
  LineEditor e(Memo(), Numbered(7));
  const SharedCommon& c = Common();
  Press(e, {c.KeyDown, c.KeyDeleteLine});
  EXPECT_EQ(e.CutBuffer(), "line 2");
  EXPECT_EQ(e.LineCount(), 6);
  Press(e, {c.KeyDown, c.KeyDown, c.KeyDown, c.KeyInsertLine});
  EXPECT_EQ(e.Lines(), (std::vector<std::string>{"line 1", "line 3", "line 4", "line 5", "line 2",
                                                 "line 6", "line 7"}));
  EXPECT_EQ(e.CutBuffer(), "");
  Press(e, {c.KeyInsertLine});
  EXPECT_EQ(e.Lines()[4], "") << "an empty cut buffer inserts an empty line";

  LineEditor one(Memo(), {"only"});
  Press(one, {c.KeyDeleteLine});
  EXPECT_EQ(one.Lines(), (std::vector<std::string>{""})) << "the last line stays, empty";
  LineEditor last(Memo(), Numbered(3));
  Press(last, {k::kCtrlEnd, c.KeyDeleteLine});
  EXPECT_EQ(last.CurrentLine(), 2) << "deleting the last line moves up";
}

TEST_F(LineEditorTest, MemoOf360LinesTakesNoMore) {
  LineEditor e(Memo(), Numbered(360));
  const SharedCommon& c = Common();
  Press(e, {k::kCtrlEnd, "\r", c.KeyInsertLine});
  EXPECT_EQ(e.LineCount(), 360);
  EXPECT_EQ(e.CurrentLine(), 360);
  EXPECT_EQ(e.TopLine(), 343);
}

TEST_F(LineEditorTest, PagingAndScrollingOverFortyLines) {
  const SharedCommon& c = Common();
  LineEditor e(Memo(), Numbered(40));
  Press(e, {c.KeyPgDn});
  EXPECT_EQ(e.TopLine(), 19);
  EXPECT_EQ(e.CurrentLine(), 19);
  Press(e, {c.KeyPgDn});
  EXPECT_EQ(e.TopLine(), 23) << "the last page ends at the last line";
  EXPECT_EQ(e.CurrentLine(), 23);
  Press(e, {c.KeyPgDn});
  EXPECT_EQ(e.TopLine(), 23);
  Press(e, {c.KeyPgUp});
  EXPECT_EQ(e.TopLine(), 5);
  EXPECT_EQ(e.CurrentLine(), 5);
  Press(e, {c.KeyPgUp, c.KeyPgUp});
  EXPECT_EQ(e.TopLine(), 1);
  EXPECT_EQ(e.CurrentLine(), 1);

  for (int i = 0; i < 18; ++i) e.HandleKey(c.KeyDown);
  EXPECT_EQ(e.CurrentLine(), 19);
  EXPECT_EQ(e.TopLine(), 2) << "scrolls one line past the bottom row";
  Press(e, {k::kCtrlHome});
  EXPECT_EQ(e.TopLine(), 1);
  Press(e, {k::kCtrlEnd});
  EXPECT_EQ(e.CurrentLine(), 40);
  EXPECT_EQ(e.TopLine(), 23);
  Press(e, {c.KeyDown});
  EXPECT_EQ(e.CurrentLine(), 40) << "never past the last line";

  LineEditor shortMemo(Memo(), Numbered(10));
  Press(shortMemo, {c.KeyPgDn});
  EXPECT_EQ(shortMemo.TopLine(), 1) << "one page: nothing to page to";
}

TEST_F(LineEditorTest, DrawsTheWindowAndLeavesOnEscape) {
  LineEditor e(Box(), {"first", "second"});
  e.Draw();
  EXPECT_EQ(screen::TextAt(16, 4, 6), "first ");
  EXPECT_EQ(screen::TextAt(17, 4, 6), "second");
  // The third row has no line behind it and is blanked to the draw width of 73, not the text width
  // of 72.
  EXPECT_EQ(screen::TextAt(18, 4, 73), std::string(73, ' '));
  EXPECT_EQ(e.HandleKey("\x1B"), LineEditor::Outcome::kLeave);
  EXPECT_EQ(e.HandleKey(k::kF5), LineEditor::Outcome::kIgnored);
}

}  // namespace
}  // namespace hal::popups
