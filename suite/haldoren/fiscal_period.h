// The fiscal period 1-36 of a date in the three fiscal years of the block.
#pragma once

#include <string>

namespace hal::suite {

// `fiscalYears` are "@" + twelve period-end dates YYMMDD ("" when not set
// up). The first set-up year with a period end not earlier than `date`
// wins; 0 when there is none.
int FiscalPeriodOf(const std::string& date, const std::string& year1, const std::string& year2,
                   const std::string& year3);

}  // namespace hal::suite
