// The first or the last day of the fiscal period that holds a date, from
// the period-end dates of the three fiscal years: each "@" followed by the
// twelve period ends YYMMDD, a year taken as set up when its table starts
// with "@".
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace hal::reports {

using FiscalYearTables = std::array<std::string, 3>;

enum class FiscalDateCode {
  kFirstDay,  // the day after the last period end before the date
  kLastDay,   // the first period end on or after the date
};

// The day asked for of the period holding `anyDate` (YYMMDD, compared as
// text). A date after every period end gives the last period end (first
// day: the day after it); a date on or before the first period end of the
// earliest year gives, for the first day, the first of that period's
// month. With no year set up, `result` comes back as it was given.
std::string FiscalDate(FiscalDateCode code, const FiscalYearTables& years, std::string_view anyDate,
                       std::string result);

}  // namespace hal::reports
