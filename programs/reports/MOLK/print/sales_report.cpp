#include "programs/reports/MOLK/print/sales_report.h"

#include <cmath>

#include "lib/common/flags.h"
#include "lib/common/rounding.h"
#include "lib/common/shared_common.h"
#include "lib/common/texts.h"
#include "lib/errors/error_handler.h"
#include "lib/printing/open_report_printer.h"
#include "lib/printing/report_channel.h"
#include "lib/printing/report_page.h"
#include "lib/records/customers/customer_files.h"
#include "lib/records/customers/customer_index.h"
#include "lib/records/customers/customer_walk.h"
#include "lib/index/index_walk.h"
#include "lib/records/inventory/inventory_files.h"
#include "platform/core/bytes.h"
#include "platform/files/file_numbers.h"
#include "platform/runtime/conversions.h"
#include "platform/runtime/print_using.h"
#include "platform/runtime/string_functions.h"
#include "platform/screen/screen.h"
#include "programs/reports/MOLK/print/print_locations.h"
#include "programs/reports/MOLK/kinds345/customer_comparison.h"
#include "programs/reports/MOLK/kinds345/item_detail.h"
#include "programs/reports/MOLK/print/sales_report_state.h"
#include "programs/reports/shared/escape_check.h"
#include "programs/reports/shared/run_sort.h"
#include "programs/reports/shared/sort_run_file.h"

