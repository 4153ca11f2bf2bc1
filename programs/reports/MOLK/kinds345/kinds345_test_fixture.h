// The report bodies over a scratch data directory: transaction lines
// chained per item and per customer in the order they are given, the items
// of division 01 and the customers, MOLK's own catalogue, and the report
// channel on LPT1 mapped to a file.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <algorithm>
#include <map>
#include <optional>
#include <tuple>
#include <sstream>
#include <string>
#include <vector>

#include "lib/catalogue/program_catalogue.h"
#include "lib/records/customers/customer_files.h"
#include "lib/records/customers/customer_files_fixture.h"
#include "lib/records/inventory/inventory_files.h"
#include "platform/files/file_numbers.h"
#include "platform/keyboard/keyboard.h"
#include "platform/printer/port_targets.h"
#include "lib/printing/report_channel.h"
#include "platform/printer/print_channel.h"
#include "platform/runtime/string_functions.h"
#include "platform/screen/screen.h"
#include "programs/reports/MOLK/print/sales_report_state.h"
#include "programs/reports/MOLK/molk_program.h"
#include "programs/reports/frame/frame_values.h"

namespace hal::molk::testing {

namespace fixture = customers::testing;

// A printed line built by columns: text placed from a 1-based column.
struct Line {
  std::string text;
  // Pads with blanks up to the column and then appends: At(1, "AB").At(5, "C") gives "AB  C". Text
  // that already reaches past the column is not overwritten, so columns must be given in rising
  // order.
  Line& At(int column, const std::string& s) {
    text.resize(std::max(text.size(), static_cast<size_t>(column - 1)), ' ');
    text += s;
    return *this;
  }
};

// No key waiting, or Escape after `quiet` looks.
class Keys : public keyboard::KeySource {
 public:
  int escapeAfter = -1;
  std::optional<std::string> Poll(int) override {
    if (escapeAfter < 0) return std::nullopt;
    // With escapeAfter = 1 the first look finds nothing and the second gets Escape. The decrement
    // then leaves -1, so Escape comes once and later looks are quiet again.
    if (escapeAfter-- == 0) return std::string(1, '\x1b');
    return std::nullopt;
  }
};

struct Stock {
  std::string code;
  std::string productLine = "HW ";
  float onHand = 0;
  double unitFactor = 1;
};

// A test sets the selection, kind_ and matrixMode_, calls Files, then Start, then the body
// functions through R(), and takes the result with Printed. R() and Item have nothing to work on
// before Files has run.
class BodyFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    screen::Reset();
    keyboard::SetKeySource(&keys_);
    printer::ClearPortTargets();
    printer::SetPortTarget("LPT1", *printer::ParsePortTarget("file " + dir_.path() + "/LPT1"));
    SharedCommon& c = Common();
    c.DateFormat = "1";
    c.MarketCode = "U";
    // Readable marks take the place of the printer's codes, so that expected lines can be written
    // as plain text.
    c.ExpandedOn = "<W>";
    c.ExpandedOff = "</W>";
    // Common() outlives a test, so the length is set again here after a test that printed on
    // shorter pages.
    c.PageLength = 66;
    c.SaleDivisionInventory = "N";
    tables_ = reports::LoadCatalogueTables(
        catalogue::OpenProgramCatalogue(std::string(HAL_PROGRAM_DIR) + "/MOLK0702", CatalogueSections()),
        reports::FrameValues("MOLK"));
    s_.SelectedDivision = "01";
    s_.ProductLinePattern = "???";
    // A blank is the lowest printable character and the tilde the highest, so the range takes in
    // every code made of printable ASCII characters. The ship-to range below works the same way.
    s_.StartItem = std::string(12, ' ');
    s_.EndItem = std::string(12, '~');
    s_.StartDate = "920101";
    s_.EndDate = "921231";
    s_.ComparisonBasis = "N";
    s_.PercentBasis = "N";
    s_.CustomerType = "><";
    s_.SalesrepPattern = "???";
    s_.TerritoryPattern = "???";
    s_.StartShipTo = "      ";
    s_.EndShipTo = "~~~~~~";
    s_.SalesOrAll = "A";
    s_.MatrixDetail = "N";
  }
  void TearDown() override {
    // keys_ is a member of the fixture and must not stay registered once the fixture is gone.
    keyboard::SetKeySource(nullptr);
    printer::AbandonChannel();
    // Taken down against the order of building: the state was made from the input and the finder,
    // the finder from the input's files, and the input points to those files.
    state_.reset();
    finder_.reset();
    input_.reset();
    lines_.reset();
    index_.reset();
    items_.reset();
    files::CloseEveryFile();
    printer::ClearPortTargets();
  }

  // A transaction line; the chains follow the order of the lines.
  static records::InventoryBucketRecord Sale(const std::string& item, const std::string& customer,
                                             const std::string& date, float quantity, double price = 10,
                                             int kind = 1) {
    // The quantity carries its sign, negative for stock going out. The unit cost is half the
    // price, so a line without discount has a margin of 50 percent.
    records::InventoryBucketRecord l;
    l.ItemCode = item;
    l.Division = "01";
    l.LineKind = kind;
    l.SourceCode = "IV";
    l.CustomerCode = customer;
    l.LineCustomerName = "Line name " + customer;
    l.LineDate = date;
    l.Quantity = quantity;
    l.UnitPrice = price;
    l.UnitCost = price / 2;
    l.InvoiceNumber = "100001";
    l.SalesrepCode = "S01";
    return l;
  }

  // Writes INBKET, INDEX01/INVENT01 and, unless `customers` is empty,
  // ARINDEX/ARCUSTS; then opens them as MOLK does.
  void Files(std::vector<records::InventoryBucketRecord> lines, const std::vector<Stock>& stock,
             std::vector<customers::CustomerRecord> customers, const std::vector<std::string>& notIndexed = {}) {
    std::map<std::string, int> itemHead, customerHead, itemLast, customerLast;
    for (size_t i = 0; i < lines.size(); ++i) {
      // Record 1 of INBKET is the header, so the line at index i is record i + 2.
      const int record = static_cast<int>(i) + 2;
      const std::string item = runtime::Fit(lines[i].ItemCode, 12) + lines[i].Division;
      const std::string cust = runtime::Fit(lines[i].CustomerCode, 6);
      // Each line joins two chains, its item's and its customer's. A key seen for the first time
      // makes the line its head; after that the key's last line is made to point to this one.
      // Lines for BOLT, NUT, BOLT become records 2, 3 and 4: BOLT's head is 2, which points to 4,
      // and NUT's head is 3.
      for (auto [head, last, key] : {std::tuple{&itemHead, &itemLast, item}, std::tuple{&customerHead, &customerLast, cust}}) {
        if (!head->count(key)) (*head)[key] = record;
        else if (head == &itemHead) lines[static_cast<size_t>((*last)[key] - 2)].NextItemLine = record;
        else lines[static_cast<size_t>((*last)[key] - 2)].NextCustomerLine = record;
        (*last)[key] = record;
      }
    }
    std::string bucket = records::InventoryBucketHeader{static_cast<int>(lines.size()), std::string(216, ' ')}.Encode();
    // Encoded after the loop above has ended, because a later line may still set the next pointer
    // of an earlier one.
    for (const auto& l : lines) bucket += l.Encode();
    dir_.Put("INBKET.RND", bucket);

    records::InventoryIndexHeader h;
    h.SortedCount = static_cast<int>(stock.size());
    std::string index = h.Encode();
    // 200 empty entries stand between the header and the sorted ones, and SortedCount does not
    // include them. The sorted entries follow in the order of `stock`, so a test gives its items
    // in code order.
    for (int p = 0; p < 200; ++p) index += records::InventoryIndexEntry{}.Encode();
    // A blank first record puts the item at index i into record i + 2, the number its index entry
    // carries.
    std::string items = std::string(records::kInventoryItemLength, ' ');
    for (size_t i = 0; i < stock.size(); ++i) {
      records::InventoryIndexEntry e{stock[i].code, "01", static_cast<int>(i) + 2};
      index += e.Encode();
      records::InventoryItemRecord item;
      item.ItemCode = stock[i].code;
      item.Division = "01";
      item.ItemDescription = "Item " + stock[i].code;
      item.ProductLine = stock[i].productLine;
      item.StockQuantityA = stock[i].onHand;
      item.UnitFactor = stock[i].unitFactor;
      // The key must be padded as it was when the chains were built, 12 characters of code and
      // then the division. An item without lines gets 0 as its head.
      item.FirstBucketLine = itemHead.count(runtime::Fit(stock[i].code, 12) + "01")
                                 ? itemHead[runtime::Fit(stock[i].code, 12) + "01"] : 0;
      items += item.Encode();
    }
    dir_.Put("INDEX01.RND", index);
    dir_.Put("INVENT01.RND", items);

    std::vector<fixture::Entry> entries;
    for (size_t i = 0; i < customers.size(); ++i) {
      const std::string code = runtime::Fit(customers[i].ShipToCode, 6);
      customers[i].ItemLineChainHead = customerHead.count(code) ? customerHead[code] : 0;
      // A customer named in `notIndexed` keeps its record and its chain but cannot be found by
      // code.
      if (std::find(notIndexed.begin(), notIndexed.end(), runtime::RTrim(code)) == notIndexed.end())
        entries.push_back({code, static_cast<int>(i) + 2});
    }
    // The entries are sorted by code while the customer records stay in the order given; the
    // record number in the entry ties the two together.
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.code < b.code; });
    dir_.Put("ARCUSTS.RND", fixture::CustomerFileBytes(customers, static_cast<int>(customers.size())));
    dir_.Put("ARINDEX.RND", fixture::IndexBytes({}, entries));
    customers_ = customers;

    // Both customer files are opened even when a test gives no customers, so the two files above
    // are written in that case too.
    customers::OpenCustomerIndex();
    customers::OpenCustomerFile();
    lines_.emplace(records::OpenInventoryBucketFile(kLineFile, 0));
    const auto suffix = records::DivisionSuffix::Of("01");
    index_.emplace(records::OpenInventoryIndex(*suffix, kItemIndexFile, 0));
    items_.emplace(records::OpenInventoryFile(*suffix, kItemFile, 0));
    // The selection and the files go in by address, so a later change to s_ is seen by the report.
    // The kind and the matrix mode are handed over here and must be set by now.
    input_ = SalesReportInput{&tables_, kind_, &s_, matrixMode_, false, &*index_,
                              records::ReadInventoryIndexHeader(*index_), &*items_, &*lines_, "000000", fiscalYears_};
    finder_.emplace(*input_->itemIndex, input_->itemCounts, *input_->items, false);
    state_.emplace(*input_, *finder_);
    // The body functions are called without a page heading, so the count starts as if its nine
    // lines had been printed.
    state_->lineCount = 9;
  }
  SalesReportState& R() { return *state_; }
  // Positions count from 1 and record 1 is the blank one, so position 1 is record 2. The position
  // must be that of an item given to Files.
  records::InventoryItemRecord Item(int position) const { return *records::ReadInventoryItem(*items_, position + 1); }
  // Starts the report channel; Printed() closes it and gives the lines.
  void Start() { printer::OpenPortChannel("LPT1:"); }
  std::vector<std::string> Printed() {
    // The channel is closed before the file is read, so that the whole print is in it.
    printer::CloseChannel();
    std::ifstream in(dir_.path() + "/LPT1", std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    // Removing the file lets a test print again and get the new lines alone.
    std::remove((dir_.path() + "/LPT1").c_str());
    std::vector<std::string> lines;
    const std::string all = bytes.str();
    for (size_t at = 0; at < all.size();) {
      const size_t end = all.find("\r\n", at);
      // Text after the last line break is kept as a line of its own. A file that ends with a break
      // gives no extra empty line.
      if (end == std::string::npos) {
        lines.push_back(all.substr(at));
        break;
      }
      lines.push_back(all.substr(at, end - at));
      at = end + 2;
    }
    return lines;
  }

  // Declared first and so destroyed last: the directory outlasts the open files and the other
  // members that depend on it.
  fixture::CustomerDataDirectory dir_;
  Keys keys_;
  reports::CatalogueTables tables_;
  ReportSelection s_;
  std::optional<records::DataFile> lines_, index_, items_;
  std::vector<customers::CustomerRecord> customers_;
  char kind_ = '3';
  reports::FiscalYearTables fiscalYears_;
  std::string matrixMode_ = "N";
  std::optional<SalesReportInput> input_;
  std::optional<ItemFinder> finder_;
  std::optional<SalesReportState> state_;
};

}  // namespace hal::molk::testing
