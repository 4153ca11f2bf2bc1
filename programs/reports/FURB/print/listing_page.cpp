/*
 * Lays out the customer master listing, either as a multi-line block per customer or as one line
 * of chosen columns. A ListingPrint is shared by the printing functions and carries the selection,
 * message tables, page number, line count and customer count. Detail blocks check for room before
 * they print, while summary lines check afterwards, so a summary needs its first heading printed
 * beforehand. PrintListingHeading sets the line count afresh, and each block or line then adds
 * what it used.
 */
#include "programs/reports/FURB/print/listing_page.h"

#include <algorithm>
#include <unordered_set>

#include "lib/common/dates_times.h"
#include "lib/common/flags.h"
#include "lib/common/rounding.h"
#include "lib/common/shared_common.h"
#include "lib/common/texts.h"
#include "lib/printing/report_channel.h"
#include "lib/printing/report_page.h"
#include "lib/records/field_layout.h"
#include "lib/records/inventory/inventory_files.h"
#include "platform/core/bytes.h"
#include "platform/runtime/number_form.h"
#include "platform/runtime/print_using.h"
#include "platform/runtime/string_functions.h"
#include "platform/screen/screen.h"

namespace hal::furb {

namespace {

using customers::CustomerRecord;
using printing::ReportPrint;
using printing::ReportPrintLine;
using printing::ReportTab;

// These are message numbers in the catalogue tables, counting up from 60, so kSummarized is 61 and
// kPounds is 73. Inserting or moving a name shifts every number after it.
enum Message {
  kPage = 60, kSummarized, kDetailed, kCustomerListing, kNoActivitiesBetween, kAnd, kActiveBetween, kSame, kExtra,
  kIncluded, kNoLimit, kUsa, kCanadian, kPounds,
};

constexpr int kCodeRow = 23, kCodeColumn = 44;
// These must match what PrintListingHeading prints: page line, title, subtitle, blank, column
// heads, rule and blank. The detailed form has two lines of column heads, hence one more.
constexpr int kSummaryHeadingLines = 7, kDetailHeadingLines = 8;
constexpr int kDetailMargin = 6, kSummaryMargin = 9;
constexpr size_t kBlockWidth = 30;
// Numbers are 1-based positions in the customer form. Types, terms and sales get special treatment
// in the summary; the other fields print as stored.
constexpr int kTypeField = 12, kTermsField = 13, kSalesField = 23, kFormFields = 37;
constexpr char kCreditPicture[] = "#########.##";
constexpr char kSalesPicture[] = "#######";

// One report line put together before it goes to the report channel in a
// single write (a port takes each write as it comes): texts placed at
// columns as ReportTab places them, a column already passed starting a new
// line.
class ReportLine {
 public:
  // Columns count from 1, and smaller values are raised to 1. After "ABCDE" at column 1 the next
  // free column is 6: text for column 6 follows directly, while text for column 4 goes on a new
  // line after three blanks.
  ReportLine& At(int column, std::string_view text) {
    column = std::max(1, column);
    int at = static_cast<int>(text_.size() - lineStart_) + 1;
    if (at > column) {
      text_ += "\r\n";
      lineStart_ = text_.size();
      at = 1;
    }
    text_.append(static_cast<size_t>(column - at), ' ');
    text_ += text;
    return *this;
  }
  void Print() const { ReportPrintLine(text_); }

