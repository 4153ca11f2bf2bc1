#include "programs/reports/MOLK/kinds345/item_detail.h"

#include "lib/common/dates_times.h"
#include "lib/common/rounding.h"
#include "lib/records/customers/customer_index.h"
#include "lib/records/inventory/inventory_files.h"
#include "platform/runtime/conversions.h"
#include "platform/runtime/print_using.h"
#include "platform/runtime/string_functions.h"
#include "platform/screen/screen.h"
#include "programs/reports/MOLK/kinds345/matrix_group.h"
#include "programs/reports/shared/on_hand_as_of.h"

namespace hal::molk {
namespace {

using runtime::Using;

constexpr int kOpeningBalance = 86, kEndingBalance = 8;

void AddRounded(double& sum, double value) { sum = RoundDouble(sum + value, 2); }

const KnownCustomer& LookUp(ItemGroups& g, const ReportSelection& s, const std::string& code) {
  auto [at, added] = g.customers.try_emplace(code);
  if (added) {
    const customers::BillToFind find = customers::FindBillTo(code);
    if (find.place.Found() && find.customer) {
      at->second.found = true;
      at->second.passes = SalesCustomerPasses(s, *find.customer);
      at->second.billTo = find.customer->BillToCode;
      at->second.name = find.customer->CustomerName;
    }
  }
  return at->second;
}

// Who a taken line is printed for: none when the sales-only test leaves
// the line out.
struct LineCustomer {
  std::string billTo, name;
};
std::optional<LineCustomer> CustomerOf(ReportState& r, ItemGroups& g, const records::InventoryBucketRecord& line) {
  const ReportSelection& s = *r.selection;
  const LineCustomer onLine{runtime::RTrim(line.CustomerCode), runtime::RTrim(line.LineCustomerName)};
  if (s.SalesOrAll != "S") return onLine;
  if (!line.IsSale()) return std::nullopt;
  const KnownCustomer& c = LookUp(g, s, line.CustomerCode);
  if (!c.found) return onLine;
  if (!c.passes || !PatternMatches(s.SalesrepPattern, line.SalesrepCode)) return std::nullopt;
  return LineCustomer{c.billTo, c.name};
}

void AddToTotals(ReportState& r, ItemGroups& g, const records::InventoryBucketRecord& line, const LineValues& v) {
  const double shipped = static_cast<double>(v.shipped);
  AddRounded(g.quantity, shipped);
  AddRounded(g.amount, v.total);
  AddRounded(g.cost, v.cost);
  AddRounded(r.grand.Sales, v.total);
  AddRounded(r.grand.Cost, v.cost);
  if (line.IsShipped())
    AddRounded(r.grand.Shipped, -shipped);
  else
    AddRounded(r.grand.Received, shipped);
  AddRounded(r.grand.Quantity, shipped);
  AddRounded(r.grand.Amount, v.total);
}

}  // namespace

bool SalesCustomerPasses(const ReportSelection& s, const customers::CustomerRecord& c) {
  return !c.IsDeleted() && c.ItemLineChainHead > 0 &&
         (s.CustomerType == "><" || static_cast<double>(c.TypeCode) == runtime::Val(s.CustomerType)) &&
         runtime::Fit(c.ShipToCode, 6) >= s.StartShipTo && runtime::Fit(c.ShipToCode, 6) <= s.EndShipTo &&
         PatternMatches(s.TerritoryPattern, c.TerritoryCode);
}

void PrintItemDetail(ReportState& r, ItemGroups& g, const records::InventoryItemRecord& item) {
  const ReportSelection& s = *r.selection;
  const double factor = item.AmountDivisor();
  screen::PrintAt(23, 61, item.ItemCode);
  if (item.ItemCode + item.Division != r.currentItem) {
    if (!r.currentItem.empty()) {
      PrintItemTotal(r, g);
      EndLine();
      r.Lines(1);
    }
    r.currentItem = item.ItemCode + item.Division;
    g.quantity = g.amount = g.cost = 0;
    r.RoomForOneLine();
    PrintAt(1, item.ItemCode + "(" + item.Division + ") " + runtime::RTrim(item.ItemDescription));
    if (r.reportKind == '4') {
      g.onHandNow = static_cast<float>(item.QuantityOnHand());
      g.chainHead = item.FirstBucketLine;
      const float opening = reports::OnHandAsOf(g.onHandNow, *r.lines, g.chainHead, s.StartDate, s.SelectedDivision,
                                                reports::BackOut::kOnAndAfter);
      PrintAt(59, r.Message(kOpeningBalance));
      PrintAt(77, Using("#######", {opening}));
    }
    EndLine();
    ++r.lineCount;
  }

  int skipThrough = 0;  // the last line of a matrix group already printed
  records::WalkLineChain(*r.lines, item.FirstBucketLine, records::LineChain::kItem,
                         [&](int record, const records::InventoryBucketRecord& line) {
                           if (skipThrough != 0) {
                             if (record == skipThrough) skipThrough = 0;
                             return true;
                           }
                           if (r.CancelRequested()) return false;
                           if (!LineBelongs(line, s, s.StartDate, s.EndDate, false)) return true;
                           const std::optional<LineCustomer> customer = CustomerOf(r, g, line);
                           if (!customer) return true;
                           screen::PrintAt(23, 23, line.CustomerCode);
                           screen::PrintAt(23, 41, line.InvoiceNumber);
                           LineValues v = ValueLine(line, RoundSingle4(line.Quantity), true);
                           MatrixGroup group;
                           if (GroupsMatrixLines(r.matrixMode, s.MatrixDetail, line)) {
                             group = GroupBucketLines(*r.lines, record, line, records::LineChain::kItem);
                             v.shipped = RoundSingle4(v.shipped + group.quantitySum);
                             if (group.lastRecord != record) skipThrough = group.lastRecord;
                           }
                           TotalLine(v, line, factor);

                           PrintAt(1, line.CustomerCode);
                           PrintAt(8, customer->billTo);
                           PrintAt(17, line.SalesrepCode);
                           PrintAt(22, customer->name);
                           PrintAt(59, ShowDate(line.LineDate));
                           PrintAt(69, line.InvoiceNumber);
                           PrintAt(77, Using("#######", {v.shipped}));
                           PrintAt(87, Using("######.##", {v.price}));
                           PrintAt(97, Using("###.##", {v.discount}));
                           PrintAt(105, Using("#######.##", {v.total}));
                           PrintAt(117, Using("#######.##", {v.cost}));
                           if (const auto margin = Margin(v.total, v.cost)) PrintAt(127, Using("####.#", {*margin}));
                           EndLine();
                           r.Lines(1);
                           AddToTotals(r, g, line, v);
                           for (const MatrixEntry& e : group.entries) {
                             PrintAt(22, MatrixLabel(e));
                             PrintAt(77, Using("#######", {e.quantity}));
                             EndLine();
                             r.Lines(1);
                           }
                           return true;
                         });
}

void PrintItemTotal(ReportState& r, ItemGroups& g) {
  const ReportSelection& s = *r.selection;
  PrintAt(77, std::string(56, '-'));
  EndLine();
  PrintAt(77, Using("#######" + std::string(21, ' ') + "#######.##  #######.##", {g.quantity, g.amount, g.cost}));
  if (const auto margin = Margin(g.amount, g.cost)) PrintAt(127, Using("####.#", {*margin}));
  EndLine();
  r.Lines(2);
  if (r.reportKind == '4' && (runtime::RTrim(s.StartItem) != runtime::RTrim(s.EndItem) || r.firstBalancePending)) {
    const float ending = reports::OnHandAsOf(g.onHandNow, *r.lines, g.chainHead, s.EndDate, s.SelectedDivision,
                                             reports::BackOut::kAfter);
    PrintAt(59, r.Message(kEndingBalance));
    PrintAt(77, Using("#######", {ending}));
    EndLine();
    r.Lines(1);
    r.firstBalancePending = false;
  }
}

}  // namespace hal::molk
