// The activity window over the fiscal years' period ends, and the test of
// a customer's sales over it.
#include "programs/reports/FURB/print/activity.h"

#include <gtest/gtest.h>

#include <map>

namespace hal::furb {
namespace {

// A fiscal year whose period p ends on day 28 of month p of year `yy`.
std::string Year(const std::string& yy) {
  // Laid out as PeriodEndDate reads it: "@" at offset 0, then twelve dates of 6 characters, so
  // period 1 of "91" is "910128" at offset 1.
  std::string row = "@";
  for (int p = 1; p <= 12; ++p) row += yy + (p < 10 ? "0" : "") + std::to_string(p) + "28";
  return row + "  ";
}

const reports::FiscalYearTables kThreeYears = {Year("91"), Year("92"), Year("93")};

// Turns on exactly one of the two tests and sets only its month count. The other count stays at
// 12, so reading the wrong one shows up in the case with 3 months.
ListingSelection Months(bool noActivity, int months) {
  ListingSelection s;
  s.noActivityOnly = noActivity;
  s.activeOnly = !noActivity;
  (noActivity ? s.noActivityMonths : s.activityMonths) = months;
  return s;
}

// Covers the window held at period 1, both ends of the three years, and years that are not set up.
// A missing year empties the date that falls in it but leaves the period numbers as they are.
TEST(ActivityWindow, PeriodsAndDatesFromTheFiscalYears) {
  const struct {
    const char* what;
    reports::FiscalYearTables years;
    int todayPeriod;
    ListingSelection selection;
    int first, last;
    const char* start;
    const char* end;
  } cases[] = {
      {"period 20, 12 months: periods 8 to 20, from the first of period 8's month", kThreeYears, 20, Months(true, 12),
       8, 20, "910801", "920828"},
      {"the activity months count for the activity choice", kThreeYears, 20, Months(false, 3), 17, 20, "920501",
       "920828"},
      {"period 5 starts at period 1", kThreeYears, 5, Months(true, 12), 1, 5, "910101", "910528"},
      {"period 36 ends in year 3", kThreeYears, 36, Months(false, 36), 1, 36, "910101", "931228"},
      {"period 0: no period and no dates", kThreeYears, 0, Months(true, 12), 1, 0, "", ""},
      {"year 2 not set up: its dates are empty", {Year("91"), std::string(73, ' '), Year("93")}, 13,
       Months(true, 1), 12, 13, "911201", ""},
      {"year 1 not set up: no start date", {"", Year("92"), Year("93")}, 14, Months(true, 12), 2, 14, "",
       "920228"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const ActivityWindow w = ComputeActivityWindow(c.selection, c.todayPeriod, c.years);
    EXPECT_EQ(w.firstPeriod, c.first);
    EXPECT_EQ(w.lastPeriod, c.last);
    EXPECT_EQ(w.startDate, c.start);
    EXPECT_EQ(w.endDate, c.end);
  }
  // One past the last period gives no date, while 25 is the first date of the third row.
  EXPECT_EQ(PeriodEndDate(kThreeYears, 37), "");
  EXPECT_EQ(PeriodEndDate(kThreeYears, 25), "930128");
}

// Sales histories by year and record number; slot p' + 1 holds period p'.
struct Histories {
  std::map<std::pair<int, int>, records::SalesHistoryRecord> records;
  // Every request in order, including those that find nothing.
  std::vector<std::pair<int, int>> reads;
  void Sale(int year, int record, int periodInYear, double amount) {
    // Creates the record on first use. The period is the index itself, as index 0 is the amount
    // carried forward.
    records[{year, record}].SlotSales[static_cast<size_t>(periodInYear)] += amount;
  }
  SalesHistoryReader Reader() {
    // Holds a pointer to this object, so the Histories must outlive the reader.
    return [this](int year, int record) -> std::optional<records::SalesHistoryRecord> {
      reads.emplace_back(year, record);
      const auto it = records.find({year, record});
      if (it == records.end()) return std::nullopt;
      return it->second;
    };
  }
};

// A record number of 0 means that the customer has no record in that year.
customers::CustomerRecord WithHistory(int rec1, int rec2, int rec3) {
  customers::CustomerRecord c;
  c.SalesHistoryRec1 = rec1;
  c.SalesHistoryRec2 = rec2;
  c.SalesHistoryRec3 = rec3;
  return c;
}

// With today at period 20 and 12 months the window is 8 to 20: year 1 from its period 8, year 2 up
// to its period 8. A sale in period 7 of year 1 or period 9 of year 2 therefore falls just
// outside.
TEST(CustomerActivity, SumsTheWindowOfTheCustomersOwnRecords) {
  const struct {
    const char* what;
    std::function<void(Histories&)> sales;
    customers::CustomerRecord customer;
    int todayPeriod;
    bool hasActivity;
  } cases[] = {
      {"a sale and its credit netting to 0.00",
       [](Histories& h) {
         // Both sales are in year 2, periods 3 and 4, which are periods 15 and 16 of the window.
         h.Sale(2, 5, 3, 125.10);
         h.Sale(2, 5, 4, -125.10);
       },
       WithHistory(4, 5, 0), 20, false},
      {"amounts that round to 0.00 are no sales", [](Histories& h) { h.Sale(2, 5, 3, 0.004); },
       WithHistory(0, 5, 0), 20, false},
      {"no sales-history record at all", [](Histories&) {}, WithHistory(0, 0, 0), 20, false},
      {"a record beyond its file reads as none", [](Histories& h) { h.Sale(2, 5, 3, 10); }, WithHistory(0, 99, 0),
       20, false},
      {"a sale inside the window", [](Histories& h) { h.Sale(1, 4, 8, 10); }, WithHistory(4, 0, 0), 20, true},
      {"a sale before the window", [](Histories& h) { h.Sale(1, 4, 7, 10); }, WithHistory(4, 0, 0), 20, false},
      {"the carried-forward slot is never read", [](Histories& h) { h.Sale(2, 5, 0, 10); }, WithHistory(0, 5, 0),
       20, false},
      {"a sale after the accounting period", [](Histories& h) { h.Sale(2, 5, 9, 10); }, WithHistory(0, 5, 0), 20,
       false},
      {"another customer's record (a ship-to has its own)", [](Histories& h) { h.Sale(1, 3, 10, 10); },
       WithHistory(4, 0, 0), 20, false},
      {"period 0 counts nothing", [](Histories& h) { h.Sale(1, 4, 1, 10); }, WithHistory(4, 0, 0), 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Histories h;
    c.sales(h);
    // The same sales are tested both ways, since a customer that passes one choice must fail the
    // other.
    for (const bool noActivity : {true, false}) {
      const ListingSelection s = Months(noActivity, 12);
      const ActivityWindow w = ComputeActivityWindow(s, c.todayPeriod, kThreeYears);
      EXPECT_EQ(TestCustomerActivity(s, w, c.customer, h.Reader()), noActivity ? !c.hasActivity : c.hasActivity);
    }
  }
}

// With neither flag on, the answer comes before the reader is used, although the customer has a
// record in each year.
TEST(CustomerActivity, WithoutATestEveryCustomerPassesUnread) {
  Histories h;
  const ListingSelection s;
  EXPECT_TRUE(TestCustomerActivity(s, ComputeActivityWindow(s, 20, kThreeYears), WithHistory(4, 5, 6), h.Reader()));
  EXPECT_TRUE(h.reads.empty());
}

TEST(CustomerActivity, ReadsOnlyTheYearsTheCustomerHasRecordsIn) {
  Histories h;
  const ListingSelection s = Months(true, 12);
  TestCustomerActivity(s, ComputeActivityWindow(s, 20, kThreeYears), WithHistory(0, 7, 0), h.Reader());
  // The window 8 to 20 also touches year 1, but the customer's record number there is 0, so only
  // record 7 of year 2 is asked for.
  EXPECT_EQ(h.reads, (std::vector<std::pair<int, int>>{{2, 7}}));
}

}  // namespace
}  // namespace hal::furb
