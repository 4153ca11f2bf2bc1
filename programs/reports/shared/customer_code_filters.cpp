/*
 * Decides whether a customer belongs in a report by testing the record against each filter in turn
 * and stopping at the first that fails.
 */
#include "programs/reports/shared/customer_code_filters.h"

#include "lib/common/texts.h"
#include "lib/records/ledger/ledger_entry.h"
#include "platform/runtime/conversions.h"
#include "platform/runtime/string_functions.h"

namespace hal::reports {

namespace {

bool TerritoryMatches(const std::string& pattern, const std::string& territory) {
  if (pattern == kAllCodes) return true;
  std::string wanted = Fit(pattern, 3);
  const std::string own = Fit(territory, 3);
  // Each ? takes the territory's own character, so "A?C" becomes "ABC" against "ABC" and passes,
  // but against "ABD" it stays unequal.
  for (size_t i = 0; i < 3; ++i)
    if (wanted[i] == '?') wanted[i] = own[i];
  return wanted == own;
}

// Compares by value, so leading blanks in the filter text do not matter.
bool NumberMatches(const std::string& filter, int code) {
  return filter == kAllCodes || static_cast<int>(runtime::Val(filter)) == code;
}

}  // namespace

bool PassesCodeFilters(const customers::CustomerRecord& c, const CustomerCodeFilters& f) {
  // Comes first so that the comparisons below never see an empty filter.
  for (const std::string* filter : {&f.territory, &f.type, &f.terms, &f.salesrep, &f.currency})
    if (filter->empty()) return false;
  if (c.BillToCode == customers::kDeletedCustomerMarker) return false;
  if (!TerritoryMatches(f.territory, c.TerritoryCode)) return false;
  if (!NumberMatches(f.type, c.TypeCode) || !NumberMatches(f.terms, c.TermCode)) return false;
  // Compared character for character, blanks included.
  if (f.salesrep != kAllCodes && f.salesrep != c.SalesrepCode) return false;
  if (f.currency != kAllCodes && !records::SameCurrency(f.currency, runtime::RTrim(c.CurrencyCode))) return false;
  return true;
}

}  // namespace hal::reports
