// The comparison by customer: per customer its items with the quantity
// and amount of the current window, of the same periods a year earlier and
// of the year-to-date window, the increase in percent, and total blocks
// per customer and per run of customers of one territory.
#pragma once

#include "lib/records/customers/customer_record.h"
#include "programs/reports/MOLK/kinds345/comparison_figures.h"
#include "programs/reports/MOLK/kinds345/comparison_periods.h"
#include "programs/reports/MOLK/kinds345/report_state.h"

namespace hal::molk {

struct ComparisonGroups {
  ComparisonWindows windows;
  ComparisonTotals customer, territory;
  ComparisonItemTable items;
};

// The body for one qualifying customer, in code order.
void PrintCustomerComparison(ReportState& r, ComparisonGroups& g, const customers::CustomerRecord& customer);
// The open customer's and territory's totals.
void PrintComparisonTotals(ReportState& r, ComparisonGroups& g);
// The six figures and the increase in the columns of the item lines.
void PrintComparisonFigures(const ComparisonTotals& t, std::string_view percentBasis);

}  // namespace hal::molk
