// MOLK's kinds 1 and 2 byte for byte: the expected lines are built here
// column by column from the report's layout (its columns, pictures and
// messages), not taken from the program's output.
#include "programs/reports/MOLK/print/sales_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "lib/catalogue/program_catalogue.h"
#include "lib/common/dates_times.h"
#include "lib/records/customers/customer_files.h"
#include "lib/records/customers/customer_files_fixture.h"
#include "platform/keyboard/keyboard.h"
#include "platform/keyboard/keycodes.h"
#include "platform/printer/port_targets.h"
#include "platform/printer/print_channel.h"
#include "platform/runtime/print_using.h"
#include "platform/runtime/string_functions.h"
#include "platform/screen/screen.h"
#include "programs/reports/MOLK/molk_program.h"
#include "programs/reports/MOLK/print/print_test_files.h"
#include "programs/reports/frame/frame_values.h"

namespace hal::molk {
namespace {

using records::InventoryBucketRecord;
using testing::Item;
namespace fixture = customers::testing;

// A printed line built by columns: text placed from a 1-based column.
struct Cols {
  std::string text;
  // Pads with blanks up to the column but never shortens the text; when the line already reaches
  // the column, `s` simply follows. After "T01" at column 1, At(5, ...) adds one blank so that the
  // new text starts at the fifth character.
  Cols& At(int column, const std::string& s) {
    text.resize(std::max(text.size(), static_cast<size_t>(column - 1)), ' ');
    text += s;
    return *this;
  }
};

std::string U(const char* picture, runtime::UsingValue v) { return runtime::Using(picture, {v}); }

// No key for `quiet` looks, then Esc; never Esc when negative.
class EscapeAfter : public keyboard::KeySource {
 public:
  explicit EscapeAfter(int quiet) : quiet_(quiet) {}
  std::optional<std::string> Poll(int) override {
    if (quiet_ < 0) return std::nullopt;
    // At a count of 0 the same decrement leaves -1, so Esc comes exactly once: EscapeAfter(3)
    // gives nothing at three looks, Esc at the fourth and nothing from then on. The report has to
    // remember the cancel itself.
    if (quiet_-- > 0) return std::nullopt;
    return keys::kEsc;
  }

 private:
  int quiet_;
};

// `head` is the number of the customer's first line in the line file, where the first line written
// is record 2; 0 means no lines. Salesrep S01 and type 1 are the values the selection cases test
// against.
customers::CustomerRecord Customer(const std::string& code, const std::string& territory, int head) {
  customers::CustomerRecord c = fixture::Customer(code);
  c.TerritoryCode = territory;
  c.SalesrepCode = "S01";
  c.TypeCode = 1;
  c.ItemLineChainHead = head;
  return c;
}

// A sale carries a negative quantity and a return a positive one, the opposite of what the report
// prints. `next` is the record number of the customer's next line, 0 at the end of the chain.
InventoryBucketRecord Sale(const std::string& customer, const std::string& item, float quantity, double price,
                           int next, float discount = 0, double cost = 0) {
  InventoryBucketRecord l = testing::Line(item, quantity, price);
  l.CustomerCode = customer;
  l.NextCustomerLine = next;
  l.DiscountPercent = discount;
  l.UnitCost = cost;
  return l;
}

class SalesReportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    screen::Reset();
    // The report looks here for Esc. A test assigns a new EscapeAfter to noKey_ in place, so the
    // pointer registered here stays good.
    keyboard::SetKeySource(&noKey_);
    printer::ClearPortTargets();
    printer::SetPortTarget("LPT1", *printer::ParsePortTarget("file " + files_.drive.path() + "/LPT1"));
    SharedCommon& c = Common();
    c.CompanyName = "Sales Trading";
    c.Today = "960315";
    c.DateFormat = "1";
    c.ExpandedOn = "<W>";
    c.ExpandedOff = "</W>";
    c.PageLength = 66;
    const std::string program = std::string(HAL_PROGRAM_DIR) + "/MOLK0702";
    tables_ = reports::LoadCatalogueTables(catalogue::OpenProgramCatalogue(program, CatalogueSections()),
                                           reports::FrameValues("MOLK"));
    s_ = testing::AllOf();
    files_.WriteItems({{"BOLT", 2}, {"NUT", 3}}, {},
                      {Item("BOLT", "HW1", 1, "Hex bolt"), Item("NUT", "HW2", 1, "Wing nut")});
  }
  void TearDown() override {
    // noKey_ is a member and goes away with the fixture, so the keyboard must let go of it first.
    keyboard::SetKeySource(nullptr);
    printer::AbandonChannel();
    files::CloseEveryFile();
    printer::ClearPortTargets();
  }

