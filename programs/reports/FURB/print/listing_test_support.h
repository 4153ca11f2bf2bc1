// The listing's print tests: a scratch data directory with customers and
// their index, LPT1 mapped to a file, FURB's catalogue tables, and the
// expected report built column by column from the listing's layout.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "lib/catalogue/program_catalogue.h"
#include "lib/common/shared_common.h"
#include "lib/records/customers/customer_files.h"
#include "lib/records/customers/customer_files_fixture.h"
#include "lib/records/inventory/inventory_records.h"
#include "platform/core/bytes.h"
#include "platform/files/file_numbers.h"
#include "platform/keyboard/keyboard.h"
#include "platform/keyboard/keycodes.h"
#include "platform/printer/port_targets.h"
#include "platform/printer/print_channel.h"
#include "platform/screen/screen.h"
#include "programs/reports/FURB/furb_program.h"
#include "programs/reports/FURB/print/customer_listing.h"
#include "programs/reports/frame/catalogue_tables.h"
#include "programs/reports/frame/code_table_lists.h"
#include "programs/reports/frame/frame_values.h"

namespace hal::furb::testing {

// A printed line built by columns: text placed from a 1-based column.
struct Line {
  std::string text;
  Line& At(int column, const std::string& s) {
    // The text is only ever lengthened here, so columns have to be given from left to right: after
    // "AB", column 5 adds two blanks first, while a column already passed appends directly and
    // overwrites nothing.
    text.resize(std::max(text.size(), static_cast<size_t>(column - 1)), ' ');
    text += s;
    return *this;
  }
};

// FURB's print columns.
constexpr int T1 = 1, T2 = 33, T3 = 66, T4 = 80, T5 = 94, T6 = 99, T7 = 104, T8 = 121;

// No key for `quiet` looks, then Esc; never Esc when `quiet` is negative.
class EscapeAfter : public keyboard::KeySource {
 public:
  explicit EscapeAfter(int quiet) : quiet_(quiet) {}
  std::optional<std::string> Poll(int) override {
    if (quiet_ < 0) return std::nullopt;
    // With 2 quiet looks the first two find nothing and the third gives Esc. That third look also
    // takes the counter to -1, so Esc comes once and the looks after it are quiet again.
    if (quiet_-- > 0) return std::nullopt;
    return keys::kEsc;
  }

