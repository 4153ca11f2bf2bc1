// The comparison by customer: its windows, its figures and its body.
#include <gtest/gtest.h>

#include "platform/runtime/print_using.h"
#include "programs/reports/MOLK/kinds345/customer_comparison.h"
#include "programs/reports/MOLK/kinds345/kinds345_test_fixture.h"
#include "programs/reports/MOLK/print/sales_report.h"

namespace hal::molk {
namespace {

using runtime::Using;
using testing::Line;

// Fiscal years running from April: 1991/92, 1992/93 and 1993/94.
std::string AprilYear(int from) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The table starts with one character that is not part of a date; the period ends follow from
  // position 1, six characters each, which is where SetComparisonPeriods reads them.
  std::string table = "@";
  for (int p = 0; p < 12; ++p) {
    // Place 0 is April. From place 9, January, the month falls in the following calendar year, so
    // the year from 1991 ends with 920331.
    const int month = (p + 3) % 12 + 1, year = from + (month < 4 ? 1 : 0);
    // Dividing by 4 is enough for the years used here: the table from 1991 has 920229 as its
    // eleventh end.
    const int day = month == 2 && year % 4 == 0 ? 29 : days[month - 1];
    char end[8];
    std::snprintf(end, sizeof end, "%02d%02d%02d", year % 100, month, day);
    table += end;
  }
  return table;
}

TEST(SetComparisonPeriods, TheWindowsFollowThePeriodsAndTheBasis) {
  const reports::FiscalYearTables years{AprilYear(1991), AprilYear(1992), AprilYear(1993)};
  struct Case {
    const char* name;
    int startPeriod, endPeriod;
    const char* endDate;
    const char* basis;
    ComparisonWindows expected;
  };
  // Periods 1 to 12 are the months from April 1991, 13 to 24 those from April 1992. Period 14 is
  // May 1992, and 14 - 12 = 2 gives May 1991, so last year starts on 910501. Periods 5 and 9 would
  // become -7 and -3; both are raised to 1, so last year's window is April 1991 alone, 910401 to
  // 910430. Period 30 becomes 18, September 1992, while its fiscal year to date starts with the
  // third table, on 930401.
  const Case cases[] = {
      {"periods 14 to 16: last year periods 2 to 4", 14, 16, "920720", "F", {"910501", "910731", "920401", "920720"}},
      {"calendar year to date", 15, 15, "920615", "C", {"910601", "910630", "920101", "920615"}},
      {"past 12 months", 15, 15, "920615", "P", {"910601", "910630", "910615", "920615"}},
      {"fiscal year to date from period 15", 15, 15, "920615", "F", {"910601", "910630", "920401", "920615"}},
      {"a start in period 13 begins last year in period 1", 13, 15, "920615", "F",
       {"910401", "910630", "920401", "920615"}},
      {"a start in the first year likewise, fiscal from its first month", 5, 9, "911231", "F",
       {"910401", "910430", "910401", "911231"}},
      {"a date outside the years (period 0)", 0, 0, "990101", "F", {"910401", "910430", "910401", "990101"}},
      {"fiscal year to date in the third year", 30, 31, "931031", "F", {"920901", "921031", "930401", "931031"}},
  };
  for (const Case& c : cases) {
    // StartDate stays unset, because the windows are derived from the periods, the ending date and
    // the basis alone.
    ReportSelection s;
    s.StartPeriod = c.startPeriod;
    s.EndPeriod = c.endPeriod;
    s.EndDate = c.endDate;
    s.ComparisonBasis = c.basis;
    const ComparisonWindows w = SetComparisonPeriods(years, s);
    EXPECT_EQ(w.PriorStartDate, c.expected.PriorStartDate) << c.name;
    EXPECT_EQ(w.PriorEndDate, c.expected.PriorEndDate) << c.name;
    EXPECT_EQ(w.YearToDateBegin, c.expected.YearToDateBegin) << c.name;
    EXPECT_EQ(w.CurrentEndDate, c.expected.CurrentEndDate) << c.name;
  }
}

TEST(ComparisonFigures, TheIncreaseOnlyWhenBothFiguresAreNotZero) {
  struct Case {
    double currentQuantity, currentAmount, lastYearQuantity, lastYearAmount;
    const char* basis;
    std::optional<double> expected;
  };
  // By amount (60 - 80) / 80 gives -25, by quantity (6 - 4) / 4 gives 50. The last case has no
  // amount last year but still an increase, since only the figures of the chosen basis are tested
  // for 0.
  const Case cases[] = {
      {6, 60, 4, 80, "A", -25.0}, {6, 60, 4, 80, "Q", 50.0}, {0, 0, 4, 80, "A", std::nullopt},
      {6, 60, 0, 0, "Q", std::nullopt}, {6, 0, 4, 80, "A", std::nullopt}, {6, 60, 4, 0, "Q", 50.0},
  };
  for (const Case& c : cases) {
    ComparisonTotals t;
    t.CurrentQuantity = c.currentQuantity;
    t.CurrentAmount = c.currentAmount;
    t.LastYearQuantity = c.lastYearQuantity;
    t.LastYearAmount = c.lastYearAmount;
    const auto increase = Increase(t, c.basis);
    // This has to stop the test on a mismatch, because the expected value is read below whenever
    // an increase came back.
    ASSERT_EQ(increase.has_value(), c.expected.has_value()) << c.currentAmount << c.basis;
    if (increase) {
      EXPECT_DOUBLE_EQ(*increase, *c.expected);
    }
  }
}

TEST(ComparisonFigures, TheItemTableHoldsEveryItemOfACustomerInKeyOrder) {
  ComparisonItemTable table;
  // Items are added from the highest code down, so the order found below comes from the table and
  // not from the order of adding. The numbers all have five digits, which makes text order and
  // number order the same.
  for (int i = 1200; i > 0; --i) {
    const std::string code = "I" + std::to_string(10000 + i);
    table.Add(code, "01", i, {true, false, true}, 1, 2.5);
    // The same item again with record number 0: its figures are added to the entry, but the number
    // from the first call must stay.
    table.Add(code, "01", 0, {false, true, false}, 2, 4);
  }
  // An existing code in another division gets an entry of its own, the 1201st. It sorts directly
  // behind I10001 of division 01 and before I10002.
  table.Add("I10001", "02", 7, {true, true, true}, 1, 1);
  ASSERT_EQ(table.Entries().size(), 1201u);
  std::string last;
  for (const auto& [key, e] : table.Entries()) {
    // Strictly less, so this also shows that no key occurs twice.
    EXPECT_LT(last, key);
    last = key;
  }
  const ComparisonItem& first = table.Entries().begin()->second;
  EXPECT_EQ(first.itemCode, "I10001      ");
  EXPECT_EQ(first.division, "01");
  EXPECT_EQ(first.recordNumber, 1);  // as the line that added it gave it
  EXPECT_FLOAT_EQ(first.currentQuantity, 1);
  EXPECT_FLOAT_EQ(first.yearToDateQuantity, 2);
  EXPECT_FLOAT_EQ(first.lastYearQuantity, 1);
  EXPECT_DOUBLE_EQ(first.currentAmount, 2.5);
  EXPECT_DOUBLE_EQ(first.yearToDateAmount, 4);
  EXPECT_EQ(std::next(table.Entries().begin())->second.division, "02");
}

class ComparisonBodyTest : public testing::BodyFixture {
 protected:
  void SetUp() override {
    // The base fixture is set up first, so that the values below are not overwritten by it.
    BodyFixture::SetUp();
    kind_ = '5';
    s_.StartDate = "920201";
    s_.EndDate = "920331";
    s_.PercentBasis = "A";
    // The windows are set by hand, so these tests don't depend on SetComparisonPeriods. The
    // current window is 920201 to 920331 from the dates above, and the year to date starts a month
    // earlier: a line of January 1992 counts in the latter only.
    g_.windows = {"910101", "910331", "920101", "920331"};
  }
  static customers::CustomerRecord Customer(const std::string& code, const std::string& territory) {
    customers::CustomerRecord c = testing::fixture::Customer(code);
    c.TerritoryCode = territory;
    return c;
  }
  // Prints the customers in order, then the open totals.
  std::vector<std::string> Print(const std::vector<int>& positions) {
    Start();
    for (int p : positions) {
      // Positions count from 1 while the first customer is in record 2, hence p + 1.
      const customers::CustomerRecord c = customers::ReadCustomer(p + 1);
      CustomerLines lines;
      // The customer's lines are collected along its chain before printing; returning true carries
      // the walk on to the next line.
      records::WalkLineChain(*lines_, c.ItemLineChainHead, records::LineChain::kCustomer,
                             [&](int, const records::InventoryBucketRecord& l) {
                               lines.push_back(l);
                               return true;
                             });
      PrintCustomerComparison(R(), g_, c, lines);
    }
    PrintComparisonTotals(R(), g_);
    return Printed();
  }
  static std::string Figures(Line line, double cq, double ca, double lq, double la, std::optional<double> increase,
                             double yq, double ya) {
    // Quantities take 8 columns and amounts 10, so the last amount ends in column 132, the edge of
    // the page. The row of Dashes covers the same span, 61 to 132.
    line.At(61, Using("########", {cq})).At(71, Using("#######.##", {ca}));
    line.At(83, Using("########", {lq})).At(93, Using("#######.##", {la}));
    // Without an increase its columns stay blank; no 0 is printed there.
    if (increase) line.At(105, Using("####.#", {*increase}));
    return line.At(113, Using("########", {yq})).At(123, Using("#######.##", {ya})).text;
  }
  static std::string Dashes() { return Line().At(61, std::string(72, '-')).text; }

