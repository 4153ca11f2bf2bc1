/*
 * Runs the action-code set-up with scripted keys and checks the screen, the cursor and the bytes
 * of the saved file. `keys` supplies the input and records the screen and cursor at each key, so a
 * test can look at any moment of the dialogue. `ActionCodesTest` covers the grid and the save
 * through `EditActionCodes`, while `PrintActionCodesTest` sends the report to a file and compares
 * its text.
 */
#include "programs/utilities/QUIL/action_codes.h"

#include "lib/common/dates_times.h"
#include "lib/printing/report_channel.h"
#include "platform/printer/print_channel.h"
#include "platform/runtime/string_functions.h"
#include "programs/utilities/QUIL/quil_test_fixture.h"

namespace hal::quil {
namespace {

using namespace testing;

// The layout of a record: three characters of code, then thirty of text.
std::string Row(const std::string& code, const std::string& text) {
  return runtime::Fit(code, 3) + runtime::Fit(text, 30);
}
// The printed line of a row.
std::string Printed(const std::string& code, const std::string& text) {
  // Mirrors the report's tabs: 14 blanks put the code at column 15, and 15 more after a
  // three-character code put the text at column 33.
  return std::string(14, ' ') + code + std::string(15, ' ') + runtime::Fit(text, 30);
}

// Rows "C01" "Action 1" to "Cnn" "Action n".
std::vector<std::string> Numbered(int n) {
  std::vector<std::string> rows;
  for (int i = 1; i <= n; ++i) {
    std::string code = std::to_string(i);
    // Keeps each code three characters long: 7 gives "C07", 42 gives "C42", and from 100 on the
    // number stands alone.
    if (i < 100) code = (i < 10 ? "C0" : "C") + code;
    rows.push_back(Row(code, "Action " + std::to_string(i)));
  }
  return rows;
}

class ActionCodesTest : public QuilTest {
 protected:
  void Put(const std::vector<std::string>& rows) { dir.Put("SMACTCOD.RND", FileBytes(sm::kActionCodeLength, rows)); }
  // The rows of the file as saved.
  std::vector<std::string> Saved() {
    // The files are closed before the contents are read, so the test sees the finished file.
    files::CloseEveryFile();
    const std::string file = dir.Contents("SMACTCOD.RND");
    std::vector<std::string> rows;
    // Goes by the count in the header, so records left behind it do not show up here; the test of
    // the save looks at those itself.
    const int count = sm::HeaderCount(file);
    for (int i = 2; i <= count + 1; ++i) rows.push_back(RecordOf(file, sm::kActionCodeLength, i));
    return rows;
  }
  // Runs the set-up with `typed` keys, then leaves the grid and answers
  // that the entries are correct and that no report is wanted.
  void Edit(const std::vector<std::string>& typed) {
    keys.Add(typed);
    keys.Add({keys::kEsc, "Y", "N"});
    EditActionCodes();
    // A key left over would mean that the dialogue ended earlier than the script expects.
    EXPECT_EQ(keys.Left(), 0u);
  }
  std::vector<std::string> TypeKeys(const std::string& text) {
    std::vector<std::string> k;
    for (char c : text) k.push_back(std::string(1, c));
    return k;
  }
  std::vector<std::string> Join(std::vector<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
  }
  // Set while the fixture is constructed, after its base class, so the base must have the key
  // codes ready by then.
  const std::string up = Common().KeyUp, down = Common().KeyDown;
};

TEST_F(ActionCodesTest, WhereTheGridOpens) {
  struct Case {
    const char* name;
    int rows;
    int page, cursorRow;  // at the first key
    std::string line1;    // code on grid line 1 (line 2 on page 1)
  } cases[] = {
      {"no file", -1, 1, 5, "   "},
      {"empty file", 0, 1, 5, "   "},
      {"a page of rows", 17, 1, 5, "C02"},
      {"20 rows: page 2, line 2 is row 18", 20, 2, 6, "C17"},
      {"33 rows: page 2 shows the last", 33, 2, 6, "C17"},
      {"34 rows", 34, 3, 6, "C33"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    screen::Reset();
    // A fresh script also drops the recorded screens and cursors, so index 0 below is the first
    // key of this case.
    keys = Keys{};
    // A row count of -1 stands for no file, so the one left by an earlier case is removed.
    if (c.rows >= 0) Put(Numbered(c.rows));
    else remove(dir.Host("SMACTCOD.RND").c_str());
    Edit({});
    ASSERT_FALSE(keys.screens.empty());
    EXPECT_EQ(keys.cursors[0].first, c.cursorRow);
    const std::string& row1 = keys.screens[0][1];
    EXPECT_NE(row1.find("Set up Action Codes"), std::string::npos) << row1;
    const size_t page = row1.find("Page ");
    ASSERT_NE(page, std::string::npos) << row1;
    EXPECT_EQ(row1.substr(page + 5, 2), (c.page < 10 ? " " : "") + std::to_string(c.page)) << row1;
    EXPECT_EQ(keys.screens[0][c.page == 1 ? 6 : 5].substr(15, 3), c.line1);
    EXPECT_EQ(Saved(), c.rows > 0 ? Numbered(c.rows) : std::vector<std::string>{});
  }
}

// Each case starts from three rows on page 1 with the cursor on row 1, so three Downs reach the
// empty line after them. Typed codes come back in upper case, the text as typed.
TEST_F(ActionCodesTest, EditsOfTheLines) {
  const std::vector<std::string> three = Numbered(3);
  struct Case {
    const char* name;
    std::vector<std::string> start;
    std::vector<std::string> typed;
    std::vector<std::string> saved;
  } cases[] = {
      {"a new line kept with Enter twice", three,
       Join({{down, down, down}, TypeKeys("new"), {keys::kEnter}, TypeKeys("New action"), {keys::kEnter}}),
       Join({three, {Row("NEW", "New action")}})},
      {"a new line dropped by Up", three, Join({{down, down, down}, TypeKeys("new"), {up}}), three},
      {"Down past the last row does nothing", three, {down, down, down, down, down}, three},
      {"a blanked code is dropped and the rows close up", three,
       {down, keys::kBackspace, keys::kBackspace, keys::kBackspace, keys::kEnter, keys::kEnter},
       {three[0], three[2]}},
      {"an inserted empty line is dropped", three, {down, Common().KeyInsertLine}, three},
      {"a deleted line", three, {down, Common().KeyDeleteLine}, {three[0], three[2]}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    keys = Keys{};
    Put(c.start);
    Edit(c.typed);
    EXPECT_EQ(Saved(), c.saved);
  }
  // Down past the last row left the cursor on the line after it.
  Put(three);
  keys = Keys{};
  Edit({down, down, down, down});
  EXPECT_EQ(keys.cursors[4].first, 8);
}

// Blanking the second of three codes leaves two rows: the third moves up to record 3, and its old
// copy stays in record 4, beyond the count.
TEST_F(ActionCodesTest, TheSaveWritesTheCountAndBlanksAndLeavesLaterRecords) {
  Put(Numbered(3));
  Edit({down, keys::kBackspace, keys::kBackspace, keys::kBackspace, keys::kEnter, keys::kEnter});
  files::CloseEveryFile();
  const std::string file = dir.Contents("SMACTCOD.RND");
  ASSERT_EQ(file.size(), 4u * sm::kActionCodeLength);
  // The two bytes of the count and 31 blanks make up the 33 of a record.
  EXPECT_EQ(RecordOf(file, 33, 1), bytes::MkI(2) + std::string(31, ' '));
  EXPECT_EQ(RecordOf(file, 33, 3), Numbered(3)[2]);
  EXPECT_EQ(RecordOf(file, 33, 4), Numbered(3)[2]) << "left as it was";
}

TEST_F(ActionCodesTest, NoToTheQuestionGoesBackToPageOneWithTheEdits) {
  Put(Numbered(20));
  keys.Add(Join({{keys::kBackspace, keys::kBackspace, keys::kBackspace}, TypeKeys("zzz"), {keys::kEnter, keys::kEnter},
                 {keys::kEsc, "N"}}));
  Edit({});
  // The key after "N" is asked on page 1, line 1.
  const size_t afterNo = keys.cursors.size() - 3;
  // The last three keys are the Esc, "Y" and "N" that `Edit` adds, so the third from the end is
  // the first one read after the grid came back.
  EXPECT_EQ(keys.cursors[afterNo].first, 5);
  EXPECT_EQ(keys.screens[afterNo][1].find("Page  1") != std::string::npos, true);
  std::vector<std::string> want = Numbered(20);
  want[17] = Row("ZZZ", "Action 18");
  EXPECT_EQ(Saved(), want);
}

TEST_F(ActionCodesTest, OnlyTheRowsThePagesReachAreEditedAndTheRestAreKept) {
  // 321 rows: the pages are full and Insert line is refused.
  Put(Numbered(321));
  // 321 rows open on page 20, whose first line is row 305: (321 - 17 + 15) / 16 + 1 = 20.
  Edit({Common().KeyInsertLine});
  // Page 20, line 2 is row 306; line 3 still shows row 307.
  EXPECT_EQ(keys.screens[1][7].substr(15, 3), "307") << "nothing moved";
  EXPECT_EQ(Saved(), Numbered(321));
  // 320 rows: the line is inserted.
  keys = Keys{};
  Put(Numbered(320));
  // The inserted line has a blank code, so it shows on the screen but is dropped by the save.
  Edit({Common().KeyInsertLine});
  EXPECT_EQ(keys.screens[1][7].substr(15, 3), "306") << "row 306 moved down a line";
  // 330 rows written elsewhere: rows 322 to 330 come back as they were.
  keys = Keys{};
  std::vector<std::string> rows = Numbered(330);
  // Element 325 is row 326, beyond the 321 the pages reach. It passes by the grid unchanged, but
  // its blank code makes the save drop it, so 329 rows are expected.
  rows[325] = Row("   ", "kept though blank");
  Put(rows);
  Edit({});
  std::vector<std::string> want = rows;
  want.erase(want.begin() + 325);
  EXPECT_EQ(Saved(), want);
}

TEST_F(ActionCodesTest, AFileOfMoreRowsThanTheGridHoldsIsNotOpened) {
  Put(Numbered(341));
  const std::string before = dir.Contents("SMACTCOD.RND");
  // The space answers the message. `Edit` is not used here, because no grid opens to take its Esc,
  // "Y" and "N".
  keys.Add({" "});
  EditActionCodes();
  EXPECT_TRUE(keys.Saw("more than the 340", 24));
  EXPECT_EQ(keys.Left(), 0u);
  files::CloseEveryFile();
  // Equal bytes show that the refusal came before any save.
  EXPECT_EQ(dir.Contents("SMACTCOD.RND"), before);
}

std::string L(const std::string& text = "") { return text + "\r\n"; }

class PrintActionCodesTest : public ActionCodesTest {
 protected:
  // `PrintActionCodes` expects an open channel, so the test opens one to a file and closes it
  // before reading the text back.
  std::string PrintedTable(const std::vector<std::string>& rows) {
    printer::OpenFileChannel("CODES.REP");
    PrintActionCodes(rows);
    printing::CloseReportChannel();
    return dir.Contents("CODES.REP");
  }
  std::string Heading(int page) {
    std::string date = ShowDate("961215");
    // The title centred on the whole line, as if the date were not there.
    std::string title = date + std::string(29 - date.size(), ' ') + "Sales Manager Actions";
    // The 16 characters of the company and 56 blanks put "Page" at column 73. The fixed blanks
    // after it fit page numbers of one digit.
    return L("Demo Trading Ltd" + std::string(56, ' ') + "Page   " + std::to_string(page)) + L(title) + L() +
           L(std::string(14, ' ') + "Code" + std::string(14, ' ') + "Action") + L(std::string(80, '-')) + L();
  }
  // Gives the empty lines that take a page from line `from` to line `to`; 8 to 66 gives 58.
  static std::string Feeds(int from, int to) {
    std::string s;
    for (int i = from; i < to; ++i) s += "\r\n";
    return s;
  }
};

TEST_F(PrintActionCodesTest, TheTableByteForByte) {
  keys.idle = 100;
  const std::string printed = PrintedTable({Row("CAL", "Called"), Row("VIS", "Visited")});
  // Six heading lines and two rows make 8, and the rest of the page is fed from there.
  const std::string want = Heading(1) + L(Printed("CAL", "Called")) + L(Printed("VIS", "Visited")) + Feeds(8, 66);
  EXPECT_EQ(printed, want);
}

TEST_F(PrintActionCodesTest, EscapeWaitingStopsThePrinting) {
  // Esc is looked for before each row: the first look finds nothing and lets one row through, and
  // the second finds the Esc.
  keys.Add({"", keys::kEsc});
  keys.idle = 100;
  const std::string printed = PrintedTable({Row("CAL", "Called"), Row("VIS", "Visited"), Row("MEE", "Meeting")});
  const std::string want = Heading(1) + L(Printed("CAL", "Called")) +
                           L(std::string(32, ' ') + "-- Report Printing Cancelled --") + Feeds(7, 66);
  EXPECT_EQ(printed, want);
}

// At 66 lines a page, the first page takes 55 rows and the second the other 15, so there must be
// no third heading.
TEST_F(PrintActionCodesTest, ALongTablePrintsItsHeadingOnEachPage) {
  keys.idle = 1000;
  const std::string printed = PrintedTable(Numbered(70));
  EXPECT_NE(printed.find("Page   2"), std::string::npos);
  EXPECT_EQ(printed.find("Page   3"), std::string::npos);
}

}  // namespace
}  // namespace hal::quil
