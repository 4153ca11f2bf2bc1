// The days from one YYMMDD date to another (century 19), as the aged
// receivables and ledger reports count them: every year step counts a flat
// 365 days, so only the leap day of the to-date's own year is counted; or,
// by months, 30 days for every month between them, day parts ignored.
#pragma once

#include <string>

namespace hal::reports {

enum class DayCount { kDays, kMonths };

// Negative when `toDate` lies before `fromDate`. Only the numeric value of
// each two-character part is read: " 1" reads as 1.
int DaysBetweenDates(const std::string& fromDate, const std::string& toDate, DayCount count = DayCount::kDays);

}  // namespace hal::reports
