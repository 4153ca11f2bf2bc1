/*
 * Prints the item sections of the report: a heading, one line per stock line or group of matrix
 * lines, and a total. PrintItemDetail opens a section when the item changes and closes the one
 * before, so the last item needs a separate PrintItemTotal from the caller before
 * PrintItemGrandTotals. ItemGroups carries the open item, its line chain, the customers already
 * looked up and two sets of sums, one restarted with each item and one kept for the whole run.
 */
#include "programs/reports/MOLK/kinds345/item_detail.h"

#include "lib/common/dates_times.h"
#include "lib/common/rounding.h"
#include "lib/printing/report_channel.h"
#include "programs/reports/MOLK/kinds345/report_columns.h"
#include "lib/records/customers/customer_index.h"
#include "lib/records/inventory/inventory_files.h"
#include "platform/runtime/conversions.h"
#include "platform/runtime/print_using.h"
#include "platform/runtime/string_functions.h"
#include "platform/screen/screen.h"
#include "programs/reports/shared/on_hand_as_of.h"

namespace hal::molk {
namespace {

using printing::ReportPrint;
using printing::ReportPrintLine;
using printing::ReportTab;
using runtime::Using;

constexpr int kOpeningBalance = 86, kEndingBalance = 8, kShippedAndReceived = 87;

// Rounding after each addition keeps binary fractions from building up over many lines: 0.1 plus
// 0.2 is held as 0.3.
void AddRounded(double& sum, double value) { sum = RoundDouble(sum + value, 2); }

// Each code is searched for only once; the result, including a failed search, stays in the map for
// later lines of the same customer.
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
// Unless only sales are wanted, the code and name on the line itself are used and no customer is
// looked up. For sales only, a customer that is not found also falls back to the line's own data,
// without the customer and salesrep tests; one that is found must pass both and supplies its
// bill-to code and name.
std::optional<LineCustomer> CustomerOf(ItemGroups& g, const ReportSelection& s,
                                       const records::InventoryBucketRecord& line) {
  const LineCustomer onLine{runtime::RTrim(line.CustomerCode), runtime::RTrim(line.LineCustomerName)};
  if (s.SalesOrAll != "S") return onLine;
  if (!line.IsSale()) return std::nullopt;
  const KnownCustomer& c = LookUp(g, s, line.CustomerCode);
  if (!c.found) return onLine;
  if (!c.passes || !CodePatternMatches(s.SalesrepPattern, line.SalesrepCode)) return std::nullopt;
  return LineCustomer{c.billTo, c.name};
}

// Prints one detail line and adds it to the item's sums and to those of the run. The matrix
// entries are only listed below it, because v already stands for the whole group.
void PrintLine(SalesReportState& r, ItemGroups& g, const records::InventoryBucketRecord& line,
               const LineCustomer& customer, const LineValues& v, const std::vector<MatrixEntry>& matrix) {
  PrintAt(1, line.CustomerCode);
  PrintAt(8, customer.billTo);
  PrintAt(17, line.SalesrepCode);
  PrintAt(22, customer.name);
  PrintAt(59, ShowDate(line.LineDate));
  PrintAt(69, line.InvoiceNumber);
  PrintAt(77, Using("#######", {v.shipped}));
  PrintAt(87, Using("######.##", {v.price}));
  PrintAt(97, Using("###.##", {v.discount}));
  PrintAt(105, Using("#######.##", {v.lineTotal}));
  PrintAt(117, Using("#######.##", {v.lineCost}));
  if (const auto margin = Margin(v.lineTotal, v.lineCost)) PrintAt(127, Using("####.#", {*margin}));
  ReportPrintLine();
  CountLines(r, 1);

  const double shipped = static_cast<double>(v.shipped);
  AddRounded(g.quantity, shipped);
  AddRounded(g.amount, v.lineTotal);
  AddRounded(g.cost, v.lineCost);
  AddRounded(g.sales, v.lineTotal);
  AddRounded(g.costs, v.lineCost);
  // Shipments carry a negative quantity, so the sign is turned: -12 adds 12 to the shipped sum,
  // while any other line is added to received as it stands.
  if (line.IsShipped())
    AddRounded(g.shipped, -shipped);
  else
    AddRounded(g.received, shipped);
  AddRounded(r.grandQuantity, shipped);
  AddRounded(r.grandAmount, v.lineTotal);

  for (const MatrixEntry& e : matrix) {
    PrintAt(22, BucketGroup::Bracketed(e));
    PrintAt(77, Using("#######", {e.quantity}));
    ReportPrintLine();
    CountLines(r, 1);
  }
}

// The chain is read into memory because the same lines serve the opening balance, the detail lines
// and the ending balance.
std::vector<records::InventoryBucketRecord> ItemLines(const SalesReportState& r, int head) {
  std::vector<records::InventoryBucketRecord> chain;
  records::WalkLineChain(*r.input.lines, head, records::LineChain::kItem,
                         [&](int, const records::InventoryBucketRecord& line) {
                           chain.push_back(line);
                           return true;
                         });
  return chain;
}

}  // namespace

// The type "><" accepts every customer type. The ship-to code is brought to six characters and
// compared as text, with both ends of the range included, and a customer without an item line
// chain is left out.
bool SalesCustomerPasses(const ReportSelection& s, const customers::CustomerRecord& c) {
  const std::string shipTo = runtime::Fit(c.ShipToCode, 6);
  return !c.IsDeleted() && c.ItemLineChainHead > 0 &&
         (s.CustomerType == "><" || c.TypeCode == static_cast<int>(runtime::Val(s.CustomerType))) &&
         shipTo >= s.StartShipTo && shipTo <= s.EndShipTo && CodePatternMatches(s.TerritoryPattern, c.TerritoryCode);
}

void PrintItemDetail(SalesReportState& r, ItemGroups& g, const records::InventoryItemRecord& item) {
  const ReportSelection& s = r.Selection();
  const char kind = r.input.reportKind;
  const double factor = item.AmountDivisor();
  screen::PrintAt(23, 61, item.ItemCode);
  // Code and division together identify a section, so a further record with the same pair
  // continues the open one without a new heading, and its lines add to the same sums.
  if (item.ItemCode + item.Division != g.currentItem) {
    // The previous total must be printed before anything below is replaced, since it still needs
    // the old sums, chain and on-hand quantity.
    if (!g.currentItem.empty()) {
      PrintItemTotal(r, g);
      ReportPrintLine();
      CountLines(r, 1);
    }
    g.currentItem = item.ItemCode + item.Division;
    g.quantity = g.amount = g.cost = 0;
    if (!HeaderFits(r)) PrintPageHeading(r);
    PrintAt(1, item.ItemCode + "(" + item.Division + ") " + runtime::RTrim(item.ItemDescription));
    g.chainHead = item.FirstBucketLine;
    g.chain = ItemLines(r, item.FirstBucketLine);
    if (kind == '4') {
      g.onHandNow = static_cast<float>(item.QuantityOnHand());
      // The opening balance is worked back from the present quantity. Lines dated on the start
      // date are backed out here, whereas the ending balance keeps those dated on the end date.
      const float opening =
          reports::OnHandAsOf(g.onHandNow, g.chain, s.StartDate, s.SelectedDivision, reports::BackOut::kOnAndAfter);
      PrintAt(59, r.Text(kOpeningBalance));
      PrintAt(77, Using("#######", {opening}));
    }
    ReportPrintLine();
    ++r.lineCount;
  }

  // Successive matrix lines that belong together are collected and printed as one line. The
  // customer is remembered from the line that opened the group, because lines the group takes skip
  // the tests in the loop.
  BucketGroup group;
  LineCustomer groupCustomer;
  auto closeGroup = [&] {
    if (!group.IsOpen()) return;
    PrintLine(r, g, group.Line(), groupCustomer, ValueLine(group.Line(), group.Shipped(), factor, DiscountUse::kRounded),
              group.Entries());
    group.Close();
  };
  const DateWindow window{s.StartDate, s.EndDate};
  // Another record under the same code has a chain of its own.
  std::vector<records::InventoryBucketRecord> own;
  if (item.FirstBucketLine != g.chainHead) own = ItemLines(r, item.FirstBucketLine);
  // When the chain is the one already read for the heading, it is used again instead of being read
  // a second time.
  for (const records::InventoryBucketRecord& line : item.FirstBucketLine != g.chainHead ? own : g.chain) {
    if (group.Take(line)) continue;
    // A line the group does not take ends it, even if that line is then rejected. Closing before
    // the Escape test also means that a cancelled run still prints the group collected so far.
    closeGroup();
    if (CancelOnEscape(r)) break;
    if (!LinePasses(line, s, window, false, BillOfMaterials::kTaken)) continue;
    const std::optional<LineCustomer> customer = CustomerOf(g, s, line);
    if (!customer) continue;
    screen::PrintAt(23, 23, line.CustomerCode);
    screen::PrintAt(23, 41, line.InvoiceNumber);
    const float shipped = RoundSingle4(line.Quantity);
    if (GroupsMatrixLines(line, s, r.input.matrixMode)) {
      group.Open(line, shipped, 1);
      groupCustomer = *customer;
    } else {
      PrintLine(r, g, line, *customer, ValueLine(line, shipped, factor, DiscountUse::kRounded), {});
    }
  }
  // A group that reaches the end of the chain has no following line to close it.
  closeGroup();
}

void PrintItemTotal(SalesReportState& r, ItemGroups& g) {
  const ReportSelection& s = r.Selection();
  PrintAt(77, std::string(56, '-'));
  ReportPrintLine();
  // The spaces put the sums under their columns: 7 digits from column 77 and 21 spaces lead to the
  // amount at 105, and its 10 characters and 2 spaces to the cost at 117.
  PrintAt(77, Using("#######" + std::string(21, ' ') + "#######.##  #######.##", {g.quantity, g.amount, g.cost}));
  if (const auto margin = Margin(g.amount, g.cost)) PrintAt(127, Using("####.#", {*margin}));
  ReportPrintLine();
  CountLines(r, 2);
  // With a range of several items, each total gets an ending balance. When start and end are the
  // same code, it is printed only while firstBalancePending is set, so a second division of that
  // item gets none. Trimming keeps trailing blanks from making equal codes look different.
  if (r.input.reportKind == '4' &&
      (runtime::RTrim(s.StartItem) != runtime::RTrim(s.EndItem) || g.firstBalancePending)) {
    const float ending =
        reports::OnHandAsOf(g.onHandNow, g.chain, s.EndDate, s.SelectedDivision, reports::BackOut::kAfter);
    PrintAt(59, r.Text(kEndingBalance));
    PrintAt(77, Using("#######", {ending}));
    ReportPrintLine();
    CountLines(r, 1);
    g.firstBalancePending = false;
  }
}

void PrintItemGrandTotals(SalesReportState& r, const ItemGroups& g) {
  // The text is itself the print mask, which takes the shipped and received sums as its two
  // values.
  PrintAt(19, Using(r.Text(kShippedAndReceived), {g.shipped, g.received}));
  PrintAt(105, Using("#######.##  #######.##", {g.sales, g.costs}));
  if (const auto margin = Margin(g.sales, g.costs)) PrintAt(127, Using("####.##", {*margin}));
  ReportPrintLine();
}

}  // namespace hal::molk
