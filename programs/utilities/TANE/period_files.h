// The files of an invoice date's fiscal period: ARPROF of the period, and
// ARSALE of its fiscal year with the slot and the customer's record there.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "lib/records/customers/customer_record.h"

namespace hal::tane {

struct PeriodFiles {
  std::string periodSuffix;  // "01" to "36"
  std::string yearSuffix;    // the year's two digits
  int slot = 0;              // 2 to 13
  int historyRecord = 0;     // the customer's SalesHistoryRec of the year, 0 for none
};

// The year suffix of each fiscal year's record: characters 68-69 (the
// year of its last period end), "" when the year is not set up.
std::array<std::string, 3> YearSuffixes(const std::string& year1, const std::string& year2,
                                        const std::string& year3);

// Period 1-12 of fiscal year 1, 13-24 of year 2, 25-36 of year 3. None for
// a period outside 1-36 or a year whose suffix is not two digits: such a
// year names no file.
std::optional<PeriodFiles> SelectPeriodFiles(int fiscalPeriod,
                                             const std::array<std::string, 3>& yearSuffixes,
                                             const customers::CustomerRecord& customer);

}  // namespace hal::tane
