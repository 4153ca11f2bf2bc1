/*
 * Prints RUMB's three lists: terms, customer types and salesrep commissions. Each Print routine
 * opens the printer, has its Write routine produce the list and closes the printer again; the
 * Write routines expect the report channel to be open. They share WriteList, which handles page
 * breaks, the Escape key and the last form feed, and differ in a ListForm and a callback that
 * prints one entry. Lines are counted from the form's fixed numbers, not from what is printed, so
 * a change to an entry's lines needs the same change in its form.
 */
#include "programs/setup/RUMB/code_table_lists.h"

#include <functional>

#include "lib/common/dates_times.h"
#include "lib/common/shared_common.h"
#include "lib/common/texts.h"
#include "lib/errors/error_handler.h"
#include "lib/printing/open_report_printer.h"
#include "lib/printing/report_channel.h"
#include "lib/printing/report_page.h"
#include "lib/records/counted_table.h"
#include "platform/keyboard/keyboard.h"
#include "platform/runtime/print_using.h"
#include "platform/screen/screen.h"
#include "programs/setup/RUMB/code_table_files.h"
#include "programs/setup/RUMB/code_table_grid_editor.h"
#include "programs/setup/RUMB/rumb_locations.h"
#include "programs/setup/RUMB/rumb_state.h"

