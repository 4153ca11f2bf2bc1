/*
 * Turns stored dates and times into display texts by cutting them at fixed character positions.
 */
#include "lib/common/dates_times.h"

#include "lib/common/shared_common.h"
#include "lib/common/texts.h"
#include "platform/runtime/conversions.h"
#include "platform/runtime/string_functions.h"

namespace hal {

namespace {

using runtime::Mid;

// Hours 0 and 12 both leave remainder 0 and show as 12; 14 gives 2.
int TwelveHour(double h) {
  int hours = runtime::Mod(h, 12);
  return hours == 0 ? 12 : hours;
}

}  // namespace

std::string ShowDate(const std::string& d) {
  std::string yy = Mid(d, 1, 2), mm = Mid(d, 3, 2), dd = Mid(d, 5, 2);
  const std::string& format = Common().DateFormat;
  if (format == "2") return mm + "." + dd + "." + yy;
  if (format == "3") return dd + "." + mm + "." + yy;
  return yy + "." + mm + "." + dd;
}

bool IsLeapYear(int yy) {
  int year = 1900 + yy;
  return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

std::string Time12(const std::string& t) {
  if (t == "hhmm") return "hh:mm  ";
  double h = runtime::Val(Mid(t, 1, 2));
  // The minutes are the last two characters, whatever stands between them and the hour.
  std::string minutes = t.size() >= 2 ? t.substr(t.size() - 2) : t;
  // The added "0" pads one-digit hours, and the cut to two characters drops it again: hour 0 makes
  // "012", then "12".
  return FitRight("0" + std::to_string(TwelveHour(h)), 2) + ":" + minutes + (h < 12 ? "am" : "pm");
}

std::string TimeAmPm(const std::string& t) {
  int h = runtime::CInt(runtime::Val(Mid(t, 1, 2)));
  // Three characters from position 3 carry the colon along: "14:30" gives "2" + ":30" + " PM".
  return std::to_string(TwelveHour(h)) + Mid(t, 3, 3) + (h >= 12 ? " PM" : " AM");
}

}  // namespace hal
