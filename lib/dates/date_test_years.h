// Fiscal years for the date tests: twelve period ends on the last day of
// each month, from a given month on.
#pragma once

#include <string>

namespace hal::dates::testing {

inline std::string TwoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// "@" + the month ends of twelve months from month `mm` of 1900 + `yy`.
inline std::string MonthEndYear(int yy, int mm) {
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  std::string year = "@";
  for (int i = 0; i < 12; ++i) {
    const int days = mm == 2 && yy % 4 == 0 && yy != 0 ? 29 : kDays[mm - 1];
    year += TwoDigits(yy) + TwoDigits(mm) + TwoDigits(days);
    if (++mm > 12) {
      mm = 1;
      ++yy;
    }
  }
  return year;
}

}  // namespace hal::dates::testing