  // Records keep the order of `list`, the first as record 2, while the index is sorted by code. A
  // test can thus store customers out of order and see whether the report depends on it.
  void WriteCustomers(const std::vector<customers::CustomerRecord>& list) {
    std::vector<fixture::Entry> entries;
    for (size_t i = 0; i < list.size(); ++i)
      entries.push_back({runtime::RTrim(list[i].ShipToCode), static_cast<int>(i) + 2});
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.code < b.code; });
    files_.drive.Put("ARCUSTS.RND", fixture::CustomerFileBytes(list, static_cast<int>(list.size())));
    files_.drive.Put("ARINDEX.RND", fixture::IndexBytes({}, entries));
  }

  // Runs one report over the files as they stand on disk and returns the printer file's bytes. The
  // channel is closed before the file is read, and the outcome stays in outcome_ for the test.
  // Changes to s_ and the files take effect at the next call.
  std::string Print(char kind, const std::string& matrixMode = "N") {
    files::CloseEveryFile();
    files_.Open();
    customers::OpenCustomerIndex();
    customers::OpenCustomerFile();
    printer::OpenPortChannel("LPT1:");
    outcome_ = PrintSalesReportLines({&tables_, kind, &s_, matrixMode, false, &*files_.index, files_.counts,
                                      &*files_.items, &*files_.lines, "142507", {}});
    printer::CloseChannel();
    files::CloseEveryFile();
    std::ifstream in(files_.drive.path() + "/LPT1", std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    // Removed so that a second Print in the same test returns its own output alone.
    std::remove((files_.drive.path() + "/LPT1").c_str());
    return bytes.str();
  }

  // Nine lines, which is the 9 in the page rule tested last. The titles of kinds 1 and 2 are
  // messages 1 and 2. The period is spelled out, so a test that compares headings has to keep the
  // dates of testing::AllOf.
  std::vector<std::string> Heading(int page, char kind) const {
    const std::string title = tables_.Message(kind - '0');
    const std::string period = "January 1, 1995" + tables_.Message(62) + "December 31, 1996";
    // An expanded character takes two columns of the 132: a title of 10 fills 20, leaving 112, so
    // it starts at column 57. The marks themselves take no part in the sum.
    auto centred = [](const std::string& t) { return Cols().At((132 - 2 * static_cast<int>(t.size())) / 2 + 1, "<W>" + t + "</W>").text; };
    std::vector<std::string> lines = {
        Cols().At(1, "Sales Trading").At(125, "Page" + U("###", page)).text,
        Cols().At(1, "Division: 01").At(125, ShowDate("960315")).text,
        centred(title),
        centred(period),
        "",
    };
    if (kind == '1') {
      lines.push_back(tables_.Message(63) + tables_.Message(64));
      lines.push_back(tables_.Message(65) + tables_.Message(88));
    } else {
      lines.push_back(tables_.Message(66) + tables_.Message(67));
      lines.push_back(tables_.Message(68) + tables_.Message(69));
    }
    lines.push_back(std::string(132, '-'));
    lines.push_back("");
    return lines;
  }
  std::string GrandTotal(double quantity, double amount) const {
    return Cols().At(19, tables_.Message(54) + U("######## ", quantity) + tables_.Message(55) +
                             U("########.##", amount)).text;
  }
  // Fills the form with empty lines up to 66, the PageLength of SetUp, so it suits a report of one
  // page: 30 lines are followed by 36 feeds.
  static std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    std::string feeds;
    for (size_t line = lines.size(); line < 66; ++line) feeds += "\r\n";
    return text + feeds;
  }
  static void Append(std::vector<std::string>& to, const std::vector<std::string>& lines) {
    to.insert(to.end(), lines.begin(), lines.end());
  }

  testing::PrintFiles files_;
  EscapeAfter noKey_{-1};
  reports::CatalogueTables tables_;
  ReportSelection s_;
  SalesReportOutcome outcome_;
};

