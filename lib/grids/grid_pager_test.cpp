/*
 * Runs GridPager without a screen: a script of keys drives the row loop, and the hooks write each
 * visit, refusal, finish and redraw into strings. The navigation table compares those strings, the
 * remaining rows and the last page with expected values. Two further tests check the page
 * arithmetic and the growth of the row store directly.
 */
#include "lib/grids/grid_pager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lib/common/shared_common.h"

namespace hal::grids {
namespace {

// Drives a pager from a script of row endings: 'E' Enter, 'U' Up, 'D' Down,
// 'u' PgUp, 'd' PgDn, 'H' Home, 'N' End, 'X' Escape, 'I' Insert line,
// 'K' Delete line; Escape once the script is used up. Each row visit is
// traced as "page:row=absolute", a refused key as "-", a finish as "F".
// Enter stores a new row as "n<absolute>", an existing row as it is.
class ScriptedGrid {
 public:
  ScriptedGrid(PagerLimits limits, int rows, std::string script, std::string finishAnswers)
      : pager(limits, Numbered(rows)), script_(std::move(script)), answers_(std::move(finishAnswers)) {}

  void Run(int openingPage) {
    pager.OpenAt(openingPage);
    PagerHooks hooks;
    // The pager keeps these hooks after Run and they capture this, so the object must stay where
    // it is.
    hooks.editRow = [this] { EditRow(); };
    hooks.finish = [this] {
      trace += "F ";
      // Used-up answers count as no. Together with the Escape that follows the script, this brings
      // each run to an end.
      return answerAt_ < answers_.size() && answers_[answerAt_++] == 'Y';
    };
    hooks.showRow = [this](int bodyRow, int absolute) {
      shown += std::to_string(bodyRow) + ":" + std::to_string(absolute) + " ";
    };
    pager.Run(std::move(hooks));
  }

  std::string RowsText() const {
    std::string out;
    for (const std::string& row : pager.Rows()) out += (out.empty() ? "" : ",") + row;
    return out;
  }

  GridPager pager;
  std::string trace;
  std::string shown;

 private:
  // Each row's text is its original number, so the rows left after an insertion or deletion show
  // which ones moved.
  static std::vector<std::string> Numbered(int rows) {
    std::vector<std::string> out;
    for (int i = 1; i <= rows; ++i) out.push_back(std::to_string(i));
    return out;
  }

  std::string NextKey() {
    const SharedCommon& c = Common();
    // The script position carries on across rows and pages; a refused key uses up its letter too.
    const char k = at_ < script_.size() ? script_[at_++] : 'X';
    switch (k) {
      case 'U': return c.KeyUp;
      case 'D': return c.KeyDown;
      case 'u': return c.KeyPgUp;
      case 'd': return c.KeyPgDn;
      case 'H': return c.KeyHome;
      case 'N': return c.KeyEnd;
      case 'I': return c.KeyInsertLine;
      case 'K': return c.KeyDeleteLine;
      case 'E': return "";
      default: return c.KeyEsc;
    }
  }

  void EditRow() {
    const int a = pager.AbsoluteRow();
    trace += std::to_string(pager.Page()) + ":" + std::to_string(pager.CurrentRow()) + "=" + std::to_string(a) + " ";
    // An empty row counts as new, so the blank row an insertion leaves at row 1 is stored as "n1"
    // once it is edited and kept.
    const std::string text = pager.Row(a).empty() ? "n" + std::to_string(a) : pager.Row(a);
    for (;;) {
      // Clears the flags before each key; EndRow then judges by the accepted key alone.
      pager.BeginField();
      const std::string key = NextKey();
      // Enter skips HandleKey: EndRow itself moves the cursor down for an empty key.
      if (key.empty() || pager.HandleKey(key)) {
        pager.EndRow(key, text);
        return;
      }
      trace += "- ";
    }
  }

