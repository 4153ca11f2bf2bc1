/*
 * Checks the date and time display texts against tables of inputs and expected results. Only the
 * date test depends on the shared block, so only it saves and restores that block. The tables lean
 * towards the edges: unknown formats, short dates, century years, noon and midnight.
 */
#include "lib/common/dates_times.h"

#include <gtest/gtest.h>

#include "lib/common/shared_common.h"

namespace hal {
namespace {

TEST(Dates, ShowDateInTheInstallationsOrder) {
  struct Case {
    const char *format, *date, *shown;
  };
  const Case cases[] = {
      {"1", "961231", "96.12.31"}, {"2", "961231", "12.31.96"}, {"3", "961231", "31.12.96"},
      {"", "961231", "96.12.31"},  {"X", "961231", "96.12.31"},
      // The parts are taken without checking.
      {"2", "9612", "12..96"},     {"1", "", ".."},
  };
  const SharedCommon saved = Common();
  for (const Case& c : cases) {
    Common().DateFormat = c.format;
    EXPECT_EQ(ShowDate(c.date), c.shown) << "format " << c.format;
  }
  Common() = saved;
}

TEST(Dates, LeapYearsOfTheGregorianCalendar) {
  // The argument counts from 1900, so 100 is the year 2000 (leap, divisible by 400), while 0 and
  // 200 are 1900 and 2100 (not leap).
  const std::pair<int, bool> cases[] = {{0, false}, {96, true}, {100, true}, {97, false}, {4, true}, {200, false}};
  for (auto [yy, leap] : cases) EXPECT_EQ(IsLeapYear(yy), leap) << yy;
}

TEST(Times, TwelveHourForms) {
  // Hour 0 must show as 12am and hour 12 as 12pm.
  const std::pair<const char*, const char*> time12[] = {
      {"1430", "02:30pm"}, {"0005", "12:05am"}, {"1200", "12:00pm"}, {"0959", "09:59am"},
      {"2359", "11:59pm"}, {"1100", "11:00am"}, {"hhmm", "hh:mm  "},
  };
  for (auto [t, shown] : time12) EXPECT_EQ(Time12(t), shown) << t;
  const std::pair<const char*, const char*> ampm[] = {
      {"14:30", "2:30 PM"}, {"00:15", "12:15 AM"}, {"12:00", "12:00 PM"},
      {"09:05", "9:05 AM"}, {"23:59", "11:59 PM"},
  };
  for (auto [t, shown] : ampm) EXPECT_EQ(TimeAmPm(t), shown) << t;
}

}  // namespace
}  // namespace hal
