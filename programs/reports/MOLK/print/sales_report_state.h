// The state MOLK's print routine shares with its report bodies: the page,
// the cancel, the open groups, their totals and the grand totals, with the
// page heading, the page rule and the Escape check of the bodies.
#pragma once

#include <string>
#include <vector>

#include "lib/records/customers/customer_record.h"
#include "programs/reports/MOLK/print/sales_lines.h"
#include "programs/reports/MOLK/print/sales_report.h"

namespace hal::molk {

// One item of a customer in the territory summary.
struct ItemSummary {
  std::string key;  // item code and division, 14 characters
  int lines = 0;
  float quantity = 0;
  double amount = 0;
  int recordNumber = 0;  // of the item, 0 when not in the item index
};

struct SalesReportState {
  SalesReportState(const SalesReportInput& in, ItemFinder& itemFinder) : input(in), finder(itemFinder) {}

  const SalesReportInput& input;
  ItemFinder& finder;
  const ReportSelection& Selection() const { return *input.selection; }
  const std::string& Text(int n) const { return input.tables->Message(n); }

  int pageNumber = 0;
  int lineCount = 0;
  bool printCancelled = false;

  std::string currentTerritory, currentCustomer;  // empty before the first group
  bool customerTotalPrinted = false;
  bool territoryTotalPrinted = false;
  double territoryQuantity = 0, territoryAmount = 0;
  double customerQuantity = 0, customerAmount = 0, customerCost = 0;
  double grandQuantity = 0, grandAmount = 0;
  std::vector<ItemSummary> items;  // of the open customer (kind 1)
};

void PrintPageHeading(SalesReportState& r);
// After a line: `lines` more used, and a new page when they pass the page.
void CountLines(SalesReportState& r, int lines);
// Whether a group header still fits on the page.
bool HeaderFits(const SalesReportState& r);
// The Escape check before a body's line: on Escape the cancel line is
// written, PrintCancelled set, and true returned.
bool CancelOnEscape(SalesReportState& r);
void WriteCancelLine(SalesReportState& r);

// A customer's lines in the order of its chain, read once for the test of
// the customer and its body.
using CustomerLines = std::vector<records::InventoryBucketRecord>;

// The bodies of kinds 1 and 2 and their group totals.
void PrintTerritorySummary(SalesReportState& r, const customers::CustomerRecord& customer, const CustomerLines& lines);
void PrintCustomerSummaryLine(SalesReportState& r);
void PrintTerritoryTotal(SalesReportState& r);
void PrintCustomerDetail(SalesReportState& r, const customers::CustomerRecord& customer, const CustomerLines& lines);
void PrintCustomerTotal(SalesReportState& r);

}  // namespace hal::molk