  ComparisonGroups g_;
};

TEST_F(ComparisonBodyTest, EachWindowTakesItsLinesAndTheIncreaseFollowsTheBasis) {
  Files({Sale("BOLT", "ACME", "920215", -4),            // current and year to date
         Sale("BOLT", "ACME", "920115", -2, 10),        // year to date only
         Sale("BOLT", "ACME", "910215", -5, 20),        // last year
         Sale("NUT", "ACME", "910301", -3),             // last year only: no increase
         Sale("BOLT", "ACME", "920215", 1, 10, 4),      // a return, current and year to date
         Sale("NUT", "ACME", "920401", -9),             // after the windows: not looked at
         Sale("BOLT", "ACME", "920215", -7, 10, 0)},    // not counted
        {{"BOLT"}, {"NUT"}}, {Customer("ACME", "T01")});
  // BOLT sells 4 and takes 1 back in the current window: 3 pieces, 30. The 2 of January bring the
  // year to date to 5 and 50. Last year's 5 at 20 make 100, so the increase is (30 - 100) / 100 =
  // -70 percent. NUT has only last year's 3 and 30. The customer's last year is therefore 8 and
  // 130, and its increase is worked out from these sums, not from the items' percentages.
  const std::vector<std::string> out = Print({1});
  const std::vector<std::string> expected = {
      "<W>(T01) </W>",
      Line().At(8, "<W>ACME-Customer ACME</W>").text,
      Figures(Line().At(1, "BOLT        ").At(15, "01").At(19, "HW ").At(24, "Item BOLT"), 3, 30, 5, 100, -70.0, 5,
              50),
      Figures(Line().At(1, "NUT         ").At(15, "01").At(19, "HW ").At(24, "Item NUT"), 0, 0, 3, 30, std::nullopt,
              0, 0),
      Dashes(),
      Figures(Line().At(24, "Total for customer:"), 3, 30, 8, 130, (30.0 - 130) / 130 * 100, 5, 50),
      Dashes(),
      Figures(Line().At(24, "Total for territory:"), 3, 30, 8, 130, (30.0 - 130) / 130 * 100, 5, 50),
  };
  EXPECT_EQ(out, expected);
  // The grand totals print no line in this test, so they are read from the groups directly.
  EXPECT_DOUBLE_EQ(g_.grand.LastYearAmount, 130);
  EXPECT_DOUBLE_EQ(g_.grand.YearToDateQuantity, 5);

  // By quantity the same figures give another increase.
  s_.PercentBasis = "Q";
  // The second run has to start like the first, with empty sums and no customer or territory under
  // way, so that the BOLT line is again the third one printed.
  g_ = {};
  g_.windows = {"910101", "910331", "920101", "920331"};
  R().currentCustomer.clear();
  R().currentTerritory.clear();
  R().customerTotalPrinted = R().territoryTotalPrinted = false;
  const std::vector<std::string> byQuantity = Print({1});
  ASSERT_GE(byQuantity.size(), 3u);
  // Character 104 counted from 0 is column 105, where the increase stands: (3 - 5) / 5 = -40 by
  // quantity, against -70 by amount.
  EXPECT_EQ(byQuantity[2].substr(104, 6), Using("####.#", {(3.0 - 5) / 5 * 100}));
}

TEST_F(ComparisonBodyTest, TerritoriesGroupRunsOfCustomersInCodeOrder) {
  // CCC has the territory of AAA but follows BBB. Customers are not regrouped, so T01 is headed
  // twice and each of the three runs gets its own total.
  Files({Sale("BOLT", "AAA", "920215", -1), Sale("BOLT", "BBB", "920215", -2), Sale("BOLT", "CCC", "920215", -3)},
        {{"BOLT"}}, {Customer("AAA", "T01"), Customer("BBB", "T02"), Customer("CCC", "T01")});
  const std::vector<std::string> out = Print({1, 2, 3});
  int territoryHeads = 0, territoryTotals = 0, customerTotals = 0;
  for (const std::string& l : out) {
    territoryHeads += l.find("(T01) ") != std::string::npos ? 1 : 0;
    territoryTotals += l.find("Total for territory:") != std::string::npos ? 1 : 0;
    customerTotals += l.find("Total for customer:") != std::string::npos ? 1 : 0;
  }
  EXPECT_EQ(territoryHeads, 2);
  EXPECT_EQ(territoryTotals, 3);
  EXPECT_EQ(customerTotals, 3);
  // The second group of T01 holds only CCC's figures.
  EXPECT_EQ(out.back(), Figures(Line().At(24, "Total for territory:"), 3, 30, 0, 0, std::nullopt, 3, 30));
  // A group after a total starts after an empty line.
  const auto bbb = std::find(out.begin(), out.end(), "<W>(T02) </W>");
  // Must stop the test when the line is not found, since the line before it is read next.
  ASSERT_NE(bbb, out.end());
  EXPECT_EQ(*(bbb - 1), "");
}

TEST_F(ComparisonBodyTest, ACustomerWithLinesOutsideEveryWindowPrintsItsNameAndZeros) {
  g_.windows = {"910101", "910331", "920201", "920331"};
  // 910615 lies after last year's window and before the other two. The item has no quantities and
  // gets no line of its own, yet the customer's name and totals are still printed.
  Files({Sale("BOLT", "ACME", "910615", -4)}, {{"BOLT"}}, {Customer("ACME", "T01")});
  const std::vector<std::string> out = Print({1});
  const std::vector<std::string> expected = {
      "<W>(T01) </W>",
      Line().At(8, "<W>ACME-Customer ACME</W>").text,
      Dashes(),
      Figures(Line().At(24, "Total for customer:"), 0, 0, 0, 0, std::nullopt, 0, 0),
      Dashes(),
      Figures(Line().At(24, "Total for territory:"), 0, 0, 0, 0, std::nullopt, 0, 0),
  };
  EXPECT_EQ(out, expected);
}

TEST_F(ComparisonBodyTest, TheItemTestAndTheLineTestLeaveLinesOut) {
  // BOLT has product line HW and fits the pattern, PAINT has PT and does not. NON and GHOST are
  // not among the items given to Files. The last two lines are of BOLT again, but one has another
  // source code and the other another division.
  s_.ProductLinePattern = "HW?";
  Files({Sale("BOLT", "ACME", "920215", -1), Sale("PAINT", "ACME", "920215", -2), Sale("NON", "ACME", "920215", -3),
         Sale("GHOST", "ACME", "920215", -4), [] {
           auto l = Sale("BOLT", "ACME", "920215", -5);
           l.SourceCode = "BM";
           return l;
         }(),
         [] {
           auto l = Sale("BOLT", "ACME", "920215", -6);
           l.Division = "02";
           return l;
         }()},
        {{"BOLT"}, {"PAINT", "PT "}}, {Customer("ACME", "T01")});
  const std::vector<std::string> out = Print({1});
  ASSERT_GE(out.size(), 4u);
  EXPECT_EQ(out[2].substr(0, 4), "BOLT");
  EXPECT_EQ(out[3], Dashes());  // no other item line
  // The quantities run from 1 to 6, so a sum other than 1 tells that a line was wrongly let in.
  EXPECT_DOUBLE_EQ(g_.grand.CurrentQuantity, 1);
}

TEST_F(ComparisonBodyTest, EscapeWritesTheCancelLineAndStopsTheWalk) {
  Files({Sale("BOLT", "ACME", "920215", -1), Sale("BOLT", "ACME", "920215", -2)}, {{"BOLT"}},
        {Customer("ACME", "T01")});
  // One look is quiet and the second gives Esc, so the walk stops at the second line.
  keys_.escapeAfter = 1;
  const std::vector<std::string> out = Print({1});
  EXPECT_TRUE(R().printCancelled);
  ASSERT_GE(out.size(), 4u);
  EXPECT_EQ(out[2], Line().At(52, "- Report Printing Cancelled -").text);
  // The line taken in before Esc is still printed, below the cancel line and with its 1 piece
  // alone; the 2 pieces of the second line are missing.
  EXPECT_EQ(out[3], Figures(Line().At(1, "BOLT        ").At(15, "01").At(19, "HW ").At(24, "Item BOLT"), 1, 10, 0, 0,
                            std::nullopt, 1, 10));
}

TEST_F(ComparisonBodyTest, APageFullStartsANewPageBeforeTheCustomer) {
  Files({Sale("BOLT", "ACME", "920215", -1)}, {{"BOLT"}}, {Customer("ACME", "T01")});
  R().lineCount = 57;  // the last line of a 66-line form
  const std::vector<std::string> out = Print({1});
  const auto title = std::find_if(out.begin(), out.end(), [](const std::string& l) {
    // The text has to match the printed title letter for letter, its spelling included.
    return l.find("Sales Analysis with Comparisions by Customer") != std::string::npos;
  });
  const auto name = std::find(out.begin(), out.end(), Line().At(8, "<W>ACME-Customer ACME</W>").text);
  ASSERT_NE(title, out.end());
  ASSERT_NE(name, out.end());
  EXPECT_LT(title, name);
  EXPECT_EQ(out[0].substr(0, 13), "<W>(T01) </W>");  // the territory stays on the page before
  EXPECT_EQ(R().pageNumber, 1);
}

// Fiscal years 1991 and 1992 by calendar month.
std::string CalendarYear(int year) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // Built like AprilYear, with one leading character, but period 1 is January. With 1991 and 1992
  // as the tables, periods 14 and 15 are February and March 1992, in line with the StartDate and
  // EndDate of SetUp.
  std::string table = "@";
  for (int m = 1; m <= 12; ++m) {
    char end[8];
    std::snprintf(end, sizeof end, "%02d%02d%02d", year % 100, m, m == 2 && year % 4 == 0 ? 29 : days[m - 1]);
    table += end;
  }
  return table;
}

