// Month lengths and weekdays of the years 1900 + yy (yy 0-99).
#pragma once

namespace hal::dates {

// Two digits per month, January first; February reads 29 in a leap year.
inline constexpr const char* kDaysInMonthTable = "312831303130313130313031";

// Days in month mm (1-12) of 1900 + yy; 0 for a month outside 1-12.
int DaysInMonth(int yy, int mm);
// The weekday of the first day of month mm (1-12) of 1900 + yy in the
// Gregorian calendar: 0 Sunday ... 6 Saturday.
int FirstWeekday(int yy, int mm);

}  // namespace hal::dates