// ACME and BAKER in territory T01, CARL in T02: ACME three lines of BOLT
// and one of NUT, BAKER a sale of NUT and its return, CARL a return only.
void WriteTerritorySet(SalesReportTest* t, testing::PrintFiles& files) {
  (void)t;
  // Records 2 to 5 are ACME's chain, 6 and 7 BAKER's and 8 CARL's, the heads given to Customer()
  // in the tests. ACME's third line has 10% off: 1 at 2.00 comes to 1.80.
  files.WriteLines({
      Sale("ACME", "BOLT", -2, 1.5, 3),  Sale("ACME", "BOLT", -3, 1.5, 4), Sale("ACME", "BOLT", -1, 2, 5, 10),
      Sale("ACME", "NUT", -4, 0.25, 0),  Sale("BAKER", "NUT", -5, 0.25, 7), Sale("BAKER", "NUT", 5, 0.25, 0),
      Sale("CARL", "BOLT", 2, 1.5, 0),
  });
}

TEST_F(SalesReportTest, TheTerritorySummaryAveragesEachItemAndTotalsCustomersAndTerritories) {
  WriteCustomers({Customer("CARL", "T02", 8), Customer("BAKER", "T01", 6), Customer("ACME", "T01", 2)});
  WriteTerritorySet(this, files_);
  const std::string got = Print('1');

  std::vector<std::string> lines = Heading(1, '1');
  // `start` holds what precedes the item on its line: the customer on its first item, with the
  // territory when that is new, and nothing on further items. Without an average price its columns
  // stay blank. For BOLT, 6 over three lines averages 2, and 9.30 over 6 is a price of 1.55.
  auto item = [](Cols start, const std::string& code, const std::string& description, double avgQty,
                 std::optional<double> avgPrice, double qty, double amount) {
    start.At(44, runtime::Fit(code, 12)).At(57, "01").At(60, description).At(97, U("####.#", avgQty));
    if (avgPrice) start.At(105, U("#####.##", *avgPrice));
    return start.At(115, U("########", qty)).At(124, U("######.##", amount)).text;
  };
  auto summary = [](double qty, double amount) {
    return std::vector<std::string>{Cols().At(115, std::string(18, '-')).text,
                                    Cols().At(115, runtime::Using("######## ######.##", {qty, amount})).text};
  };
  auto territoryTotal = [&](const std::string& code, double qty, double amount) {
    return Cols().At(12, tables_.Message(53) + code + tables_.Message(81) + U("######## ", qty) +
                             tables_.Message(55) + U("########.##", amount)).text;
  };
  // BOLT: 6 at 3.00 + 4.50 + 1.80; NUT: 4 at 1.00.
  lines.push_back(item(Cols().At(1, "T01").At(5, "ACME  ").At(12, "Customer ACME"), "BOLT", "Hex bolt", 2, 1.55, 6, 9.3));
  lines.push_back(item(Cols(), "NUT", "Wing nut", 4, 0.25, 4, 1));
  Append(lines, summary(10, 10.3));
  lines.push_back("");
  // A sale and its return: no average price.
  lines.push_back(item(Cols().At(5, "BAKER ").At(12, "Customer BAKER"), "NUT", "Wing nut", 0, std::nullopt, 0, 0));
  Append(lines, summary(0, 0));
  // The territory total follows its last customer's summary with no blank line between: 10 + 0
  // pieces and 10.30 + 0.00.
  lines.push_back(territoryTotal("T01", 10, 10.3));
  lines.push_back("");
  // A return prints negative.
  lines.push_back(item(Cols().At(1, "T02").At(5, "CARL  ").At(12, "Customer CARL"), "BOLT", "Hex bolt", -2, 1.5, -2, -3));
  Append(lines, summary(-2, -3));
  lines.push_back(territoryTotal("T02", -2, -3));
  lines.push_back("");
  lines.push_back(std::string(132, '-'));
  lines.push_back(GrandTotal(8, 7.3));  // the grand totals unsigned
  EXPECT_EQ(got, Joined(lines));
  EXPECT_EQ(outcome_.entries, 3);
  EXPECT_FALSE(outcome_.cancelled);
}


