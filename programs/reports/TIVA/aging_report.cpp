/*
 * Walks the customer index in code order over the bill-to range of the selection, ages the open
 * items of the customers that pass and prints one line for each with a balance. A Report value
 * carries the page and line counters, the running totals and the pending heading through the print
 * routines, which must keep its line count in step with what they send. The heading waits for the
 * first customer with open items, and totals follow whenever a heading was printed, even after a
 * cancel. One entry point opens the printer itself; the other expects an open channel.
 */
#include "programs/reports/TIVA/aging_report.h"

#include <cmath>

#include "lib/common/dates_times.h"
#include "lib/common/flags.h"
#include "lib/common/rounding.h"
#include "lib/common/shared_common.h"
#include "lib/common/texts.h"
#include "lib/index/index_search.h"
#include "lib/printing/open_report_printer.h"
#include "lib/printing/report_channel.h"
#include "lib/printing/report_page.h"
#include "lib/records/customers/customer_files.h"
#include "lib/records/customers/customer_index.h"
#include "lib/records/customers/customer_walk.h"
#include "lib/records/ledger/ledger_entry.h"
#include "lib/records/posting_io.h"
#include "platform/runtime/conversions.h"
#include "platform/runtime/number_form.h"
#include "platform/runtime/print_using.h"
#include "platform/runtime/string_functions.h"
#include "platform/screen/screen.h"
#include "programs/reports/shared/escape_check.h"
#include "programs/reports/shared/extra_spacing.h"

namespace hal::tiva {

namespace {

using printing::ReportPrint;
using printing::ReportPrintLine;
using printing::ReportTab;

// Numbers into the catalogue's messages. From 50 on they run in sequence, so a name inserted in
// the middle shifts the ones after it: kCancelled is 54 and kByMonthsSubtitle 65.
enum Message {
  kTitle = 4, kPastDueTitle = 42, kPrintingBillTo = 50, kPressEscToCancel, kDepositsOnly, kReceivablesOnly,
  kCancelled, kTotal, kPercentTotal, kPage, kAllDivisions, kDivision, kAllTerritories, kTerritory, kAllSalesreps,
  kSalesrep, kByDaysSubtitle, kByMonthsSubtitle,
};

constexpr int kWidth = 132;
// The lines PrintHeading sends, blank ones and the rule included. A line added there must be added
// here too, or the page break comes late.
constexpr int kHeadingLines = 11;
constexpr int kBottomMargin = 6;
constexpr int kCancelColumn = 52;
constexpr char kAmountPicture[] = "#,###,###.##";
constexpr char kPercentPicture[] = "####.#%";
const std::string kDeletedBillTo = "*@*@*@";
// Padded to six characters because it is compared whole with the bill-to code of the record.
const std::string kCashCustomer = "CASH  ";

// State of one report run. It keeps a pointer and two references to the caller's input, tables and
// selection, so these must outlive it.
struct Report {
  Report(const AgingReportInput* input, const reports::CatalogueTables& tables, const AgingSelection& selection)
      : in(input), t(tables), s(selection) {}
  const AgingReportInput* in;
  const reports::CatalogueTables& t;
  const AgingSelection& s;
  AgingMonths months;
  std::string titleSuffix;
  std::string reportDateLine;
  std::string company;
  int page = 0;
  int line = 0;
  bool headingPending = true;
  AgingColumns totals;
  double reportBalance = 0;
  AgingReportCounts counts;

