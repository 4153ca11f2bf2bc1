/*
 * Prints the body of the comparison one customer at a time. Each call closes the total blocks that
 * the new customer's codes end, prints the heading, gathers the customer's lines into the item
 * table and then prints one line per item while adding it to the customer, territory and grand
 * sums. What is open is remembered between calls in the report state and the groups, so the last
 * customer's blocks stay open until PrintComparisonTotals is called, and the grand totals belong
 * after that.
 */
#include "programs/reports/MOLK/kinds345/customer_comparison.h"

#include "lib/common/flags.h"
#include "lib/common/rounding.h"
#include "lib/common/shared_common.h"
#include "lib/printing/report_channel.h"
#include "programs/reports/MOLK/kinds345/report_columns.h"
#include "lib/records/inventory/inventory_files.h"
#include "platform/runtime/print_using.h"
#include "platform/runtime/string_functions.h"
#include "platform/screen/screen.h"

namespace hal::molk {
namespace {

using printing::ReportPrint;
using printing::ReportPrintLine;
using printing::ReportTab;
using runtime::Using;

constexpr int kCustomerTotalLabel = 57, kTerritoryTotalLabel = 58, kTotalsLabel = 56;

void ExpandedOn() {
  ReportPrint(IsSet(Common().CondensedReports) ? Common().CondExpandedOn : Common().ExpandedOn);
}
void ExpandedOff() {
  ReportPrint(IsSet(Common().CondensedReports) ? Common().CondExpandedOff : Common().ExpandedOff);
}

// The six figures and the increase in the columns of the item lines.
void PrintFigures(const ComparisonTotals& t, std::string_view percentBasis) {
  PrintAt(61, Using("########", {t.CurrentQuantity}));
  PrintAt(71, Using("#######.##", {t.CurrentAmount}));
  PrintAt(83, Using("########", {t.LastYearQuantity}));
  PrintAt(93, Using("#######.##", {t.LastYearAmount}));
  // Without an increase to show, the column stays blank and the later figures keep their places.
  if (const auto increase = Increase(t, percentBasis)) PrintAt(105, Using("####.#", {*increase}));
  PrintAt(113, Using("########", {t.YearToDateQuantity}));
  PrintAt(123, Using("#######.##", {t.YearToDateAmount}));
}

void PrintTotalsBlock(const SalesReportState& r, const ComparisonTotals& t, int label) {
  // The 72 dashes run from column 61 to 132, which is where the last ten-character amount,
  // starting at 123, also ends.
  PrintAt(61, std::string(72, '-'));
  ReportPrintLine();
  PrintAt(24, r.Text(label));
  PrintFigures(t, r.Selection().PercentBasis);
  ReportPrintLine();
}

// Prints the block but leaves the sums and the current customer code as they are; the caller must
// reset them before the next customer is added.
void CloseCustomer(SalesReportState& r, ComparisonGroups& g) {
  PrintTotalsBlock(r, g.customer, kCustomerTotalLabel);
  r.customerTotalPrinted = true;
  r.territoryTotalPrinted = false;
  CountLines(r, 2);
}

// The flags tell whether a total block has been printed since the last territory heading, so no
// empty line appears directly under such a heading or before the first customer.
void EmptyLineAfterTotals(SalesReportState& r) {
  if (!r.customerTotalPrinted && !r.territoryTotalPrinted) return;
  ReportPrintLine();
  CountLines(r, 1);
}

}  // namespace

void PrintComparisonTotals(SalesReportState& r, ComparisonGroups& g) {
  // The customer block comes before the territory block that contains it. Either is skipped while
  // its code is empty, so the call made for the very first customer prints nothing.
  if (!r.currentCustomer.empty()) CloseCustomer(r, g);
  if (!r.currentTerritory.empty()) {
    PrintTotalsBlock(r, g.territory, kTerritoryTotalLabel);
    r.territoryTotalPrinted = true;
    r.customerTotalPrinted = false;
    CountLines(r, 2);
  }
}

void PrintComparisonGrandTotals(SalesReportState& r, const ComparisonGroups& g) {
  PrintAt(24, r.Text(kTotalsLabel));
  PrintFigures(g.grand, r.Selection().PercentBasis);
  ReportPrintLine();
}

void PrintCustomerComparison(SalesReportState& r, ComparisonGroups& g, const customers::CustomerRecord& customer,
                             const CustomerLines& lines) {
  const ReportSelection& s = r.Selection();
  screen::PrintAt(23, 23, customer.ShipToCode);
  if (customer.TerritoryCode != r.currentTerritory) {
    PrintComparisonTotals(r, g);
    r.currentTerritory = customer.TerritoryCode;
    // The customer's total has just been printed with the territory's; without this clearing the
    // check further down would print it a second time.
    r.currentCustomer.clear();
    g.territory = {};
    EmptyLineAfterTotals(r);
    ExpandedOn();
    ReportPrint(Using("(&) ", {customer.TerritoryCode}));
    ExpandedOff();
    // The customer heading follows the territory code on the same print line. With a flag still
    // set, the next EmptyLineAfterTotals would end that line too early.
    r.customerTotalPrinted = r.territoryTotalPrinted = false;
  }
  if (customer.ShipToCode == r.currentCustomer) return;
  if (!r.currentCustomer.empty()) CloseCustomer(r, g);
  r.currentCustomer = customer.ShipToCode;
  g.customer = {};
  EmptyLineAfterTotals(r);
  if (!HeaderFits(r)) PrintPageHeading(r);
  ReportTab(8);
  ExpandedOn();
  ReportPrint(Using("&-&", {runtime::RTrim(customer.ShipToCode), runtime::RTrim(customer.CustomerName)}));
  ExpandedOff();
  ReportPrintLine();
  CountLines(r, 1);
  g.items.Clear();

  const ComparisonWindows& w = g.windows;
  // One wide window from the start of the prior period to the current end serves for the first
  // test; the lines it lets through are sorted into the three periods below.
  const DateWindow looked{w.PriorStartDate, w.CurrentEndDate};
  for (const records::InventoryBucketRecord& line : lines) {
    // Cancelling only ends the gathering: the items collected so far are still printed and added
    // to the totals.
    if (CancelOnEscape(r)) break;
    if (!LinePasses(line, s, looked, false)) continue;
    const ItemTest item = TestLineItem(line, s, r.finder);
    if (!item.passes) continue;
    // The stored quantity is negated here, so a line holding -12 is valued as 12 shipped.
    const LineValues v = ValueLine(line, -RoundSingle4(line.Quantity), item.factor, DiscountUse::kStored);
    if (v.shipped == 0) continue;
    // The periods are tested independently, so one line can count in both the current and the
    // year-to-date figures, or in none of them.
    const WindowHits hits{WithinDates(line.LineDate, s.StartDate, s.EndDate),
                          WithinDates(line.LineDate, w.YearToDateBegin, w.CurrentEndDate),
                          WithinDates(line.LineDate, w.PriorStartDate, w.PriorEndDate)};
    g.items.Add(line.ItemCode, line.Division, item.recordNumber, hits, v.shipped, v.lineTotal);
  }

  for (const auto& [key, entry] : g.items.Entries()) {
    // An entry skipped here is missing from the totals as well, because the additions stand at the
    // end of the loop.
    if (!entry.HasQuantities()) continue;
    PrintAt(1, entry.itemCode);
    PrintAt(15, entry.division);
    // Without a record number, or when the record is not found, the line still prints its figures,
    // only without product line and description.
    if (entry.recordNumber > 0)
      if (const records::InventoryItemRecord* record = r.finder.Item(entry.recordNumber)) {
        PrintAt(19, record->ProductLine);
        PrintAt(24, runtime::RTrim(record->ItemDescription));
      }
    const ComparisonTotals t = entry.Totals();
    PrintFigures(t, s.PercentBasis);
    ReportPrintLine();
    CountLines(r, 1);
    g.customer.Add(t);
    g.territory.Add(t);
    g.grand.Add(t, true);
  }
}

}  // namespace hal::molk