 private:
  std::string text_;
  // Offset in text_ where the current line begins; columns are measured from here, so earlier
  // lines in the same write do not count.
  size_t lineStart_ = 0;
};

bool Blank(const std::string& text) { return runtime::Trim(text).empty(); }

std::string DateShown(const std::string& date) { return date.empty() ? "" : ShowDate(date); }

std::string Bracketed(const std::string& code) { return "[" + customers::CustomerCode(code) + "]"; }

// A tax status as the block prints it: the words of "E" and (for the city
// tax) "I", else the stored text; then the rate when it is above 0.
std::string TaxText(const ListingPrint& p, const std::string& status, float rate, bool city) {
  // The status is brought to eight characters first, so that a short "E" equals the eight-wide
  // literals below.
  const std::string stored = Fit(status, 8);
  std::string text = stored;
  if (stored == "E       ")
    text = p.tables->Message(kExtra);
  else if (city && stored == "I       ")
    text = p.tables->Message(kIncluded);
  // The rate is rounded to three decimals before the test, so a rate such as 0.0004 prints
  // nothing. A rate of 7.25 adds "   7.25 %".
  if (RoundStoredSingle(bytes::MkS(rate), 3) > 0)
    text += FitRight(runtime::Str(RoundStoredSingle(bytes::MkS(rate), 3)), 7) + " %";
  return text;
}

std::string CurrencyText(const ListingPrint& p, const std::string& code) {
  const std::string c = runtime::RTrim(code);
  // Any code other than U or C, an empty one included, gets the pounds text.
  return p.tables->Message(c == "U" ? kUsa : c == "C" ? kCanadian : kPounds);
}

std::string CreditText(const ListingPrint& p, double limit) {
  // Rounding comes before the zero test, so a limit of 0.004 also shows as no limit.
  const double rounded = RoundStoredDouble(bytes::MkD(limit), 2);
  return rounded == 0 ? p.tables->Message(kNoLimit) : runtime::Using(kCreditPicture, {rounded});
}

// Lines count from 1, and a number outside the block yields an empty string, which lets two blocks
// of different height print side by side. The result is a reference, so the block must outlive it.
const std::string& LineOf(const std::vector<std::string>& block, int i) {
  static const std::string kNone;
  return i >= 1 && i <= static_cast<int>(block.size()) ? block[static_cast<size_t>(i - 1)] : kNone;
}

// Customer field `field` of the 37-field form as stored, at its full width.
std::string StoredField(const std::string& record, int field) {
  const auto& fields = customers::CustomerLayout().Fields();
  if (field < 1 || field > kFormFields || field > static_cast<int>(fields.size())) return "";
  const auto& f = fields[static_cast<size_t>(field - 1)];
  return record.substr(f.offset, f.width);
}

}  // namespace

// The name is always the first line, even when blank; other blank parts are dropped and the rest
// move up. A block therefore has one to seven lines, each at most 30 characters.
std::vector<std::string> BlockLines(const CustomerRecord& c, const std::string& companyName) {
  std::vector<std::string> lines{c.CustomerName};
  for (const std::string* address : {&c.AddressLine1, &c.AddressLine2, &c.AddressLine3})
    if (!Blank(*address)) lines.push_back(*address);
  // 14 + 2 + 14 fills the block width exactly.
  const std::string zipPhone = Fit(c.ZipCode, 14) + "  " + Fit(c.TelephoneNumber, 14);
  if (!Blank(zipPhone)) lines.push_back(zipPhone);
  const std::string& contact = IsPeltonGard(companyName) ? c.ShipVia : c.PersonToContact;
  const std::string fax = runtime::Trim(c.FaxNumber);
  if (!(runtime::RTrim(contact) + fax).empty()) {
    // The contact is shortened so the fax number stays whole: a 12-character fax leaves 17
    // characters, and with the blank between them the line is 30. The inner min keeps the unsigned
    // subtraction from wrapping on a long fax.
    const size_t room = kBlockWidth - 1 - std::min(fax.size(), kBlockWidth - 1);
    lines.push_back(runtime::LTrim(contact).substr(0, room) + " " + fax);
  }
  if (!Blank(c.Comment)) lines.push_back(c.Comment);
  for (std::string& line : lines)
    if (line.size() > kBlockWidth) line.resize(kBlockWidth);
  return lines;
}

// Codes index the list directly, and entry 0 is never used. Fitting to 14 first keeps substr valid
// for short entries; the first two characters are left out of the result.
std::string CodeDescription(const std::vector<std::string>& list, int code) {
  if (code < 1 || code >= static_cast<int>(list.size())) return "";
  return Fit(list[static_cast<size_t>(code)], 14).substr(2, 12);
}

// Amounts are subtracted, so a negative quantity raises the total: -3 at 10.00 with 10 percent
// discount adds 27.00. The total is rounded to cents after each line. Dates compare as text, so
// fromDate must be in the same sortable form as LineDate; an empty one admits every date.
double HistoricalSales(const records::DataFile& lines, int chainHead, const std::string& fromDate) {
  double sales = 0;
  std::unordered_set<int> seen;
  records::WalkLineChain(lines, chainHead, records::LineChain::kCustomer,
                         [&](int record, const records::InventoryBucketRecord& line) {
                           // A damaged chain that comes round again ends there.
                           if (!seen.insert(record).second) return false;
                           if (line.LineDate >= fromDate && line.IsSale())
                             sales = RoundDouble(sales - static_cast<double>(line.Quantity) * line.UnitPrice *
                                                             (100 - static_cast<double>(line.DiscountPercent)) / 100,
                                                 2);
                           return true;
                         });
  return sales;
}

void PrintListingHeading(ListingPrint& p) {
  const SharedCommon& c = Common();
  const ListingSelection& s = *p.selection;
  // Condensed print applies only when the page is not narrow and the setting is on.
  const bool condensed = !p.NarrowPage() && IsSet(c.CondensedReports);
  printing::TopOfForm(p.page, p.lineCount);
  ReportPrint(p.company);
  ReportTab(p.Width() - 7);
  ReportPrintLine(runtime::Using(p.tables->Message(kPage), {p.page}));
  int width = p.Width();
  printing::PrintReportTitle(
      p.tables->Message(s.summarizedListing ? kSummarized : kDetailed) + p.tables->Message(kCustomerListing), width,
      condensed);
  std::string subtitle;
  // Activity listings show their date window, others today's date. If both flags are set, the
  // no-activity wording wins.
  if (s.noActivityOnly || s.activeOnly)
    subtitle = p.tables->Message(s.noActivityOnly ? kNoActivitiesBetween : kActiveBetween) +
               DateShown(p.window.startDate) + p.tables->Message(kAnd) + DateShown(p.window.endDate);
  else
    printing::ReportDateText(c.Today, subtitle);
  // Loaded again so the subtitle starts from the page width, whatever the first title call did
  // with the variable.
  width = p.Width();
  printing::PrintReportTitle(subtitle, width, condensed);
  ReportPrintLine();
  PrintListingColumnHeads(p);
  ReportPrintLine(std::string(static_cast<size_t>(p.Width()), '-'));
  ReportPrintLine();
  p.lineCount = s.summarizedListing ? kSummaryHeadingLines : kDetailHeadingLines;
}

void PrintListingColumnHeads(ListingPrint& p) {
  if (p.selection->summarizedListing) {
    const SummaryColumns& cols = *p.columns;
    // Here n is the print position, counted from 1. columnStart is indexed by it directly, while
    // the heading is reached through columnAtOrder, which gives the row chosen for that position.
    // PrintListingSummaryLine follows the same path, which keeps values under their headings.
    for (int n = 1; n <= cols.chosenCount; ++n) {
      ReportTab(cols.columnStart[static_cast<size_t>(n)]);
      ReportPrint(cols.rows[static_cast<size_t>(cols.columnAtOrder[static_cast<size_t>(n)])].shortHeading);
    }
    ReportPrintLine();
    return;
  }
  ReportPrintLine(p.selection->firstColumnLabel + std::string(21, ' ') + p.selection->secondColumnLabel +
                  p.tables->Heading(1));
  ReportPrintLine(p.tables->Heading(2));
}

// billTo may be null; its block is then left out. It is also left out when the listing is not in
// sorted order or the customer is its own bill-to.
void PrintDetailBlock(ListingPrint& p, const CustomerRecord& c, const CustomerRecord* billTo) {
  const ListingSelection& s = *p.selection;
  const reports::CatalogueTables& t = *p.tables;
  screen::PrintAt(kCodeRow, kCodeColumn, c.ShipToCode);
  ++p.customersPrinted;
  const std::string company = Common().CompanyName;
  const std::vector<std::string> own = BlockLines(c, company);
  const bool sorted = p.SortedOrder();
  const bool isBillTo = c.ShipToCode == c.BillToCode;
  std::vector<std::string> bill;
  if (billTo && sorted && !isBillTo) bill = BlockLines(*billTo, company);
  const int height = static_cast<int>(std::max(own.size(), bill.size()));
  // The whole block must fit, so it is never split by a page break. With a page length of 66 and a
  // height of 5, a new page starts once the line count exceeds 55.
  if (Common().PageLength - height - kDetailMargin < p.lineCount) PrintListingHeading(p);

  ReportLine first;
  if (isBillTo) {
    first.At(t.TabStop(1), Bracketed(c.ShipToCode)).At(t.TabStop(2), t.Message(kSame));
  } else {
    const bool ownFirst = sorted || s.noActivityOnly;
    first.At(t.TabStop(1), Bracketed(ownFirst ? c.ShipToCode : c.BillToCode))
        .At(t.TabStop(2), Bracketed(ownFirst ? c.BillToCode : c.ShipToCode));
  }
  first.At(t.TabStop(3), CodeDescription(p.lists->types, c.TypeCode))
      .At(t.TabStop(4), CodeDescription(p.lists->terms, c.TermCode))
      .At(t.TabStop(5), c.SalesrepCode)
      .At(t.TabStop(6), c.TerritoryCode)
      .At(t.TabStop(7), TaxText(p, c.StateTaxStatus, c.StateTaxRate, false))
      .At(t.TabStop(8), CreditText(p, c.CreditLimit))
      .Print();

  // The customer's own block stands under its bill-to's code for a ship-to
  // listed under its bill-to.
  const int ownColumn = t.TabStop(!sorted && !isBillTo ? 2 : 1);
  for (int i = 1; i <= height; ++i) {
    ReportLine line;
    line.At(ownColumn, LineOf(own, i));
    if (sorted) line.At(t.TabStop(2), LineOf(bill, i));
    // City tax and currency go on the first block line, directly below the state tax and credit
    // limit of the code line.
    if (i == 1)
      line.At(t.TabStop(7), TaxText(p, c.CityTaxStatus, c.CityTaxRate, true))
          .At(t.TabStop(8), CurrencyText(p, c.CurrencyCode));
    line.Print();
  }
  ReportPrintLine();
  // The two extra lines are the code line above the block and the blank line below it.
  p.lineCount += height + 2;
}

void PrintListingSummaryLine(ListingPrint& p, const CustomerRecord& c) {
  screen::PrintAt(kCodeRow, kCodeColumn, c.ShipToCode);
  const SummaryColumns& cols = *p.columns;
  double sales = 0;
  // Without sales history or an inventory file the total stays 0, and a chosen sales column prints
  // that zero.
  if (Common().KeepSalesHistory == "Y" && p.inventoryLines)
    sales = HistoricalSales(*p.inventoryLines, c.ItemLineChainHead, cols.salesHistoryStartDate);
  ++p.customersPrinted;
  // Encoded once per customer, so StoredField can cut each plain field out of the record by its
  // layout offset and width.
  const std::string record = c.Encode();
  ReportLine line;
  for (int n = 1; n <= cols.chosenCount; ++n) {
    const int start = cols.columnStart[static_cast<size_t>(n)];
    const int field = cols.rows[static_cast<size_t>(cols.columnAtOrder[static_cast<size_t>(n)])].fieldNumber;
    if (field == kTypeField)
      line.At(start, CodeDescription(p.lists->types, c.TypeCode));
    else if (field == kTermsField)
      line.At(start, CodeDescription(p.lists->terms, c.TermCode));
    else if (field == kSalesField)
      line.At(start, runtime::Using(kSalesPicture, {sales}));
    else
      line.At(start, StoredField(record, field));
  }
  line.Print();
  ++p.lineCount;
  // Checked after printing, so the next customer finds a page ready. With a page length of 66, a
  // heading's 7 lines plus 51 customers make 58, which passes 57 and starts a new page.
  if (p.lineCount > Common().PageLength - kSummaryMargin) PrintListingHeading(p);
}

}  // namespace hal::furb