TEST_F(ComparisonBodyTest, TheWholeReportComparesTheQualifyingCustomersAndEndsWithTheTotals) {
  fiscalYears_ = {CalendarYear(1991), CalendarYear(1992), ""};
  s_.StartPeriod = 14;
  s_.EndPeriod = 15;
  s_.PercentBasis = "Q";
  for (const char* basis : {"C", "P", "F"}) {
    SCOPED_TRACE(basis);
    s_.ComparisonBasis = basis;
    // ACME has 4 pieces in the current window and 2 last year. BAKER's one piece falls in the year
    // to date only, which is enough to be listed. CARL's line is too old for each of the three
    // bases.
    Files({Sale("BOLT", "ACME", "920215", -4), Sale("BOLT", "ACME", "910215", -2),
           Sale("BOLT", "BAKER", "920115", -1), Sale("BOLT", "CARL", "900101", -9)},
          {{"BOLT"}}, {Customer("ACME", "T01"), Customer("BAKER", "T01"), Customer("CARL", "T02")});
    Start();
    PrintSalesReportLines(*input_);
    const std::vector<std::string> out = Printed();
    // Only the last part of the column head depends on the basis; the two messages before it are
    // the same for all three.
    const int column = *basis == 'C' ? 76 : *basis == 'P' ? 77 : 78;
    ASSERT_GE(out.size(), 7u);
    EXPECT_EQ(out[5], tables_.Message(74) + tables_.Message(75) + tables_.Message(column));
    EXPECT_EQ(out[6], tables_.Message(79) + tables_.Message(80));
    std::string all;
    for (const std::string& l : out) all += l + "\n";
    EXPECT_NE(all.find("ACME-Customer ACME"), std::string::npos);
    EXPECT_NE(all.find("BAKER-Customer BAKER"), std::string::npos);  // a line of the year to date only
    EXPECT_EQ(all.find("CARL"), std::string::npos);                  // before every window
    // Calendar and fiscal years to date begin on 1 January 1992 here; the
    // past 12 months from 31 March 1991 take no more.
    const auto totals = std::find_if(out.begin(), out.end(), [](const std::string& l) { return l.find("Totals") == 23; });
    // The totals are the sums over ACME and BAKER: 4 current, 2 last year, 4 + 1 = 5 in the year
    // to date. The increase is 100 by quantity, 4 over 2, and equally by amount, 40 over 20.
    ASSERT_NE(totals, out.end());
    EXPECT_EQ(*totals, Figures(Line().At(24, "Totals"), 4, 40, 2, 20, 100.0, 5, 50));
    // Each basis gets a fresh fixture. Ending the pass with SetUp also leaves a fixture for the
    // TearDown that follows the test.
    TearDown();
    SetUp();
  }
}

