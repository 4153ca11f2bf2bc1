/*
 * Prints the customer listing over one walk of the index read into memory at the start. In bill-to
 * order a selected bill-to prints as the walk meets it, with its ship-to chain straight after. In
 * the other orders the walk only collects sort entries and encoded customers, and printing waits
 * until the sort hands the entries back in key order. Listing holds what both ways share: the page
 * state, the bill-to finder and the cancelled flag set when Escape is seen.
 */
#include "programs/reports/FURB/print/customer_listing.h"

#include <optional>
#include <unordered_set>
#include <vector>

#include "lib/common/flags.h"
#include "lib/common/shared_common.h"
#include "lib/common/texts.h"
#include "lib/printing/open_report_printer.h"
#include "lib/printing/report_channel.h"
#include "lib/printing/report_page.h"
#include "lib/records/customers/customer_files.h"
#include "lib/records/customers/customer_walk.h"
#include "platform/core/bytes.h"
#include "platform/files/file_numbers.h"
#include "platform/runtime/string_functions.h"
#include "platform/screen/screen.h"
#include "programs/reports/FURB/furb_steps.h"
#include "programs/reports/FURB/print/bill_to_finder.h"
#include "programs/reports/FURB/print/listing_page.h"
#include "programs/reports/shared/customer_code_filters.h"
#include "programs/reports/shared/escape_check.h"
#include "programs/reports/shared/sort_run_file.h"

namespace hal::furb {

namespace {

using customers::CustomerRecord;

// The values run on from 55, so kCustomersPrinted is message 59; one inserted between them shifts
// the rest.
enum Message { kPrintingShipTo = 55, kPressEscToCancel, kSorting, kCancelled, kCustomersPrinted };

constexpr int kStatusRow = 23, kHintRow = 24;
constexpr int kCancelColumn = 52;
constexpr int kPeltonShipVia = 5;
// Padded to six characters, because BillToCode is compared with it whole.
const std::string kCashCustomer = "CASH  ";

// Counts the reads of the work file.
class CountedStore final : public reports::RunStore {
 public:
  explicit CountedStore(reports::RunStore& store) : store_(store) {}
  void Write(int64_t record, std::string_view entry) override { store_.Write(record, entry); }
  void Read(int64_t record, std::string& entry) override {
    ++reads;
    store_.Read(record, entry);
  }
  int64_t reads = 0;

 private:
  reports::RunStore& store_;
};

struct Listing {
  const CustomerListingInput& in;
  ListingPrint page;
  int lastRecord = 0;
  bool cancelled = false;
  reports::LoadedIndex& index;           // ARINDEX as the print started
  std::optional<BillToFinder> billTos;  // made at the first ship-to of a sorted order
  // A sorted order's customers as the walk read them, by record number,
  // for the print after the sort: at most one per record of ARCUSTS.
  std::vector<std::string> walked;

