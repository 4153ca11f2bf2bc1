/*
 * Checks the conversions between stored and edit order, and the month lengths and first weekdays
 * that the calendar and the date check build on.
 */
#include "lib/dates/date_order.h"

#include <gtest/gtest.h>

#include "lib/dates/month_days.h"

namespace hal::dates {
namespace {

TEST(DateOrderTest, StoredDatesInEachEditOrderAndBack) {
  struct Case {
    std::string format, pattern, edit;
  };
  const Case cases[] = {
      {"1", "yymmdd", "940215"},
      {"2", "mmddyy", "021594"},
      {"3", "ddmmyy", "150294"},
      {"", "yymmdd", "940215"},   // unknown formats edit year first
      {"9", "yymmdd", "940215"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("DateFormat \"" + c.format + "\"");
    EXPECT_EQ(BlankPattern(c.format), c.pattern);
    EXPECT_EQ(ToEditOrder("940215", c.format), c.edit);
    EXPECT_EQ(ToStoredOrder(c.edit, c.format), "940215");
    EXPECT_EQ(ToEditOrder("", c.format), c.pattern);
    // The letters move with their pairs, so each format's pattern comes back as "yymmdd".
    EXPECT_EQ(ToStoredOrder(c.pattern, c.format), "yymmdd");
    const DateNumbers n = NumbersOf(c.edit, c.format);
    EXPECT_EQ(n.yy, 94);
    EXPECT_EQ(n.mm, 2);
    EXPECT_EQ(n.dd, 15);
    EXPECT_EQ(EditOrderOf(94, 2, 15, c.format), c.edit);
  }
}

TEST(DateOrderTest, ShortStoredDateLeavesTheRestToThePattern) {
  EXPECT_EQ(ToEditOrder("9402", "1"), "9402dd");
  // Month and year are known and fill the first and third pairs' text as "0294"; the last two
  // pattern letters complete it.
  EXPECT_EQ(ToEditOrder("9402", "2"), "0294yy");
  EXPECT_EQ(ToEditOrder("94021599", "1"), "940215");
}

TEST(DateOrderTest, DotsBetweenThePairs) {
  EXPECT_EQ(DotDate("021594"), "02.15.94");
  EXPECT_EQ(DotDate("mmddyy"), "mm.dd.yy");
  EXPECT_EQ(DotDate("12"), "12.  .  ");
}

TEST(MonthDaysTest, MonthLengthsWithLeapYears) {
  EXPECT_EQ(DaysInMonth(94, 1), 31);
  EXPECT_EQ(DaysInMonth(94, 2), 28);
  EXPECT_EQ(DaysInMonth(96, 2), 29);
  EXPECT_EQ(DaysInMonth(0, 2), 28);  // 1900 is no leap year
  EXPECT_EQ(DaysInMonth(94, 4), 30);
  EXPECT_EQ(DaysInMonth(94, 12), 31);
  // A month outside 1 to 12 has 0 days, so no day number from 1 up can fit in it.
  EXPECT_EQ(DaysInMonth(94, 0), 0);
  EXPECT_EQ(DaysInMonth(94, 13), 0);
}

// Weekdays count from Sunday as 0. March 1900 follows from January: 31 + 28 = 59 days after a
// Monday is 3 weekdays on, a Thursday (4); a leap day would give 5.
TEST(MonthDaysTest, FirstWeekdaysOfKnownMonths) {
  struct Case {
    int yy, mm, weekday;
  };
  const Case cases[] = {
      {0, 1, 1},    // 1 January 1900: Monday
      {96, 2, 4},   // 1 February 1996: Thursday
      {94, 5, 0},   // 1 May 1994: Sunday
      {94, 7, 5},   // 1 July 1994: Friday
      {95, 7, 6},   // 1 July 1995: Saturday
      {99, 12, 3},  // 1 December 1999: Wednesday
      {0, 3, 4},    // 1 March 1900: Thursday (no 29 February)
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.yy) + "/" + std::to_string(c.mm));
    EXPECT_EQ(FirstWeekday(c.yy, c.mm), c.weekday);
  }
}

}  // namespace
}  // namespace hal::dates
