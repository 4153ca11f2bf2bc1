#include "programs/reports/shared/days_between_dates.h"

#include "lib/common/dates_times.h"
#include "lib/dates/month_days.h"
#include "platform/runtime/conversions.h"

namespace hal::reports {

namespace {

constexpr int kDaysPerYearStep = 365;

struct Parts {
  int yy = 0, mm = 0, dd = 0;
};

int PartValue(const std::string& date, size_t at) {
  return at < date.size() ? static_cast<int>(runtime::Val(date.substr(at, 2))) : 0;
}

Parts Split(const std::string& date) { return {PartValue(date, 0), PartValue(date, 2), PartValue(date, 4)}; }

// The day's number in its year: the days of the months before its month
// (February 28) plus its day, plus 1 from March on in a leap year.
int DayOfYear(const Parts& d) {
  int days = d.dd;
  for (int m = 1; m < d.mm && m <= 12; ++m) days += PartValue(dates::kDaysInMonthTable, static_cast<size_t>(m - 1) * 2);
  if (d.mm >= 3 && IsLeapYear(d.yy)) ++days;
  return days;
}

}  // namespace

int DaysBetweenDates(const std::string& fromDate, const std::string& toDate, DayCount count) {
  const Parts from = Split(fromDate), to = Split(toDate);
  if (count == DayCount::kMonths) return ((to.yy - from.yy) * 12 + to.mm - from.mm) * 30;
  int days = DayOfYear(to);
  for (int year = to.yy; year != from.yy; year += year < from.yy ? 1 : -1)
    days += year > from.yy ? kDaysPerYearStep : -kDaysPerYearStep;
  return days - DayOfYear(from);
}

}  // namespace hal::reports