 private:
  int quiet_;
};

// A line of a customer's inventory-line chain.
inline records::InventoryBucketRecord CustomerLine(int kind, const std::string& date, float quantity, double price,
                                                   float discount, int next) {
  // Fields not set here keep the record's own defaults. A sale carries a negative quantity, and
  // `next` is a record number with 0 for the end of the chain.
  records::InventoryBucketRecord l;
  l.LineKind = kind;
  l.LineDate = date;
  l.Quantity = quantity;
  l.UnitPrice = price;
  l.DiscountPercent = discount;
  l.NextCustomerLine = next;
  return l;
}

inline std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  // The last line gets its line end too, as in the printed file.
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

class ListingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    screen::Reset();
    keyboard::SetKeySource(&noKey_);
    // Old targets go first, since clearing after the next line would drop the mapping to the
    // scratch file as well.
    printer::ClearPortTargets();
    printer::SetPortTarget("LPT1", *printer::ParsePortTarget("file " + dir_.path() + "/LPT1"));
    // These values are shared and outlive a test, so they are set again for each one, whatever the
    // test before changed.
    SharedCommon& c = Common();
    c.CompanyName = "Demo Trading Ltd";
    c.Today = "920420";
    c.DateFormat = "1";
    // Readable marks in place of printer codes, so that an expected line can show where double
    // width starts and ends; Title writes the same marks.
    c.ExpandedOn = "<W>";
    c.ExpandedOff = "</W>";
    c.CondensedReports = 0;
    // Feeds takes the same 66 as its default page length; the two have to agree.
    c.PageLength = 66;
    c.TodayPeriod = 16;
    c.KeepSalesHistory = "Y";
    c.FiscalYear1 = c.FiscalYear2 = c.FiscalYear3 = "";
    const std::string program = std::string(HAL_PROGRAM_DIR) + "/FURB0702";
    tables_ = reports::LoadCatalogueTables(
        catalogue::OpenProgramCatalogue(program, CatalogueSections(), CatalogueColumns()),
        reports::FrameValues("FURB"));
    lists_.types = reports::NumberedTable({"Retail", "Wholesale"});
    lists_.terms = reports::NumberedTable({"Net 30", "Due 10th"});
    s_ = ListingSelection{};
    // Six blanks up to six Z take in the codes of capital letters and digits, so a test narrows
    // the range only when it means to.
    s_.firstBillTo = "      ";
    s_.lastBillTo = "ZZZZZZ";
    s_.territoryFilter = s_.typeFilter = s_.termsFilter = s_.salesrepFilter = s_.currencyFilter = "><";
    s_.sortOrder = ListingSortOrder::kBillTo;
    s_.firstColumnLabel = "Bill to    ";
    s_.secondColumnLabel = "Ship to";
  }
  void TearDown() override {
    // The record files are let go before the file numbers under them are closed, in the same order
    // as in OpenFiles.
    files_ = FurbFiles{};
    // The key source is a member of this fixture, so the pointer must be withdrawn before the
    // fixture is destroyed.
    keyboard::SetKeySource(nullptr);
    printer::AbandonChannel();
    files::CloseEveryFile();
    printer::ClearPortTargets();
  }
  void Sorted(ListingSortOrder order, int keyLength) {
    // In a sorted order a ship-to stands in the first block with its bill-to beside it, so the two
    // heads change places against those of SetUp.
    s_.sortOrder = order;
    s_.sortKeyLength = keyLength;
    s_.firstColumnLabel = "Ship to    ";
    s_.secondColumnLabel = "Bill to";
  }
  // The customers in records 2 onward, every one in the main list in code order.
  void WriteCustomers(const std::vector<customers::CustomerRecord>& customers) {
    files::CloseEveryFile();
    dir_.Put("ARCUSTS.RND", customers::testing::CustomerFileBytes(customers, static_cast<int>(customers.size())));
    std::vector<customers::testing::Entry> entries;
    for (size_t i = 0; i < customers.size(); ++i)
      entries.push_back({customers[i].ShipToCode, static_cast<int>(i) + 2});
    // The index is in code order while each entry keeps its record number, so customers may be
    // given in any order: BBB, AAA gives AAA with record 3, then BBB with record 2.
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.code < b.code; });
    dir_.Put("ARINDEX.RND", customers::testing::IndexBytes({}, entries));
  }
  // INBKET with its header counting the lines, records 2 onward.
  void WriteLines(const std::vector<records::InventoryBucketRecord>& lines) {
    std::string file;
    bytes::PutI32(file, 0, static_cast<int>(lines.size()));
    // Fills record 1 up to its full length behind the count, so that the first line starts exactly
    // at record 2, where the tests' chain heads point.
    file.resize(records::kInventoryBucketLength, ' ');
    for (const auto& l : lines) file += l.Encode();
    dir_.Put("INBKET.RND", file);
  }
  // The files opened afresh, as at start-up.
  void OpenFiles() {
    files_ = FurbFiles{};
    files::CloseEveryFile();
    OpenFurbFiles(Common(), files_);
  }
  std::string Print() {
    OpenFiles();
    printer::OpenPortChannel("LPT1:");
    counts_ = PrintCustomerListingLines({&tables_, &s_, &columns_, &lists_, &files_, "101112"});
    // The channel is closed before the file is read back, so that all of the output has reached
    // it.
    printer::CloseChannel();
    files::CloseEveryFile();
    std::ifstream in(dir_.path() + "/LPT1", std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    // Removed so that a second Print in the same test cannot pick up this report's text.
    std::remove((dir_.path() + "/LPT1").c_str());
    return bytes.str();
  }
  // The lines of the report before its count line, without the heading.
  static std::vector<std::string> Lines(const std::string& report) {
    std::vector<std::string> lines;
    size_t at = 0;
    // Splits the whole text it is given at CR LF and keeps empty lines; text after the last CR LF
    // is dropped.
    for (size_t end; (end = report.find("\r\n", at)) != std::string::npos; at = end + 2)
      lines.push_back(report.substr(at, end - at));
    return lines;
  }
  // A title centred in double width on a wide page, as it stands on a narrow one.
  static std::string Title(const std::string& title, int width) {
    const int size = static_cast<int>(title.size());
    // A half rounds up: a title of 21 characters gives 29.5 + 1 = 30.5 and starts in column 31.
    if (width == 80) return Line().At(static_cast<int>(std::lround((80 - size) / 2.0 + 1)), title).text;
    // A double-width character takes two columns, so a title of 20 characters leaves 92 of 132 and
    // starts in column 47. The marks are not counted, as they take no room on paper.
    return Line().At((width - 2 * size) / 2 + 1, "<W>" + title + "</W>").text;
  }
  std::vector<std::string> Heading(int page, const std::string& title, const std::string& subtitle,
                                   const std::vector<std::string>& heads, int width = 132) {
    std::vector<std::string> lines;
    // "Page ###" has 8 characters, so starting at width - 7 it ends in the last column.
    lines.push_back(Line().At(1, "Demo Trading Ltd").At(width - 7, runtime::Using("Page ###", {page})).text);
    lines.push_back(Title(title, width));
    lines.push_back(Title(subtitle, width));
    lines.push_back("");
    lines.insert(lines.end(), heads.begin(), heads.end());
    lines.push_back(std::string(static_cast<size_t>(width), '-'));
    lines.push_back("");
    return lines;
  }
  std::vector<std::string> DetailHeads() const {
    // The first label has 11 characters in either order and 21 blanks follow, so the second label
    // starts in column 33, which is T2. A label of another length would shift the rest of the
    // head.
    return {s_.firstColumnLabel + std::string(21, ' ') + s_.secondColumnLabel +
                "                          Customer                " + "   Sales Ter  State Tax        Credit Limit",
            "Name and Address                Name and Address                 Type" +
                std::string("          Terms         Rep      City                  Currency")};
  }
  static std::string Feeds(int fromLine, int pageLength = 66) {
    // One line end for each line from `fromLine` up to, but not including, the page length: 60
    // gives 6 on a 66-line page.
    std::string feeds;
    for (int line = fromLine; line < pageLength; ++line) feeds += "\r\n";
    return feeds;
  }

  customers::testing::CustomerDataDirectory dir_;
  EscapeAfter noKey_{-1};
  reports::CatalogueTables tables_;
  reports::CodeTableLists lists_;
  ListingSelection s_;
  SummaryColumns columns_;
  FurbFiles files_;
  CustomerListingCounts counts_;
};

}  // namespace hal::furb::testing
