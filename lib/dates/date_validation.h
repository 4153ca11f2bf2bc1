// The checks of the date field: the date exists (years 1911-1999), its
// fiscal period, and, by the field's mode, whether it must lie in the
// fiscal years.
#pragma once

#include <string>

#include "lib/common/shared_common.h"

namespace hal::dates {

// Modes of the date field.
inline constexpr int kAnyDate = 0;        // any valid date
inline constexpr int kFiscalDate = -1;    // inside the fiscal years (any mode not listed here too)
inline constexpr int kDateOrBlank = -2;   // a valid date or the blank one
inline constexpr int kCalendarOnly = -3;  // no typing: the calendar; fiscal as kFiscalDate

// Whether the mode refuses dates outside the fiscal years.
bool DemandsFiscalYears(int mode);
// Whether no fiscal year is set up at all (such a mode could then accept
// no date).
bool NoFiscalYearSetUp(const SharedCommon& block);

// Six digits: a date the field will check on Enter.
bool IsComplete(const std::string& working);

struct DateCheck {
  bool calendarOk = false;  // the date exists
  bool fiscalOk = false;    // the mode's fiscal demand is met
  int fiscalPeriod = 0;     // 1-36, 0 outside the set-up fiscal years
  bool Valid() const { return calendarOk && fiscalOk; }
};

// Checks the working text (edit order of DateFormat). In kDateOrBlank an
// empty working text becomes the blank pattern, which is accepted.
// A fiscal mode refuses the opening period of the first set-up fiscal year
// for dates before that period's month (dates before the fiscal years).
DateCheck ValidateDate(std::string& working, int mode, const SharedCommon& block);

}  // namespace hal::dates
