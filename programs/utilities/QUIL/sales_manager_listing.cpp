/*
 * Prints the records of the chosen files in columns, each file as a listing of its own, driven by
 * a table of files, tab positions and value functions. The menu number picks the table entry; the
 * file is opened, the number of records to list is worked out from its header record, and each of
 * those records goes through the value functions. Heading and the record loop share a Page, whose
 * line count decides the page breaks and whose column places the progress figures on the screen.
 * The report must be open before the first listing is written.
 */
#include "programs/utilities/QUIL/sales_manager_listing.h"

#include <functional>

#include "lib/common/dates_times.h"
#include "lib/common/flags.h"
#include "lib/common/shared_common.h"
#include "lib/errors/close_all_files.h"
#include "lib/errors/error_handler.h"
#include "lib/printing/report_channel.h"
#include "lib/printing/report_page.h"
#include "lib/records/counted_table.h"
#include "lib/records/customers/customer_record.h"
#include "lib/records/sales_manager/sales_manager_records.h"
#include "lib/screen_io/messages.h"
#include "lib/windows/option_window.h"
#include "platform/core/bytes.h"
#include "platform/files/record_file.h"
#include "platform/runtime/number_form.h"
#include "platform/runtime/print_using.h"
#include "platform/screen/screen.h"
#include "programs/utilities/QUIL/quil_files.h"
#include "programs/utilities/QUIL/quil_program.h"
#include "programs/utilities/QUIL/quil_steps.h"
#include "programs/utilities/QUIL/report_lines.h"