// Escape before ACME's first line: the cancel line continues its header, and
// its summary, the territory total and the grand totals follow.
TEST_F(SalesReportTest, EscapeInTheTerritorySummaryClosesTheOpenGroups) {
  WriteCustomers({Customer("CARL", "T02", 8), Customer("BAKER", "T01", 6), Customer("ACME", "T01", 2)});
  WriteTerritorySet(this, files_);
  noKey_ = EscapeAfter(3);  // the three looks of the walk pass
  std::vector<std::string> lines = Heading(1, '1');
  lines.push_back(Cols().At(1, "T01").At(5, "ACME  ").At(12, "Customer ACME").At(52, tables_.Message(52)).text);
  lines.push_back(Cols().At(115, std::string(18, '-')).text);
  lines.push_back(Cols().At(115, runtime::Using("######## ######.##", {0.0, 0.0})).text);
  lines.push_back(Cols().At(12, tables_.Message(53) + "T01" + tables_.Message(81) + U("######## ", 0.0) +
                                    tables_.Message(55) + U("########.##", 0.0)).text);
  Append(lines, {"", std::string(132, '-'), GrandTotal(0, 0)});
  EXPECT_EQ(Print('1'), Joined(lines));
  EXPECT_TRUE(outcome_.cancelled);
}

// The customer lines of a kind 2 report, in order.
std::vector<std::string> CustomersPrinted(const std::string& report) {
  std::vector<std::string> codes;
  // A customer line is the mark of 3 characters, a code of 6 and then " - ", which puts the
  // separator 9 on from the mark. Page titles carry the mark too and are dropped by this check.
  for (size_t at = report.find("<W>"); at != std::string::npos; at = report.find("<W>", at + 1))
    if (report.compare(at + 9, 3, " - ") == 0) codes.push_back(runtime::RTrim(report.substr(at + 3, 6)));
  return codes;
}

TEST_F(SalesReportTest, CustomersComeInCodeOrderThroughRunsAndTheWorkFileIsGoneAfterwards) {
  // 650 customers stored in reverse code order, one sale each: two runs
  // and a batch of 50.
  std::vector<customers::CustomerRecord> list;
  std::vector<InventoryBucketRecord> lines;
  for (int i = 649; i >= 0; --i) {
    char code[8];
    std::snprintf(code, sizeof code, "C%04d", i);
    list.push_back(Customer(code, i % 2 ? "T01" : "T02", static_cast<int>(lines.size()) + 2));
    lines.push_back(Sale(code, "BOLT", -1, 1, 0));
  }
  WriteCustomers(list);
  files_.WriteLines(lines);
  const std::vector<std::string> printed = CustomersPrinted(Print('2'));
  ASSERT_EQ(printed.size(), 650u);
  EXPECT_TRUE(std::is_sorted(printed.begin(), printed.end()));
  EXPECT_EQ(outcome_.entries, 650);
  // The sort's work file has a name starting with MS; rfind from position 0 gives 0 just for such
  // a name, so one left behind fails here.
  for (const auto& f : std::filesystem::directory_iterator(files_.drive.path()))
    EXPECT_NE(f.path().filename().string().rfind("MS", 0), 0u) << f.path();
}

