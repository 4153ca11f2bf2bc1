/*
 * Checks the clock functions first against a fake and then against the host. The fake tests can
 * expect exact times and take no real time. The host test can only check ranges and that a short
 * wait moves the monotonic clock.
 */
#include "platform/clock/clock.h"

#include <gtest/gtest.h>

#include <vector>

namespace hal::clock {
namespace {

TEST(FakeClockTest, TimeOfDayAndDateFollowTheFakeAcrossMidnight) {
  FakeClock fake;
  fake.secondsSinceMidnight = 86399.5;  // 23:59:59.5
  fake.date = {1999, 12, 31};
  // Declared after `fake`, so it is destroyed first and the clock never points at a dead object.
  ScopedFakeClock use(fake);

  EXPECT_FLOAT_EQ(SecondsSinceMidnight(), 86399.5f);
  TimeOfDay t = CurrentTimeOfDay();
  EXPECT_EQ(t.hours, 23);
  EXPECT_EQ(t.minutes, 59);
  EXPECT_EQ(t.seconds, 59);

  // 86399.5 + 1 = 86400.5 passes midnight once: 0.5 remains and the date moves one day, here into
  // a new year.
  Sleep(1.0);  // no real wait
  EXPECT_NEAR(SecondsSinceMidnight(), 0.5f, 0.001);
  HostDate d = CurrentHostDate();
  EXPECT_EQ(d.year, 2000);
  EXPECT_EQ(d.month, 1);
  EXPECT_EQ(d.day, 1);
  EXPECT_DOUBLE_EQ(MonotonicSeconds(), 1.0);
}

TEST(FakeClockTest, SleepOfNothingOrLessDoesNotMoveTheClock) {
  FakeClock fake;
  fake.secondsSinceMidnight = 100;
  ScopedFakeClock use(fake);
  Sleep(0);
  Sleep(-3);
  EXPECT_DOUBLE_EQ(MonotonicSeconds(), 0.0);
  EXPECT_FLOAT_EQ(SecondsSinceMidnight(), 100.0f);
}

TEST(FakeClockTest, EachSleepIsCountedAndReportedAfterTheClockMoved) {
  FakeClock fake;
  std::vector<double> seen;
  fake.onSleep = [&] { seen.push_back(MonotonicSeconds()); };
  ScopedFakeClock use(fake);
  Sleep(0.5);
  Sleep(0);
  Sleep(0.25);
  // Sleep(0) returns before the count and the callback, so two of the three calls show.
  EXPECT_EQ(fake.sleeps, 2);
  EXPECT_EQ(seen, (std::vector<double>{0.5, 0.75}));
}

TEST(HostClockTest, ValuesAreInRangeAndMonotonicAdvancesWithSleep) {
  UseFakeClock(nullptr);
  float s = SecondsSinceMidnight();
  EXPECT_GE(s, 0.0f);
  EXPECT_LT(s, 86400.0f);
  TimeOfDay t = CurrentTimeOfDay();
  EXPECT_GE(t.hours, 0);
  EXPECT_LT(t.hours, 24);
  HostDate d = CurrentHostDate();
  EXPECT_GE(d.year, 2000);
  EXPECT_GE(d.month, 1);
  EXPECT_LE(d.month, 12);
  double before = MonotonicSeconds();
  Sleep(0.02);
  // One millisecond less than the 0.02 asked for, as slack for clock resolution and rounding.
  EXPECT_GE(MonotonicSeconds() - before, 0.019);
}

}  // namespace
}  // namespace hal::clock
