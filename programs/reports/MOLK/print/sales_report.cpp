/*
 * Runs the whole sales report, from opening the printer to clearing the prompt. A walk over the
 * customer or item index puts each record that passes the selection into a sort, as a fixed-width
 * key followed by its record number. The sorted entries are then read again by number, tested
 * against the transaction lines and handed to the body of the report's kind. The bodies share
 * SalesReportState for paging, open groups and grand totals. Escape can end either phase; the open
 * groups and grand totals are printed even then.
 */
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
#include "lib/records/inventory/inventory_files.h"
#include "platform/core/bytes.h"
#include "platform/files/file_numbers.h"
#include "platform/runtime/conversions.h"
#include "platform/runtime/print_using.h"
#include "platform/runtime/string_functions.h"
#include "platform/screen/screen.h"
#include "programs/reports/MOLK/kinds345/customer_comparison.h"
#include "programs/reports/MOLK/kinds345/item_detail.h"
#include "programs/reports/MOLK/print/item_selection.h"
#include "programs/reports/MOLK/print/print_locations.h"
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
// Three characters of territory and six of ship-to code. The record number is read back from this
// offset, so a change to either width in CustomerSortEntry must be made here too.
constexpr int kCustomerKeyLength = 9;
constexpr int kItemKeyLength = records::kInventoryIndexKeyWidth;
// One length serves both sorts, so it must hold the longer key and the two bytes of record number;
// a customer entry takes 9 + 2 = 11.
constexpr int kSortRecordLength = 16;
constexpr int kSortFileNumber = 8;
constexpr int kWidth = 132;
enum Message { kPrinting = 50, kPressEscape = 51, kTotalShipped = 54, kValuedAt = 55 };

bool IsCustomerKind(char kind) { return kind == '1' || kind == '2' || kind == '5'; }

// Also cuts a longer text, so each part of a sort key has exactly its width.
std::string Padded(std::string text, size_t width) {
  text.resize(width, ' ');
  return text;
}

// The salesrep tested here is the customer's own; LinePasses can test that of a line.
bool SalesCustomerFilter(const customers::CustomerRecord& c, const ReportSelection& s) {
  return SalesCustomerPasses(s, c) && CodePatternMatches(s.SalesrepPattern, c.SalesrepCode);
}

// Kind 1 sorts by territory first, which keeps a territory's customers together for its total;
// kinds 2 and 5 sort by ship-to code. Territory "T1" and ship-to "ACME" give "T1 ACME  " for kind
// 1 and "ACME  T1 " for the others.
std::string CustomerSortEntry(char kind, const customers::CustomerRecord& c, int recordNumber) {
  const std::string territory = Padded(c.TerritoryCode, 3), shipTo = Padded(c.ShipToCode, 6);
  return (kind == '1' ? territory + shipTo : shipTo + territory) + bytes::MkI(recordNumber);
}

// The customer's lines, in the order of its chain.
void ReadCustomerLines(const customers::CustomerRecord& c, const records::DataFile& file, CustomerLines& lines) {
  // The caller reuses one vector for all customers, so the lines of the one before must go first.
  lines.clear();
  records::WalkLineChain(file, c.ItemLineChainHead, records::LineChain::kCustomer,
                         [&](int, const InventoryBucketRecord& line) {
                           lines.push_back(line);
                           return true;
                         });
}

