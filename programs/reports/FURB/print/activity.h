// The listing's activity test: the customers without sales, or with sales,
// in the last N months, measured on the per-period sales amounts of the
// customer's own sales-history records of the three fiscal years (periods
// 1-12 year 1, 13-24 year 2, 25-36 year 3).
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "lib/records/customers/customer_record.h"
#include "lib/records/sales_history/sales_history.h"
#include "programs/reports/FURB/listing_selection.h"
#include "programs/reports/shared/fiscal_date.h"

namespace hal::furb {

// The periods counted, firstPeriod to lastPeriod (none when lastPeriod is
// below 1), and the dates YYMMDD the heading shows ("" when not found).
struct ActivityWindow {
  int firstPeriod = 1;
  int lastPeriod = 0;
  std::string startDate, endDate;
};

// The end date of fiscal period 1-36, "" for a year not set up (its row
// does not start with "@") or a period outside the three years.
std::string PeriodEndDate(const reports::FiscalYearTables& years, int period);

// The window of the selection's months ending at `todayPeriod`. A today
// period of 0 (the accounting date outside the fiscal years) holds no
// period and both dates are empty.
ActivityWindow ComputeActivityWindow(const ListingSelection& selection, int todayPeriod,
                                     const reports::FiscalYearTables& years);

// The customer's record of fiscal year 1-3, none when it has none or the
// record lies beyond the file.
using SalesHistoryReader = std::function<std::optional<records::SalesHistoryRecord>(int year, int recordNumber)>;

// Whether the customer is listed: always without an activity test; with
// "no activity" when its sales over the window sum to 0.00, with "active"
// when they do not.
bool TestCustomerActivity(const ListingSelection& selection, const ActivityWindow& window,
                          const customers::CustomerRecord& customer, const SalesHistoryReader& readSales);

}  // namespace hal::furb