TEST_F(SalesReportTest, TheWalkKeepsTheCustomersChosenAndStopsAfterASingleOne) {
  // BAKER's only line is record 3 and names record 3 as the next, so this test ends only if the
  // reading of a chain stops on coming round.
  InventoryBucketRecord loop = Sale("BAKER", "BOLT", -1, 1, 3);  // a chain that comes round again
  files_.WriteLines({Sale("ACME", "BOLT", -1, 1, 0), loop, Sale("CARL", "BOLT", -1, 1, 0)});
  // DAN is given ACME's line and would qualify by it; the bill-to code set below is what keeps DAN
  // out of every expected list.
  customers::CustomerRecord deleted = Customer("DAN", "T01", 2);
  deleted.BillToCode = "*@*@*@";
  // EVE's chain leads to a line whose CustomerCode is ACME, and EVE is still expected: the chain
  // decides, not the code on the line. FAY, with head 0, has no lines and never prints.
  customers::CustomerRecord retail = Customer("EVE", "T01", 2);
  retail.TypeCode = 2;
  WriteCustomers({Customer("ACME", "T01", 2), Customer("BAKER", "T01", 3), Customer("CARL", "T02", 4), deleted,
                  retail, Customer("FAY", "T01", 0)});
  // The range includes both ends: CARL equals the end and is printed, and BAKER sorts after "B"
  // and its blanks. The pattern S9? does not match S01, the salesrep of these customers, so that
  // list is empty.
  const struct {
    const char* what;
    std::function<void(ReportSelection&)> choose;
    std::vector<std::string> printed;
  } cases[] = {
      {"all", [](ReportSelection&) {}, {"ACME", "BAKER", "CARL", "EVE"}},
      {"type 1", [](ReportSelection& s) { s.CustomerType = "1 "; }, {"ACME", "BAKER", "CARL"}},
      {"territory T02", [](ReportSelection& s) { s.TerritoryPattern = "T02"; }, {"CARL"}},
      {"salesrep", [](ReportSelection& s) { s.SalesrepPattern = "S9?"; }, {}},
      {"a range", [](ReportSelection& s) { s.StartShipTo = "B     "; s.EndShipTo = "CARL  "; }, {"BAKER", "CARL"}},
      {"one customer", [](ReportSelection& s) { s.StartShipTo = s.EndShipTo = "BAKER "; }, {"BAKER"}},
  };
  for (const auto& c : cases) {
    s_ = testing::AllOf();
    c.choose(s_);
    EXPECT_EQ(CustomersPrinted(Print('2')), c.printed) << c.what;
  }
  // A single customer stops the walk after it: CARL is never read.
  s_ = testing::AllOf();
  s_.StartShipTo = s_.EndShipTo = "BAKER ";
  Print('2');
  EXPECT_EQ(outcome_.entries, 1);
}

// Index entries naming records beyond ARCUSTS are passed over.
TEST_F(SalesReportTest, EntriesBeyondTheCustomerFileArePassedOver) {
  files_.WriteLines({Sale("ACME", "BOLT", -1, 1, 0)});
  WriteCustomers({Customer("ACME", "T01", 2)});
  const std::string expected = Print('2');
  // The customer file holds just record 2, while the new entries name 40 and 90. One stray entry
  // stands in each of the two lists given to IndexBytes, so both are covered.
  files_.drive.Put("ARINDEX.RND", fixture::IndexBytes({{"ZED", 90}}, {{"ACME", 2}, {"BAD", 40}}));
  EXPECT_EQ(Print('2'), expected);
}

InventoryBucketRecord Shirt(const std::string& invoice, const std::string& a1, const std::string& a2, float quantity,
                            int next) {
  InventoryBucketRecord l = Sale("ACME", "SHIRT", quantity, 10, next, 0, 6);
  l.InvoiceNumber = invoice;
  l.MatrixAttribute1 = a1;
  l.MatrixAttribute2 = a2;
  return l;
}

