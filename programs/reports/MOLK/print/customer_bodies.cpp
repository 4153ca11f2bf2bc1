/*
 * Prints the customer reports one customer at a time, as a summary with territory totals or as a
 * detail of the lines. Each call compares the customer with the one held in the report state; a
 * change prints the totals of the old group, clears the sums and prints the new heading. Lines are
 * then filtered, valued and added to the customer, territory and grand sums, which last from call
 * to call. Customers must therefore arrive grouped, and the last group's totals are still
 * unprinted when a body returns.
 */
#include <algorithm>

#include "lib/common/dates_times.h"
#include "lib/common/flags.h"
#include "lib/common/rounding.h"
#include "lib/common/shared_common.h"
#include "lib/printing/report_channel.h"
#include "lib/records/inventory/inventory_files.h"
#include "platform/runtime/print_using.h"
#include "platform/runtime/string_functions.h"
#include "platform/screen/screen.h"
#include "programs/reports/MOLK/print/sales_report_state.h"

namespace hal::molk {

namespace {

using printing::ReportPrint;
using printing::ReportPrintLine;
using printing::ReportTab;
using records::InventoryBucketRecord;

// Handed to r.Text, so each value must stay the number under which it finds that wording.
enum Message { kTerritoryTotal = 53, kValuedAt = 55, kQuantityShipped = 81 };

// Rounds at every step, so binary fractions never build up over a long report: 0.1 + 0.2 is kept
// as 0.3.
double Add(double total, double value) { return RoundDouble(total + value, 2); }

std::string Using(const char* picture, runtime::UsingValue value) { return runtime::Using(picture, {value}); }

// The customer's lines, with the Escape check before each.
void WalkCustomerLines(SalesReportState& r, const CustomerLines& lines,
                       const std::function<void(const InventoryBucketRecord&)>& line) {
  for (const InventoryBucketRecord& l : lines) {
    // A cancel ends only this walk; the caller goes on with the lines visited so far.
    if (CancelOnEscape(r)) return;
    line(l);
  }
}

DateWindow ReportWindow(const ReportSelection& s) { return {s.StartDate, s.EndDate}; }

// Starts the next group after an empty line when a total was printed last.
void SpaceAfterTotal(SalesReportState& r) {
  // The flags are read here but not cleared. The caller clears them once its heading is printed,
  // or the next heading would get an empty line too.
  if (r.customerTotalPrinted || r.territoryTotalPrinted) {
    ReportPrintLine();
    CountLines(r, 1);
  }
}

}  // namespace

// The order at a change of territory matters: the customer's total comes first, then the
// territory's, which still needs the old code and sums. Only then are they replaced. The territory
// code is printed without ending the line, so its first customer follows on the same line.
void PrintTerritorySummary(SalesReportState& r, const customers::CustomerRecord& customer, const CustomerLines& lines) {
  const ReportSelection& s = r.Selection();
  screen::PrintAt(23, 23, customer.ShipToCode);
  if (customer.TerritoryCode != r.currentTerritory) {
    if (!r.currentCustomer.empty()) PrintCustomerSummaryLine(r);
    if (!r.currentTerritory.empty()) PrintTerritoryTotal(r);
    r.currentTerritory = customer.TerritoryCode;
    // The old customer's total is already printed; left in place, the code would make the test
    // below print it a second time.
    r.currentCustomer.clear();
    r.territoryQuantity = r.territoryAmount = 0;
    SpaceAfterTotal(r);
    ReportPrint(customer.TerritoryCode);
    r.customerTotalPrinted = r.territoryTotalPrinted = false;
  }
  // A second call in a row for the same customer adds nothing, so the first call must bring all
  // the lines.
  if (customer.ShipToCode == r.currentCustomer) return;
  if (!r.currentCustomer.empty()) PrintCustomerSummaryLine(r);
  r.currentCustomer = customer.ShipToCode;
  r.customerQuantity = r.customerAmount = r.customerCost = 0;
  SpaceAfterTotal(r);
  ReportTab(5);
  ReportPrint(customer.ShipToCode);
  ReportTab(12);
  ReportPrint(runtime::RTrim(customer.CustomerName));
  r.customerTotalPrinted = r.territoryTotalPrinted = false;
  r.items.clear();

  WalkCustomerLines(r, lines, [&](const InventoryBucketRecord& line) {
    if (!LinePasses(line, s, ReportWindow(s), false)) return;
    const ItemTest item = TestLineItem(line, s, r.finder);
    if (!item.passes) return;
    // Stock leaves with a negative quantity, so the sign is turned: a stored -3 counts as 3
    // shipped, and a return comes out negative.
    const LineValues v = ValueLine(line, -RoundSingle4(line.Quantity), item.factor, DiscountUse::kStored);
    // The key is cut apart again by width when printed, so the item code must carry its full
    // padding here.
    const std::string key = line.ItemCode + line.Division;
    auto it = std::find_if(r.items.begin(), r.items.end(), [&](const ItemSummary& e) { return e.key == key; });
    if (it == r.items.end()) {
      r.items.push_back(ItemSummary{key, 1, v.shipped, v.lineTotal, item.recordNumber});
    } else {
      ++it->lines;
      it->quantity += v.shipped;
      it->amount += v.lineTotal;
    }
  });
  std::stable_sort(r.items.begin(), r.items.end(),
                   [](const ItemSummary& a, const ItemSummary& b) { return a.key < b.key; });

  for (const ItemSummary& e : r.items) {
    ReportTab(44);
    ReportPrint(e.key.substr(0, records::kInventoryItemCodeWidth));
    ReportTab(57);
    ReportPrint(e.key.substr(records::kInventoryItemCodeWidth));
    // An item without a record, or whose record is not found, still gets its line, only without a
    // description.
    if (e.recordNumber > 0)
      if (const records::InventoryItemRecord* item = r.finder.Item(e.recordNumber)) {
        ReportTab(60);
        ReportPrint(runtime::RTrim(item->ItemDescription));
      }
    // The mean quantity per line, then the mean price: lines of 3 and 5 for 20.00 together show
    // 4.0 and 2.50.
    if (e.lines > 0) {
      ReportTab(97);
      ReportPrint(Using("####.#", RoundSingle4(e.quantity / static_cast<float>(e.lines))));
    }
    // A sale and a return can cancel out to 0; the price then stays empty instead of dividing by
    // 0, while the amount is still printed.
    if (e.quantity != 0) {
      ReportTab(105);
      ReportPrint(Using("#####.##", RoundDouble(e.amount / e.quantity, 2)));
    }
    ReportTab(115);
    ReportPrint(Using("########", e.quantity));
    ReportTab(124);
    ReportPrintLine(Using("######.##", e.amount));
    for (double* total : {&r.territoryQuantity, &r.customerQuantity, &r.grandQuantity})
      *total = Add(*total, e.quantity);
    for (double* total : {&r.territoryAmount, &r.customerAmount, &r.grandAmount}) *total = Add(*total, e.amount);
    CountLines(r, 1);
  }
}

void PrintCustomerSummaryLine(SalesReportState& r) {
  ReportTab(115);
  // The 18 dashes span the picture below, 8 + 1 + 9 characters, which puts the amount at column
  // 124 under those of the items.
  ReportPrintLine(std::string(18, '-'));
  ReportTab(115);
  ReportPrintLine(runtime::Using("######## ######.##", {r.customerQuantity, r.customerAmount}));
  CountLines(r, 2);
  r.customerTotalPrinted = true;
  r.territoryTotalPrinted = false;
}

void PrintTerritoryTotal(SalesReportState& r) {
  ReportTab(12);
  ReportPrint(r.Text(kTerritoryTotal));
  ReportPrint(Using("&", r.currentTerritory));
  ReportPrint(r.Text(kQuantityShipped));
  ReportPrint(Using("######## ", r.territoryQuantity));
  ReportPrint(r.Text(kValuedAt));
  ReportPrintLine(Using("########.##", r.territoryAmount));
  r.territoryTotalPrinted = true;
  r.customerTotalPrinted = false;
  CountLines(r, 1);
}

// Unlike the summary, a repeated call for the same customer goes on under the heading already
// printed and adds to the same sums.
void PrintCustomerDetail(SalesReportState& r, const customers::CustomerRecord& customer, const CustomerLines& lines) {
  const ReportSelection& s = r.Selection();
  const SharedCommon& c = Common();
  screen::PrintAt(23, 23, customer.ShipToCode);
  if (customer.ShipToCode != r.currentCustomer) {
    if (!r.currentCustomer.empty()) {
      PrintCustomerTotal(r);
      ReportPrintLine();
      CountLines(r, 1);
    }
    r.currentCustomer = customer.ShipToCode;
    r.customerQuantity = r.customerCost = r.customerAmount = 0;
    // Asked after the old customer's total and before the new heading, so the total stays on its
    // own page and the heading starts the next.
    if (!HeaderFits(r)) PrintPageHeading(r);
    const bool condensed = IsSet(c.CondensedReports);
    ReportPrint(condensed ? c.CondExpandedOn : c.ExpandedOn);
    ReportPrint(customer.ShipToCode + " - " + runtime::RTrim(customer.CustomerName));
    ReportPrintLine(condensed ? c.CondExpandedOff : c.ExpandedOff);
    ++r.lineCount;
  }

  BucketGroup group;
  auto printGroup = [&](const InventoryBucketRecord& line, float shipped, double factor,
                        const std::vector<MatrixEntry>& matrix) {
    // Total and cost both over the whole group's quantity.
    const LineValues v = ValueLine(line, shipped, factor, DiscountUse::kRounded);
    ReportTab(1);
    ReportPrint(line.ItemCode);
    ReportTab(15);
    ReportPrint(line.Division);
    ReportTab(19);
    ReportPrint(line.LineDescription);
    ReportTab(59);
    ReportPrint(ShowDate(line.LineDate));
    ReportTab(69);
    ReportPrint(line.InvoiceNumber);
    ReportTab(77);
    ReportPrint(Using("#######", v.shipped));
    ReportTab(87);
    ReportPrint(Using("######.##", v.price));
    if (v.discount != 0) {
      ReportTab(97);
      ReportPrint(Using("###.##", v.discount));
    }
    ReportTab(105);
    ReportPrint(Using("#######.##", v.lineTotal));
    ReportTab(117);
    ReportPrint(Using("#######.##", v.lineCost));
    if (const std::optional<double> m = Margin(v.lineTotal, v.lineCost)) {
      ReportTab(127);
      ReportPrint(Using("####.#", *m));
    }
    ReportPrintLine();
    CountLines(r, 1);
    r.customerQuantity = Add(r.customerQuantity, v.shipped);
    r.grandQuantity = Add(r.grandQuantity, v.shipped);
    r.customerCost = Add(r.customerCost, v.lineCost);
    r.customerAmount = Add(r.customerAmount, v.lineTotal);
    r.grandAmount = Add(r.grandAmount, v.lineTotal);
    // The entries only break down the quantity above, which is already in the sums, so nothing is
    // added for them.
    for (const MatrixEntry& e : matrix) {
      ReportTab(19);
      ReportPrint(BucketGroup::Bracketed(e));
      ReportTab(77);
      ReportPrintLine(Using("#######", -e.quantity));
      CountLines(r, 1);
    }
  };
  // Kept from the line that opened the group, because the group is printed only when a later line
  // closes it.
  double groupFactor = 1;
  auto closeGroup = [&] {
    if (!group.IsOpen()) return;
    printGroup(group.Line(), group.Shipped(), groupFactor, group.Entries());
    group.Close();
  };

  for (const InventoryBucketRecord& line : lines) {
    // Comes before the filters and the Escape check, so a line the group takes is counted without
    // passing them itself.
    if (group.Take(line)) continue;  // a grouped line is not visited again
    // Closes before the new line is tested, so the group prints in its place even when that line
    // is left out, and groupFactor is used before it is overwritten.
    closeGroup();
    if (CancelOnEscape(r)) break;
    if (!LinePasses(line, s, ReportWindow(s), true)) continue;
    const ItemTest item = TestLineItem(line, s, r.finder);
    if (!item.passes) continue;
    screen::PrintAt(23, 41, line.InvoiceNumber);
    screen::PrintAt(23, 61, line.ItemCode);
    const float shipped = -RoundSingle4(line.Quantity);
    if (GroupsMatrixLines(line, s, r.input.matrixMode)) {
      group.Open(line, shipped, -1);
      groupFactor = item.factor;
    } else {
      printGroup(line, shipped, item.factor, {});
    }
  }
  // No further line follows to close the last group; without this it would be neither printed nor
  // added. After a cancel nothing is open any more.
  closeGroup();
}

void PrintCustomerTotal(SalesReportState& r) {
  ReportTab(77);
  ReportPrintLine(std::string(56, '-'));
  ReportTab(77);
  // Lines up with the detail columns: the quantity takes 77 to 83, 21 spaces lead to the amount at
  // 105, and the cost starts at 117.
  static const std::string picture = "#######" + std::string(21, ' ') + "#######.##  #######.##";
  ReportPrint(runtime::Using(picture, {r.customerQuantity, r.customerAmount, r.customerCost}));
  // Worked out from the summed amount and cost, not as a mean of the margins of the lines.
  if (const std::optional<double> m = Margin(r.customerAmount, r.customerCost)) {
    ReportTab(127);
    ReportPrint(Using("####.#", *m));
  }
  ReportPrintLine();
  CountLines(r, 2);
  r.customerTotalPrinted = true;
  r.territoryTotalPrinted = false;
}

}  // namespace hal::molk