namespace hal::quil {

namespace {

namespace sm = sales_manager;
using runtime::Using;

// Five columns wide, the same as the blanks between the brackets of the progress line that these
// numbers are written into.
constexpr char kNumber[] = "#####";
constexpr int kReportWidth = 132;
// "Page ###" takes 8 columns, 125 to 132, and so ends exactly at the report width.
constexpr int kPageColumn = 125;
constexpr int kProgressRow = 20;

// One column of a file's listing: its title and the value of a record.
struct Column {
  const char* title;
  std::function<std::string(int record, const std::string& bytes)> value;
};

// `tabs` and `columns` are read with the same index, so a column added to one needs its position
// in the other.
struct FileListing {
  QuilFile file;
  bool active;        // the closing line gives bytes 3-4 of record 1 as well
  std::vector<int> tabs;
  std::vector<Column> columns;
};

std::string Number(int value) { return Using(kNumber, {value}); }
std::string Text(const std::string& b, size_t at, size_t width) { return b.substr(at, width); }
// Takes the two-byte integer at a 0-based offset: in a contact record of 184 bytes, 182 is the
// last link.
std::string Link(const std::string& b, size_t at) { return Number(bytes::GetI16(b, at)); }

Column RecordNumber() {
  return {"Record #", [](int record, const std::string&) { return Number(record); }};
}

std::vector<Column> IndexColumns(const char* keyTitle) {
  return {RecordNumber(), {keyTitle, [](int, const std::string& b) { return Text(b, 0, 6); }},
          {"Pointer", [](int, const std::string& b) { return Link(b, 6); }}};
}

// The order has to match entries 1 to 8 of ListingChoices, because the menu number less 1 is the
// index here. The table is built once and stays, so a Page can hold a reference into it.
const std::vector<FileListing>& Listings() {
  static const std::vector<FileListing> files = {
      {QuilFile::kContactIndex, false, {40, 60, 80}, IndexColumns("Contact Code")},
      {QuilFile::kContactOverflow, false, {40, 60, 80}, IndexColumns("Contact Code")},
      {QuilFile::kContacts, true, {10, 30, 50, 70, 90, 110},
       {RecordNumber(),
        {"Contact Code", [](int, const std::string& b) { return Text(b, 0, 6); }},
        {"Company Link", [](int, const std::string& b) { return Link(b, 176); }},
        {"Product Link", [](int, const std::string& b) { return Link(b, 178); }},
        {"Action Link", [](int, const std::string& b) { return Link(b, 180); }},
        {"Contact Link", [](int, const std::string& b) { return Link(b, 182); }}}},
      {QuilFile::kActionHistory, true, {10, 30, 50, 70, 90, 110},
       {RecordNumber(),
        {"Contact Code", [](int, const std::string& b) { return Text(b, 0, 6); }},
        {"Action Code", [](int, const std::string& b) { return Text(b, 6, 3); }},
        {"To Do Date", [](int, const std::string& b) { return ShowDate(Text(b, 39, 6)); }},
        {"Action Link", [](int, const std::string& b) { return Link(b, 55); }},
        {"Memo Link", [](int, const std::string& b) { return Link(b, 57); }}}},
      {QuilFile::kMemoLines, false, {20, 30, 100},
       {RecordNumber(),
        {"Memo Line", [](int, const std::string& b) { return Text(b, 0, 60); }},
        {"Memo Link", [](int, const std::string& b) { return Link(b, 60); }}}},
      {QuilFile::kProductInterests, true, {30, 50, 70, 90},
       {RecordNumber(),
        {"Contact Code", [](int, const std::string& b) { return Text(b, 0, 6); }},
        {"Product Line", [](int, const std::string& b) { return Text(b, 6, 3); }},
        {"Product Link", [](int, const std::string& b) { return Link(b, 64); }}}},
      {QuilFile::kCustomerIndex, false, {40, 60, 80}, IndexColumns("Company Code")},
      {QuilFile::kCustomers, true, {20, 35, 55, 90, 110},
       {RecordNumber(),
        {"Company Code", [](int, const std::string& b) { return customers::CustomerLayout().Text(b, "ShipToCode"); }},
        {"Company Name", [](int, const std::string& b) { return customers::CustomerLayout().Text(b, "CustomerName"); }},
        {"Salesrep", [](int, const std::string& b) { return customers::CustomerLayout().Text(b, "SalesrepCode"); }},
        {"Contact Link", [](int, const std::string& b) { return Link(b, 333); }}}},
  };
  return files;
}

// A page of one file's listing.
struct Page {
  const FileListing& file;
  std::string title;  // "SMINDEX.RND"
  int count = 0;
  int page = 0;
  int line = 0;
  bool first = true;
  int progressColumn = 0;  // of the progress line
};

// Begins a page. `count` must be set before the first call, which also paints the progress line,
// blanking 70 columns first so that nothing of a longer line stays. The page number printed is
// whatever TopOfForm leaves in `page`; nothing else here advances it.
void Heading(Page& p) {
  const SharedCommon& c = Common();
  if (p.first) {
    screen::PrintAt(kProgressRow, 5, std::string(70, ' '));
    p.progressColumn = CentredOffset(35, static_cast<int>(p.title.size()));
    const int len = static_cast<int>(p.title.size());
    screen::PrintAt(kProgressRow, p.progressColumn, "printing file " + p.title + ", record [     ] of [     ].");
    // The offset is counted along the text: "printing file " is 14, the title `len`, ", record ["
    // 10, which gives len + 24 for the first bracket. Five blanks and "] of [" add 11, giving len
    // + 35. For SMINDEX.RND, 11 long, the figures stand 35 and 46 columns in. A change to the
    // wording has to change both.
    screen::PrintAt(kProgressRow, p.progressColumn + len + 35, Number(p.count));
  }
  errors::Guard(steps::kPrintLine, [&] { printing::TopOfForm(p.page, p.line); });
  Print(ShowDate(c.Today));
  Tab(kPageColumn);
  PrintLine(Using("Page ###", {p.page}));
  int width = kReportWidth;
  errors::Guard(steps::kPrintLine, [&] { printing::PrintReportTitle(p.title, width, IsSet(c.CondensedReports)); });
  PrintLine();
  for (size_t i = 0; i < p.file.columns.size(); ++i) {
    Tab(p.file.tabs[i]);
    Print(p.file.columns[i].title);
  }
  PrintLine();
  PrintLine(std::string(kReportWidth, '-'));
  // Date line, title, blank line, column titles and rule, with the title taken as one line.
  p.line = 5;
  p.first = false;
}

void WriteListing(const FileListing& file) {
  const SharedCommon& c = Common();
  files::RecordFile* f = nullptr;
  errors::Guard(steps::kListing, [&] { f = &OpenQuilFile(file.file); });
  // A file without records gives an empty header here, as there is no record 1 to read.
  const std::string header =
      errors::Guard(steps::kListing, [&] { return f->RecordCount() > 0 ? f->Read(1) : std::string(); });
  Page p{file, std::string(SpecOf(file.file).name) + ".RND"};
  p.count = records::KeptCount(header, f->RecordCount());
  Heading(p);
  const int len = static_cast<int>(p.title.size());
  // Record 1 is the header, so a count of 3 lists records 2, 3 and 4. The progress line counts
  // them 1 to 3, while the "Record #" column shows the number in the file.
  for (int i = 2; i <= p.count + 1; ++i) {
    screen::PrintAt(kProgressRow, p.progressColumn + len + 24, Number(i - 1));
    const std::string record = errors::Guard(steps::kListing, [&] { return f->Read(i); });
    for (size_t k = 0; k < file.columns.size(); ++k) {
      Tab(file.tabs[k]);
      Print(file.columns[k].value(i, record));
    }
    PrintLine();
    ++p.line;
    if (p.line > c.PageLength - 6) Heading(p);
  }
  PrintLine();
  std::string closing = "number of records: " + runtime::Str(p.count) + " ";
  if (file.active) {
    Print(closing);
    // The next print zone of 14 columns.
    const int column = printing::ReportColumn();
    // Column 24 gives (23 / 14 + 1) * 14 + 1 = 29. A column already at the start of a zone moves
    // on to the next: 15 gives 29 as well.
    Tab(((column - 1) / 14 + 1) * 14 + 1);
    closing = "active: " + runtime::Str(sm::HeaderActiveCount(header)) + " ";
  }
  PrintLine(closing);
  p.line += 2;
  int noPage = 0;
  errors::Guard(steps::kPrintLine, [&] { printing::TopOfForm(noPage, p.line); });
  errors::Guard(steps::kListing, [&] { CloseQuilFile(file.file); });
}

void ShowListingScreen() {
  ShowUtilityTitle("Print Contents of Selected Sales Manager Files", 17);
  screen::PrintAt(6, 8, "This program prints the contents of selected Sales Manager files");
  screen::PrintAt(7, 8, "for debugging purposes.");
}

}  // namespace

// The empty first entry makes the position in the list equal to the menu number; it is left out of
// the count given to the window.
const std::vector<std::string>& ListingChoices() {
  static const std::vector<std::string> choices = {
      "",
      "Sales Manager Index File (SMINDEX.RND)",
      "Sales Manager Overflow File (SMOVER.RND)",
      "Sales Manager Prospect File (SMPROSP.RND)",
      "Sales Manager Action History File (SMACTHIS.RND)",
      "Sales Manager Memo File (SMMEMO.RND)",
      "Sales Manager Product Line File (SMPROD.RND)",
      "Accounts Receivable Index File (ARINDEX.RND)",
      "Accounts Receivable Customer File (ARCUSTS.RND)",
      "All of above files",
  };
  return choices;
}

// `chosen` holds menu numbers from 1 to 8, which are not checked before they become an index.
// Condensed print is switched once around all the listings, not for each file.
void WriteFileListings(const std::vector<int>& chosen) {
  const SharedCommon& c = Common();
  if (IsSet(c.CondensedReports)) Print(c.CondensedOn);
  for (int file : chosen) WriteListing(Listings()[static_cast<size_t>(file - 1)]);
  if (IsSet(c.CondensedReports)) Print(c.CondensedOff);
}

void PrintSalesManagerFiles() {
  ShowListingScreen();
  std::vector<std::string> options = ListingChoices();
  int top = 16, left = 45, count = static_cast<int>(options.size()) - 1, choice = 0;
  std::string exitKey;
  OptionWindow(top, left, "O P T I O N S", count, options, OptionStyle::kNumbered, 0, exitKey, choice);
  std::vector<int> chosen;
  if (choice >= 1 && choice <= 8) chosen = {choice};
  if (choice == 9) chosen = {1, 2, 3, 4, 5, 6, 7, 8};
  // The choice starts at 0, and one outside 1 to 9 leaves here, before the printer is asked for.
  if (chosen.empty()) return;
  StartReport();
  WriteFileListings(chosen);
  EndReport();
  CloseAllFiles();
}

}  // namespace hal::quil
