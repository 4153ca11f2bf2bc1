// The date windows of the comparison by customer: the chosen periods, the
// same periods a year earlier, and a longer year-to-date window ending with
// the chosen ending date (fiscal year, calendar year or past 12 months).
#pragma once

#include <string>
#include <string_view>

#include "programs/reports/MOLK/molk_selection.h"
#include "programs/reports/shared/fiscal_date.h"

namespace hal::molk {

// YYMMDD, both ends inside their windows. The current window is the
// selection's StartDate-EndDate; every line looked at lies within
// PriorStartDate-CurrentEndDate.
struct ComparisonWindows {
  std::string PriorStartDate, PriorEndDate;
  std::string YearToDateBegin, CurrentEndDate;
};

// From the fiscal-year tables, the selection's periods, its ending date and
// its ComparisonBasis ("C" calendar, "P" past 12 months, else fiscal). A
// period 13 or more below the first lands in period 1, whose first day
// starts the earlier window.
ComparisonWindows SetComparisonPeriods(const reports::FiscalYearTables& years, const ReportSelection& selection);

inline bool WithinDates(std::string_view date, std::string_view from, std::string_view to) {
  return date >= from && date <= to;
}

}  // namespace hal::molk