namespace hal::molk {

namespace {

using printing::ReportPrint;
using printing::ReportPrintLine;
using printing::ReportTab;
using records::InventoryBucketRecord;

constexpr int kBatch = 300;
constexpr int kCustomerKeyLength = 9;
constexpr int kItemKeyLength = records::kInventoryIndexKeyWidth;
constexpr int kSortRecordLength = 16;
constexpr int kSortFileNumber = 8;
constexpr int kWidth = 132;
enum Message { kPrinting = 50, kPressEscape = 51, kTotalShipped = 54, kValuedAt = 55 };

bool IsCustomerKind(char kind) { return kind == '1' || kind == '2' || kind == '5'; }

std::string Padded(std::string text, size_t width) {
  text.resize(width, ' ');
  return text;
}

bool SalesCustomerFilter(const customers::CustomerRecord& c, const ReportSelection& s) {
  return !c.IsDeleted() && c.ItemLineChainHead > 0 &&
         (s.CustomerType == "><" || c.TypeCode == static_cast<int>(runtime::Val(s.CustomerType))) &&
         CodePatternMatches(s.SalesrepPattern, c.SalesrepCode) && c.ShipToCode >= s.StartShipTo &&
         c.ShipToCode <= s.EndShipTo && CodePatternMatches(s.TerritoryPattern, c.TerritoryCode);
}

std::string CustomerSortEntry(char kind, const customers::CustomerRecord& c, int recordNumber) {
  const std::string territory = Padded(c.TerritoryCode, 3), shipTo = Padded(c.ShipToCode, 6);
  return (kind == '1' ? territory + shipTo : shipTo + territory) + bytes::MkI(recordNumber);
}

// Whether the customer's chain holds a line of the report: in the period,
// division and item range, of a quantity that is not 0, and of an item of
// the product lines chosen.
bool QualifyCustomer(const customers::CustomerRecord& c, const SalesReportInput& in, ItemFinder& finder,
                     const ComparisonWindows* comparison) {
  const ReportSelection& s = *in.selection;
  const std::string& from = comparison ? comparison->PriorStartDate : s.StartDate;
  const std::string& to = comparison ? comparison->CurrentEndDate : s.EndDate;
  double accumulated = 0, yearToDate = 0, lastYear = 0;
  bool found = false;
  records::WalkLineChain(*in.lines, c.ItemLineChainHead, records::LineChain::kCustomer,
                         [&](int, const InventoryBucketRecord& line) {
                           if (RoundSingle4(line.Quantity) == 0 || line.Division != s.SelectedDivision ||
                               line.ItemCode < s.StartItem || line.ItemCode > s.EndItem || line.LineDate < from ||
                               line.LineDate > to)
                             return true;
                           accumulated = RoundDouble(accumulated + line.Quantity, 2);
                           if (comparison) {
                             const double q = static_cast<double>(line.Quantity);
                             if (WithinDates(line.LineDate, comparison->YearToDateBegin, comparison->CurrentEndDate))
                               yearToDate += q;
                             if (WithinDates(line.LineDate, comparison->PriorStartDate, comparison->PriorEndDate))
                               lastYear += q;
                           }
                           const ItemFind find = finder.Find(line.ItemCode, line.Division);
                           const records::InventoryItemRecord* item =
                               find.Found() ? finder.Item(find.recordNumber) : nullptr;
                           found = item ? CodePatternMatches(s.ProductLinePattern, item->ProductLine)
                                        : IsNonStockCode(line.ItemCode) && s.ProductLinePattern == "???";
                           return !found;
                         });
  return found && (accumulated != 0 || yearToDate != 0 || lastYear != 0);
}

// Whether the item has a line of the report: in the period, division and
// item range, of a quantity that is not 0, and for an invoice or sale to a
// customer, to one of the ship-to range.
bool QualifyItem(const records::InventoryItemRecord& item, const SalesReportInput& in) {
  const ReportSelection& s = *in.selection;
  if (!CodePatternMatches(s.ProductLinePattern, item.ProductLine) && !IsNonStockCode(item.ItemCode)) return false;
  bool found = false;
  records::WalkLineChain(*in.lines, item.FirstBucketLine, records::LineChain::kItem,
                         [&](int, const InventoryBucketRecord& line) {
                           const bool toCustomer = !runtime::IsBlank(line.CustomerCode) &&
                                                   (line.SourceCode == records::kSourceInvoicing ||
                                                    line.SourceCode == records::kSourcePointOfSale);
                           found = RoundSingle4(line.Quantity) != 0 && line.Division == s.SelectedDivision &&
                                   line.ItemCode >= s.StartItem && line.ItemCode <= s.EndItem &&
                                   line.LineDate >= s.StartDate && line.LineDate <= s.EndDate &&
                                   (!toCustomer ||
                                    (line.CustomerCode >= s.StartShipTo && line.CustomerCode <= s.EndShipTo));
                           return !found;
                         });
  return found;
}

bool SalesItemFilter(const records::InventoryIndexEntry& entry, const records::InventoryItemRecord& item,
                     const ReportSelection& s) {
  return (entry.ItemCode == item.ItemCode || runtime::IsBlank(item.AlternateCode)) && !item.IsDeleted() &&
         item.FirstBucketLine > 0 && CodePatternMatches(s.ProductLinePattern, item.ProductLine) &&
         item.ItemCode >= s.StartItem && item.ItemCode <= s.EndItem;
}

// The selection walk over the division's item index in key order: each
// item kept goes into the sort. False when Escape ended it.
bool WalkItems(SalesReportState& r, reports::RunSort& sort) {
  const SalesReportInput& in = r.input;
  const records::InventoryIndexHeader& counts = in.itemCounts;
  bool fromMain = false, fromOverflow = false;
  float mainPosition = 0, overflowPosition = 0;
  int recordNumber = 0;
  std::string key;
  for (;;) {
    if (reports::EscapeRequested()) return false;
    IndexNextKey(kItemKeyLength, 0, -in.itemIndex->Number(), 0, 0, counts.SortedCount, counts.OverflowCount, fromMain,
                 fromOverflow, mainPosition, overflowPosition, recordNumber, key);
    if (!fromMain && !fromOverflow) return true;
    if (recordNumber < 1) continue;
    const records::InventoryIndexEntry entry = records::ReadInventoryIndexEntry(
        *in.itemIndex, fromMain, static_cast<int>(fromMain ? mainPosition : overflowPosition));
    const std::optional<records::InventoryItemRecord> item = records::ReadInventoryItem(*in.items, recordNumber);
    if (!item || item->IsDeleted() || !SalesItemFilter(entry, *item, r.Selection())) continue;
    sort.Add(item->ItemCode + item->Division + bytes::MkI(recordNumber));
    screen::PrintAt(23, 61, item->ItemCode);
  }
}

// The selection walk over the customer index: each customer kept goes into
// the sort. False when Escape ended it.
bool WalkCustomers(SalesReportState& r, reports::RunSort& sort) {
  const ReportSelection& s = r.Selection();
  const std::string singleCustomer =
      runtime::RTrim(s.StartShipTo) == runtime::RTrim(s.EndShipTo) ? runtime::RTrim(s.StartShipTo) : "";
  bool escaped = false;
  customers::CustomerWalkRange range;
  range.counts = customers::ReadIndexCounts();
  customers::WalkCustomerEntries(range, customers::WalkDirection::kForward, [&](const customers::CustomerEntry& e) {
    if (reports::EscapeRequested()) {
      escaped = true;
      return false;
    }
    const customers::CustomerRecord c = customers::ReadCustomer(e.recordNumber);
    if (c.IsDeleted()) return true;
    if (SalesCustomerFilter(c, s)) {
      sort.Add(CustomerSortEntry(r.input.reportKind, c, e.recordNumber));
      screen::PrintAt(23, 23, c.ShipToCode);
    }
    return singleCustomer.empty() || runtime::RTrim(c.ShipToCode) != singleCustomer;
  });
  return !escaped;
}

// The groups the bodies of kinds 3 to 5 keep over the run.
struct BodyGroups {
  ItemGroups items;
  ComparisonGroups comparison;
};

void PrintCustomer(SalesReportState& r, BodyGroups& g, const customers::CustomerRecord& c) {
  if (r.input.reportKind == '1')
    PrintTerritorySummary(r, c);
  else if (r.input.reportKind == '2')
    PrintCustomerDetail(r, c);
  else
    PrintCustomerComparison(r, g.comparison, c);
}

void CloseOpenGroups(SalesReportState& r, BodyGroups& g) {
  const char kind = r.input.reportKind;
  if (kind == '1' && !r.currentCustomer.empty()) PrintCustomerSummaryLine(r);
  if (kind == '2' && !r.currentCustomer.empty()) PrintCustomerTotal(r);
  if ((kind == '3' || kind == '4') && !g.items.currentItem.empty()) PrintItemTotal(r, g.items);
  if (kind == '1' && !r.currentTerritory.empty()) PrintTerritoryTotal(r);
  if (kind == '5' && (!r.currentCustomer.empty() || !r.currentTerritory.empty())) PrintComparisonTotals(r, g.comparison);
}

void PrintGrandTotals(SalesReportState& r, const BodyGroups& g) {
  ReportPrintLine();
  ReportPrintLine(std::string(kWidth, '-'));
  const char kind = r.input.reportKind;
  if (kind == '3' || kind == '4') return PrintItemGrandTotals(r, g.items);
  if (kind == '5') return PrintComparisonGrandTotals(r, g.comparison);
  ReportTab(19);
  ReportPrint(r.Text(kTotalShipped));
  ReportPrint(runtime::Using("######## ", {std::fabs(r.grandQuantity)}));
  ReportPrint(r.Text(kValuedAt));
  ReportPrintLine(runtime::Using("########.##", {std::fabs(r.grandAmount)}));
}

}  // namespace

SalesReportOutcome PrintSalesReportLines(const SalesReportInput& input) {
  ItemFinder finder(*input.itemIndex, input.itemCounts, *input.items, input.itemByCodeAlone);
  SalesReportState r(input, finder);
  SalesReportOutcome outcome;
  screen::PrintAt(23, 4, r.Text(kPrinting));
  screen::PrintAt(24, 1, CenterText(r.Text(kPressEscape)));
  PrintPageHeading(r);

  reports::SortRunFile runFile(input.clockDigits, kSortFileNumber, kSortRecordLength, steps::kSortWorkFile);
  const bool byCustomer = IsCustomerKind(input.reportKind);
  const int keyLength = byCustomer ? kCustomerKeyLength : kItemKeyLength;
  reports::RunSort sort({kBatch, keyLength, kSortRecordLength}, runFile);
  if (!(byCustomer ? WalkCustomers(r, sort) : WalkItems(r, sort))) r.printCancelled = true;
  outcome.entries = static_cast<int>(sort.EntryCount());

  BodyGroups groups;
  const bool comparison = input.reportKind == '5';
  if (comparison) groups.comparison.windows = SetComparisonPeriods(input.fiscalYears, *input.selection);
  if (!r.printCancelled) {
    const int64_t customersOnFile = files::RecordNumber(customers::kCustomerFile).RecordCount();
    sort.TakeInOrder([&](std::string_view entry) {
      const int recordNumber = bytes::GetI16(entry, keyLength);
      if (!byCustomer) {
        const std::optional<records::InventoryItemRecord> item = records::ReadInventoryItem(*input.items, recordNumber);
        if (item && QualifyItem(*item, input)) PrintItemDetail(r, groups.items, *item);
      } else if (recordNumber >= 2 && recordNumber <= customersOnFile) {
        const customers::CustomerRecord customer = customers::ReadCustomer(recordNumber);
        if (QualifyCustomer(customer, input, finder, comparison ? &groups.comparison.windows : nullptr))
          PrintCustomer(r, groups, customer);
      }
      if (r.printCancelled) return false;
      if (reports::EscapeRequested()) {
        WriteCancelLine(r);
        return false;
      }
      return true;
    });
  }

  CloseOpenGroups(r, groups);
  PrintGrandTotals(r, groups);
  r.lineCount += 3;
  int endPage = 0;
  printing::TopOfForm(endPage, r.lineCount);
  outcome.cancelled = r.printCancelled;
  outcome.pages = r.pageNumber;
  return outcome;
}

SalesReportOutcome PrintSalesReport(const SalesReportInput& input) {
  SharedCommon& c = Common();
  int spare1 = 1, spare2 = c.SpoolMode;
  printing::EndOfReportReset(spare1, spare2, true);
  int spare = 1, form = -1, row = 23;
  printing::OpenReportPrinter(spare, printing::ReportPrinterMode::kReadyPrompt, form, row);
  if (IsSet(c.CondensedReports)) ReportPrint(c.CondensedOn);
  const SalesReportOutcome outcome = PrintSalesReportLines(input);
  if (IsSet(c.CondensedReports)) ReportPrint(c.CondensedOff);
  printing::EndOfReportReset(spare1, spare2, false);
  screen::PrintAt(23, 1, std::string(79, ' '));
  screen::PrintAt(24, 1, std::string(79, ' '));
  return outcome;
}

}  // namespace hal::molk