  std::string script_;
  std::string answers_;
  size_t at_ = 0;
  size_t answerAt_ = 0;
};

struct NavigationCase {
  const char* name;
  PagerLimits limits;
  int rows;
  int openingPage;  // 0: the page that shows the last row
  const char* script;
  const char* finishAnswers;
  const char* trace;
  const char* rowsAfter;
  // Can be one more than maxPages, as running off page 3 of 3 records page 4.
  int lastPage;
  const char* shown;
};

// Four rows a page, three pages: page 1 shows rows 1-4, page 2 rows 4-7,
// page 3 rows 7-10.
constexpr PagerLimits kSmall{3, 4, 8};
// PgDn stops at the last page reached, even if the table has more rows.
constexpr PagerLimits kSmallToReached{3, 4, 8, PageDownRule::kToLastPageReached};
// The shift of -1 matters only after a deletion.
constexpr PagerLimits kSmallDeleteShift{3, 4, 8, PageDownRule::kByRowCount, -1};
// Six starting rows already exceed this limit of five, so the finish hook runs as soon as a page
// is left.
constexpr PagerLimits kSmallFewRows{3, 4, 5};

// In DeleteMovesRowsUpAndRecomputesTheLastPage, 8 rows open on page 3 at row 8, the shared row 7
// being skipped. PgUp goes to page 2, row 5. Delete moves rows 6 to 8 up, redraws body rows 2 to 4
// and stays on page 2. End then goes to page 3, where (3 + 7 - 1) % 4 = 1 puts the cursor on table
// row 7. With the shift of -1 the last page is 2, and the same table row is reached as body row 4.
const NavigationCase kNavigationCases[] = {
    {"EnterRunsOntoRowTwoOfTheNextPage", kSmall, 0, 0, "EEEEE", "",
     "1:1=1 1:2=2 1:3=3 1:4=4 2:2=5 2:3=6 F ", "n1,n2,n3,n4,n5", 2, ""},
    {"OpensOnThePageOfTheLastRow", kSmall, 6, 0, "", "", "2:2=5 F ", "1,2,3,4,5,6", 2, ""},
    {"UpFromRowTwoGoesToTheLastRowOfThePageBefore", kSmall, 6, 0, "UU", "",
     "2:2=5 1:4=4 1:3=3 F ", "1,2,3,4,5,6", 2, ""},
    {"UpOnTheFirstRowIsRefused", kSmall, 0, 0, "U", "", "1:1=1 - F ", "", 1, ""},
    {"DownFromANewRowIsRefused", kSmall, 2, 0, "DDD", "", "1:1=1 1:2=2 1:3=3 - F ", "1,2", 1, ""},
    {"DownFromTheLastBodyRowOpensRowTwo", kSmall, 8, 0, "HDDDD", "",
     "3:2=8 1:1=1 1:2=2 1:3=3 1:4=4 2:2=5 F ", "1,2,3,4,5,6,7,8", 3, ""},
    {"PageDownByRowCount", kSmall, 8, 1, "ddd", "", "1:1=1 2:2=5 3:2=8 - F ", "1,2,3,4,5,6,7,8", 3, ""},
    {"PageDownToTheLastPageReached", kSmallToReached, 8, 1, "dDDDDudd", "",
     "1:1=1 - 1:2=2 1:3=3 1:4=4 2:2=5 1:1=1 2:2=5 - F ", "1,2,3,4,5,6,7,8", 2, ""},
    {"PageUpOnPageOneIsRefused", kSmall, 5, 0, "duduu", "",
     "2:2=5 - 1:1=1 2:2=5 1:1=1 - F ", "1,2,3,4,5", 2, ""},
    {"HomeAndEndToTheRowOfTheLastLine", kSmall, 6, 0, "HN", "", "2:2=5 1:1=1 2:3=6 F ", "1,2,3,4,5,6", 2, ""},
    {"InsertMovesRowsDownAndIsRefusedAtTheLimit", kSmall, 7, 0, "HII", "",
     "3:2=8 1:1=1 1:1=1 1:1=1 F ", "n1,1,2,3,4,5,6,7", 3, "1:1 2:2 3:3 4:4 "},
    {"InsertBeyondTheLastRowIsRefused", kSmall, 2, 0, "DDI", "", "1:1=1 1:2=2 1:3=3 1:3=3 F ", "1,2", 1, ""},
    {"DeleteMovesRowsUpAndRecomputesTheLastPage", kSmall, 8, 0, "uKN", "",
     "3:2=8 2:2=5 2:2=5 3:1=7 F ", "1,2,3,4,6,7,8", 3, "2:5 3:6 4:7 "},
    {"DeleteWithTheShiftedLastPage", kSmallDeleteShift, 8, 0, "uKN", "",
     "3:2=8 2:2=5 2:2=5 2:4=7 F ", "1,2,3,4,6,7,8", 2, "2:5 3:6 4:7 "},
    {"DeleteOfTheLastRowOnlyDropsTheCount", kSmall, 3, 0, "NK", "", "1:1=1 1:3=3 1:1=1 F ", "1,2", 1, ""},
    {"PastTheLastPageFinishesAndYesGoesBackToPageOne", PagerLimits{3, 4, 10}, 10, 0, "EEE", "Y",
     "3:2=8 3:3=9 3:4=10 F 1:1=1 F ", "1,2,3,4,5,6,7,8,9,10", 4, ""},
    {"MoreRowsThanTheLimitFinishes", kSmallFewRows, 6, 0, "EEE", "",
     "2:2=5 2:3=6 2:4=7 F ", "1,2,3,4,5,6,n7", 3, ""},
};

TEST(GridPager, NavigationCases) {
  for (const NavigationCase& c : kNavigationCases) {
    SCOPED_TRACE(c.name);
    ScriptedGrid grid(c.limits, c.rows, c.script, c.finishAnswers);
    // Opening page 0 stands for the computed page and is never passed on: Run would return at once
    // for it.
    grid.Run(c.openingPage == 0 ? grid.pager.OpeningPage() : c.openingPage);
    EXPECT_EQ(grid.trace, c.trace);
    EXPECT_EQ(grid.RowsText(), c.rowsAfter);
    EXPECT_EQ(grid.pager.LastPage(), c.lastPage);
    EXPECT_EQ(grid.shown, c.shown);
  }
}

// Checks the counts around a page change. With 23 rows, q = 2 gives page (2 + 23 - 1) / 12 + 1 =
// 3, whose first row is 2 * 11 + 1 = 23, so one row is in use there.
TEST(GridPager, OpeningPageAndDataRowsFollowTheRowCount) {
  struct Case {
    int rows, openingPage, dataRows;
  };
  // Twelve rows a page, as the distribution grid pages.
  for (const Case& c : {Case{0, 1, 0}, Case{1, 1, 1}, Case{12, 2, 1}, Case{13, 2, 2}, Case{23, 3, 1},
                        Case{24, 3, 2}}) {
    GridPager pager(PagerLimits{10, 12, 111}, std::vector<std::string>(static_cast<size_t>(c.rows), "x"));
    pager.OpenAt(pager.OpeningPage());
    EXPECT_EQ(pager.Page(), c.openingPage) << c.rows;
    EXPECT_EQ(pager.DataRowsOnPage(), c.dataRows) << c.rows;
  }
}

TEST(GridPager, StoreRowBeyondTheCountRaisesItAndClearDropsAll) {
  GridPager pager(PagerLimits{2, 3, 4}, {"a"});
  // The store starts with max(1, 4) + 2 = 6 elements, so row 7 forces it to grow to 9. The limit
  // of 4 rows does not stop StoreRow.
  pager.StoreRow(7, "g");
  EXPECT_EQ(pager.RowCount(), 7);
  EXPECT_EQ(pager.Row(7), "g");
  // Rows skipped over count as rows, with empty text.
  EXPECT_EQ(pager.Row(3), "");
  // Element 8 exists as the spare, but lies beyond the count and reads as empty.
  EXPECT_EQ(pager.Row(8), "");
  pager.Clear();
  EXPECT_EQ(pager.RowCount(), 0);
  EXPECT_EQ(pager.Row(1), "");
}

}  // namespace
}  // namespace hal::grids
