// Aging of open items: each item's amount goes to one of four columns
// (current and three aging columns), by the days from its date to the
// report date or by its calendar month, its date being the posting date or,
// aged by due date, the day it falls due under its terms.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "lib/records/ledger/ledger_entry.h"
#include "programs/reports/TIVA/aging_selection.h"

namespace hal::tiva {

// Current, first, second and third aging column; each addition rounded to
// 2 decimals.
struct AgingColumns {
  std::array<double, 4> column{};
  void Add(int which, double amount);
};

// The months of the column headings when aging by calendar months: the
// report's month and the three before it, with the years of the first two.
struct AgingMonths {
  int reportMonth = 0, reportYear = 0;
  int month1 = 0, year1 = 0;
  int month2 = 0, year2 = 0;
  int month3 = 0;
};
AgingMonths SetUpAgingMonths(const std::string& reportDate);

// The due-date rule of a term code from the numbered TermsDataTable; both 0
// for a code of 0 or below or beyond the table.
struct DueRule {
  int netDays = 0;
  int dueDay = 0;
};
DueRule DueRuleOf(const std::vector<std::string>& termsData, int termCode);

// The column (0 current to 3) of an item started by `posting`.
int ColumnByDays(const records::LedgerEntry& posting, const AgingSelection& selection, const DueRule& rule);
int ColumnByMonth(const records::LedgerEntry& posting, const AgingSelection& selection, const DueRule& rule,
                  const AgingMonths& months);

}  // namespace hal::tiva