class CustomerDetailTest : public SalesReportTest {
 protected:
  // ACME (territory T02): BOLT 10 at 12.50 costing 7.25, NUT 4 at 0.25 less
  // 10% without cost, three SHIRT lines of invoice 100001 differing in
  // their attributes and one of invoice 100002. BAKER (T01): a bill of
  // materials line only.
  void WriteDetailSet() {
    files_.WriteItems({{"BOLT", 2}, {"NUT", 3}, {"SHIRT", 4}}, {},
                      {Item("BOLT", "HW1", 1, "Hex bolt"), Item("NUT", "HW2", 1, "Wing nut"),
                       Item("SHIRT", "CL1", 1, "Shirt")});
    // This becomes record 8, the head of BAKER's chain: the six lines of ACME take records 2 to 7.
    InventoryBucketRecord bm = Sale("BAKER", "BOLT", -1, 12.5, 0);
    bm.SourceCode = "BM";
    files_.WriteLines({Sale("ACME", "BOLT", -10, 12.5, 3, 0, 7.25), Sale("ACME", "NUT", -4, 0.25, 4, 10),
                       Shirt("100001", "RED", "S", -1, 5), Shirt("100001", "RED", "M", -2, 6),
                       Shirt("100001", "BLUE", "L", -4, 7), Shirt("100002", "RED", "S", -8, 0), bm});
    // BAKER is stored first and has the lower territory, so record order and territory order would
    // both put it before ACME.
    WriteCustomers({Customer("BAKER", "T01", 8), Customer("ACME", "T02", 2)});
  }
  static std::string CustomerLine(const std::string& code) {
    return "<W>" + runtime::Fit(code, 6) + " - Customer " + code + "</W>";
  }
  // Discount and margin stay blank when they have no value. The margin is the share of the total
  // left after cost: 125 less 72.50 is 52.50, or 42.0 percent. The zero test on the total also
  // keeps the division defined.
  static std::string Detail(const std::string& item, const std::string& invoice, double shipped, double price,
                            double discount, double total, double cost) {
    Cols c;
    c.At(1, runtime::Fit(item, 12)).At(15, "01").At(19, runtime::Fit(item + " SOLD", 35)).At(59, ShowDate("960110"));
    c.At(69, invoice).At(77, U("#######", shipped)).At(87, U("######.##", price));
    if (discount != 0) c.At(97, U("###.##", discount));
    c.At(105, U("#######.##", total)).At(117, U("#######.##", cost));
    if (total != 0 && cost != 0) c.At(127, U("####.#", (total - cost) / total * 100));
    return c.text;
  }
  static std::string Bracketed(const std::string& attributes, double quantity) {
    return Cols().At(19, attributes).At(77, U("#######", quantity)).text;
  }
  // The picture puts the amount at 77 + 28 = 105 and the cost at 105 + 12 = 117, under the columns
  // of Detail; the 56 dashes run from 77 to 132.
  static std::vector<std::string> CustomerTotal(double quantity, double amount, double cost) {
    Cols total;
    total.At(77, runtime::Using("#######" + std::string(21, ' ') + "#######.##  #######.##", {quantity, amount, cost}));
    if (amount != 0 && cost != 0) total.At(127, U("####.#", (amount - cost) / amount * 100));
    return {Cols().At(77, std::string(56, '-')).text, total.text};
  }
};

