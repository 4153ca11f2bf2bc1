#include "programs/reports/MOLK/kinds345/customer_comparison.h"

#include "lib/common/rounding.h"
#include "lib/printing/report_channel.h"
#include "lib/records/inventory/inventory_files.h"
#include "platform/runtime/print_using.h"
#include "platform/runtime/string_functions.h"
#include "platform/screen/screen.h"

namespace hal::molk {
namespace {

using runtime::Using;

constexpr int kCustomerTotalLabel = 57, kTerritoryTotalLabel = 58;

void PrintTotalsBlock(const ComparisonTotals& t, int label, std::string_view percentBasis, ReportState& r) {
  PrintAt(61, std::string(72, '-'));
  EndLine();
  PrintAt(24, r.Message(label));
  PrintComparisonFigures(t, percentBasis);
  EndLine();
}

void CloseCustomer(ReportState& r, ComparisonGroups& g) {
  PrintTotalsBlock(g.customer, kCustomerTotalLabel, r.selection->PercentBasis, r);
  r.customerTotalPrinted = true;
  r.territoryTotalPrinted = false;
  r.Lines(2);
}

void EmptyLineAfterTotals(ReportState& r) {
  if (!r.customerTotalPrinted && !r.territoryTotalPrinted) return;
  EndLine();
  r.Lines(1);
}

}  // namespace

void PrintComparisonFigures(const ComparisonTotals& t, std::string_view percentBasis) {
  PrintAt(61, Using("########", {t.CurrentQuantity}));
  PrintAt(71, Using("#######.##", {t.CurrentAmount}));
  PrintAt(83, Using("########", {t.LastYearQuantity}));
  PrintAt(93, Using("#######.##", {t.LastYearAmount}));
  if (const auto increase = Increase(t, percentBasis)) PrintAt(105, Using("####.#", {*increase}));
  PrintAt(113, Using("########", {t.YearToDateQuantity}));
  PrintAt(123, Using("#######.##", {t.YearToDateAmount}));
}

void PrintComparisonTotals(ReportState& r, ComparisonGroups& g) {
  if (!r.currentCustomer.empty()) CloseCustomer(r, g);
  if (!r.currentTerritory.empty()) {
    PrintTotalsBlock(g.territory, kTerritoryTotalLabel, r.selection->PercentBasis, r);
    r.territoryTotalPrinted = true;
    r.customerTotalPrinted = false;
    r.Lines(2);
  }
}

void PrintCustomerComparison(ReportState& r, ComparisonGroups& g, const customers::CustomerRecord& customer) {
  const ReportSelection& s = *r.selection;
  screen::PrintAt(23, 23, customer.ShipToCode);
  if (customer.TerritoryCode != r.currentTerritory) {
    PrintComparisonTotals(r, g);
    r.currentTerritory = customer.TerritoryCode;
    r.currentCustomer.clear();
    g.territory = {};
    EmptyLineAfterTotals(r);
    ExpandedOn();
    printing::ReportPrint(Using("(&) ", {customer.TerritoryCode}));
    ExpandedOff();
    r.customerTotalPrinted = r.territoryTotalPrinted = false;
  }
  if (customer.ShipToCode == r.currentCustomer) return;
  if (!r.currentCustomer.empty()) CloseCustomer(r, g);
  r.currentCustomer = customer.ShipToCode;
  g.customer = {};
  EmptyLineAfterTotals(r);
  r.RoomForOneLine();
  PrintAt(8, "");
  ExpandedOn();
  printing::ReportPrint(Using("&-&", {runtime::RTrim(customer.ShipToCode), runtime::RTrim(customer.CustomerName)}));
  ExpandedOff();
  EndLine();
  r.Lines(1);
  g.items.Clear();

  const ComparisonWindows& w = g.windows;
  records::WalkLineChain(*r.lines, customer.ItemLineChainHead, records::LineChain::kCustomer,
                         [&](int, const records::InventoryBucketRecord& line) {
                           if (r.CancelRequested()) return false;
                           if (!LineBelongs(line, s, w.PriorStartDate, w.CurrentEndDate, true)) return true;
                           const std::optional<ItemHit> hit = ItemTest(r, line);
                           if (!hit) return true;
                           LineValues v = ValueLine(line, -RoundSingle4(line.Quantity), false);
                           if (v.shipped == 0) return true;
                           TotalLine(v, line, hit->factor);
                           const WindowHits hits{WithinDates(line.LineDate, s.StartDate, s.EndDate),
                                                 WithinDates(line.LineDate, w.YearToDateBegin, w.CurrentEndDate),
                                                 WithinDates(line.LineDate, w.PriorStartDate, w.PriorEndDate)};
                           g.items.Add(line.ItemCode, line.Division, hit->recordNumber, hits, v.shipped, v.total);
                           return true;
                         });

  for (const auto& [key, item] : g.items.Entries()) {
    if (!item.HasQuantities()) continue;
    PrintAt(1, item.itemCode);
    PrintAt(15, item.division);
    if (item.recordNumber > 0)
      if (const auto record = records::ReadInventoryItem(*r.items, item.recordNumber)) {
        PrintAt(19, record->ProductLine);
        PrintAt(24, runtime::RTrim(record->ItemDescription));
      }
    const ComparisonTotals t = item.Totals();
    PrintComparisonFigures(t, s.PercentBasis);
    EndLine();
    r.Lines(1);
    g.customer.Add(t);
    g.territory.Add(t);
    r.grand.comparison.Add(t, true);
  }
}

}  // namespace hal::molk
