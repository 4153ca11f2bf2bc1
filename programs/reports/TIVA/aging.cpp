/*
 * Decides in which of the columns 0 to 3 a ledger posting ages, either by days against the
 * selection's limits or by calendar month, and adds amounts to the columns. Both ways take a rule
 * such as DueRuleOf finds for a term code and use it when the selection ages by due date ("D").
 * ColumnByMonth also needs the months SetUpAgingMonths derives from the report date. Dates are
 * text of year, month and day, two digits each.
 */
#include "programs/reports/TIVA/aging.h"

#include <cstdio>

#include "lib/common/dates_times.h"
#include "lib/common/rounding.h"
#include "lib/records/code_tables/code_table_records.h"
#include "platform/runtime/conversions.h"
#include "programs/reports/TIVA/open_items.h"
#include "programs/reports/shared/days_between_dates.h"

namespace hal::tiva {

namespace {

constexpr int kMonthLengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

int Part(const std::string& date, size_t at) {
  return date.size() >= at + 2 ? static_cast<int>(runtime::Val(date.substr(at, 2))) : 0;
}

int MonthLength(int month, int year) {
  return month == 2 && IsLeapYear(year) ? 29 : kMonthLengths[(month - 1 + 12) % 12];
}

std::string DateText(int year, int month, int day) {
  char text[32];
  // Years wrap to two digits: a month after December of 99 gives year 100, written 00.
  std::snprintf(text, sizeof text, "%02d%02d%02d", ((year % 100) + 100) % 100, month % 100, ((day % 100) + 100) % 100);
  return text;
}

int MonthBefore(int month) { return month == 1 ? 12 : month - 1; }

}  // namespace

void AgingColumns::Add(int which, double amount) {
  double& c = column[static_cast<size_t>(which)];
  c = RoundDouble(c + amount, 2);
}

AgingMonths SetUpAgingMonths(const std::string& reportDate) {
  AgingMonths m;
  m.reportYear = Part(reportDate, 0);
  m.reportMonth = Part(reportDate, 2);
  m.month1 = MonthBefore(m.reportMonth);
  m.month2 = MonthBefore(m.month1);
  m.month3 = MonthBefore(m.month2);
  m.year1 = m.month1 < m.reportMonth ? m.reportYear : m.reportYear - 1;
  // A month not below the report month lies in the year before: for 960215 month2 is 12, so year2
  // is 95 while year1 stays 96.
  m.year2 = m.month2 < m.reportMonth ? m.reportYear : m.reportYear - 1;
  return m;
}

DueRule DueRuleOf(const std::vector<std::string>& termsData, int termCode) {
  if (termCode <= 0 || termCode >= static_cast<int>(termsData.size())) return {};
  const std::string& entry = termsData[static_cast<size_t>(termCode)];
  // The first two characters are left out of the decoding; the minimum keeps substr from throwing
  // on a shorter entry.
  const records::TermsRecord terms = records::TermsRecord::Decode(entry.substr(std::min<size_t>(2, entry.size())));
  return {terms.NetDays, terms.DueDay};
}

int ColumnByDays(const records::LedgerEntry& posting, const AgingSelection& s, const DueRule& rule) {
  if (!DatesItsItem(posting)) return 0;
  const int ageDays = reports::DaysBetweenDates(posting.PostingDate, s.reportDate);
  if (s.ageByDate != "D") {
    if (ageDays > s.agingLimit3) return 3;
    if (ageDays > s.agingLimit2) return 2;
    if (ageDays > s.agingLimit1) return 1;
    return 0;
  }
  int pastDue = ageDays;
  if (rule.netDays > 0) {
    pastDue = ageDays - rule.netDays;
  } else if (rule.dueDay != 0) {
    int year = Part(posting.PostingDate, 0), month = Part(posting.PostingDate, 2) + 1;
    if (month > 12) {
      month = 1;
      ++year;
    }
    pastDue = reports::DaysBetweenDates(DateText(year, month, rule.dueDay), s.reportDate);
  }
  // Column 1 starts with the first day past due, so limits 1 and 2 bound columns 2 and 3 here.
  // Posted 40 days ago at net 30, an item is 10 past due and lands in 1.
  if (pastDue > s.agingLimit2) return 3;
  if (pastDue > s.agingLimit1) return 2;
  if (pastDue > 0) return 1;
  return 0;
}

int ColumnByMonth(const records::LedgerEntry& posting, const AgingSelection& s, const DueRule& rule,
                  const AgingMonths& m) {
  if (!DatesItsItem(posting)) return 0;
  int year = Part(posting.PostingDate, 0), month = Part(posting.PostingDate, 2), day = Part(posting.PostingDate, 4);
  if (s.ageByDate == "D") {
    if (rule.netDays > 0) {
      for (int n = 0; n < rule.netDays; ++n) {
        if (++day > MonthLength(month, year)) {
          day = 1;
          if (++month > 12) {
            month = 1;
            ++year;
          }
        }
      }
    } else if (rule.dueDay != 0) {
      // The due day itself is not needed, since the columns go by month.
      if (++month > 12) {
        month = 1;
        ++year;
      }
    }
  }
  // Items of the report month or later stay in 0; what is left after the next two tests is older
  // than month2.
  if (year > m.reportYear || (year == m.reportYear && month >= m.reportMonth)) return 0;
  if (year == m.year1 && month == m.month1) return 1;
  if (year == m.year2 && month == m.month2) return 2;
  return 3;
}

}  // namespace hal::tiva
