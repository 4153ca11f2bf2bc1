// The distribution grid's cells and its finish, driven by key scripts.
#include <functional>

#include "programs/posting/HIXE/grid/grid_test_fixture.h"
#include "platform/runtime/print_using.h"

namespace hal::hixe::grid::testing {
namespace {

// A work line as "account dvpc amount side".
std::string Shown(const records::GlWorkLine& l) {
  // The picture is ten characters wide, so an amount of 5 becomes six blanks and "5.00"; the
  // expected lines below carry the same padding.
  return l.Account + " " + l.Division + l.ProfitCentre + " " + runtime::Using("#######.##", {l.Amount}) + " " + l.Side;
}

std::vector<std::string> ShownLines(const std::vector<records::GlWorkLine>& lines) {
  std::vector<std::string> out;
  for (const auto& l : lines) out.push_back(Shown(l));
  return out;
}

// A new line's account, then the division offered.
std::vector<std::string> Account(const std::string& account) { return Join({Typed(account), {"\r", "\r"}}); }

// One key script for the grid and what it must leave behind. The lines are compared whole and in
// order and the beeps by exact number, while each text in `seen` only has to have appeared at some
// time.
struct CellCase {
  const char* name;
  const char* mode;
  std::function<void()> setUp;
  std::vector<std::string> keys;           // then Escape and "N"
  std::vector<std::string> lines;          // the work lines then
  std::vector<std::string> seen;           // on rows 23 and 24 on the way
  int beeps;
  // nullptr skips this check, whereas "" demands a blank description.
  const char* descriptionWhenRefused = nullptr;  // body row 1's description while the message shows
};

// Mode "P" starts a line in the credit column, "C" and "N" in the debit column. Switching drops
// what was typed: "1500d2" leaves 2.00 D. After a refusal that shows a message the script needs
// one more key, the " ", before the grid reads on; a refusal without a message has none. Refused
// accounts and amounts beep on an existing line but not on a new one.
std::vector<CellCase> CellCases() {
  const std::function<void()> none = [] {};
  return {
      {"ModeCStartsInTheDebitColumn", "C", none, Join({Account("400100"), Typed("5"), {"\r"}}),
       {"400100 0201       5.00 D"}, {"Press 'C' to switch to the credit column."}, 0},
      {"DMovesACreditLineToTheDebitColumnEmpty", "P", none, Join({Account("400100"), Typed("1500d2"), {"\r"}}),
       {"400100 0201       2.00 D"}, {"Press 'C' to switch to the credit column."}, 0},
      {"CMovesADebitLineToTheCreditColumn", "N", none, Join({Account("400100"), Typed("c7.5"), {"\r"}}),
       {"400100 0201       7.50 C"}, {"Press 'D' to switch to the debit column."}, 0},
      {"AnAmountOf9999999IsRefusedJustBelowAccepted", "P", none,
       Join({Account("400100"), Typed("9999999"), {"\r"}, Typed("9999998.99"), {"\r"}}), {"400100 0201 9999998.99 C"},
       {}, 0},
      {"ANegativeAmountIsRefused", "P", none, Join({Account("400100"), Typed("-5"), {"\r"}, Typed("5"), {"\r"}}),
       {"400100 0201       5.00 C"}, {}, 0},
      {"TextThatIsNoNumberIsRefused", "P", none,
       Join({Account("400100"), Typed("1.2.3"), {"\r"}, Typed("5-"), {"\r"}, Typed("3"), {"\r"}}),
       {"400100 0201       3.00 C"}, {}, 0},
      {"ABlankAmountIsZero", "P", none, Join({Account("400100"), {"\r"}}), {"400100 0201       0.00 C"},
       {"Press 'D' to switch to the debit column."}, 0},
      {"OnAnExistingLineARefusedAmountBeeps", "P", none,
       Join({NewLine("400100", "5"), {keys::kUp, "\r", "\r"}, Typed("-"), {"\r"}, Retyped("6"), {"\r"}}),
       {"400100 0201       6.00 C"}, {}, 1},
      {"AHeadingAccountIsRefusedAndItsDescriptionBlanked", "P", none,
       Join({Typed("100000"), {"\r", " "}, NewLine("400100", "5")}), {"400100 0201       5.00 C"},
       {"Cannot post to a heading account."}, 0, ""},
      {"ATotalAccountIsRefused", "P", none, Join({Typed("199999"), {"\r", " "}, NewLine("400100", "5")}),
       {"400100 0201       5.00 C"}, {"Cannot post to a total account."}, 0, ""},
      {"TheControlAccountIsRefused", "P", none, Join({Typed("110000"), {"\r", " "}, NewLine("400100", "5")}),
       {"400100 0201       5.00 C"}, {"Cannot post to special account set up for A/R."}, 0, ""},
      {"OnAnExistingLineARefusedAccountBeeps", "P", none,
       Join({NewLine("400100", "5"), {keys::kUp}, Retyped("100000"), {"\r", " "}, Retyped("400200"), {"\r", "\r", "\r"}}),
       {"400200 0201       5.00 C"}, {"Cannot post to a heading account."}, 1},
      {"AnIndexEntryBeyondTheAccountsIsNotOnFile", "P", [] { AddIndexEntry("999999", 999); },
       Join({Typed("999999"), {"\r", " "}, NewLine("400100", "5")}), {"400100 0201       5.00 C"}, {"Not on file."},
       0},
      {"AnAccountOfTheWrongLengthIsRefusedWithoutAMessage", "P",
       [] { AddIndexEntry("4001", AccountRecordOf("400100")); },
       Join({Typed("4001"), {"\r"}, NewLine("400100", "5")}), {"400100 0201       5.00 C"}, {}, 0},
      {"ASingleDivisionAndProfitCentreAreTakenWithoutAsking", "P", none, Join({Typed("600100"), {"\r", "7", "\r"}}),
       {"600100 0301       7.00 C"}, {}, 0},
      {"ProfitCentresAreThoseOfTheChosenDivision", "P", none,
       Join({Typed("400100"), {"\r"}, Retyped("01"), {"\r"}, Typed("03"), {"\r", "\r"}, Typed("4"), {"\r"}}),
       {"400100 0102       4.00 C"}, {}, 1},
      {"ADivisionNotOfTheAccountIsAskedAgain", "P", none,
       Join({Typed("400100"), {"\r"}, Retyped("05"), {"\r", "\r"}, Typed("4"), {"\r"}}), {"400100 0201       4.00 C"},
       {}, 1},
  };
}

// Runs every script on newly written files. None of the cases reaches 250, the amount that
// balances in the finish cases, so each ends with a question and without a posting.
TEST_F(GridTest, CellCases) {
  for (const CellCase& c : CellCases()) {
    SCOPED_TRACE(c.name);
    WriteData(false);
    // Comes after WriteData, since an index entry added earlier would not be part of the files
    // just written.
    c.setUp();
    screen::Reset();
    keys.keys.clear();
    keys.polls.clear();
    keys.Add(c.keys);
    keys.Add({keys::kEsc});
    // A grid with lines asks its question on Escape and needs the "N"; without lines no question
    // comes, and the key would be left over and fail the check below.
    if (!c.lines.empty()) keys.Add({"N"});
    // Taken after setUp, so that an index entry added there counts as the starting state.
    const auto before = Files();
    const GridOutcome out = RunGrid(GridHandOff(c.mode));
    // Keys left over mean that the grid left earlier than the script expected.
    EXPECT_TRUE(keys.keys.empty()) << keys.keys.size() << " keys left";
    EXPECT_EQ(ShownLines(out.workLines), c.lines);
    for (const std::string& text : c.seen) EXPECT_TRUE(keys.Saw(text)) << text;
    EXPECT_EQ(screen::BeepCount(), c.beeps);
    if (c.descriptionWhenRefused) {
      // Looks only at the moments when the refusal is on row 24; that it was shown at all is
      // checked through `seen`.
      for (const Poll& p : keys.polls) {
        if (p.row24.find("Cannot post") != std::string::npos) {
          EXPECT_EQ(runtime::Trim(p.body[1].substr(10, 30)), c.descriptionWhenRefused);
        }
      }
    }
    // Nothing typed into the grid reaches a data file before the posting.
    EXPECT_EQ(Files(), before);
  }
}

// One way of leaving the grid: the script holds its own Escape and the answers after it. Question
// 5 asks for a credit, 6 for a debit and 7 for lines that equal the amount.
struct FinishCase {
  const char* name;
  const char* mode;
  bool presetLine;
  std::vector<std::string> keys;
  int question;      // the message asked, 0 none
  bool dialog;       // the posting's deposit-bank dialog opened
};

// The side is checked as well as the sum: in mode "P" a debit of 250 brings question 5 although
// the figure is right, and in mode "C" a debit of 200 brings question 7. Where the entry balances,
// the first Escape opens the posting's dialog and the second leaves it, so no case posts.
TEST_F(GridTest, FinishCases) {
  const std::string esc = keys::kEsc;
  const std::vector<std::string> credit250 = NewLine("400100", "250");
  // Mode "P" opens in the credit column, so the "d" has to come before the digits; after them it
  // would drop them.
  const std::vector<std::string> debit250 = Join({Account("400100"), Typed("d250"), {"\r"}});
  const FinishCase cases[] = {
      {"NoLinesLeavesWithoutAQuestion", "P", false, {esc}, 0, false},
      {"ThePresetTaxLineAtZeroIsAskedToEqualTheInvoice", "P", true, {esc, "N"}, 7, false},
      {"ModePWithADebitIsAskedForACredit", "P", false, Join({debit250, {esc, "N"}}), 5, false},
      {"ModeCWithACreditIsAskedForADebit", "C", false, Join({NewLine("400100", "c250"), {esc, "N"}}), 6, false},
      {"ModeNWithACreditIsAskedForADebit", "N", false, Join({NewLine("400100", "c250"), {esc, "N"}}), 6, false},
      {"ModeCShortOfTheAmountIsAskedToEqualIt", "C", false, Join({NewLine("400100", "200"), {esc, "N"}}), 7, false},
      {"ModePCreditingTheAmountPosts", "P", false, Join({credit250, {esc, esc}}), 0, true},
      {"ModeCDebitingTheAmountPosts", "C", false, Join({NewLine("400100", "250"), {esc, esc}}), 0, true},
      {"ModeNDebitingTheAmountPosts", "N", false, Join({NewLine("400100", "250"), {esc, esc}}), 0, true},
      {"YesGoesBackToPageOneForTheCorrection", "P", false,
       Join({debit250, {esc, "Y", "\r", "\r"}, Typed("c250"), {"\r", esc, esc}}), 5, true},
  };
  for (const FinishCase& c : cases) {
    SCOPED_TRACE(c.name);
    // With true the files hold a preset tax line, which counts as a line even at zero: Escape then
    // brings question 7 instead of leaving at once.
    WriteData(c.presetLine);
    screen::Reset();
    keys.keys.clear();
    keys.polls.clear();
    keys.Add(c.keys);
    const auto before = Files();
    const GridOutcome out = RunGrid(GridHandOff(c.mode));
    EXPECT_TRUE(keys.keys.empty()) << keys.keys.size() << " keys left";
    EXPECT_FALSE(out.posted);
    const Messages m = Texts();
    // All three questions are looked for, so a wrong one shown besides the expected one fails too;
    // with 0 none may appear.
    for (int q : {5, 6, 7}) EXPECT_EQ(keys.Saw(Message(m, static_cast<size_t>(q))), q == c.question) << q;
    EXPECT_EQ(keys.Saw("Post to A/R in division"), c.dialog);
    // Leaving: the page indicator and rows 23 and 24 cleared.
    EXPECT_EQ(screen::TextAt(6, 70, 9), std::string(9, ' '));
    EXPECT_EQ(screen::RowText(23), std::string(80, ' '));
    EXPECT_EQ(screen::RowText(24), std::string(80, ' '));
    // Holds for the cases that reach the dialog too: opening and leaving it must not change a data
    // file.
    EXPECT_EQ(Files(), before);
  }
}

}  // namespace
}  // namespace hal::hixe::grid::testing
