// Fiscal periods of a date: the three fiscal years of the shared block,
// each "@" + twelve period-end dates YYMMDD, or "" when not set up. Period
// p of fiscal year k is fiscal period (k - 1) x 12 + p, 1-36.
#pragma once

#include <string>

#include "lib/common/shared_common.h"

namespace hal::dates {

// The first period, in the first set-up fiscal year that has one, whose end
// date is not earlier than `yymmdd` (compared as text); 0 when none has.
int FiscalPeriodOf(const SharedCommon& block, const std::string& yymmdd);

// The fiscal period that opens the first fiscal year set up (1, 13 or 25);
// 0 when no fiscal year is set up.
int FirstSetUpPeriod(const SharedCommon& block);

}  // namespace hal::dates
