// Dates (YYMMDD texts, century 19) and times as the screens and reports show them.
#pragma once

#include <string>

namespace hal {

// D in the installation's order with "." between the two-character parts:
// DateFormat "2" MM.DD.YY, "3" DD.MM.YY, anything else YY.MM.DD.
std::string ShowDate(const std::string& d);
// Whether 1900 + yy is a Gregorian leap year.
bool IsLeapYear(int yy);
// HHMM as a twelve-hour time with a leading zero and am/pm: "1430" gives
// "02:30pm"; the placeholder "hhmm" gives "hh:mm  ".
std::string Time12(const std::string& t);
// HH:MM as a twelve-hour time without a leading zero: "14:30" gives "2:30 PM".
std::string TimeAmPm(const std::string& t);

}  // namespace hal
