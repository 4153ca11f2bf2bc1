/*
 * Walks the fiscal years in order, skipping those not set up without renumbering the rest.
 */
#include "lib/dates/fiscal_periods.h"

#include "lib/sysparam/system_parameters.h"

namespace hal::dates {
namespace {

constexpr int kYears = 3;
constexpr int kPeriodsPerYear = 12;

// A year counts as set up when its first period has an end date; for year 2 that is period 13.
bool YearSetUp(const SharedCommon& block, int year) {
  return !sysparam::PeriodEndDate(block, (year - 1) * kPeriodsPerYear + 1).empty();
}

}  // namespace

int FiscalPeriodOf(const SharedCommon& block, const std::string& yymmdd) {
  for (int year = 1; year <= kYears; ++year) {
    if (!YearSetUp(block, year)) continue;
    for (int p = 1; p <= kPeriodsPerYear; ++p) {
      const int period = (year - 1) * kPeriodsPerYear + p;
      // Text order is date order for six-digit YYMMDD, and a date on a period's end belongs to
      // that period.
      if (sysparam::PeriodEndDate(block, period) >= yymmdd) return period;
    }
  }
  return 0;
}

int FirstSetUpPeriod(const SharedCommon& block) {
  for (int year = 1; year <= kYears; ++year) {
    if (YearSetUp(block, year)) return (year - 1) * kPeriodsPerYear + 1;
  }
  return 0;
}

}  // namespace hal::dates
