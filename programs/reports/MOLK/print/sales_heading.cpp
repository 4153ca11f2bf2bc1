/*
 * Prints the heading of each report page and keeps count of the lines used on it. The functions
 * share the page number, line count and cancel flag in SalesReportState. Lines are counted after
 * they are printed, and the count that passes the page's limit brings the next heading. An Escape
 * writes the cancel line and sets the flag by which the run stops.
 */
#include "lib/common/dates_times.h"
#include "lib/common/flags.h"
#include "lib/common/shared_common.h"
#include "lib/printing/report_channel.h"
#include "lib/printing/report_page.h"
#include "platform/runtime/print_using.h"
#include "platform/runtime/string_functions.h"
#include "programs/reports/MOLK/print/sales_report_state.h"
#include "programs/reports/shared/escape_check.h"

namespace hal::molk {

namespace {

using printing::ReportPrint;
using printing::ReportPrintLine;
using printing::ReportTab;

constexpr int kWidth = 132;
// Used twice: as the line count right after a heading, and as the number of lines kept free at the
// foot of a page.
constexpr int kHeadingLines = 9;
constexpr int kCancelColumn = 52;
enum Message { kPage = 59, kDivision = 61, kDateTo = 62, kCancelled = 52 };

// The two lines of column heads of each kind, as message numbers.
std::pair<std::string, std::string> ColumnHeads(const SalesReportState& r) {
  auto t = [&](int n) { return r.Text(n); };
  switch (r.input.reportKind) {
    case '1':
      return {t(63) + t(64), t(65) + t(88)};
    case '2':
      return {t(66) + t(67), t(68) + t(69)};
    case '3':
    case '4':
      return {t(70) + t(67), t(72) + t(69)};
    // Kind 5 comes here; its first head line names the basis of comparison, message 76 for "C", 77
    // for "P" and 78 for anything else.
    default: {
      const std::string& basis = r.Selection().ComparisonBasis;
      return {t(74) + t(75) + t(basis == "C" ? 76 : basis == "P" ? 77 : 78), t(79) + t(80)};
    }
  }
}

}  // namespace

void PrintPageHeading(SalesReportState& r) {
  const SharedCommon& c = Common();
  const ReportSelection& s = r.Selection();
  printing::TopOfForm(r.pageNumber, r.lineCount);
  ReportPrint(runtime::RTrim(c.CompanyName));
  ReportTab(125);
  ReportPrint(r.Text(kPage));
  ReportPrintLine(runtime::Using("###", {r.pageNumber}));
  ReportPrint(r.Text(kDivision) + s.SelectedDivision);
  ReportTab(125);
  ReportPrintLine(ShowDate(c.Today));
  int width = kWidth;
  // The kind is a digit character, so '3' gives message 3 as the title.
  printing::PrintReportTitle(r.Text(r.input.reportKind - '0'), width, IsSet(c.CondensedReports));
  std::string from, to;
  printing::ReportDateText(s.StartDate, from);
  printing::ReportDateText(s.EndDate, to);
  // Set again so that the second title starts from 132 whatever the first call left in the
  // variable.
  width = kWidth;
  printing::PrintReportTitle(from + r.Text(kDateTo) + to, width, IsSet(c.CondensedReports));
  ReportPrintLine();
  const auto [first, second] = ColumnHeads(r);
  ReportPrintLine(first);
  ReportPrintLine(second);
  ReportPrintLine(std::string(kWidth, '-'));
  ReportPrintLine();
  r.lineCount = kHeadingLines;
}

// With a PageLength of 66 the limit is 57: a count of 57 stays on the page, 58 starts a new one
// and the count goes back to 9.
void CountLines(SalesReportState& r, int lines) {
  r.lineCount += lines;
  if (r.lineCount > Common().PageLength - kHeadingLines) PrintPageHeading(r);
}

// Asks ahead for one more line and changes nothing; with a PageLength of 66 it holds up to a count
// of 56.
bool HeaderFits(const SalesReportState& r) { return r.lineCount + 1 <= Common().PageLength - kHeadingLines; }

void WriteCancelLine(SalesReportState& r) {
  ReportTab(kCancelColumn);
  ReportPrintLine(r.Text(kCancelled));
  ++r.lineCount;
  r.printCancelled = true;
}

// True tells the caller to stop; the cancel line is then already printed.
bool CancelOnEscape(SalesReportState& r) {
  if (!reports::EscapeRequested()) return false;
  WriteCancelLine(r);
  return true;
}

}  // namespace hal::molk