  const std::string& Text(int n) const { return in.tables->Message(n); }
  // Record 1 is the file's header, so customers start at record 2.
  bool Exists(int record) const { return record >= 2 && record <= lastRecord; }
  // Record `record` as the walk read it, else from ARCUSTS.
  CustomerRecord Walked(int record) const {
    // An empty string marks a record the walk did not keep, such as a bill-to that fails the
    // filters but is still wanted beside its ship-to.
    if (record < 0 || static_cast<size_t>(record) >= walked.size() || walked[static_cast<size_t>(record)].empty())
      return customers::ReadCustomer(record);
    return CustomerRecord::Decode(walked[static_cast<size_t>(record)]);
  }
  bool Active(const CustomerRecord& c) const {
    return TestCustomerActivity(*in.selection, page.window, c, [this](int year, int record) {
      return ReadSalesHistory(*in.files, year, record);
    });
  }
  // The Escape check between customers; on Escape the cancel line.
  bool Cancelling() {
    if (!reports::EscapeRequested()) return false;
    printing::ReportTab(kCancelColumn);
    printing::ReportPrintLine(Text(kCancelled));
    // The cancel line counts towards the page, as TopOfForm works from lineCount at the end.
    ++page.lineCount;
    cancelled = true;
    return true;
  }
  void ShowPrinting() const {
    screen::PrintAt(kStatusRow, 26, Text(kPrintingShipTo) + " [      ]");
    screen::PrintAt(kHintRow, 1, CenterText(Text(kPressEscToCancel)));
  }
  // The customer's block or line, when it passes the activity test.
  void Print(const CustomerRecord& c) {
    if (!Active(c)) return;
    if (in.selection->summarizedListing) {
      PrintListingSummaryLine(page, c);
      return;
    }
    const CustomerRecord* billTo = nullptr;
    // In bill-to order the bill-to stands above its ship-tos already, so only a sorted order looks
    // it up.
    if (page.SortedOrder() && c.ShipToCode != c.BillToCode) {
      // The reader captures this Listing's address, so the Listing must stay where it is once the
      // finder exists.
      if (!billTos) billTos.emplace(index, [this](int record) { return Walked(record); });
      billTo = billTos->Find(c.BillToCode);
    }
    PrintDetailBlock(page, c, billTo);
  }
  // Whether the walk keeps the customer: the range of its bill-to, not the
  // cash customer's, and the filters.
  bool Selected(const CustomerRecord& c) const {
    const ListingSelection& s = *in.selection;
    if (c.BillToCode == customers::kDeletedCustomerMarker || c.BillToCode < s.firstBillTo ||
        c.BillToCode > s.lastBillTo || c.BillToCode == kCashCustomer)
      return false;
    return ListingCustomerFilter(c, s);
  }
  // A bill-to's ship-tos in stored order. The chain ends at a link that
  // comes round again or leaves the file.
  void PrintShipToChain(const CustomerRecord& billTo) {
    // Links followed so far. A chain 4, 3, 4 prints records 4 and 3 and stops at the second 4
    // instead of looping for ever.
    std::unordered_set<int> seen;
    for (int link = billTo.ShipToLink; link != 0;) {
      if (Cancelling()) return;
      if (!Exists(link) || !seen.insert(link).second) return;
      const CustomerRecord shipTo = customers::ReadCustomer(link);
      // A ship-to that fails the filters is passed over, yet its own link is still followed.
      if (ListingCustomerFilter(shipTo, *in.selection)) Print(shipTo);
      link = shipTo.ShipToLink;
    }
  }
};

}  // namespace

bool ListingCustomerFilter(const CustomerRecord& c, const ListingSelection& s) {
  // The filters go over by position, so their order must match the fields of the struct that takes
  // them.
  return reports::PassesCodeFilters(
      c, {s.territoryFilter, s.typeFilter, s.termsFilter, s.salesrepFilter, s.currencyFilter});
}

std::string ListingSortKey(const CustomerRecord& c, const ListingSelection& s, const std::string& companyName) {
  // The code ends every key, so customers sharing a ZIP, ship via or territory come out in code
  // order.
  const std::string code = Fit(c.ShipToCode, 6);
  switch (s.sortOrder) {
    case ListingSortOrder::kZip:
      return Fit(c.ZipCode, 14) + code;
    case ListingSortOrder::kShipVia:
      return IsPeltonGard(companyName) ? Fit(c.ShipVia, kPeltonShipVia) + code : Fit(c.ShipVia, 30) + code;
    case ListingSortOrder::kTerritory:
      return Fit(c.TerritoryCode, 3) + code;
    default:
      return code;
  }
}

std::string ListingSortEntry(const std::string& key, int recordNumber) {
  // The two spaces put the record number at key length + 2, where the print reads it back: byte 8
  // for a key of 6.
  std::string entry = key + "  ";
  std::string number;
  bytes::PutI16(number, 0, recordNumber);
  return entry + number;
}

CustomerListingCounts PrintCustomerListingLines(const CustomerListingInput& input) {
  const SharedCommon& c = Common();
  const ListingSelection& s = *input.selection;
  // The listing walks the index and finds the bill-tos in it without a read
  // of ARINDEX: nothing writes it during a report.
  reports::LoadedIndex index(files::RecordNumber(customers::kCustomerIndexFile), steps::kPrint);
  Listing l{input, {}, 0, false, index, {}, {}};
  ListingPrint& p = l.page;
  p.tables = input.tables;
  p.selection = input.selection;
  p.columns = input.columns;
  p.lists = input.lists;
  p.inventoryLines = input.files->inventoryLines ? &*input.files->inventoryLines : nullptr;
  p.company = runtime::RTrim(c.CompanyName);
  if (s.noActivityOnly || s.activeOnly)
    p.window = ComputeActivityWindow(s, c.TodayPeriod, {c.FiscalYear1, c.FiscalYear2, c.FiscalYear3});
  // RecordCount leaves out the header: with 3 customers the last lies in record 4.
  l.lastRecord = customers::ReadCustomerFileHeader().RecordCount + 1;

  const bool billToOrder = s.sortOrder == ListingSortOrder::kBillTo;
  const int keyLength = s.sortKeyLength;
  // The store wraps the work file and the sort writes through the store, so they are made in this
  // order and destroyed in reverse.
  std::optional<reports::SortRunFile> workFile;
  std::optional<CountedStore> store;
  std::optional<reports::RunSort> sort;
  if (!billToOrder) {
    // One slot more than the last record number, so a record number is its own index.
    l.walked.resize(static_cast<size_t>(l.lastRecord) + 1);
    // The 4 bytes beyond the key are the two spaces and the record number: 24 bytes for a ZIP key
    // of 20.
    workFile.emplace(input.clockDigits, kSortWorkFileNumber, keyLength + 4, steps::kPrint);
    store.emplace(*workFile);
    sort.emplace(reports::RunSortShape{kSortBatch, keyLength, keyLength + 4}, *store);
  }
  if (billToOrder) {
    PrintListingHeading(p);
    l.ShowPrinting();
  } else {
    screen::PrintAt(kStatusRow, 34, l.Text(kSorting));
  }

  const customers::CustomerWalkRange range{1, 1, LoadedIndexCounts(index)};
  const auto forward = customers::WalkDirection::kForward;
  customers::WalkCustomerEntries(index, range, forward, [&](const customers::CustomerEntry& e) {
    // False ends the walk; true goes on to the next entry.
    if (l.Cancelling()) return false;
    const CustomerRecord customer = customers::ReadCustomer(e.recordNumber);
    if (!l.Selected(customer)) return true;
    if (!billToOrder) {
      // The key is forced to sortKeyLength, as the sort's shape and the offset of the record
      // number both count on it.
      sort->Add(ListingSortEntry(Fit(ListingSortKey(customer, s, c.CompanyName), static_cast<size_t>(keyLength)),
                                 e.recordNumber));
      l.walked[static_cast<size_t>(e.recordNumber)] = customer.Encode();
      return true;
    }
    // A ship-to met in the index is skipped here: in this order it prints only from its bill-to's
    // chain.
    if (customer.ShipToCode != customer.BillToCode) return true;
    l.Print(customer);
    l.PrintShipToChain(customer);
    return !l.cancelled;
  });

  // After an Escape during the walk a sorted order prints neither heading nor customers, only the
  // cancel line.
  if (!billToOrder && !l.cancelled) {
    l.ShowPrinting();
    PrintListingHeading(p);
    sort->TakeInOrder([&](std::string_view entry) {
      const int record = bytes::GetI16(entry, static_cast<size_t>(keyLength) + 2);
      if (l.Exists(record)) l.Print(l.Walked(record));
      // The look comes after the print, so an Escape takes effect behind the customer just
      // printed.
      return !l.Cancelling();
    });
  }

  if (p.customersPrinted > 0) {
    printing::ReportPrintLine();
    printing::ReportPrintLine(" " + std::to_string(p.customersPrinted) + " " + l.Text(kCustomersPrinted));
    p.lineCount += 2;
  }
  int freshPage = 0;
  printing::TopOfForm(freshPage, p.lineCount);
  CustomerListingCounts counts{p.customersPrinted, l.cancelled, 0, 0, 0};
  if (sort) {
    counts.runs = sort->RunCount();
    counts.entries = sort->EntryCount();
    counts.workFileReads = store->reads;
    workFile->Delete();
  }
  return counts;
}

CustomerListingCounts PrintCustomerListing(const CustomerListingInput& input) {
  SharedCommon& c = Common();
  // Only a summarized listing can be narrow; a detailed one takes the condensed strings whatever
  // the columns say.
  const bool narrow = input.selection->summarizedListing && input.columns->narrowPage;
  int spare = 1, form = -1, row = kStatusRow;
  printing::OpenReportPrinter(spare, printing::ReportPrinterMode::kReadyPrompt, form, row);
  if (!narrow && IsSet(c.CondensedReports)) printing::ReportPrint(c.CondensedOn);
  const CustomerListingCounts counts = PrintCustomerListingLines(input);
  // The same test as before the listing, so the strings go out as a pair.
  if (!narrow && IsSet(c.CondensedReports)) printing::ReportPrint(c.CondensedOff);
  int spare1 = 1, spare2 = c.SpoolMode;
  printing::EndOfReportReset(spare1, spare2, false);
  screen::PrintAt(kHintRow, 1, std::string(24, ' '));
  return counts;
}

}  // namespace hal::furb
