/*
 * Answers questions about time and waits, either from the host or from an installed fake. The
 * pointer g_fake decides this anew at each call, so a switch takes effect at once. Host time of
 * day and date are local time, while waits are measured on a clock that changes of the date do not
 * touch. The fake is only pointed to, so it must outlive its installation.
 */
#include "platform/clock/clock.h"

#include <cerrno>
#include <cmath>
#include <ctime>

namespace hal::clock {
namespace {

constexpr double kSecondsPerDay = 86400.0;

FakeClock* g_fake = nullptr;

double HostSecondsSinceMidnight() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  tm local{};
  localtime_r(&now.tv_sec, &local);
  return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec +
         static_cast<double>(now.tv_nsec) / 1e9;
}

}  // namespace

void FakeClock::Advance(double seconds) {
  if (seconds <= 0) return;
  monotonic += seconds;
  double t = secondsSinceMidnight + seconds;
  // Past midnight the time of day starts again at 0 and the date moves on.
  while (t >= kSecondsPerDay) {
    t -= kSecondsPerDay;
    tm d{};
    d.tm_year = date.year - 1900;
    d.tm_mon = date.month - 1;
    d.tm_mday = date.day + 1;
    d.tm_hour = 12;
    // Called for its side effect: timegm normalises d in place, so 32 December 1999 comes back as
    // 1 January 2000.
    timegm(&d);
    date = HostDate{d.tm_year + 1900, d.tm_mon + 1, d.tm_mday};
  }
  secondsSinceMidnight = t;
}

void UseFakeClock(FakeClock* fake) { g_fake = fake; }

// Rounds down, so 86399.999 becomes 86399.99 and does not reach 86400, which is no time of day.
float SecondsSinceMidnight() {
  double s = g_fake ? g_fake->secondsSinceMidnight : HostSecondsSinceMidnight();
  // Hundredths, as the PC clock gave them.
  return static_cast<float>(std::floor(s * 100.0) / 100.0);
}

TimeOfDay CurrentTimeOfDay() {
  double s = g_fake ? g_fake->secondsSinceMidnight : HostSecondsSinceMidnight();
  auto whole = static_cast<int>(std::floor(s)) % 86400;
  // 47229 seconds give 13 hours, 787 % 60 = 7 minutes and 9 seconds.
  return TimeOfDay{whole / 3600, whole / 60 % 60, whole % 60};
}

HostDate CurrentHostDate() {
  if (g_fake) return g_fake->date;
  time_t now = time(nullptr);
  tm local{};
  localtime_r(&now, &local);
  return HostDate{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

double MonotonicSeconds() {
  if (g_fake) return g_fake->monotonic;
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

void Sleep(double seconds) {
  if (seconds <= 0) return;
  if (g_fake) {
    g_fake->Advance(seconds);
    ++g_fake->sleeps;
    if (g_fake->onSleep) g_fake->onSleep();
    return;
  }
  timespec left{};
  left.tv_sec = static_cast<time_t>(seconds);
  left.tv_nsec = static_cast<long>((seconds - static_cast<double>(left.tv_sec)) * 1e9);
  // A signal cuts nanosleep short and leaves the remaining time in `left`, so the loop waits only
  // for the rest.
  while (nanosleep(&left, &left) != 0 && errno == EINTR) {
  }
}

}  // namespace hal::clock