// Whether the customer's lines hold one of the report: in the period,
// division and item range, of a quantity that is not 0, and of an item of
// the product lines chosen.
// The comparison looks at every line of its windows, and a line of the
// year to date or of last year counts besides the accumulated quantity.
bool QualifyCustomer(const CustomerLines& lines, const ReportSelection& s, ItemFinder& finder,
                     const ComparisonWindows* comparison) {
  // A comparison spans last year's start to the current end; the year to date and last year are
  // picked out of that span below.
  const std::string& from = comparison ? comparison->PriorStartDate : s.StartDate;
  const std::string& to = comparison ? comparison->CurrentEndDate : s.EndDate;
  double accumulated = 0, yearToDate = 0, lastYear = 0;
  for (const InventoryBucketRecord& line : lines) {
    // These tests need no file access, so they come before the item look-up.
    if (RoundSingle4(line.Quantity) == 0 || line.Division != s.SelectedDivision || line.ItemCode < s.StartItem ||
        line.ItemCode > s.EndItem || line.LineDate < from || line.LineDate > to)
      continue;
    // Added before the item is looked up, so the line that settles the answer is itself in the
    // sums.
    accumulated = RoundDouble(accumulated + line.Quantity, 2);
    if (comparison) {
      const double q = static_cast<double>(line.Quantity);
      if (WithinDates(line.LineDate, comparison->YearToDateBegin, comparison->CurrentEndDate)) yearToDate += q;
      if (WithinDates(line.LineDate, comparison->PriorStartDate, comparison->PriorEndDate)) lastYear += q;
    }
    const ItemFind find = finder.Find(line.ItemCode, line.Division);
    const records::InventoryItemRecord* item = find.Found() ? finder.Item(find.recordNumber) : nullptr;
    // Same rule as in TestLineItem: without an item, a non-stock code counts only when all product
    // lines are chosen.
    const bool found = item ? CodePatternMatches(s.ProductLinePattern, item->ProductLine)
                            : IsNonStockCode(line.ItemCode) && s.ProductLinePattern == "???";
    if (found) return accumulated != 0 || yearToDate != 0 || lastYear != 0;
  }
  return false;
}

// The selection walk over the customer index: each customer kept goes into
// the sort. False when Escape ended it.
bool WalkCustomers(SalesReportState& r, reports::RunSort& sort) {
  const ReportSelection& s = r.Selection();
  // Equal range ends mean one customer, and the walk can stop once it is reached. Two blank ends
  // give an empty string, which is treated as a range.
  const std::string singleCustomer =
      runtime::RTrim(s.StartShipTo) == runtime::RTrim(s.EndShipTo) ? runtime::RTrim(s.StartShipTo) : "";
  bool escaped = false;
  customers::CustomerWalkRange range;
  range.counts = customers::ReadIndexCounts();
  customers::WalkCustomerEntries(range, customers::WalkDirection::kForward, [&](const customers::CustomerEntry& e) {
    // Tested before the record is read. Entries already in the sort stay there, but the caller
    // prints none of them.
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
    // Returning false ends the walk; this happens for the single customer even when the filter
    // turned it down.
    return singleCustomer.empty() || runtime::RTrim(c.ShipToCode) != singleCustomer;
  });
  return !escaped;
}

// The groups the bodies of kinds 3 to 5 keep over the run.
struct BodyGroups {
  ItemGroups items;
  ComparisonGroups comparison;
};

// Called for the customer kinds only, so the last branch is kind 5.
void PrintCustomer(SalesReportState& r, BodyGroups& g, const customers::CustomerRecord& c,
                   const CustomerLines& lines) {
  if (r.input.reportKind == '1')
    PrintTerritorySummary(r, c, lines);
  else if (r.input.reportKind == '2')
    PrintCustomerDetail(r, c, lines);
  else
    PrintCustomerComparison(r, g.comparison, c, lines);
}

// Totals the groups still open after the last entry, as no further entry will close them. An empty
// name means that no group was begun, so a report without entries prints no such total. For kind 1
// the customer's line must come before the total of its territory.
void CloseOpenGroups(SalesReportState& r, BodyGroups& g) {
  const char kind = r.input.reportKind;
  if (kind == '1' && !r.currentCustomer.empty()) PrintCustomerSummaryLine(r);
  if (kind == '2' && !r.currentCustomer.empty()) PrintCustomerTotal(r);
  if ((kind == '3' || kind == '4') && !g.items.currentItem.empty()) PrintItemTotal(r, g.items);
  if (kind == '1' && !r.currentTerritory.empty()) PrintTerritoryTotal(r);
  if (kind == '5' && (!r.currentCustomer.empty() || !r.currentTerritory.empty())) PrintComparisonTotals(r, g.comparison);
}

// Kinds 3 to 5 have their own totals and return early; kinds 1 and 2 share the line below. Both
// figures are printed without their sign.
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