namespace hal::rumb {

namespace {

using runtime::Using;

constexpr int kMessageTermPrinting = 25;
constexpr int kMessageCancelled = 26;
constexpr int kMessageTermDays = 27;
constexpr int kMessagePage = 28;
constexpr int kMessageTermsTitle = 29;
constexpr int kMessageTypePrinting = 30;
constexpr int kMessageAborted = 31;
constexpr int kMessageTypesTitle = 32;
constexpr int kMessageSalesrepPrinting = 33;
constexpr int kMessageFirstCommissionText = 34;  // types "1" to "7": 34 to 40
constexpr int kMessageSalesrepTitle = 41;

constexpr int kPageColumn = 73;
constexpr int kCancelColumn = 33;
constexpr int kReportWidth = 80;

void Print(const std::string& text) {
  errors::Guard(loc::kPrintLine, [&] { printing::ReportPrint(text); });
}
void PrintLine(const std::string& text = {}) {
  errors::Guard(loc::kPrintLine, [&] { printing::ReportPrintLine(text); });
}

// How one list looks.
struct ListForm {
  int titleMessage;
  std::vector<std::string> headingLines;
  // Name, date with title, blank, headings, dashes, blank: 6 lines with one heading line and 7
  // with two.
  int headingLineCount;  // the line count after the heading
  int cancelMessage;
  // Includes the blank line that ends an entry, so it must equal the lines the callback prints.
  int linesPerEntry;
};

struct ListPage {
  const ListForm& form;
  int page = 0;
  int line = 0;
};

// The date and the title on one line: the title centred on the whole line,
// as if the date were not there.
void PrintDateAndTitle(const std::string& date, const std::string& title) {
  Print(date);
  int width = kReportWidth;
  errors::Guard(loc::kPrintLine, [&] { printing::PrintReportTitle(title, width, false); });
}

void PageHeading(ListPage& p) {
  const SharedCommon& c = Common();
  errors::Guard(loc::kPrintLine, [&] { printing::TopOfForm(p.page, p.line); });
  std::string first = c.CompanyName;
  // A name longer than 72 characters gets a line of its own; without this the subtraction below
  // would wrap around to a huge length.
  if (static_cast<int>(first.size()) > kPageColumn - 1) {
    PrintLine(first);
    first.clear();
  }
  // Fills up to column 72 so that the page text starts at column 73: a name of 20 characters gets
  // 52 blanks.
  first += std::string(static_cast<size_t>(kPageColumn - 1) - first.size(), ' ');
  PrintLine(first + Using(Message(kMessagePage), {p.page}));
  PrintDateAndTitle(ShowDate(c.Today), Message(p.form.titleMessage));
  PrintLine();
  for (const std::string& heading : p.form.headingLines) PrintLine(heading);
  PrintLine(std::string(80, '-'));
  PrintLine();
  p.line = p.form.headingLineCount;
}

// Leaves blanks between the brackets for ShowProgressItem, which overprints them for each entry
// without drawing the text again.
void ShowProgress(int column, const std::string& text, int brackets) {
  screen::Color(Common().StatusColour, Common().BackColour);
  screen::PrintAt(24, column, text + " [" + std::string(static_cast<size_t>(brackets), ' ') + "]");
  screen::Color(Common().NormalColour, Common().BackColour);
}

void ShowProgressItem(int column, const std::string& item) {
  screen::Color(Common().StatusColour, Common().BackColour);
  screen::PrintAt(24, column, item);
  screen::Color(Common().NormalColour, Common().BackColour);
}

// The list frame: heading, entries until Escape, the last form feed.
// `entry` prints one entry and returns false for an entry it skipped.
void WriteList(const ListForm& form, int count, const std::function<bool(int)>& entry) {
  ListPage p{form};
  PageHeading(p);
  for (int i = 0; i < count; ++i) {
    // Asked before each entry, so a list is never broken off in the middle of one.
    if (keyboard::EscapeWaiting(Common().KeyEsc)) {
      PrintLine(std::string(kCancelColumn - 1, ' ') + Message(form.cancelMessage));
      ++p.line;
      break;
    }
    // A skipped entry printed nothing and must not count towards the page.
    if (!entry(i)) continue;
    p.line += form.linesPerEntry;
    // With a page length of 66 a new page starts once the count passes 60: a list starting at 6
    // with 2 lines an entry gets there at its 28th entry, with 62.
    if (p.line > Common().PageLength - 6) PageHeading(p);
  }
  // The last form feed gets a page counter of its own, as no heading follows it.
  int noPage = 0;
  errors::Guard(loc::kPrintLine, [&] { printing::TopOfForm(noPage, p.line); });
}

void OpenListPrinter() {
  int spare = 1, spool = Common().SpoolMode;
  printing::EndOfReportReset(spare, spool, true);
  int form = -1, row = 24;
  // Set again for the second call, so that it does not depend on what the first one left in it.
  spare = 1;
  printing::OpenReportPrinter(spare, printing::ReportPrinterMode::kReadyPrompt, form, row);
}

// The reset comes before the channel is closed, and the progress text on row 24 is cleared last.
void FinishListPrinter() {
  int spare = 1, spool = Common().SpoolMode;
  errors::Guard(loc::kPrintLine, [&] { printing::EndOfReportReset(spare, spool, false); });
  errors::Guard(loc::kCloseReport, [] { printing::CloseReportChannel(); });
  BlankRow24();
}

std::string Joined(int first, int second) { return Heading(first) + Heading(second); }

}  // namespace

bool SalesrepMatches(const std::string& pattern, const std::string& code) {
  const std::string p = Fit(pattern, 3), c = Fit(code, 3);
  for (size_t i = 0; i < 3; ++i)
    if (p[i] != '?' && p[i] != c[i]) return false;
  return true;
}

void WriteTermsList(const std::vector<records::TermsRecord>& terms) {
  const ListForm form{kMessageTermsTitle, {Joined(1, 2)}, 6, kMessageCancelled, 2};
  // The message ends the picture and must hold the places for the two day counts, which are the
  // last values printed with it.
  const std::string picture = std::string("\\          \\           ###.## %         ") +
                              Message(kMessageTermDays);
  // Start column, text and item column belong together: from column 27 a text of 13 characters and
  // " [" bring the first blank to column 42, where the items go.
  ShowProgress(27, Message(kMessageTermPrinting), 12);
  WriteList(form, static_cast<int>(terms.size()), [&](int i) {
    const records::TermsRecord& t = terms[static_cast<size_t>(i)];
    ShowProgressItem(42, Fit(t.Description, 12));
    Print(Using(picture, {t.Description, t.DiscountPercent, t.DiscountDays, t.NetDays}));
    // Ends the line begun by Print; without a due day it stays empty there instead of showing 0.
    PrintLine(t.DueDay > 0 ? Using("##", {t.DueDay}) : "");
    PrintLine();
    return true;
  });
}

void WriteTypesList(const std::vector<records::CustomerTypeRecord>& types) {
  const ListForm form{kMessageTypesTitle, {Joined(3, 4)}, 6, kMessageAborted, 2};
  const std::string picture = "\\          \\   &    ##.## %   ##,###,###  "
                              "##.## %  ##,###,###  ##.## %      &";
  ShowProgress(27, Message(kMessageTypePrinting), 12);
  WriteList(form, static_cast<int>(types.size()), [&](int i) {
    const records::CustomerTypeRecord& t = types[static_cast<size_t>(i)];
    ShowProgressItem(42, Fit(t.Description, 12));
    // Bases 1 and 7 have no discounts, whatever their bytes hold.
    const bool none = t.PricingBase == "1" || t.PricingBase == "7";
    const float d1 = none ? 0.0f : t.Discount1(), d2 = none ? 0.0f : t.Discount2,
                d3 = none ? 0.0f : t.Discount3;
    const double s1 = none ? 0.0 : t.SalesOver1, s2 = none ? 0.0 : t.SalesOver2;
    const std::string level = none ? "0" : t.PriceLevel;
    // Discounts and sales limits alternate, as in the picture: each limit stands between the
    // discount before it and the one after it.
    PrintLine(Using(picture, {t.Description, t.PricingBase, d1, s1, d2, s2, d3, level}));
    PrintLine();
    return true;
  });
}

// Prints the commission rows whose code fits the pattern, in file order. Code, name and commission
// type appear only at the first of successive printed rows with the same code, so a salesrep whose
// rows are separated by another's is named again.
void WriteSalesrepCommissionList(const std::string& pattern) {
  const ListForm form{kMessageSalesrepTitle, {Joined(5, 6), Joined(7, 8)}, 7, kMessageCancelled, 3};
  const std::string line1 = "\\ \\  \\                       \\       \\ \\ "
                            "####.## ####.## ####.## ####.##";
  const std::string line2 = "     \\                          \\         "
                            "        ###.##  ###.##  ###.##  ###.##";
  records::DataFile salesreps = OpenSalesrepFile(loc::kReadSalesrepForList);
  const int count = salesreps.Count();
  ShowProgress(29, Message(kMessageSalesrepPrinting), 3);
  std::string previous;
  // Needed beside `previous`, which starts empty: a first row with an empty code would otherwise
  // pass for a repeat.
  bool printedAny = false;
  WriteList(form, count, [&](int i) {
    // Record 1 is the header, so entry 0 is record 2.
    const std::string bytes = salesreps.Read(i + 2);
    const records::SalesrepRecord r = records::SalesrepRecord::Decode(bytes);
    // Returns before `previous` is touched, so free and unwanted rows do not break up a salesrep's
    // group.
    if (r.IsFree() || !SalesrepMatches(pattern, r.SalesrepCode)) return false;
    ShowProgressItem(48, Fit(r.SalesrepCode, 3));
    std::string code = r.SalesrepCode, name = r.SalesrepName, typeText;
    if (printedAny && r.SalesrepCode == previous) {
      code = "";
      name = "";
    } else {
      previous = r.SalesrepCode;
      const int type = r.CommissionType.empty() ? 0 : r.CommissionType[0] - '0';
      // Type "3" gives message 34 + 3 - 1 = 36; anything outside "1" to "7" prints no text.
      if (type >= 1 && type <= 7) typeText = Message(kMessageFirstCommissionText + type - 1);
    }
    printedAny = true;
    PrintLine(Using(line1, {code, name, r.ProductLine, r.BaseCommission, r.Commission1,
                            r.Commission2, r.Commission3}));
    PrintLine(Using(line2, {typeText, r.Discount1, r.Discount2, r.Discount3, r.MaximumDiscount}));
    PrintLine();
    return true;
  });
  salesreps.Close();
}

void PrintTermsList(const std::vector<records::TermsRecord>& terms) {
  OpenListPrinter();
  WriteTermsList(terms);
  FinishListPrinter();
}

void PrintTypesList(const std::vector<records::CustomerTypeRecord>& types) {
  OpenListPrinter();
  WriteTypesList(types);
  FinishListPrinter();
}

void PrintSalesrepCommissionList(const std::string& pattern) {
  OpenListPrinter();
  WriteSalesrepCommissionList(pattern);
  FinishListPrinter();
}

}  // namespace hal::rumb
