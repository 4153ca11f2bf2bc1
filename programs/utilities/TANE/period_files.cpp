/*
 * Turns a fiscal period from 1 to 36 into the file suffixes, slot and history record an adjustment
 * needs. YearSuffixes first cuts the digits from the three year records, and SelectPeriodFiles
 * then picks among them. A year that is not set up travels as an empty suffix and is refused
 * there.
 */
#include "programs/utilities/TANE/period_files.h"

#include <cctype>

namespace hal::tane {

namespace {

bool TwoDigits(const std::string& s) {
  return s.size() == 2 && std::isdigit(static_cast<unsigned char>(s[0])) &&
         std::isdigit(static_cast<unsigned char>(s[1]));
}

// The year digits from a fiscal year's record, "" when it is not set up
// (marked by "@" in its first character).
std::string YearDigits(const std::string& record) {
  // Characters 68 and 69 are at index 67, so a record needs at least 69 characters to give both.
  if (record.size() < 69 || record[0] != '@') return "";
  return record.substr(67, 2);
}

}  // namespace

std::array<std::string, 3> YearSuffixes(const std::string& year1, const std::string& year2,
                                        const std::string& year3) {
  return {YearDigits(year1), YearDigits(year2), YearDigits(year3)};
}

std::optional<PeriodFiles> SelectPeriodFiles(int fiscalPeriod,
                                             const std::array<std::string, 3>& yearSuffixes,
                                             const customers::CustomerRecord& customer) {
  if (fiscalPeriod < 1 || fiscalPeriod > 36) return std::nullopt;
  // Subtracting 1 first keeps period 24 in year index 1 (23 / 12), while period 25 gives 2.
  const int year = (fiscalPeriod - 1) / 12;
  const std::string& suffix = yearSuffixes[static_cast<size_t>(year)];
  if (!TwoDigits(suffix)) return std::nullopt;
  const int records[] = {customer.SalesHistoryRec1, customer.SalesHistoryRec2,
                         customer.SalesHistoryRec3};
  std::string period = std::to_string(fiscalPeriod);
  if (period.size() < 2) period = "0" + period;
  // The first month of a year is slot 2 and the twelfth slot 13: period 24 gives 24 - 12 + 1 = 13.
  return PeriodFiles{period, suffix, fiscalPeriod - 12 * year + 1, records[year]};
}

}  // namespace hal::tane
