// The detail by inventory and the inventory transactions: per item of the
// division, in item-code order, its lines of the period with customer,
// invoice, quantity, price, discount, total, cost and margin, and an item
// total; the transactions report puts the item's balance at the start of
// the period before its lines and at the end of the period after them.
// Quantities keep the sign of the line: stock going out prints negative.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "lib/records/customers/customer_record.h"
#include "lib/records/inventory/inventory_records.h"
#include "programs/reports/MOLK/print/sales_report_state.h"

namespace hal::molk {

// What the sales-only test keeps of a customer found by its code, so that
// each code is looked up once per run: whether the code is in the index,
// whether the customer passes the selection's customer filters (all but
// the salesrep, which is the line's), its bill-to code and its name.
struct KnownCustomer {
  bool found = false;
  bool passes = false;
  std::string billTo, name;
};

struct ItemGroups {
  std::string currentItem;  // code and division of the open item
  bool firstBalancePending = true;
  double quantity = 0, amount = 0, cost = 0;  // the open item's
  float onHandNow = 0;
  // The open item's lines in chain order, read once from its head for
  // the balances and the body.
  int chainHead = 0;
  std::vector<records::InventoryBucketRecord> chain;
  // The run's totals: quantities out (as a positive figure) and in, by the
  // kind of their lines, and the sales and cost of every line.
  double shipped = 0, received = 0, sales = 0, costs = 0;
  std::map<std::string, KnownCustomer> customers;
};

// The body for one qualifying item (kinds 3 and 4).
void PrintItemDetail(SalesReportState& r, ItemGroups& g, const records::InventoryItemRecord& item);
// The open item's total, and for kind 4 its ending balance.
void PrintItemTotal(SalesReportState& r, ItemGroups& g);
// The run's totals of kinds 3 and 4.
void PrintItemGrandTotals(SalesReportState& r, const ItemGroups& g);

// The customer filters of the selection but the salesrep's: not deleted,
// with lines, of the type, ship-to range and territory chosen.
bool SalesCustomerPasses(const ReportSelection& s, const customers::CustomerRecord& customer);

}  // namespace hal::molk
