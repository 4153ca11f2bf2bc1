#include "programs/reports/MOLK/kinds345/comparison_periods.h"

#include <algorithm>
#include <cstdio>

namespace hal::molk {
namespace {

constexpr int kPeriodsPerYear = 12;

// Characters [at, at + n) of `text`, blank where it is shorter.
std::string Chars(const std::string& text, size_t at, size_t n) {
  std::string part = at < text.size() ? text.substr(at, n) : std::string();
  part.resize(n, ' ');
  return part;
}

// The end date of fiscal period `period` (1-24): its place in fiscal year 1,
// or in year 2 from period 13.
std::string PeriodEnd(const reports::FiscalYearTables& years, int period) {
  const int year = (period - 1) / kPeriodsPerYear;
  const int place = (period - 1) % kPeriodsPerYear;
  return Chars(years[static_cast<size_t>(year)], 1 + static_cast<size_t>(place) * 6, 6);
}

std::string FirstDayOf(const reports::FiscalYearTables& years, const std::string& periodEnd) {
  return reports::FiscalDate(reports::FiscalDateCode::kFirstDay, years, periodEnd, "");
}

}  // namespace

ComparisonWindows SetComparisonPeriods(const reports::FiscalYearTables& years, const ReportSelection& selection) {
  ComparisonWindows w;
  w.PriorStartDate = FirstDayOf(years, PeriodEnd(years, std::max(selection.StartPeriod - kPeriodsPerYear, 1)));
  w.PriorEndDate = reports::FiscalDate(reports::FiscalDateCode::kLastDay, years,
                                       PeriodEnd(years, std::max(selection.EndPeriod - kPeriodsPerYear, 1)), "");
  const std::string& end = selection.EndDate;
  if (selection.ComparisonBasis == "C") {
    w.YearToDateBegin = Chars(end, 0, 2) + "0101";
  } else if (selection.ComparisonBasis == "P") {
    // The date field takes the years 1911 to 1999 only, so the year before
    // is always a year of the same century.
    const int yy = (end.size() >= 2 ? (end[0] - '0') * 10 + (end[1] - '0') : 0) - 1;
    char year[16];
    std::snprintf(year, sizeof year, "%02d", yy);
    w.YearToDateBegin = year + Chars(end, 2, 4);
  } else if (selection.StartPeriod <= kPeriodsPerYear) {
    w.YearToDateBegin = Chars(years[0], 1, 4) + "01";
  } else {
    const int year = selection.StartPeriod <= 2 * kPeriodsPerYear ? 1 : 2;
    w.YearToDateBegin = FirstDayOf(years, Chars(years[static_cast<size_t>(year)], 1, 6));
  }
  w.CurrentEndDate = end;
  return w;
}

}  // namespace hal::molk
