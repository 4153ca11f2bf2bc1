/*
 * Numbers a date by comparing YYMMDD text with the period ends, which sorts correctly within one
 * century.
 */
#include "suite/haldoren/fiscal_period.h"

namespace hal::suite {

int FiscalPeriodOf(const std::string& date, const std::string& year1, const std::string& year2,
                   const std::string& year3) {
  const std::string* years[] = {&year1, &year2, &year3};
  for (int k = 0; k < 3; ++k) {
    const std::string& y = *years[k];
    if (y.empty()) continue;
    for (int p = 1; p <= 12; ++p) {
      // Past the "@", period 6 starts at index 31.
      size_t at = static_cast<size_t>((p - 1) * 6 + 1);
      if (at + 6 > y.size()) break;
      if (y.compare(at, 6, date) >= 0) return k * 12 + p;
    }
  }
  return 0;
}

}  // namespace hal::suite
