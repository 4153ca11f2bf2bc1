/*
 * Turns a selection's month count into a range of fiscal periods, and decides from a customer's
 * sales in that range whether it is listed. ComputeActivityWindow counts back from today's period
 * and gets its dates through PeriodEndDate; TestCustomerActivity takes the finished window and
 * fetches records through the reader it is given. No state is kept between calls.
 */
#include "programs/reports/FURB/print/activity.h"

#include <algorithm>
#include <array>

#include "lib/common/rounding.h"
#include "platform/core/bytes.h"

namespace hal::furb {

namespace {

constexpr int kPeriodsPerYear = 12;
constexpr int kYears = 3;
constexpr size_t kDateWidth = 6;

}  // namespace

std::string PeriodEndDate(const reports::FiscalYearTables& years, int period) {
  if (period < 1 || period > kYears * kPeriodsPerYear) return "";
  const std::string& row = years[static_cast<size_t>((period - 1) / kPeriodsPerYear)];
  // Period 20 is the eighth date of the second row: 1 + 6 * 7 = 43.
  const size_t at = 1 + kDateWidth * static_cast<size_t>((period - 1) % kPeriodsPerYear);
  if (row.empty() || row[0] != '@' || row.size() < at + kDateWidth) return "";
  return row.substr(at, kDateWidth);
}

ActivityWindow ComputeActivityWindow(const ListingSelection& s, int todayPeriod,
                                     const reports::FiscalYearTables& years) {
  ActivityWindow w;
  const int months = s.noActivityOnly ? s.noActivityMonths : s.activityMonths;
  // Period 5 less 12 months would be -7, so it is held at 1.
  w.firstPeriod = std::max(todayPeriod - months, 1);
  w.lastPeriod = todayPeriod;
  if (todayPeriod < 1) return w;
  const std::string first = PeriodEndDate(years, w.firstPeriod);
  if (!first.empty()) w.startDate = first.substr(0, 4) + "01";
  w.endDate = PeriodEndDate(years, todayPeriod);
  return w;
}

bool TestCustomerActivity(const ListingSelection& s, const ActivityWindow& w, const customers::CustomerRecord& c,
                          const SalesHistoryReader& readSales) {
  if (!s.noActivityOnly && !s.activeOnly) return true;
  const std::array<int, kYears> records = {c.SalesHistoryRec1, c.SalesHistoryRec2, c.SalesHistoryRec3};
  std::array<std::optional<records::SalesHistoryRecord>, kYears> history;
  for (int y = 0; y < kYears; ++y)
    if (records[static_cast<size_t>(y)] > 0) history[static_cast<size_t>(y)] = readSales(y + 1, records[static_cast<size_t>(y)]);
  double sum = 0;
  // Held at 36, since history has only three years.
  for (int p = w.firstPeriod; p <= std::min(w.lastPeriod, kYears * kPeriodsPerYear); ++p) {
    const std::optional<records::SalesHistoryRecord>& year = history[static_cast<size_t>((p - 1) / kPeriodsPerYear)];
    if (!year) continue;
    // Slot 1 carries the previous year forward; period p' sits in slot p' + 1.
    const double sales = year->SlotSales[static_cast<size_t>((p - 1) % kPeriodsPerYear + 1)];
    // Each amount is rounded before it is added, so 0.004 counts as nothing and the sum can be
    // compared with 0 exactly.
    sum = RoundDouble(sum + RoundStoredDouble(bytes::MkD(sales), 2), 2);
  }
  return s.noActivityOnly ? sum == 0 : sum != 0;
}

}  // namespace hal::furb
