#include "programs/reports/shared/days_between_dates.h"

#include <gtest/gtest.h>

namespace hal::reports {
namespace {

TEST(DaysBetweenDates, FlatYearStepsAndThirtyDayMonths) {
  const struct {
    const char* from;
    const char* to;
    DayCount count;
    int days;
  } cases[] = {
      {"910101", "910131", DayCount::kDays, 30},
      {"920228", "920301", DayCount::kDays, 2},   // 1992 is a leap year
      {"910228", "910301", DayCount::kDays, 1},
      {"920101", "930101", DayCount::kDays, 365},  // the leap day of 1992 is not counted
      {"911231", "920101", DayCount::kDays, 1},
      {"920301", "930301", DayCount::kDays, 364},  // the flat step loses 1992's leap day
      {"930101", "920101", DayCount::kDays, -365},
      {"920420", "920315", DayCount::kDays, -36},
      {"000228", "000301", DayCount::kDays, 1},    // 1900 is not a leap year
      {"960228", "960301", DayCount::kDays, 2},
      {"92 3 1", "920302", DayCount::kDays, 1},    // a part with a leading blank reads the same
      {"920115", "920320", DayCount::kMonths, 60},
      {"911201", "920101", DayCount::kMonths, 30},
      {"920320", "920115", DayCount::kMonths, -60},
      {"920131", "920201", DayCount::kMonths, 30},  // the days are not read
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " to " + c.to);
    EXPECT_EQ(DaysBetweenDates(c.from, c.to, c.count), c.days);
  }
}

}  // namespace
}  // namespace hal::reports