// The whole report over a page break and Esc in the last customer's lines.
TEST_F(ComparisonBodyTest, TheComparisonReportByteForByte) {
  Common().PageLength = 24;  // 15 lines to a page
  // Printed in the heading as 96.03.15; it has no part in the windows, which come from the periods
  // and the ending date.
  Common().Today = "960315";
  fiscalYears_ = {CalendarYear(1991), CalendarYear(1992), ""};
  s_.StartPeriod = 14;
  s_.EndPeriod = 15;
  s_.ComparisonBasis = "C";
  Files({Sale("BOLT", "ACME", "920215", -4), Sale("BOLT", "ACME", "910215", -2), Sale("NUT", "BAKER", "920301", -3),
         Sale("BOLT", "CARL", "920310", -1), Sale("BOLT", "CARL", "920311", -1)},
        {{"BOLT"}, {"NUT"}}, {Customer("ACME", "T01"), Customer("BAKER", "T01"), Customer("CARL", "T02")});
  // Quiet through the walk of the three customers, ACME's two lines and
  // BAKER's one with the checks after each customer, and CARL's first line.
  keys_.escapeAfter = 9;
  Start();
  PrintSalesReportLines(*input_);
  std::string got;
  // Puts the line ends back, so that the comparison covers the empty lines that feed to the end of
  // the form as well.
  for (const std::string& l : Printed()) got += l + "\r\n";

  auto heading = [&](int page) {
    // Double-width titles take two columns a character, so half of 132 less twice the length gives
    // the blanks before them.
    auto centred = [](const std::string& t) {
      return Line().At((132 - 2 * static_cast<int>(t.size())) / 2 + 1, "<W>" + t + "</W>").text;
    };
    // The heading has nine lines, counting the two empty ones. That leaves 15 of the 24 lines of
    // the form.
    return std::vector<std::string>{Line().At(125, "Page" + Using("###", {page})).text,
                                    Line().At(1, "Division: 01").At(125, "96.03.15").text,
                                    centred(tables_.Message(5)),
                                    centred("February 1, 1992" + tables_.Message(62) + "March 31, 1992"),
                                    "",
                                    tables_.Message(74) + tables_.Message(75) + tables_.Message(76),
                                    tables_.Message(79) + tables_.Message(80),
                                    std::string(132, '-'),
                                    ""};
  };
  // A page's lines, then the feeds to the end of the form from the lines
  // counted on it (a territory's code ends its own line uncounted).
  auto page = [](std::vector<std::string> lines, int counted) {
    std::string text;
    for (const std::string& l : lines) text += l + "\r\n";
    // Fills the form from the counted lines, not from the lines in the text: 16 counted lines are
    // followed by 8 empty ones.
    for (int n = counted; n < 24; ++n) text += "\r\n";
    return text;
  };
  auto item = [](const std::string& code) {
    return Line().At(1, runtime::Fit(code, 12)).At(15, "01").At(19, "HW ").At(24, "Item " + code);
  };
  std::vector<std::string> one = heading(1), two = heading(2), three = heading(3);
  // The page ends after BAKER's item line, so the dashes and the total of that customer open the
  // second page.
  for (const std::string& l :
       {std::string("<W>(T01) </W>"), Line().At(8, "<W>ACME-Customer ACME</W>").text,
        Figures(item("BOLT"), 4, 40, 2, 20, 100.0, 4, 40), Dashes(),
        Figures(Line().At(24, "Total for customer:"), 4, 40, 2, 20, 100.0, 4, 40), std::string(),
        Line().At(8, "<W>BAKER-Customer BAKER</W>").text, Figures(item("NUT"), 3, 30, 0, 0, std::nullopt, 3, 30)})
    one.push_back(l);
  // T01 adds up ACME's 4 and BAKER's 3 to 7 pieces and 70, against 20 last year: (70 - 20) / 20 =
  // 250 percent. Esc comes after CARL's first line, so the cancel line is printed ahead of his
  // item line, which holds 1 piece and not 2.
  for (const std::string& l :
       {Dashes(), Figures(Line().At(24, "Total for customer:"), 3, 30, 0, 0, std::nullopt, 3, 30), Dashes(),
        Figures(Line().At(24, "Total for territory:"), 7, 70, 2, 20, 250.0, 7, 70), std::string(),
        std::string("<W>(T02) </W>"), Line().At(8, "<W>CARL-Customer CARL</W>").text,
        Line().At(52, "- Report Printing Cancelled -").text, Figures(item("BOLT"), 1, 10, 0, 0, std::nullopt, 1, 10)})
    two.push_back(l);
  // After Esc the open totals and the grand totals are still printed, from what was taken in up to
  // then: 7 + 1 = 8 pieces and 80, against 20 last year, which is 300 percent. The rule above the
  // grand totals spans the full width.
  for (const std::string& l :
       {Dashes(), Figures(Line().At(24, "Total for customer:"), 1, 10, 0, 0, std::nullopt, 1, 10), Dashes(),
        Figures(Line().At(24, "Total for territory:"), 1, 10, 0, 0, std::nullopt, 1, 10), std::string(),
        std::string(132, '-'), Figures(Line().At(24, "Totals"), 8, 80, 2, 20, 300.0, 8, 80)})
    three.push_back(l);
  // Page one has 9 heading lines and 8 others, 17 in all, of which the (T01) line is not counted:
  // 16. Page two has 18 with the (T02) line among them, so 17. Page three has no territory line
  // and counts all of its 16.
  EXPECT_EQ(got, page(one, 16) + page(two, 17) + page(three, 16));
}

}  // namespace
}  // namespace hal::molk
