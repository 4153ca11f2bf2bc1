// The aging columns of single items, by days and by calendar months, from
// the invoice date or the due date.
#include "programs/reports/TIVA/aging.h"

#include <gtest/gtest.h>

#include "programs/reports/TIVA/tiva_test_ledger.h"
#include "programs/reports/frame/code_table_lists.h"
#include "programs/reports/frame/code_table_test_files.h"

namespace hal::tiva {
namespace {

using testing_ledger::Posting;

// A term code is the row's place in the table counted from 1, so reordering the rows of kTermsData
// changes what the cases below test.
std::string Terms(int netDays, int dueDay) { return reports::testing::TermsRow("", netDays, dueDay); }

// Terms 1 "Net 30", 2 "due on the 10th", 3 cash on delivery, 4 "Net 29".
const std::vector<std::string> kTermsData = reports::TermsDataTable(
    {Terms(30, 0), Terms(0, 10), Terms(0, 0), Terms(29, 0)}, reports::TermsDataForm::kNumbered);

// The four rows answer to codes 1 to 4. Codes 0 and -1 lie below the table, and 5 is the first one
// past its end; they give a rule with 0 net days and no due day instead of failing.
TEST(AgingTest, DueRuleOfTheTermCode) {
  EXPECT_EQ(DueRuleOf(kTermsData, 1).netDays, 30);
  EXPECT_EQ(DueRuleOf(kTermsData, 2).dueDay, 10);
  for (int code : {0, -1, 5, 99}) {
    SCOPED_TRACE(code);
    EXPECT_EQ(DueRuleOf(kTermsData, code).netDays, 0);
    EXPECT_EQ(DueRuleOf(kTermsData, code).dueDay, 0);
  }
}

// Column 0 is current, 1 to 3 are the older ones. By invoice date the limits are inclusive: 920321
// to 920420 is 30 days and stays current, one day more moves the item on. By due date the columns
// start at the first day past due: 920120 with Net 30 falls due on 920219, is 61 days late on
// 920420 and lands in column 3. Without a due rule the posting date is the due date, so 920401 is
// 19 days late and already in column 1.
TEST(AgingTest, ColumnsByDays) {
  const struct {
    const char* what;
    int type;
    const char* reference;
    const char* posted;
    const char* reportDate;
    const char* ageBy;
    int term;
    int column;
  } cases[] = {
      {"30 days old is current", 1, "1001", "920321", "920420", "I", 1, 0},
      {"31 days old is in the first column", 1, "1001", "920320", "920420", "I", 1, 1},
      {"61 days old is in the second", 1, "1001", "920219", "920420", "I", 1, 2},
      {"91 days old is in the third", 1, "1001", "920120", "920420", "I", 1, 3},
      {"Net 30 at 25 days is current", 1, "1001", "920326", "920420", "D", 1, 0},
      {"Net 30 at 31 days is 1 day past due", 1, "1001", "920320", "920420", "D", 1, 1},
      {"Net 30, 61 days past due", 1, "1001", "920120", "920420", "D", 1, 3},
      {"due day 10: 920315 on 920420 is 10 days past due", 1, "1001", "920315", "920420", "D", 2, 1},
      {"due day 10 from December falls due in January", 1, "1001", "911215", "920111", "D", 2, 1},
      {"term 0 ages by the posting date", 1, "1001", "920120", "920420", "D", 0, 3},
      {"a term beyond the table ages by the posting date", 1, "1001", "920401", "920420", "D", 9, 1},
      {"a deposit on CREDIT is dated", 7, "CREDIT", "920120", "920420", "I", 1, 3},
      {"a returned cheque is current", 8, "1001", "910101", "920420", "I", 1, 0},
      {"a returned cheque is current by due date too", 8, "1001", "910101", "920420", "D", 1, 0},
  };
  // The selection is built afresh for each case and keeps its start limits of 30, 60 and 90 days,
  // on which the expected columns depend.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    AgingSelection s;
    s.reportDate = c.reportDate;
    s.ageByDate = c.ageBy;
    const records::LedgerEntry p = Posting(c.type, c.reference, 10, c.posted);
    EXPECT_EQ(ColumnByDays(p, s, DueRuleOf(kTermsData, c.term)), c.column);
  }
}

// Months 1 to 3 are the calendar months before the report's own, and the year has to follow when
// they pass January: from 920115 they are 12/91, 11/91 and month 10. The due-date cases turn on
// the length of February: 31 January plus 29 days is 29 February in 1992, two months before April,
// but 1 March in 1991, one month before.
TEST(AgingTest, ColumnsByCalendarMonths) {
  const AgingMonths january = SetUpAgingMonths("920115");
  EXPECT_EQ(january.month1, 12);
  EXPECT_EQ(january.year1, 91);
  EXPECT_EQ(january.month2, 11);
  EXPECT_EQ(january.year2, 91);
  EXPECT_EQ(january.month3, 10);
  const AgingMonths march = SetUpAgingMonths("920310");
  EXPECT_EQ(march.month2, 1);
  EXPECT_EQ(march.year2, 92);
  const struct {
    const char* what;
    int type;
    const char* posted;
    const char* reportDate;
    const char* ageBy;
    int term;
    int column;
  } cases[] = {
      {"January report: this January is current", 1, "920102", "920115", "I", 1, 0},
      {"January report: December is the first column", 1, "911231", "920115", "I", 1, 1},
      {"January report: November the second", 1, "911101", "920115", "I", 1, 2},
      {"January report: October the third", 1, "911031", "920115", "I", 1, 3},
      {"January report: an item due in February is current", 1, "920120", "920131", "D", 1, 0},
      {"December report: an item due next January is current", 1, "921215", "921220", "D", 2, 0},
      {"Net 30 from 31 January falls due in March", 1, "920131", "920415", "D", 1, 1},
      {"Net 29 from 31 January 1992 (a leap year) falls due 29 February", 1, "920131", "920415", "D", 4, 2},
      {"Net 29 from 31 January 1991 falls due 1 March", 1, "910131", "910415", "D", 4, 1},
      {"term 0 keeps the posting month", 1, "920215", "920415", "D", 0, 2},
      {"a returned cheque is current", 8, "900101", "920415", "I", 1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    AgingSelection s;
    s.reportDate = c.reportDate;
    s.ageByDate = c.ageBy;
    const records::LedgerEntry p = Posting(c.type, "1001", 10, c.posted);
    // The months must come from the same report date as the selection, so they are set up again
    // for each case.
    EXPECT_EQ(ColumnByMonth(p, s, DueRuleOf(kTermsData, c.term), SetUpAgingMonths(c.reportDate)), c.column);
  }
}

// The comparisons are exact, so they hold only if Add rounds: 0.1 + 0.2 as doubles is not equal to
// 0.3. The -5.005 shows a negative half cent going away from zero, to -5.01.
TEST(AgingTest, ColumnsAddRoundedToCents) {
  AgingColumns columns;
  columns.Add(1, 0.1);
  columns.Add(1, 0.2);
  columns.Add(3, -5.005);
  EXPECT_EQ(columns.column[1], 0.3);
  EXPECT_EQ(columns.column[3], -5.01);
  EXPECT_EQ(columns.column[0], 0.0);
}

}  // namespace
}  // namespace hal::tiva
