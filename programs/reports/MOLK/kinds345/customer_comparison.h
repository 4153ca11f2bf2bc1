// The comparison by customer: per customer its items with the quantity
// and amount of the current window, of the same periods a year earlier and
// of the year-to-date window, the increase in percent, and total blocks
// per customer and per run of customers of one territory.
#pragma once

#include "lib/records/customers/customer_record.h"
#include "programs/reports/MOLK/kinds345/comparison_figures.h"
#include "programs/reports/MOLK/kinds345/comparison_periods.h"
#include "programs/reports/MOLK/print/sales_report_state.h"

namespace hal::molk {

struct ComparisonGroups {
  ComparisonWindows windows;
  ComparisonTotals customer, territory;
  ComparisonTotals grand;  // rounded to 2 decimals after each addition
  ComparisonItemTable items;
};

// The body for one qualifying customer, in code order, over the lines of
// its chain.
void PrintCustomerComparison(SalesReportState& r, ComparisonGroups& g, const customers::CustomerRecord& customer,
                             const CustomerLines& lines);
// The open customer's and territory's totals.
void PrintComparisonTotals(SalesReportState& r, ComparisonGroups& g);
// The run's totals line.
void PrintComparisonGrandTotals(SalesReportState& r, const ComparisonGroups& g);

}  // namespace hal::molk
