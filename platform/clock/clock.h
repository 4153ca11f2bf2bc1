// The PC clock: time of day, the host date and a monotonic clock.
//
// Everything reads through one source that tests can replace by a FakeClock,
// so that lock waits and work-file suffixes can be tested without waiting.
#pragma once

#include <functional>

namespace hal::clock {

struct TimeOfDay {
  int hours = 0;
  int minutes = 0;
  int seconds = 0;
};

struct HostDate {
  int year = 0;   // four digits
  int month = 0;  // 1..12
  int day = 0;    // 1..31
};

// Seconds since midnight as a single, with hundredths (the TIMER function).
float SecondsSinceMidnight();
TimeOfDay CurrentTimeOfDay();
// The host's calendar date. The accounting date never comes from here.
HostDate CurrentHostDate();
// Seconds on a clock that never goes backwards; for measuring waits.
double MonotonicSeconds();
// Waits `seconds` (nothing for 0 or less). A fake clock advances instead.
void Sleep(double seconds);

// A settable clock for tests. While installed, every function above reads it;
// Sleep advances it (both the time of day, wrapping at midnight, and the
// monotonic clock) without waiting.
struct FakeClock {
  double secondsSinceMidnight = 0;
  HostDate date{1995, 1, 1};
  double monotonic = 0;
  // Called after each Sleep has advanced the clock: a test acts at the
  // moment the code under test is waiting (a lock holder lets go).
  std::function<void()> onSleep;
  int sleeps = 0;  // how many Sleeps of more than nothing

  void Advance(double seconds);
};

// Installs `fake` (nullptr puts the host clock back). Not owned.
void UseFakeClock(FakeClock* fake);

// Installs a fake clock for the life of a scope.
class ScopedFakeClock {
 public:
  explicit ScopedFakeClock(FakeClock& fake) { UseFakeClock(&fake); }
  ~ScopedFakeClock() { UseFakeClock(nullptr); }
  ScopedFakeClock(const ScopedFakeClock&) = delete;
  ScopedFakeClock& operator=(const ScopedFakeClock&) = delete;
};

}  // namespace hal::clock
