// The checks of the date field: the date exists (years 1911-1999), its
// fiscal period, and, by the field's mode, whether it must lie in the
// fiscal years.
#pragma once

#include <string>

#include "lib/common/shared_common.h"

namespace hal::dates {

// Modes of the date field.
enum class DateMode {
  kAnyDate,       // any valid date
  kFiscalDate,    // inside the fiscal years
  kDateOrBlank,   // a valid date or the blank one
  kCalendarOnly,  // no typing: the calendar; fiscal as kFiscalDate
};

// Whether the mode refuses dates outside the fiscal years.
bool DemandsFiscalYears(DateMode mode);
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

// Checks the working text (edit order of DateFormat). In DateMode::kDateOrBlank an
// empty working text becomes the blank pattern, which is accepted.
// A fiscal mode refuses the opening period of the first set-up fiscal year
// for dates before that period's month (dates before the fiscal years).
DateCheck ValidateDate(std::string& working, DateMode mode, const SharedCommon& block);

}  // namespace hal::dates
