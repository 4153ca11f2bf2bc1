// The distribution grid's pages and line keys, driven by key scripts: each
// case types its lines and keys, then looks at where the next key is asked.
#include "programs/posting/HIXE/grid/grid_test_fixture.h"

namespace hal::hixe::grid::testing {
namespace {

struct NavigationCase {
  const char* name;
  std::vector<std::string> keys;
  int page, row;                                   // where the next key is asked
  std::vector<std::pair<int, std::string>> credits;  // body row: its credit column then
  std::vector<std::string> end;                    // the keys that leave the grid
  size_t workLines;                                // in use when the grid ended
};

const std::string kF7 = keys::kF7, kF8 = keys::kF8;

std::vector<NavigationCase> NavigationCases() {
  const std::vector<std::string> leave = {keys::kEsc, "N"};
  return {
      {"DownFromANewEmptyLineDoesNothing", {keys::kDown, keys::kDown}, 1, 1, {{1, ""}}, {keys::kEsc}, 0},
      {"EnterPastRowTwelveOpensPageTwoOnItsSecondRow", NumberedLines(12), 2, 2, {{1, "12.00"}, {2, ""}}, leave, 12},
      {"UpFromRowTwoGoesToRowTwelveOfThePageBefore", Join({NumberedLines(12), {keys::kUp}}), 1, 12,
       {{12, "12.00"}}, leave, 12},
      {"PgUpAndPgDnBackToTheLastPageReached", Join({NumberedLines(12), {keys::kPgUp, keys::kPgDn}}), 2, 2, {},
       leave, 12},
      {"PgDnGoesNoFurtherThanTheLastPageReached",
       Join({NumberedLines(12), {keys::kPgUp, keys::kPgDn, keys::kPgDn}}), 2, 2, {}, leave, 12},
      {"PgUpOnPageOneIsRefused", Join({NumberedLines(2), {keys::kPgUp}}), 1, 3, {}, leave, 2},
      {"HomeGoesToPageOneRowOne", Join({NumberedLines(13), {keys::kHome}}), 1, 1, {{1, "1.00"}}, leave, 13},
      {"EndGoesToTheRowOfTheLastLine", Join({NumberedLines(13), {keys::kHome, keys::kEnd}}), 2, 2,
       {{2, "13.00"}}, leave, 13},
      {"InsertLineOpensAnEmptyLineAtTheCursor", Join({NumberedLines(3), {keys::kUp, keys::kUp, kF7}}), 1, 1,
       {{1, "1.00"}, {2, ""}, {3, "2.00"}, {4, "3.00"}}, leave, 3},
      {"InsertOnANewLineIsRefused", Join({NumberedLines(2), {kF7}}), 1, 3, {{3, ""}}, leave, 2},
      {"DeleteLineClosesTheGap", Join({NumberedLines(3), {keys::kUp, keys::kUp, kF8}}), 1, 1,
       {{1, "1.00"}, {2, "3.00"}, {3, ""}}, leave, 2},
      // 23 lines left: the last page becomes page 2 (INT((1 + 23 - 1) / 12)
      // + 1), whose row 12 shows line 23; PgDn goes no further.
      {"DeleteRecomputesTheLastPage",
       Join({NumberedLines(24), {keys::kHome, kF8, keys::kEnd, keys::kPgDn}}), 2, 12, {{12, "24.00"}}, leave, 23},
      // Deleting on the last page leaves it the last page reached.
      {"DeleteOnTheLastPageKeepsIt", Join({NumberedLines(24), {keys::kUp, kF8, keys::kEnd}}), 3, 1,
       {{1, "23.00"}}, leave, 23},
      {"EnterOnRowTwelveOfPageTenFinishes", NumberedLines(111), 10, 15, {{1, "100.00"}, {12, "111.00"}},
       {"N"}, 111},
      {"InsertIsRefusedAtLine111", Join({NumberedLines(111), {"Y", kF7}}), 1, 1, {{1, "1.00"}, {2, "2.00"}},
       leave, 111},
      {"InsertIsAcceptedAtLine110", Join({NumberedLines(110), {keys::kHome, kF7}}), 1, 1, {{1, ""}, {2, "1.00"}},
       leave, 110},
  };
}

TEST_F(GridTest, NavigationCases) {
  for (const NavigationCase& c : NavigationCases()) {
    SCOPED_TRACE(c.name);
    screen::Reset();
    keys.keys.clear();
    keys.polls.clear();
    keys.Add(c.keys);
    keys.Add(c.end);
    const GridOutcome out = RunGrid(GridHandOff("P"));
    EXPECT_TRUE(keys.keys.empty()) << keys.keys.size() << " keys left";
    EXPECT_FALSE(out.posted);
    ASSERT_GT(keys.polls.size(), c.keys.size());
    const Poll& at = keys.polls[c.keys.size()];
    EXPECT_EQ(at.page, c.page);
    EXPECT_EQ(at.row, c.row);
    for (const auto& [row, text] : c.credits) EXPECT_EQ(at.credits[static_cast<size_t>(row)], text) << "row " << row;
    EXPECT_EQ(out.workLines.size(), c.workLines);
  }
}

// Page 2 repeats line 12 on its first row and its cursor starts on line 13;
// going back up shows page 1 unchanged.
TEST_F(GridTest, PagesShareOneLine) {
  keys.Add(Join({NumberedLines(12), {keys::kUp, keys::kEsc, "N"}}));
  RunGrid(GridHandOff("P"));
  const Poll& page2 = keys.polls[NumberedLines(12).size()];
  const Poll& page1 = keys.polls[NumberedLines(12).size() + 1];
  for (int r = 1; r <= 11; ++r) EXPECT_EQ(page1.credits[static_cast<size_t>(r)], std::to_string(r) + ".00");
  EXPECT_EQ(page2.credits[1], page1.credits[12]);
  EXPECT_EQ(page2.row, 2);
  EXPECT_EQ(screen::BeepCount(), 0);
}

// The grid starts with the city-tax account of the special accounts, in
// the station's division, on the side the mode posts to; not when GLINDEX
// does not know the account.
TEST_F(GridTest, ThePresetLine) {
  const struct {
    const char* mode;
    const char* cityTax;
    const char* row1;  // body row 1, columns 3 to 49, the account field open
  } cases[] = {
      {"P", "230200", "230200 \xB3" "City sales tax payable        \xB3 02 \xB3   "},
      {"C", "230200", "230200 \xB3" "City sales tax payable        \xB3 02 \xB3   "},
      {"P", "777777", "****** \xB3                              \xB3    \xB3   "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.mode) + " " + c.cityTax);
    datagen::GeneralLedgerSet set = GridLedger(true);
    set.cityTax = c.cityTax;
    datagen::WriteGeneralLedger(set);
    screen::Reset();
    keys.keys.clear();
    keys.polls.clear();
    keys.Add({keys::kEsc, "N"});
    const GridOutcome out = RunGrid(GridHandOff(c.mode));
    ASSERT_FALSE(keys.polls.empty());
    EXPECT_EQ(keys.polls[0].body[1].substr(2, 47), c.row1);
    const bool preset = std::string(c.cityTax) == "230200";
    // Escape stores the preset line: one work line on the mode's side.
    ASSERT_EQ(out.workLines.size(), preset ? 1u : 0u);
    if (preset) {
      EXPECT_EQ(out.workLines[0].Side, std::string(c.mode) == "P" ? "C" : "D");
    }
    EXPECT_EQ(keys.Saw("Must equal to invoice amount, correct it"), preset);
  }
}

}  // namespace
}  // namespace hal::hixe::grid::testing
