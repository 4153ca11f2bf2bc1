/*
 * Scans the period ends of the years set up, comparing YYMMDD as text and overwriting the result
 * at each match, so the last match wins. For that reason the last-day scan runs backwards and the
 * first-day scan forwards; the latter then steps one day past the end it found. Both need the ends
 * in ascending order.
 */
#include "programs/reports/shared/fiscal_date.h"


#include "lib/dates/month_days.h"

namespace hal::reports {
namespace {

// One "@" plus 12 ends of 6 characters: 1 + 72.
constexpr size_t kTableLength = 73;
constexpr int kPeriods = 12;

// The length test keeps PeriodEnd inside the table for all 12 periods.
bool IsSet(const std::string& table) { return table.size() >= kTableLength && table[0] == '@'; }

std::string_view PeriodEnd(const std::string& table, int period) {
  return std::string_view(table).substr(1 + static_cast<size_t>(period - 1) * 6, 6);
}

int TwoDigits(std::string_view text, size_t at) {
  return (text[at] - '0') * 10 + (text[at + 1] - '0');
}

// The day after `yymmdd`: a year 99 rolls over to 00.
std::string NextDay(std::string_view yymmdd) {
  // 991231 becomes day 32, then month 13, then 000101.
  int yy = TwoDigits(yymmdd, 0), mm = TwoDigits(yymmdd, 2), dd = TwoDigits(yymmdd, 4) + 1;
  if (dd > dates::DaysInMonth(yy, mm)) {
    dd = 1;
    ++mm;
  }
  if (mm > 12) {
    mm = 1;
    yy = (yy + 1) % 100;
  }
  const auto two = [](int n) { return std::string{static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)}; };
  return two(yy) + two(mm) + two(dd);
}

}  // namespace

std::string FiscalDate(FiscalDateCode code, const FiscalYearTables& years, std::string_view anyDate,
                       std::string result) {
  int earliest = -1, latest = -1;
  for (int y = 0; y < 3; ++y)
    if (IsSet(years[static_cast<size_t>(y)])) {
      if (earliest < 0) earliest = y;
      latest = y;
    }
  if (latest < 0) return result;
  // Stands when the last-day scan finds no end on or after the date.
  result = std::string(PeriodEnd(years[static_cast<size_t>(latest)], kPeriods));

  if (code == FiscalDateCode::kLastDay) {
    for (int y = 2; y >= 0; --y) {
      if (!IsSet(years[static_cast<size_t>(y)])) continue;
      for (int p = kPeriods; p >= 1; --p) {
        const std::string_view end = PeriodEnd(years[static_cast<size_t>(y)], p);
        if (end >= anyDate) result = std::string(end);
      }
    }
    return result;
  }

  // Stays false for 920110 when the first end is 920131; the answer is then 920101.
  bool before = false;
  for (int y = 0; y < 3; ++y) {
    if (!IsSet(years[static_cast<size_t>(y)])) continue;
    for (int p = 1; p <= kPeriods; ++p) {
      const std::string_view end = PeriodEnd(years[static_cast<size_t>(y)], p);
      // Strictly before, so a date that is itself a period end stays in that period.
      if (end < anyDate) {
        result = std::string(end);
        before = true;
      }
    }
  }
  // No period ends before the date: it lies in the first period.
  if (!before) return std::string(PeriodEnd(years[static_cast<size_t>(earliest)], 1).substr(0, 4)) + "01";
  return NextDay(result);
}

}  // namespace hal::reports