TEST_F(CustomerDetailTest, EveryLineWithItsValuesMatrixGroupsAtTheirGroupCostAndACustomerTotal) {
  WriteDetailSet();
  const std::string got = Print('2', "S");
  std::vector<std::string> lines = Heading(1, '2');
  lines.push_back(CustomerLine("ACME"));  // by code: ACME before BAKER, whatever their territories
  lines.push_back(Detail("BOLT", "100001", 10, 12.5, 0, 125, 72.5));
  lines.push_back(Detail("NUT", "100001", 4, 0.25, 10, 0.9, 0));  // no cost, no margin
  // One line for the group, its cost over the group's 7.
  lines.push_back(Detail("SHIRT", "100001", 7, 10, 0, 70, 42));
  Append(lines, {Bracketed("[RED/S]", 1), Bracketed("[RED/M]", 2), Bracketed("[BLUE/L]", 4)});
  // The item stays SHIRT, but the new invoice number opens a new group with a line and a cost of
  // its own: 8 at 6 is 48.
  lines.push_back(Detail("SHIRT", "100002", 8, 10, 0, 80, 48));
  lines.push_back(Bracketed("[RED/S]", 8));
  // 10 + 4 + 7 + 8 = 29 pieces; 125 + 0.90 + 70 + 80 = 275.90; 72.50 + 0 + 42 + 48 = 162.50. The
  // bracketed quantities are already in their group's line and do not count again.
  Append(lines, CustomerTotal(29, 275.9, 162.5));
  lines.push_back("");
  // Qualifying through a bill of materials line only: the name and a zero total.
  lines.push_back(CustomerLine("BAKER"));
  Append(lines, CustomerTotal(0, 0, 0));
  lines.push_back("");
  lines.push_back(std::string(132, '-'));
  lines.push_back(GrandTotal(29, 275.9));
  EXPECT_EQ(got, Joined(lines));
}

TEST_F(CustomerDetailTest, EscapeEndsTheWalkOrThePrintingAndTheTotalsFollow) {
  WriteDetailSet();
  // During the walk: the heading, the dashes and zero totals.
  noKey_ = EscapeAfter(0);
  std::vector<std::string> walk = Heading(1, '2');
  // No customer has been opened when Esc comes at the first look, so no customer total stands
  // before the dashes.
  Append(walk, {"", std::string(132, '-'), GrandTotal(0, 0)});
  EXPECT_EQ(Print('2', "S"), Joined(walk));
  EXPECT_TRUE(outcome_.cancelled);

  // Before ACME's second line (two looks in the walk, one before the first
  // line): the cancel line, then ACME's total and the grand totals.
  noKey_ = EscapeAfter(3);
  std::vector<std::string> printing = Heading(1, '2');
  printing.push_back(CustomerLine("ACME"));
  printing.push_back(Detail("BOLT", "100001", 10, 12.5, 0, 125, 72.5));
  printing.push_back(Cols().At(52, tables_.Message(52)).text);
  Append(printing, CustomerTotal(10, 125, 72.5));
  Append(printing, {"", std::string(132, '-'), GrandTotal(10, 125)});
  EXPECT_EQ(Print('2', "S"), Joined(printing));
  EXPECT_TRUE(outcome_.cancelled);
}

// A page holds PageLength - 9 lines: the line that passes them is followed
// by the rest of the form and the next page's heading.
TEST_F(CustomerDetailTest, ALineBeyondThePageStartsTheNextPage) {
  WriteDetailSet();
  // 20 less 9 allows 11 lines, the heading's nine included, so the customer and BOLT fit and NUT
  // is the one beyond. SetUp puts 66 back before each test.
  Common().PageLength = 20;
  const std::string got = Print('2', "S");
  std::vector<std::string> lines = Heading(1, '2');
  lines.push_back(CustomerLine("ACME"));
  lines.push_back(Detail("BOLT", "100001", 10, 12.5, 0, 125, 72.5));
  lines.push_back(Detail("NUT", "100001", 4, 0.25, 10, 0.9, 0));  // the twelfth line
  std::string expected;
  for (const std::string& line : lines) expected += line + "\r\n";
  // Twelve lines used and eight feeds complete the form of 20 before page 2 begins.
  for (int line = 12; line < 20; ++line) expected += "\r\n";
  for (const std::string& line : Heading(2, '2')) expected += line + "\r\n";
  EXPECT_EQ(got.substr(0, expected.size()), expected);
  EXPECT_GE(outcome_.pages, 3);
}

}  // namespace
}  // namespace hal::molk
