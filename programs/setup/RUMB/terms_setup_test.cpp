#include "programs/setup/RUMB/terms_setup.h"

#include <gtest/gtest.h>

#include "lib/common/data_file_names.h"
#include "platform/files/file_numbers.h"
#include "platform/files/rebuild.h"
#include "platform/keyboard/keycodes.h"
#include "programs/setup/RUMB/code_table_files.h"
#include "programs/setup/RUMB/rumb_test_fixture.h"

namespace hal::rumb {
namespace {

using testing::RumbTest;

const std::string kEnter = keys::kEnter;
const std::string kTab = keys::kTab;  // clears the field for a new value

// Keys for the script: extended keys and single characters as they are,
// longer texts typed one character at a time.
void Script(const std::vector<std::string>& items) {
  std::vector<std::string> keys;
  for (const std::string& item : items) {
    if (item.size() <= 1 || item[0] == '\0') {
      keys.push_back(item);
    } else {
      for (char c : item) keys.push_back(std::string(1, c));
    }
  }
  keyboard::ScriptKeys(keys);
}

// Enter through the five fields of a term whose net days are not 0 (the
// due day is skipped then): four keys.
std::vector<std::string> PassTerm() { return {kEnter, kEnter, kEnter, kEnter}; }

std::vector<std::string> Join(std::vector<std::vector<std::string>> parts) {
  std::vector<std::string> out;
  for (auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// Escape in a description, "Y" to "Are the entries correct", "N" to the
// print question.
const std::vector<std::string> kFinish = {keys::kEsc, "Y", "N"};

class TermsGridTest : public RumbTest {
 protected:
  static std::vector<std::string> NumberedTerms(int n) {
    std::vector<std::string> terms;
    for (int i = 1; i <= n; ++i) terms.push_back(Term("T" + std::to_string(i), 0, 0, 30, 0));
    return terms;
  }
};

TEST_F(TermsGridTest, AddsTheFirstTermToAnEmptyTable) {
  Script(Join({{"Net 30 Days", kEnter, "2", kEnter, "10", kEnter, "30", kEnter}, kFinish}));
  EditTermsGrid();
  EXPECT_EQ(drive_.Contents("ARTERM.RND"),
            Table({Term("Net 30 Days", 2, 10, 30, 0)}, records::kTermsRecordLength));
  EXPECT_EQ(keyboard::ScriptedKeysLeft(), 0u);
  EXPECT_EQ(Rumb().printAnswer, "N");
  EXPECT_FALSE(files::IsNumberOpen(kTermsFileNo));
}

TEST_F(TermsGridTest, OpensOnRowOneOfPageOneShowingTheRowNumber) {
  Script(kFinish);
  EditTermsGrid();
  const std::string titleBar = screen::RowText(1);
  EXPECT_NE(titleBar.find("Update Terms   1"), std::string::npos) << titleBar;
  EXPECT_NE(titleBar.find("Page  1"), std::string::npos) << titleBar;
  EXPECT_NE(screen::RowText(3).find("Description"), std::string::npos);
}

TEST_F(TermsGridTest, RowsShowWithTheirPicturesAndZeroAsBlank) {
  PutTerms({Term("Net 30", 2.5f, 10, 30, 0), Term("Prox", 0, 0, 0, 25)});
  Script(kFinish);
  EditTermsGrid();
  const struct {
    int row, column;
    const char* text;
  } cells[] = {{5, 8, "Net 30      "}, {5, 29, "  2.50"}, {5, 43, " 10"}, {5, 57, " 30"}, {5, 71, "   "},
               {6, 8, "Prox        "},   {6, 29, "      "}, {6, 43, "   "}, {6, 57, "   "}, {6, 71, " 25"}};
  for (const auto& c : cells)
    EXPECT_EQ(screen::TextAt(c.row, c.column, static_cast<int>(std::string(c.text).size())), c.text)
        << c.row << "," << c.column;
}

// Each case edits the one term on file ("Net 30", 2 %, 10 days, net 30),
// gives one refused value and then an accepted one.
TEST_F(TermsGridTest, FieldRulesRefuseWithABellOnRowsOnFile) {
  const struct {
    const char* what;
    std::vector<std::string> keys;
    std::string expected;
  } cases[] = {
      {"net days below the discount days",
       {kEnter, kEnter, kEnter, kTab, "5", kEnter, kTab, "40", kEnter},
       Term("Net 30", 2, 10, 40, 0)},
      {"a discount above 100 %",
       {kEnter, kTab, "101", kEnter, kTab, "100", kEnter, kEnter, kEnter},
       Term("Net 30", 100, 10, 30, 0)},
      {"a due day of 32",
       {kEnter, kEnter, kEnter, kTab, "0", kEnter, "32", kEnter, "31", kEnter},
       Term("Net 30", 2, 10, 0, 31)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PutTerms({Term("Net 30", 2, 10, 30, 0)});
    screen::Reset();
    Script(Join({c.keys, kFinish}));
    EditTermsGrid();
    EXPECT_EQ(screen::BeepCount(), 1);
    EXPECT_EQ(Records("ARTERM.RND", records::kTermsRecordLength), std::vector<std::string>{c.expected});
    EXPECT_EQ(keyboard::ScriptedKeysLeft(), 0u);
  }
}

TEST_F(TermsGridTest, NewRowRefusesWithoutABellAndSkipsTheDueDayWithNetDays) {
  // Net days 0 leaves the due day to be asked; net days 14 skips it and
  // stores 0 even where the row typed before held a due day.
  Script(Join({{"Prox 10", kEnter, "101", kEnter, "1", kEnter, kEnter, kEnter, "10", kEnter},
               {"Net 14", kEnter, kEnter, "20", kEnter, "14", kEnter, kTab, "20", kEnter},
               kFinish}));
  EditTermsGrid();
  EXPECT_EQ(screen::BeepCount(), 0);
  EXPECT_EQ(Records("ARTERM.RND", records::kTermsRecordLength),
            (std::vector<std::string>{Term("Prox 10", 1, 0, 0, 10), Term("Net 14", 0, 20, 20, 0)}));
}

TEST_F(TermsGridTest, InsertAndDeleteLinesRenumberTheTerms) {
  PutTerms({Term("A", 0, 0, 30, 0), Term("B", 0, 0, 30, 0), Term("C", 0, 0, 30, 0)});
  const std::string f7 = Common().KeyInsertLine, f8 = Common().KeyDeleteLine;
  // Down to B, insert a line before it (the cursor goes back to row 1),
  // down to the new line and fill it, then delete B (now row 3).
  Script(Join({{keys::kDown, f7, keys::kDown, "N", kEnter, kEnter, kEnter, "7", kEnter}, {f8}, kFinish}));
  EditTermsGrid();
  EXPECT_EQ(Descriptions(), (std::vector<std::string>{"A           ", "N           ", "C           "}));
}

TEST_F(TermsGridTest, InsertedLineLeftEmptyAndBlankedDescriptionsAreDropped) {
  PutTerms({Term("A", 0, 0, 30, 0), Term("B", 0, 0, 30, 0), Term("C", 0, 0, 30, 0)});
  // Insert before A (never filled in), then blank B's description.
  Script(Join({{Common().KeyInsertLine, keys::kDown, keys::kDown, kTab, kEnter}, {kEnter, kEnter, kEnter},
               kFinish}));
  EditTermsGrid();
  EXPECT_EQ(Descriptions(), (std::vector<std::string>{"A           ", "C           "}));
}

TEST_F(TermsGridTest, MovingAwayFromANewRowDropsWhatWasTyped) {
  PutTerms({Term("A", 0, 0, 30, 0)});
  // On row 2 (new) type a description, then go up: the row is not added.
  Script(Join({PassTerm(), {"Lost", keys::kUp}, kFinish}));
  EditTermsGrid();
  EXPECT_EQ(Descriptions(), std::vector<std::string>{"A           "});
}

TEST_F(TermsGridTest, PagesOverlapByOneRowAndUpFromRowTwoGoesToThePreviousPage) {
  PutTerms(NumberedTerms(20));
  // 20 terms open on page 2 at its row 2 (term 18); Up goes to page 1,
  // row 17 (term 17), which is changed; running off page 1 returns to
  // page 2 at term 18.
  Script(Join({{keys::kUp, kTab, "Seventeen", kEnter, kEnter, kEnter, kEnter}, kFinish}));
  EditTermsGrid();
  std::vector<std::string> d = Descriptions();
  ASSERT_EQ(d.size(), 20u);
  EXPECT_EQ(d[16], "Seventeen   ");
  EXPECT_EQ(d[17], "T18         ");
  EXPECT_NE(screen::RowText(1).find(" 2"), std::string::npos);
}

TEST_F(TermsGridTest, HomeEndAndPageKeys) {
  PutTerms(NumberedTerms(20));
  const SharedCommon& c = Common();
  const struct {
    const char* what;
    std::vector<std::string> keys;
    int changed;  // the term whose description is replaced by "X"
  } cases[] = {
      {"Home: page 1, row 1", {c.KeyHome}, 1},
      {"End: the last term", {c.KeyHome, c.KeyEnd}, 20},
      {"PgUp: page 1", {c.KeyPgUp}, 1},
      {"PgDn from page 1: page 2, row 2", {c.KeyHome, c.KeyPgDn}, 18},
      {"Down from the last body row: the next page at its row 2",
       {c.KeyHome, c.KeyDown, c.KeyDown, c.KeyDown, c.KeyDown, c.KeyDown, c.KeyDown, c.KeyDown, c.KeyDown,
        c.KeyDown, c.KeyDown, c.KeyDown, c.KeyDown, c.KeyDown, c.KeyDown, c.KeyDown, c.KeyDown, c.KeyDown},
       18},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    PutTerms(NumberedTerms(20));
    Script(Join({k.keys, {kTab, "X", kEnter, kEnter, kEnter, kEnter}, kFinish}));
    EditTermsGrid();
    std::vector<std::string> d = Descriptions();
    ASSERT_EQ(d.size(), 20u);
    EXPECT_EQ(d[static_cast<size_t>(k.changed - 1)], "X           ");
    EXPECT_EQ(keyboard::ScriptedKeysLeft(), 0u);
  }
}

TEST_F(TermsGridTest, FullTableRefusesInsertAndAsksAfterTheLastRow) {
  PutTerms(NumberedTerms(33));
  // Opens on page 2, row 2 (term 18). Insert is refused silently. Down to
  // row 17 (term 33) and Enter through it: past the last page the question
  // comes; "N" returns to page 1, row 1, where term 1 is changed.
  std::vector<std::string> keys = {Common().KeyInsertLine};
  for (int i = 0; i < 15; ++i) keys.push_back(keys::kDown);
  keys.insert(keys.end(), {kEnter, kEnter, kEnter, kEnter, "N", kTab, "First", kEnter, kEnter, kEnter, kEnter});
  Script(Join({keys, kFinish}));
  EditTermsGrid();
  std::vector<std::string> d = Descriptions();
  ASSERT_EQ(d.size(), 33u);
  EXPECT_EQ(d[0], "First       ");
  EXPECT_EQ(d[32], "T33         ");
  EXPECT_EQ(screen::BeepCount(), 0);
}

TEST_F(TermsGridTest, EscapeThenNoGoesBackToEditing) {
  PutTerms({Term("A", 0, 0, 30, 0)});
  Script({keys::kEsc, "N", kTab, "B", kEnter, kEnter, kEnter, kEnter, keys::kEsc, "Y", "N"});
  EditTermsGrid();
  EXPECT_EQ(Descriptions(), std::vector<std::string>{"B           "});
}

TEST_F(TermsGridTest, SaveDropsBlankRowsKeepsOrderAndCutsToTheLimit) {
  std::vector<std::string> rows = {Term("A", 0, 0, 30, 0), "", Term("", 1, 1, 1, 0)};
  for (int i = 0; i < 40; ++i) rows.push_back(Term("R" + std::to_string(i), 0, 0, 30, 0));
  const records::DataFile terms = OpenTermsFile(1);
  const std::vector<std::string> saved = SaveTerms(rows);
  ASSERT_EQ(saved.size(), 33u);
  EXPECT_EQ(saved[0], Term("A", 0, 0, 30, 0));
  EXPECT_EQ(saved[1], Term("R0", 0, 0, 30, 0));
  EXPECT_EQ(Records("ARTERM.RND", records::kTermsRecordLength), saved);
  EXPECT_FALSE(drive_.Has("ARTERM.NEW"));
  // The open file 2 reads the new table.
  EXPECT_EQ(terms.Read(2), saved[0]);
}

TEST_F(TermsGridTest, SaveWaitsWhileAnotherStationHasTheTableOpen) {
  PutTerms({Term("Old", 0, 0, 30, 0)});
  files::testing::Child other([](files::testing::Child& self) {
    auto file = files::RecordFile::Open(DataFileName("ARTERM"), records::kTermsRecordLength);
    self.Send('o');
    if (self.Receive() != 'R') return;
    file->Close();
    self.Send('U');
  });
  ASSERT_EQ(other.Receive(), 'o');
  {
    files::testing::ReleaseAtFirstWait wait(other);
    SaveTerms({Term("New", 0, 0, 30, 0)});
    EXPECT_TRUE(wait.Released()) << "the save never met the other station's open table";
  }
  EXPECT_EQ(Descriptions(), std::vector<std::string>{"New         "});
  EXPECT_EQ(other.Wait(), 0);
}

// Every call of the save that changes a file, failed (EIO, ENOSPC) or
// stopped before it: after the next open ARTERM is wholly the old table or
// wholly the new one.
TEST_F(TermsGridTest, EveryChangingCallOfTheSaveFailedOrStoppedLeavesTheOldOrTheNewTable) {
  const std::vector<std::string> oldTerms = {Term("Old", 0, 0, 30, 0), Term("Older", 1, 10, 30, 0)};
  const std::vector<std::string> newTerms = {Term("New", 2, 10, 30, 0), Term("Newer", 0, 0, 60, 0),
                                             Term("Newest", 0, 0, 0, 25)};
  const std::string oldBytes = Table(oldTerms, records::kTermsRecordLength);
  const std::string newBytes = Table(newTerms, records::kTermsRecordLength);
  const auto count = files::testing::SweepChangingCalls(
      drive_, [&] { PutTerms(oldTerms); }, [&] { SaveTerms(newTerms); },
      [&] {
        files::RecordFile::Open(DataFileName("ARTERM"), records::kTermsRecordLength)->Close();
        const std::string now = drive_.Contents("ARTERM.RND");
        EXPECT_TRUE(now == oldBytes || now == newBytes) << now.size() << " bytes";
        return now == newBytes;
      });
  EXPECT_GT(count.sawOld, 0);
  EXPECT_GT(count.sawNew, 0);
}

// A row left by a movement key before its numbers were passed keeps 0 in
// them, on the row inserted and on a row on file whose cells were never cut.
TEST_F(TermsGridTest, RowLeftBeforeItsNumbersAreTypedStoresThemAsZero) {
  const struct {
    const char* what;
    std::vector<std::string> keys;
    size_t row;
  } cases[] = {
      {"inserted line, Down from its description", {Common().KeyInsertLine, "New", keys::kDown}, 0},
      {"inserted line, Up from its description", {keys::kDown, Common().KeyInsertLine, keys::kDown, "New", keys::kUp}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PutTerms({Term("A", 0, 0, 30, 0), Term("B", 0, 0, 30, 0)});
    Script(Join({c.keys, kFinish}));
    EditTermsGrid();
    const std::vector<std::string> r = Records("ARTERM.RND", records::kTermsRecordLength);
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[c.row], Term("New", 0, 0, 0, 0));
    EXPECT_EQ(keyboard::ScriptedKeysLeft(), 0u);
  }
}

TEST_F(TermsGridTest, TableIsNotHeldOpenWhileTheUserEdits) {
  PutTerms({Term("Old", 0, 0, 30, 0)});
  files::testing::Child editing([](files::testing::Child& self) {
    testing::PausingKeys keys(self, kFinish);
    keyboard::SetKeySource(&keys);
    EditTermsGrid();
    keyboard::SetKeySource(nullptr);
  });
  ASSERT_EQ(editing.Receive(), 'e');
  // Another station saves its terms meanwhile without waiting.
  EXPECT_NO_THROW({
    files::Rebuild rebuild(DataFileName("ARTERM"));
    rebuild.Commit();
  });
  editing.Send('g');
  EXPECT_EQ(editing.Wait(), 0);
}

}  // namespace
}  // namespace hal::rumb
