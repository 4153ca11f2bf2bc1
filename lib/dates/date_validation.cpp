/*
 * Decides whether a typed date is acceptable. ValidateDate reads the numbers in the user's order,
 * checks them against the calendar, looks up the fiscal period from the stored order and then
 * applies the mode's demand.
 */
#include "lib/dates/date_validation.h"

#include <algorithm>
#include <cctype>

#include "lib/dates/date_order.h"
#include "lib/dates/fiscal_periods.h"
#include "lib/dates/month_days.h"
#include "lib/sysparam/system_parameters.h"

namespace hal::dates {

bool DemandsFiscalYears(DateMode mode) { return mode != DateMode::kAnyDate && mode != DateMode::kDateOrBlank; }

bool NoFiscalYearSetUp(const SharedCommon& block) { return FirstSetUpPeriod(block) == 0; }

bool IsComplete(const std::string& working) {
  // The cast matters because isdigit is undefined for negative char values.
  return working.size() == 6 &&
         std::all_of(working.begin(), working.end(), [](char ch) { return std::isdigit(static_cast<unsigned char>(ch)); });
}

DateCheck ValidateDate(std::string& working, DateMode mode, const SharedCommon& block) {
  DateCheck check;
  const DateNumbers n = NumbersOf(working, block.DateFormat);
  // The month is tested before DaysInMonth is called, so that call sees only 1 to 12.
  check.calendarOk = n.yy > 10 && n.yy < 100 && n.mm > 0 && n.mm < 13 && n.dd > 0 &&
                     n.dd <= DaysInMonth(n.yy, n.mm);
  check.fiscalPeriod = FiscalPeriodOf(block, ToStoredOrder(working, block.DateFormat));
  check.fiscalOk = true;

  if (mode == DateMode::kDateOrBlank) {
    const std::string pattern = BlankPattern(block.DateFormat);
    if (working.empty()) working = pattern;
    if (working == pattern || working == "000000") check.calendarOk = check.fiscalOk = true;
  } else if (mode != DateMode::kAnyDate) {
    const int opening = FirstSetUpPeriod(block);
    if (check.fiscalPeriod == 0) {
      check.fiscalOk = false;
    } else if (check.fiscalPeriod == opening) {
      // Only the opening period's own month counts; earlier dates lie before
      // the fiscal years.
      const DateNumbers end = NumbersOf(sysparam::PeriodEndDate(block, opening), "1");
      // If the opening period ends on 940131, a date in December 1993 is refused here.
      if (n.yy != end.yy || n.mm != end.mm) check.fiscalOk = false;
    }
  }
  return check;
}

}  // namespace hal::dates