// The first heading is printed before the selection walk, so even an empty or cancelled report has
// a page. The sort must be filled completely before its entries are taken.
SalesReportOutcome PrintSalesReportLines(const SalesReportInput& input) {
  ItemFinder finder(*input.itemIndex, input.itemCounts, *input.items, input.itemByCodeAlone);
  SalesReportState r(input, finder);
  SalesReportOutcome outcome;
  screen::PrintAt(23, 4, r.Text(kPrinting));
  screen::PrintAt(24, 1, CenterText(r.Text(kPressEscape)));
  PrintPageHeading(r);

  const bool byCustomer = IsCustomerKind(input.reportKind);
  const int keyLength = byCustomer ? kCustomerKeyLength : kItemKeyLength;
  reports::SortRunFile runFile(input.clockDigits, kSortFileNumber, kSortRecordLength, steps::kSortWorkFile);
  reports::RunSort sort({kBatch, keyLength, kSortRecordLength}, runFile);
  const bool walked =
      byCustomer ? WalkCustomers(r, sort)
                 : WalkItems(*input.itemIndex, input.itemCounts, *input.items, r.Selection(),
                             [&](int recordNumber, const records::InventoryItemRecord& item) {
                               // The two widths must add up to kItemKeyLength, the offset from
                               // which the record number is read back.
                               sort.Add(Padded(item.ItemCode, records::kInventoryItemCodeWidth) +
                                        Padded(item.Division, records::kInventoryDivisionWidth) +
                                        bytes::MkI(recordNumber));
                               screen::PrintAt(23, 61, item.ItemCode);
                             });
  // Cancelling during the selection sets the flag without a cancel line; the print loop is then
  // skipped.
  if (!walked) r.printCancelled = true;
  outcome.entries = static_cast<int>(sort.EntryCount());

  BodyGroups groups;
  const bool comparison = input.reportKind == '5';
  // Must be set before the loop, where QualifyCustomer reads these windows through a pointer.
  if (comparison) groups.comparison.windows = SetComparisonPeriods(input.fiscalYears, *input.selection);
  if (!r.printCancelled) {
    const int64_t customersOnFile = files::RecordNumber(customers::kCustomerFile).RecordCount();
    CustomerLines lines;
    sort.TakeInOrder([&](std::string_view entry) {
      // The number was packed by MkI as a signed 16-bit integer right behind the key.
      const int recordNumber = bytes::GetI16(entry, static_cast<size_t>(keyLength));
      if (!byCustomer) {
        // An item that cannot be read is passed over without being counted as qualified.
        if (const auto item = records::ReadInventoryItem(*input.items, recordNumber))
          if (QualifyItem(*item, r.Selection(), *input.lines)) {
            ++outcome.qualified;
            PrintItemDetail(r, groups.items, *item);
          }
      } else if (recordNumber >= 2 && recordNumber <= customersOnFile) {
        // The sort kept the key and number alone, so the customer is read again; numbers below 2
        // or beyond the end of the file are left out.
        const customers::CustomerRecord customer = customers::ReadCustomer(recordNumber);
        // The chain is read once, and the same lines serve both the test and the body.
        ReadCustomerLines(customer, *input.lines, lines);
        if (QualifyCustomer(lines, r.Selection(), finder, comparison ? &groups.comparison.windows : nullptr)) {
          ++outcome.qualified;
          PrintCustomer(r, groups, customer, lines);
        }
      }
      // Comes before the Escape test: a body that was cancelled has already written its line, and
      // a second one would follow otherwise.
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
  // For kinds 1 and 2 these are the blank line, the rule and the line of totals.
  r.lineCount += 3;
  // A throwaway page number, so that ending the last page leaves r.pageNumber as the count of
  // pages for the outcome.
  int endPage = 0;
  printing::TopOfForm(endPage, r.lineCount);
  outcome.cancelled = r.printCancelled;
  outcome.pages = r.pageNumber;
  return outcome;
}

// The order matters: the printer must be open before the condensed code is sent, and that code
// must be taken back before the closing reset.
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
  // Rows 23 and 24 held the progress text and the Escape prompt, which no longer apply.
  screen::PrintAt(23, 1, std::string(79, ' '));
  screen::PrintAt(24, 1, std::string(79, ' '));
  return outcome;
}

}  // namespace hal::molk
