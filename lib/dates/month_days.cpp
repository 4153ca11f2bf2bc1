#include "lib/dates/month_days.h"

#include "lib/common/dates_times.h"

namespace hal::dates {

int DaysInMonth(int yy, int mm) {
  if (mm < 1 || mm > 12) return 0;
  if (mm == 2 && IsLeapYear(yy)) return 29;
  const char* pair = kDaysInMonthTable + (mm - 1) * 2;
  return (pair[0] - '0') * 10 + (pair[1] - '0');
}

int FirstWeekday(int yy, int mm) {
  // Days from 1 January 1900 (a Monday) to the first of the month.
  long days = 0;
  for (int y = 0; y < yy; ++y) days += IsLeapYear(y) ? 366 : 365;
  for (int m = 1; m < mm; ++m) days += DaysInMonth(yy, m);
  return static_cast<int>((days + 1) % 7);
}

}  // namespace hal::dates