  const std::string& Text(int n) const { return t.Message(n); }
  int Tab(int i) const { return t.TabStop(i); }
};

// The sign moves behind the number: -80 prints as 80.00 followed by "cr". The picture takes 12
// columns and the mark two more, so a credit needs 14 columns from its tab stop.
std::string Amount(double value) {
  const std::string text = runtime::Using(kAmountPicture, {std::fabs(value)});
  return value < 0 ? text + "cr" : text;
}

// A limit right-aligned in `width`.
std::string Limit(int days, int width = 3) { return FitRight(std::to_string(days), width); }

// Feeds out the old page, prints the heading and sets the line count to 11. The page number
// printed is the one TopOfForm leaves in r.page, so that call has to come first.
void PrintHeading(Report& r) {
  const SharedCommon& c = Common();
  const AgingSelection& s = r.s;
  printing::TopOfForm(r.page, r.line);
  ReportPrint(r.company);
  ReportTab(125);
  ReportPrintLine(runtime::Using(r.Text(kPage), {r.page}));
  ReportPrintLine(s.divisionFilter == "><" ? r.Text(kAllDivisions) : r.Text(kDivision) + s.divisionFilter);
  ReportPrint(s.territoryFilter == "???" ? r.Text(kAllTerritories) : r.Text(kTerritory) + s.territoryFilter);
  ReportTab(107);
  ReportPrintLine(s.salesrepName.empty() ? r.Text(kAllSalesreps) : r.Text(kSalesrep) + s.salesrepName);
  ReportPrint(ShowDate(c.Today));
  int width = kWidth;
  printing::PrintReportTitle(s.ageByDate == "D" ? r.Text(kPastDueTitle) : r.Text(kTitle), width,
                             IsSet(c.CondensedReports));
  const bool byDays = s.agingMethod == 1;
  const int centre = byDays ? 55 : 59;
  // The subtitle moves left by half the length of its suffix, a half rounding to the even number.
  // No suffix gives 0.5, so 0 and column 55 by days; a suffix of 18 characters gives 9.5, so 10
  // and column 49 by months.
  const int half = static_cast<int>(runtime::RoundHalfEven((static_cast<double>(r.titleSuffix.size()) + 1) / 2));
  ReportTab(centre - half);
  ReportPrintLine(r.Text(byDays ? kByDaysSubtitle : kByMonthsSubtitle) + r.titleSuffix + ")");
  // Set again so that the date line is placed for 132 columns whatever the first title call left
  // in the variable.
  width = kWidth;
  printing::PrintReportTitle(r.reportDateLine, width, IsSet(c.CondensedReports));
  ReportPrintLine();
  const bool dueDate = s.ageByDate == "D";
  std::string first, second;
  if (byDays && dueDate) {
    // Aged by due date the columns are ranges built from two limits: with 30 and 60 they read 1 -
    // 30, 31 - 60 and over 60. The third limit does not appear.
    first = r.t.Heading(1) + r.t.Heading(2) + "1 -" + Limit(s.agingLimit1) + std::string(8, ' ') +
            Limit(s.agingLimit1 + 1) + " -" + Limit(s.agingLimit2) + r.t.Heading(3) + Limit(s.agingLimit2, 4) +
            r.t.Heading(4);
    second = std::string(76, ' ') + r.t.Heading(5);
  } else if (byDays) {
    // Aged by invoice date the three columns are headed by what they exceed, so all three limits
    // are shown.
    first = r.t.Heading(1) + r.t.Heading(8) + runtime::Str(s.agingLimit1) + "  " + r.t.Heading(3) + " " +
            runtime::Str(s.agingLimit2) + r.t.Heading(3) + " " + runtime::Str(s.agingLimit3) + r.t.Heading(4);
    second = std::string(104, ' ') + r.t.Heading(9);
  } else {
    const AgingMonths& m = r.months;
    first = r.t.Heading(1) + r.t.Heading(7) + r.t.MonthName(m.reportMonth) + std::string(5, ' ') +
            r.t.MonthName(m.month1) + std::string(7, ' ') + r.t.MonthName(m.month2) + std::string(5, ' ') +
            r.t.MonthName(m.month3) + r.t.Heading(4);
    second = dueDate ? std::string(64, ' ') + r.t.Heading(6) : std::string(104, ' ') + r.t.Heading(9);
  }
  ReportPrintLine(first);
  ReportPrintLine(second);
  ReportPrintLine(std::string(kWidth, '-'));
  ReportPrintLine();
  r.line = kHeadingLines;
}

void PrintCustomerLine(Report& r, const customers::CustomerRecord& customer, const AgingColumns& columns,
                       double balance) {
  // The code goes to the screen before the zero test, so the operator sees progress for customers
  // that get no line as well.
  screen::PrintAt(23, 47, customer.ShipToCode);
  if (RoundDouble(balance, 2) == 0) return;
  if (r.line + 1 > Common().PageLength - kBottomMargin) PrintHeading(r);
  ++r.line;
  ReportTab(r.Tab(1));
  ReportPrint(customer.ShipToCode);
  ReportTab(r.Tab(2));
  ReportPrint(customer.CustomerName);
  ReportTab(r.Tab(3));
  // This is the customer's own term code; the ageing itself uses the term code of each item's
  // starting posting, so the two can differ.
  ReportPrint(TermsText(*r.in->termsData, customer.TermCode));
  ReportTab(r.Tab(4));
  ReportPrint(FitRight(runtime::RTrim(customer.TelephoneNumber), 14));
  for (int k = 0; k < 4; ++k) {
    ReportTab(r.Tab(5 + k));
    ReportPrint(Amount(columns.column[static_cast<size_t>(k)]));
  }
  ReportTab(r.Tab(9));
  ReportPrintLine(Amount(balance));
  ++r.counts.linesPrinted;
  if (reports::WantsExtraSpacing(Common().UserCode)) {
    ReportPrintLine();
    ++r.line;
  }
}

void PrintTotals(Report& r) {
  ReportPrintLine(std::string(kWidth, '-'));
  ++r.line;
  // A balance of zero ends the report with the rule alone, since the percentages below divide by
  // it. The exact comparison works because every addition to the balance is rounded to 2 decimals.
  if (r.reportBalance == 0) return;
  ReportTab(r.Tab(2));
  ReportPrint(r.Text(kTotal));
  for (int k = 0; k < 4; ++k) {
    ReportTab(r.Tab(5 + k));
    // Totals keep their minus sign, unlike the customer lines with their "cr".
    ReportPrint(runtime::Using(kAmountPicture, {r.totals.column[static_cast<size_t>(k)]}));
  }
  ReportTab(r.Tab(9));
  ReportPrintLine(runtime::Using(kAmountPicture, {r.reportBalance}));
  ReportTab(r.Tab(2));
  ReportPrint(r.Text(kPercentTotal));
  for (int k = 0; k < 4; ++k) {
    // The percent picture is 7 wide and the amount picture 12, so 5 more columns bring their right
    // edges together.
    ReportTab(r.Tab(5 + k) + 5);
    ReportPrint(runtime::Using(kPercentPicture, {r.totals.column[static_cast<size_t>(k)] / r.reportBalance * 100}));
  }
  ReportPrintLine();
  r.line += 2;
}

void Cancel(Report& r) {
  ReportTab(kCancelColumn);
  ReportPrintLine(r.Text(kCancelled));
  ++r.line;
  r.counts.cancelled = true;
}

// The first place of each list the walk visits: the first entry not below
// `code` (1 when every entry is), found afresh in the index as it is now.
int FirstPlaceFrom(const std::string& code, int count, int fileNumber) {
  // When the code is not found, place is that of the entry before it, so the walk starts one
  // further on. If every entry is below the code, that lies past the end of the list.
  bool found = false;
  int place = 0, record = 0;
  IndexBinarySearch(customers::kCustomerCodeWidth, 0, count, fileNumber, code, found, place, record);
  return found ? std::max(place, 1) : place + 1;
}

}  // namespace

bool AgingCustomerFilter(const customers::CustomerRecord& c, const AgingSelection& s) {
  if (c.BillToCode == kDeletedBillTo) return false;
  // The pattern as the field left it: three characters, or empty when the
  // field was never visited, which matches no territory (not even a blank one).
  std::string territory = s.territoryFilter;
  const std::string own = Fit(c.TerritoryCode, 3);
  // Each "?" takes the customer's own character, after which the whole strings must be equal: N?E
  // becomes N1E for territory N1E and passes, while for N1F it stays N1E and fails.
  for (size_t i = 0; i < territory.size() && i < own.size(); ++i)
    if (territory[i] == '?') territory[i] = own[i];
  if (territory != own) return false;
  // Type and terms are compared as numbers, so padding in the filter does not matter; the salesrep
  // below is compared as text, where it does.
  if (s.typeFilter != "><" && static_cast<int>(runtime::Val(s.typeFilter)) != c.TypeCode) return false;
  if (s.termsFilter != "><" && static_cast<int>(runtime::Val(s.termsFilter)) != c.TermCode) return false;
  if (s.salesrepFilter != "><" && s.salesrepFilter != c.SalesrepCode) return false;
  if (s.currencyFilter != "><" && !records::SameCurrency(s.currencyFilter, runtime::RTrim(c.CurrencyCode)))
    return false;
  return true;
}

std::string TermsText(const std::vector<std::string>& termsData, int termCode) {
  // Entry 0 of the numbered table is no term, so a table of two terms has size 3 and accepts the
  // codes 1 and 2.
  if (termCode < 1 || termCode >= static_cast<int>(termsData.size())) return "C.O.D.";
  const DueRule rule = DueRuleOf(termsData, termCode);
  // A due day takes precedence over net days. Str puts a blank before a positive number, which
  // gives "Due 10" and "Net 30".
  if (rule.dueDay != 0) return "Due" + runtime::Str(rule.dueDay);
  if (rule.netDays != 0) return "Net" + runtime::Str(rule.netDays);
  return "C.O.D.";
}

AgingReportCounts PrintAgingReportLines(const AgingReportInput& input) {
  const SharedCommon& c = Common();
  Report r{&input, *input.tables, *input.selection};
  r.company = runtime::RTrim(c.CompanyName);
  const AgingSelection& s = r.s;
  screen::PrintAt(23, 1, std::string(80, ' '));
  screen::PrintAt(23, 29, r.Text(kPrintingBillTo) + " [      ]");
  screen::PrintAt(24, 1, CenterText(r.Text(kPressEscToCancel)));
  // Needed for the month names of the heading and by ColumnByMonth, so it is done before the walk
  // and just for that method.
  if (s.agingMethod == 2) r.months = SetUpAgingMonths(s.reportDate);
  printing::ReportDateText(s.reportDate, r.reportDateLine);
  r.titleSuffix = s.receivablesOrDeposits == "D"   ? r.Text(kDepositsOnly)
                  : s.receivablesOrDeposits == "R" ? r.Text(kReceivablesOnly)
                                                   : "";

  // The bounds of the walk, from the range's codes in the index as it is
  // now: another station may have merged the index since the fields.
  const index::TwoListCounts counts = customers::ReadIndexCounts();
  const customers::CustomerWalkRange range{
      FirstPlaceFrom(s.firstBillTo, counts.sortedCount, customers::kCustomerIndex.Main().Addressed()),
      FirstPlaceFrom(s.firstBillTo, counts.overflowCount, customers::kCustomerIndex.Overflow().Addressed()), counts};
  AgingItems items(input.workFile);
  customers::WalkCustomerEntries(range, customers::WalkDirection::kForward, [&](const customers::CustomerEntry& e) {
    // Returning false ends the walk, true goes on to the next entry. The look comes before the
    // customer is read, so a long run of customers that fail the filters can still be cancelled.
    if (reports::EscapeRequested()) {
      Cancel(r);
      return false;
    }
    // Ends the walk instead of skipping, which relies on entries arriving in code order.
    if (e.code > s.lastBillTo) return false;
    const customers::CustomerRecord customer = customers::ReadCustomer(e.recordNumber);
    // The range is tested again on the record itself, since an index entry may name a record that
    // holds another code or lies beyond the file. Ship-to customers drop out here because their
    // bill-to code differs from their own.
    if (customer.ShipToCode != customer.BillToCode || customer.BillToCode == kDeletedBillTo ||
        customer.BillToCode < s.firstBillTo || customer.BillToCode > s.lastBillTo ||
        customer.BillToCode == kCashCustomer || !AgingCustomerFilter(customer, s))
      return true;
    ++r.counts.customersSelected;
    CollectOpenItems(customer, s, input.items, items);
    const double balance = CustomerBalance(items);
    if (items.Count() == 0) return true;
    AgingColumns columns;
    for (int n = 1; n <= items.Count(); ++n) {
      const AgingItem item = items.Get(n);
      // Rounded at every step so that binary fractions do not add up and a balance that cancels
      // out is exactly 0 in PrintTotals.
      r.reportBalance = RoundDouble(r.reportBalance + item.amount, 2);
      if (item.amount == 0) continue;
      // The item stores the record number of its starting posting; that posting is read again for
      // the date and term code that choose the column.
      const records::LedgerEntry start =
          records::LedgerEntry::Decode(records::ReadPostingRecord(*input.items.ledger, item.recordNumber));
      const DueRule rule = DueRuleOf(*input.termsData, start.TermCode);
      const int column =
          s.agingMethod == 2 ? ColumnByMonth(start, s, rule, r.months) : ColumnByDays(start, s, rule);
      columns.Add(column, item.amount);
      r.totals.Add(column, item.amount);
    }
    if (reports::EscapeRequested()) {
      Cancel(r);
      return false;
    }
    if (r.headingPending) {
      PrintHeading(r);
      r.headingPending = false;
    }
    PrintCustomerLine(r, customer, columns, balance);
    return true;
  });
  if (!r.headingPending) PrintTotals(r);
  // Every report that printed a line ends its page.
  if (r.line > 0) printing::TopOfForm(r.page, r.line);
  return r.counts;
}

AgingReportCounts PrintAgingReport(const AgingReportInput& input) {
  SharedCommon& c = Common();
  // Set before the lines are printed, because the page break is computed from it.
  c.PageLength = 66;
  int spare1 = 1, spare2 = c.SpoolMode;
  printing::EndOfReportReset(spare1, spare2, true);
  int spare = 1, form = -1, row = 23;
  printing::OpenReportPrinter(spare, printing::ReportPrinterMode::kReadyPrompt, form, row);
  if (IsSet(c.CondensedReports)) ReportPrint(c.CondensedOn);
  const AgingReportCounts counts = PrintAgingReportLines(input);
  if (IsSet(c.CondensedReports)) ReportPrint(c.CondensedOff);
  printing::EndOfReportReset(spare1, spare2, false);
  screen::PrintAt(24, 1, std::string(24, ' '));
  return counts;
}

}  // namespace hal::tiva
