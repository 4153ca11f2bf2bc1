// The customer listing byte for byte and by the customers it prints: the
// expected lines are built here column by column from the listing's
// layout (its tab stops, pictures and heading texts).
#include "programs/reports/FURB/print/customer_listing.h"

#include <filesystem>

#include "lib/common/texts.h"
#include "lib/index/index_records.h"
#include "lib/records/customers/customer_index.h"
#include "lib/records/inventory/inventory_records.h"
#include "platform/core/bytes.h"
#include "platform/runtime/number_form.h"
#include "platform/runtime/print_using.h"
#include "programs/reports/FURB/print/listing_page.h"
#include "programs/reports/FURB/print/listing_test_support.h"

namespace hal::furb {
namespace {

using customers::CustomerRecord;
using namespace furb::testing;
namespace fixture = customers::testing;
namespace fs = std::filesystem;

// A round trip through the record's bytes, so a test sees the fields as a read from the file gives
// them and not as it assigned them.
CustomerRecord Stored(const CustomerRecord& c) { return CustomerRecord::Decode(c.Encode()); }

// The link is the record number of the next ship-to, and 0 ends the chain. The first customer of a
// written set lies in record 2, so a set's element i is record i + 2.
CustomerRecord Cust(const std::string& code, const std::string& billTo = "", int link = 0) {
  CustomerRecord c = fixture::Customer(code, billTo);
  c.ShipToLink = link;
  c.CurrencyCode = "U";
  return c;
}

// The codes at T1 and T2 of each block's first line, in print order.
std::vector<std::string> PrintedCodes(const std::string& report) {
  std::vector<std::string> codes;
  size_t at = 0;
  for (size_t end; (end = report.find("\r\n", at)) != std::string::npos; at = end + 2) {
    const std::string line = report.substr(at, end - at);
    // A block's first line holds two bracketed codes, eight characters each, the second starting
    // at offset 32. Together they reach 40 characters, and the tax and credit columns make the
    // line longer.
    if (line.size() > 40 && line[0] == '[' && line[7] == ']')
      codes.push_back(runtime::RTrim(line.substr(1, 6)) + "/" + runtime::RTrim(line.substr(33, 6)));
  }
  return codes;
}

// Each case changes one thing in a customer and a selection that pass every filter, so a failure
// points at that one filter. A question mark stands for any one character: "?1W" against N1E
// agrees in the first two places and fails on W against E.
TEST(ListingFilter, EachFilterAndItsAllValue) {
  CustomerRecord c = Cust("AAA");
  c.TerritoryCode = "N1E";
  c.TypeCode = 2;
  c.TermCode = 12;
  c.SalesrepCode = "BOB";
  c.CurrencyCode = "P";
  ListingSelection all;
  all.territoryFilter = all.typeFilter = all.termsFilter = all.salesrepFilter = all.currencyFilter = "><";
  const struct {
    const char* what;
    std::function<void(ListingSelection&, CustomerRecord&)> change;
    bool passes;
  } cases[] = {
      {"all", [](ListingSelection&, CustomerRecord&) {}, true},
      {"deleted", [](ListingSelection&, CustomerRecord& r) { r.BillToCode = "*@*@*@"; }, false},
      {"territory exact", [](ListingSelection& s, CustomerRecord&) { s.territoryFilter = "N1E"; }, true},
      {"territory ? in the middle", [](ListingSelection& s, CustomerRecord&) { s.territoryFilter = "N?E"; }, true},
      {"territory ? elsewhere differs", [](ListingSelection& s, CustomerRecord&) { s.territoryFilter = "?1W"; },
       false},
      {"territory ???", [](ListingSelection& s, CustomerRecord&) { s.territoryFilter = "???"; }, true},
      {"type by number", [](ListingSelection& s, CustomerRecord&) { s.typeFilter = "2 "; }, true},
      {"another type", [](ListingSelection& s, CustomerRecord&) { s.typeFilter = "1 "; }, false},
      {"terms of two digits", [](ListingSelection& s, CustomerRecord&) { s.termsFilter = "12"; }, true},
      {"other terms", [](ListingSelection& s, CustomerRecord&) { s.termsFilter = "1 "; }, false},
      {"salesrep", [](ListingSelection& s, CustomerRecord&) { s.salesrepFilter = "BOB"; }, true},
      {"another salesrep", [](ListingSelection& s, CustomerRecord&) { s.salesrepFilter = "ABE"; }, false},
      {"stored P is pounds", [](ListingSelection& s, CustomerRecord&) { s.currencyFilter = "B"; }, true},
      {"stored B is pounds", [](ListingSelection& s, CustomerRecord& r) { s.currencyFilter = "B"; r.CurrencyCode = "B"; },
       true},
      {"US funds", [](ListingSelection& s, CustomerRecord&) { s.currencyFilter = "U"; }, false},
      {"an empty filter lists no customer", [](ListingSelection& s, CustomerRecord&) { s.salesrepFilter = ""; },
       false},
      {"an empty territory filter too", [](ListingSelection& s, CustomerRecord& r) {
         // The customer's territory is blank as well, which shows that an empty filter does not
         // match even a blank field; only "><" lets everything through.
         s.territoryFilter = "";
         r.TerritoryCode = "   ";
       }, false},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    ListingSelection s = all;
    CustomerRecord r = c;
    k.change(s, r);
    EXPECT_EQ(ListingCustomerFilter(Stored(r), s), k.passes);
  }
}

// The lengths are the widths of the sorted field and the six-character code: 14 + 6 for a ZIP, 30
// + 6 for the ship via, 5 + 6 for its short form and 3 + 6 for a territory. The short form cuts
// "UPS Ground" to "UPS G", with the code following at once.
TEST(ListingSortKeys, EveryOrderAndTheShortShipViaClient) {
  CustomerRecord c = Stored([] {
    CustomerRecord r = Cust("AB1");
    r.ZipCode = "12345";
    r.ShipVia = "UPS Ground";
    r.TerritoryCode = "NE";
    return r;
  }());
  const struct {
    ListingSortOrder order;
    int length;
    const char* company;
    std::string key;
  } cases[] = {
      {ListingSortOrder::kShipTo, 6, "Demo", "AB1   "},
      {ListingSortOrder::kZip, 20, "Demo", "12345         AB1   "},
      {ListingSortOrder::kShipVia, 36, "Demo", "UPS Ground" + std::string(20, ' ') + "AB1   "},
      {ListingSortOrder::kShipVia, 11, "PELTON GARDENS", "UPS GAB1   "},
      {ListingSortOrder::kTerritory, 9, "Demo", "NE AB1   "},
  };
  for (const auto& k : cases) {
    ListingSelection s;
    s.sortOrder = k.order;
    s.sortKeyLength = k.length;
    const std::string key = ListingSortKey(c, s, k.company);
    EXPECT_EQ(key, k.key);
    // The print finds the record number by sortKeyLength, so a key of another length would make it
    // read the wrong bytes.
    EXPECT_EQ(static_cast<int>(key.size()), k.length);
  }
  // 300 does not fit in one byte, so the check covers both bytes of the number. The entry is 6 + 2
  // + 2 = 10 bytes long, with the number at byte 8.
  const std::string entry = ListingSortEntry("AB1   ", 300);
  ASSERT_EQ(entry.size(), 10u);
  EXPECT_EQ(bytes::GetI16(entry, 8), 300);
}

class CustomerListingTest : public ListingTest {};

// A bill-to whose two ship-tos are chained against code order, the cash
// customer with a ship-to, and a second bill-to.
std::vector<CustomerRecord> ChainSet() {
  // Records 2 to 7 in this order. BBB in record 2 links to BBB02 in record 4, which links to BBB01
  // in record 3, where the chain ends; CASH in record 5 links to CASH01 in record 6.
  return {Cust("BBB", "", 4), Cust("BBB01", "BBB"), Cust("BBB02", "BBB", 3), Cust("CASH", "", 6),
          Cust("CASH01", "CASH"), Cust("DDD")};
}

// The index would give BBB01 before BBB02, so the expected order can only come from the links.
// CASH is dropped by the walk, and CASH01 goes with it because its chain is never entered.
TEST_F(CustomerListingTest, BillToOrderFollowsEachChainInStoredOrder) {
  WriteCustomers(ChainSet());
  EXPECT_EQ(PrintedCodes(Print()), (std::vector<std::string>{"BBB/SAME", "BBB/BBB02", "BBB/BBB01", "DDD/SAME"}));
  EXPECT_EQ(counts_.customersPrinted, 4);
  // Bill-to order makes no sort, so the run count keeps its initial 0.
  EXPECT_EQ(counts_.runs, 0);
}

// Each case alters the chain set or the selection. With the links changed, the chain 4, 3, 4 stops
// when record 4 comes up again, and the chain 4, 400 stops because the last record is 7; DDD
// prints after both, so a broken chain ends only itself.
TEST_F(CustomerListingTest, BillToOrderRules) {
  const struct {
    const char* what;
    std::function<void(std::vector<CustomerRecord>&, ListingSelection&)> change;
    std::vector<std::string> printed;
  } cases[] = {
      {"a ship-to whose bill-to lies outside the range never prints",
       [](std::vector<CustomerRecord>&, ListingSelection& s) { s.firstBillTo = "C     "; }, {"DDD/SAME"}},
      {"the bill-to failing a filter takes its ship-tos with it",
       [](std::vector<CustomerRecord>& c, ListingSelection& s) {
         // Only the two ship-tos carry BOB. They pass the filter themselves, but the walk drops
         // BBB and so never reaches its chain.
         s.salesrepFilter = "BOB";
         c[1].SalesrepCode = c[2].SalesrepCode = "BOB";
       },
       {}},
      {"ship-tos follow a bill-to that fails the activity test",
       [](std::vector<CustomerRecord>& c, ListingSelection& s) {
         s.noActivityOnly = true;
         s.noActivityMonths = 12;
         // Points BBB at record 2 of the sales history file written below.
         c[0].SalesHistoryRec1 = 2;
       },
       {"BBB02/BBB", "BBB01/BBB", "DDD/SAME"}},
      {"a chain that comes round again ends there",
       [](std::vector<CustomerRecord>& c, ListingSelection&) { c[1].ShipToLink = 4; },
       {"BBB/SAME", "BBB/BBB02", "BBB/BBB01", "DDD/SAME"}},
      {"a link beyond the file ends the chain",
       [](std::vector<CustomerRecord>& c, ListingSelection&) { c[2].ShipToLink = 400; },
       {"BBB/SAME", "BBB/BBB02", "DDD/SAME"}},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    // Cases change s_, Common() and the data files, so each runs between its own SetUp and
    // TearDown to keep its changes from the next.
    SetUp();
    std::vector<CustomerRecord> set = ChainSet();
    k.change(set, s_);
    if (s_.noActivityOnly) {
      // BBB's own sales in period 10 of year 1: it is active, its ship-tos are not.
      Common().FiscalYear1 = "@" + std::string(72, '9');
      // Period 12 is the last of the first fiscal year, so the sales put into period 10 lie within
      // the 12 months tested.
      Common().TodayPeriod = 12;
      records::SalesHistoryRecord h;
      h.SlotSales[10] = 50;
      // A first record of 220 bytes comes before the history, which puts the history in record 2,
      // where SalesHistoryRec1 points.
      std::string file(220, ' ');
      bytes::PutI16(file, 0, 1);
      dir_.Put("ARSALE99.RND", file + h.Encode());
    }
    WriteCustomers(set);
    EXPECT_EQ(PrintedCodes(Print()), k.printed);
    TearDown();
  }
}

}  // namespace
}  // namespace hal::furb

namespace hal::furb {
namespace {

// A bill-to with every block line, its tax and credit texts.
CustomerRecord FullBillTo() {
  // The link leads to record 3, where the tests that use the chain put the ship-to. The second
  // address line stays unset, and the expected block has no line for it.
  CustomerRecord c = Cust("BBB", "", 3);
  c.CustomerName = "Bigby Brothers";
  c.AddressLine1 = "1 Main Street";
  c.AddressLine3 = "Springfield";
  c.ZipCode = "12345";
  c.TelephoneNumber = "555-1234";
  c.PersonToContact = "Ann Lee";
  c.FaxNumber = "555-9999";
  c.Comment = "Pays on time";
  c.TypeCode = 2;
  c.TermCode = 1;
  c.SalesrepCode = "BOB";
  c.TerritoryCode = "NE ";
  c.StateTaxStatus = "E";
  // A status of E prints as "Extra" with the rate behind it, while I, used for the city tax,
  // prints as "Included" without one.
  c.StateTaxRate = 5.5f;
  c.CityTaxStatus = "I";
  c.CreditLimit = 1500.5;
  c.CurrencyCode = "U";
  return c;
}

// Its ship-to: a name and a ZIP, city tax with a rate, no limit, pounds.
CustomerRecord ShipToOfBbb() {
  CustomerRecord c = Cust("BBB01", "BBB");
  c.CustomerName = "Bigby North";
  c.ZipCode = "00100";
  c.TypeCode = 3;  // beyond the two types
  // A status that is neither E nor I: the expected line shows the text itself, padded to 8
  // characters.
  c.StateTaxStatus = "Exempt";
  c.CityTaxStatus = "E";
  c.CityTaxRate = 1.25f;
  c.CurrencyCode = "P";
  return c;
}

// Name, address and comment lines are expected at a fixed width of 30, trailing spaces included.
std::string Name(const std::string& text) { return Fit(text, 30); }

// The first two lines of a block.
std::vector<std::string> BbbTop(const std::string& t1, const std::string& t2) {
  // The two lines share the right-hand columns: state tax above city tax at T7, and credit limit
  // above currency at T8.
  return {Line().At(T1, t1).At(T2, t2).At(T3, Fit("Wholesale", 12)).At(T4, Fit("Net 30", 12)).At(T5, "BOB")
              .At(T6, "NE ").At(T7, "Extra" + FitRight(runtime::Str(5.5f), 7) + " %")
              .At(T8, runtime::Using("#########.##", {1500.5})).text,
          Line().At(T1, Name("Bigby Brothers")).At(T7, "Included").At(T8, "       U.S.A").text};
}
std::vector<std::string> BbbRest() {
  // The last element is the empty line that closes a block. Tests that print something beside
  // these lines loop up to it and add the closing line themselves.
  return {Name("1 Main Street"), Name("Springfield"), Fit("12345", 14) + "  " + Fit("555-1234", 14),
          Fit("Ann Lee", 21) + " 555-9999", Name("Pays on time"), ""};
}

// The ship-to's tax, credit and currency texts stay in the right-hand columns although its name
// and ZIP move to T2.
TEST_F(CustomerListingTest, DetailedInBillToOrderByteForByte) {
  WriteCustomers({FullBillTo(), ShipToOfBbb()});
  const std::string got = Print();
  std::vector<std::string> lines = Heading(1, "Detailed Customer Listing", "April 20, 1992", DetailHeads());
  for (const auto& l : BbbTop("[BBB   ]", "[SAME  ]")) lines.push_back(l);
  for (const auto& l : BbbRest()) lines.push_back(l);
  // The ship-to under its bill-to: the bill-to's code first, its block at T2.
  lines.push_back(Line().At(T1, "[BBB   ]").At(T2, "[BBB01 ]").At(T3, "").At(T4, "").At(T5, "   ").At(T6, "   ")
                      .At(T7, Fit("Exempt", 8)).At(T8, "    No limit").text);
  lines.push_back(Line().At(T2, Name("Bigby North")).At(T7, "Extra" + FitRight(runtime::Str(1.25f), 7) + " %")
                      .At(T8, "      Pounds").text);
  lines.push_back(Line().At(T2, Fit("00100", 14) + "  " + std::string(14, ' ')).text);
  // Two empty lines in a row: the first closes the ship-to's block, the second comes before the
  // customer count.
  lines.push_back("");
  lines.push_back("");
  lines.push_back(" 2  customers printed.");
  // The feed depends on the lines printed: 8 of heading, 8 for BBB, 4 for BBB01 and 2 at the end,
  // 22 in all.
  EXPECT_EQ(got, Joined(lines) + Feeds(8 + 8 + 4 + 2));
  EXPECT_EQ(counts_.customersPrinted, 2);
}

TEST_F(CustomerListingTest, DetailedInZipOrderWithTheBillTosBlock) {
  Sorted(ListingSortOrder::kZip, 20);
  CustomerRecord lone = Cust("AAA");
  // The highest ZIP on the lowest code, so that ZIP order and code order disagree.
  lone.ZipCode = "99999";
  lone.CustomerName = "Lone Buyer";
  // A limit of 0 prints as "No limit", not as an amount.
  lone.CreditLimit = 0;
  WriteCustomers({FullBillTo(), ShipToOfBbb(), lone});
  const std::string got = Print();
  std::vector<std::string> lines = Heading(1, "Detailed Customer Listing", "April 20, 1992", DetailHeads());
  // ZIP order: BBB01 (00100), BBB (12345), AAA (99999). The ship-to's own
  // code first and its block at T1, its bill-to's longer block at T2.
  lines.push_back(Line().At(T1, "[BBB01 ]").At(T2, "[BBB   ]").At(T3, "").At(T4, "").At(T5, "   ").At(T6, "   ")
                      .At(T7, Fit("Exempt", 8)).At(T8, "    No limit").text);
  lines.push_back(Line().At(T1, Name("Bigby North")).At(T2, Name("Bigby Brothers"))
                      .At(T7, "Extra" + FitRight(runtime::Str(1.25f), 7) + " %").At(T8, "      Pounds").text);
  const std::vector<std::string> billRest = BbbRest();
  // The two blocks run side by side but hold different lines: the ship-to has no address, so its
  // ZIP line stands beside the bill-to's first address line.
  lines.push_back(Line().At(T1, Fit("00100", 14) + "  " + std::string(14, ' ')).At(T2, billRest[0]).text);
  // The ship-to's block is used up, so the bill-to's last four lines stand alone at T2. Starting
  // at 1 skips the line already paired above, and the bound leaves out the closing empty line.
  for (size_t i = 1; i + 1 < billRest.size(); ++i) lines.push_back(Line().At(T2, billRest[i]).text);
  lines.push_back("");
  // A bill-to in a sorted order: nothing beside its own block.
  std::vector<std::string> top = BbbTop("[BBB   ]", "[SAME  ]");
  // In a sorted order the line moves on to T2 even with nothing to print there, so its trailing
  // spaces belong to the expected bytes. In bill-to order the same block ends without them.
  top[1] = Line().At(T1, Name("Bigby Brothers")).At(T2, "").At(T7, "Included").At(T8, "       U.S.A").text;
  for (const auto& l : top) lines.push_back(l);
  for (size_t i = 0; i + 1 < billRest.size(); ++i) lines.push_back(Line().At(T1, billRest[i]).At(T2, "").text);
  lines.push_back("");
  lines.push_back(Line().At(T1, "[AAA   ]").At(T2, "[SAME  ]").At(T3, "").At(T4, "").At(T5, "   ").At(T6, "   ")
                      .At(T7, std::string(8, ' ')).At(T8, "    No limit").text);
  lines.push_back(Line().At(T1, Name("Lone Buyer")).At(T2, "").At(T7, std::string(8, ' ')).At(T8, "       U.S.A").text);
  lines.push_back(Line().At(T1, Fit("99999", 14) + "  " + std::string(14, ' ')).At(T2, "").text);
  lines.push_back("");
  lines.push_back("");
  lines.push_back(" 3  customers printed.");
  // BBB01 takes 8 lines here, against 4 in bill-to order, because its bill-to's longer block sets
  // the height: 8 + 8 + 8 + 4 + 2 = 30.
  EXPECT_EQ(got, Joined(lines) + Feeds(8 + 8 + 8 + 4 + 2));
  // Three entries do not fill a batch of 300, so none goes to the work file.
  EXPECT_EQ(counts_.runs, 0);
}

}  // namespace
}  // namespace hal::furb

namespace hal::furb {
namespace {

// Chosen columns in print order: each {label, width, short heading, field, start}.
struct Chosen {
  const char* heading;
  int width;
  int field;
  int start;
};
SummaryColumns Columns(const std::vector<Chosen>& chosen, int pageWidth, const std::string& salesFrom = "920101") {
  SummaryColumns cols;
  // Row 0 is a filler, so rows and print orders both count from 1.
  cols.rows.resize(1);
  cols.pageWidth = pageWidth;
  cols.narrowPage = pageWidth == 80;
  cols.salesHistoryStartDate = salesFrom;
  for (const Chosen& c : chosen) {
    // The size is taken before the row is added and so gives its index: the first chosen column
    // becomes row 1 with print order 1.
    cols.rows.push_back({c.heading, c.width, c.heading, c.field, true, static_cast<int>(cols.rows.size())});
    // The row is in by now, so its index is the size less 1.
    cols.columnAtOrder.push_back(static_cast<int>(cols.rows.size()) - 1);
    cols.columnStart.push_back(c.start);
  }
  cols.chosenCount = static_cast<int>(chosen.size());
  return cols;
}

class SummarizedListingTest : public CustomerListingTest {
 protected:
  void SetUp() override {
    // The base goes first, since the lines after it change the selection it prepares.
    CustomerListingTest::SetUp();
    s_.summarizedListing = true;
    Sorted(ListingSortOrder::kShipTo, 6);
  }
};

records::InventoryBucketRecord LineOf(int kind, const std::string& date, float quantity, double price, int next) {
  return CustomerLine(kind, date, quantity, price, 0, next);
}

// BBB's sales come to 2 x 10.00 less 1 x 4.00, which is 16. The kind 3 line would add 500 and the
// sale of 911231 another 1000 if either were counted. Without kept sales history the column stays
// but shows 0.
TEST_F(SummarizedListingTest, ColumnsAtTheirStartsAt80And132WithHistoricalSales) {
  // BBB's chain: a sale of 2 x 10.00, a return of 1 x 4.00, a line of
  // kind 3 and a sale before the start date.
  WriteLines({LineOf(1, "920105", -2, 10, 3), LineOf(2, "920301", 1, 4, 4), LineOf(3, "920301", -5, 100, 5),
              LineOf(1, "911231", -1, 1000, 0)});
  CustomerRecord bbb = Cust("BBB");
  // The first inventory line lies in record 2; each line then names the next, up to the 0 after
  // record 5.
  bbb.ItemLineChainHead = 2;
  bbb.TypeCode = 1;
  bbb.ZipCode = "12345";
  CustomerRecord ccc = Cust("CCC");
  ccc.TypeCode = 9;  // beyond the two types
  ccc.ZipCode = "54321";
  // Written against code order, so that the printed order cannot come from the order of the
  // records.
  WriteCustomers({ccc, bbb});
  const struct {
    const char* what;
    int width;
    std::string keep;
    double bbbSales;
  } cases[] = {
      {"80 columns", 80, "Y", 16},
      {"132 columns", 132, "Y", 16},
      {"sales history not kept", 80, "N", 0},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    Common().KeepSalesHistory = k.keep;
    columns_ = Columns({{"Code", 6, 1, 1}, {"Customer Name", 30, 3, 10}, {"Type", 12, 12, 43}, {"Sales", 7, 23, 58},
                        {"ZIP Code", 14, 7, 66}},
                       k.width);
    const std::string got = Print();
    std::vector<std::string> lines = Heading(
        1, "Summarized Customer Listing", "April 20, 1992",
        {Line().At(1, "Code").At(10, "Customer Name").At(43, "Type").At(58, "Sales").At(66, "ZIP Code").text},
        k.width);
    lines.push_back(Line().At(1, "BBB   ").At(10, Name("Customer BBB")).At(43, Fit("Retail", 12))
                        .At(58, runtime::Using("#######", {k.bbbSales})).At(66, Fit("12345", 14)).text);
    lines.push_back(Line().At(1, "CCC   ").At(10, Name("Customer CCC")).At(43, "").At(58, "      0")
                        .At(66, Fit("54321", 14)).text);
    lines.push_back("");
    lines.push_back(" 2  customers printed.");
    // A summarized page has 7 heading lines, one fewer than a detailed one, then two customers and
    // the two closing lines.
    EXPECT_EQ(got, Joined(lines) + Feeds(7 + 2 + 2));
  }
}

TEST_F(SummarizedListingTest, ThePageBreaksPastPageLengthLessNine) {
  Common().PageLength = 19;  // the break comes when a line passes line 10
  std::vector<CustomerRecord> set;
  for (int i = 0; i < 5; ++i) set.push_back(Cust("C" + std::to_string(i)));
  WriteCustomers(set);
  columns_ = Columns({{"Code", 6, 1, 1}}, 80);
  const std::string got = Print();
  std::vector<std::string> lines = Heading(1, "Summarized Customer Listing", "April 20, 1992", {"Code"}, 80);
  for (int i = 0; i < 4; ++i) lines.push_back(Fit("C" + std::to_string(i), 6));
  std::string expected = Joined(lines) + Feeds(11, 19);
  lines = Heading(2, "Summarized Customer Listing", "April 20, 1992", {"Code"}, 80);
  lines.push_back(Fit("C4", 6));
  lines.push_back("");
  lines.push_back(" 5  customers printed.");
  // The second page holds 7 heading lines, C4 and the two closing lines, 10 in all; the line count
  // starts again after the break.
  expected += Joined(lines) + Feeds(10, 19);
  EXPECT_EQ(got, expected);
}

}  // namespace
}  // namespace hal::furb

namespace hal::furb {
namespace {

// `count` customers C00000 ... whose ZIP codes run against their codes.
std::vector<CustomerRecord> Numbered(int count) {
  std::vector<CustomerRecord> set;
  for (int i = 0; i < count; ++i) {
    auto digits = [](int n) {
      std::string text = std::to_string(n);
      // The min keeps the unsigned subtraction from wrapping round for a number of more than five
      // digits.
      return std::string(5 - std::min<size_t>(5, text.size()), '0') + text;
    };
    CustomerRecord c = Cust("C" + digits(i));
    // With 3 customers C00000 gets ZIP 00003 and C00002 gets 00001, so ZIP order is exactly the
    // reverse of code order.
    c.ZipCode = digits(count - i);
    set.push_back(c);
  }
  return set;
}

// The codes of a summarized listing of codes alone, in print order.
std::vector<std::string> CodeLines(const std::string& report) {
  std::vector<std::string> codes;
  size_t at = 0;
  for (size_t end; (end = report.find("\r\n", at)) != std::string::npos; at = end + 2) {
    const std::string line = report.substr(at, end - at);
    // The second character keeps out a heading that starts with "Co", such as "Code".
    if (line.size() == 6 && line[0] == 'C' && line[1] != 'o') codes.push_back(line);
  }
  return codes;
}

// A batch becomes a run as soon as it holds 300 entries: 299 stay in memory, 300 make a run with
// nothing left over, 301 leave one entry for the merge and 601 make two runs and leave one.
TEST_F(SummarizedListingTest, RunsOfThreeHundredMergeInKeyOrder) {
  const struct {
    int customers;
    int runs;
  } cases[] = {{299, 0}, {300, 1}, {301, 1}, {601, 2}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.customers);
    SetUp();
    Sorted(ListingSortOrder::kZip, 20);
    columns_ = Columns({{"Code", 6, 1, 1}}, 80);
    const std::vector<CustomerRecord> set = Numbered(k.customers);
    WriteCustomers(set);
    const std::vector<std::string> codes = CodeLines(Print());
    ASSERT_EQ(codes.size(), set.size());
    // ZIPs run against the codes, so the customer printed at place i is the one written at place n
    // - 1 - i.
    for (size_t i = 0; i < codes.size(); ++i) ASSERT_EQ(codes[i], set[set.size() - 1 - i].ShipToCode) << i;
    EXPECT_EQ(counts_.runs, k.runs);
    EXPECT_EQ(counts_.customersPrinted, k.customers);
    // Each entry of a run is read from the work file once.
    EXPECT_EQ(counts_.workFileReads, k.runs * kSortBatch);
    // The listing only reads the customer file, so its bytes must be those written before the
    // print.
    EXPECT_TRUE(dir_.Contents("ARCUSTS.RND") == customers::testing::CustomerFileBytes(set, k.customers));
    // The print deletes its work file before it returns, so no file with a name starting with MS
    // may be left.
    for (const auto& entry : fs::directory_iterator(dir_.path()))
      EXPECT_FALSE(entry.path().filename().string().starts_with("MS")) << entry.path();
    TearDown();
  }
}

// Over 98 runs (99 sources): every customer prints, in order, with keys
// from "~" upwards among them.
TEST_F(SummarizedListingTest, MoreThanNinetyEightRunsAndKeysFromTilde) {
  Sorted(ListingSortOrder::kZip, 20);
  columns_ = Columns({{"Code", 6, 1, 1}}, 80);
  // 99 x 300 + 7 = 29,707 customers: 99 full runs, and 7 entries that stay in memory for the
  // merge.
  std::vector<CustomerRecord> set = Numbered(99 * kSortBatch + 7);
  set[5].ZipCode = "~~~~~";
  // Byte C8 comes after "~" only when bytes compare as unsigned. As a signed character it would be
  // negative and put C00006 first instead of last.
  set[6].ZipCode = "\xC8";
  WriteCustomers(set);
  const std::vector<std::string> codes = CodeLines(Print());
  EXPECT_EQ(counts_.runs, 99);
  ASSERT_EQ(codes.size(), set.size());
  EXPECT_EQ(codes[codes.size() - 2], "C00005");
  EXPECT_EQ(codes.back(), "C00006");
  // The last customer written has ZIP 00001, the lowest key.
  EXPECT_EQ(codes[0], set[set.size() - 1].ShipToCode);
  EXPECT_EQ(counts_.workFileReads, 99 * kSortBatch);
}

TEST_F(SummarizedListingTest, EntriesBeyondTheFileArePassedOver) {
  columns_ = Columns({{"Code", 6, 1, 1}}, 80);
  // The customers are written first, so that the index put in place below is the one the print
  // reads. They fill records 2 to 4.
  WriteCustomers(Numbered(3));
  // An index entry naming record 40 of a file of four.
  dir_.Put("ARINDEX.RND", customers::testing::IndexBytes({{"C00009", 40}}, {{"C00000", 2}, {"C00001", 3}, {"C00002", 4}}));
  EXPECT_EQ(CodeLines(Print()), (std::vector<std::string>{"C00000", "C00001", "C00002"}));
}

// In ZIP order C00004 comes first. The look after it passes and the one after C00003 finds Esc, so
// two customers print before the cancel line.
TEST_F(SummarizedListingTest, EscDuringTheMergeCancelsAfterTheCustomerPrinted) {
  Sorted(ListingSortOrder::kZip, 20);
  columns_ = Columns({{"Code", 6, 1, 1}}, 80);
  WriteCustomers(Numbered(5));
  // Five looks during the walk, one after the first customer printed, then Esc.
  EscapeAfter escape(5 + 1);
  // The source is handed over by address, so it has to live until the print is done.
  keyboard::SetKeySource(&escape);
  const std::string got = Print();
  std::vector<std::string> lines = Heading(1, "Summarized Customer Listing", "April 20, 1992", {"Code"}, 80);
  lines.push_back("C00004");
  lines.push_back("C00003");
  lines.push_back(Line().At(52, "- Report Printing Cancelled -").text);
  lines.push_back("");
  lines.push_back(" 2  customers printed.");
  // The cancel line counts as a line of the page: 7 of heading, 2 customers, 1 cancel line and 2
  // closing lines.
  EXPECT_EQ(got, Joined(lines) + Feeds(7 + 2 + 1 + 2));
  EXPECT_TRUE(counts_.cancelled);
}

// The look at BBB's index entry passes and BBB prints. The next one, made in PrintShipToChain
// before BBB02, finds Esc; the cancelled flag then ends the walk as well, so DDD is not reached.
TEST_F(CustomerListingTest, EscDuringTheWalkEndsTheListing) {
  WriteCustomers(ChainSet());
  // Two looks pass: BBB and the look before its first ship-to; Esc before BBB02.
  EscapeAfter escape(1);
  keyboard::SetKeySource(&escape);
  const std::string got = Print();
  EXPECT_EQ(PrintedCodes(got), (std::vector<std::string>{"BBB/SAME"}));
  // A cancelled listing still ends with the empty line and the count of what was printed.
  EXPECT_NE(got.find(Line().At(52, "- Report Printing Cancelled -").text + "\r\n\r\n 1  customers printed.\r\n"),
            std::string::npos);
}

// Period 16 is the fourth period of the second fiscal year (12 + 4), whose row gives 920430 as its
// end; the subtitle shows it as 04.30.92.
TEST_F(CustomerListingTest, HeadingsOfEachActivityChoice) {
  SharedCommon& c = Common();
  c.FiscalYear1 = "@" + std::string(72, '9');
  c.FiscalYear2 = "@";
  for (int p = 1; p <= 12; ++p) c.FiscalYear2 += "92" + std::string(p < 10 ? "0" : "") + std::to_string(p) + "30";
  c.TodayPeriod = 16;
  c.DateFormat = "2";
  WriteCustomers({Cust("AAA")});
  const struct {
    const char* what;
    bool noActivity, active;
    int todayPeriod;
    std::string subtitle;
  } cases[] = {
      {"no test: the accounting date", false, false, 16, "April 20, 1992"},
      {"no activity in 3 months", true, false, 16, "No activities between 01.01.92 and 04.30.92"},
      {"activity in 3 months", false, true, 16, "Active between 01.01.92 and 04.30.92"},
      {"today period 0: empty dates", true, false, 0, "No activities between  and "},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    s_.noActivityOnly = k.noActivity;
    s_.activeOnly = k.active;
    // Both month counts are set, so only the two flags decide which subtitle appears.
    s_.noActivityMonths = s_.activityMonths = 3;
    c.TodayPeriod = k.todayPeriod;
    const std::vector<std::string> lines = Lines(Print());
    ASSERT_GT(lines.size(), 3u);
    // The subtitle is the third line of the page, centred over 132 columns.
    EXPECT_EQ(lines[2], Title(k.subtitle, 132));
  }
}

TEST_F(CustomerListingTest, ABlockIsNeverSplitByAPageBreak) {
  // 8 heading lines, then BBB's block of 6 lines and the empty line: 16.
  // A second block of 8 lines fits only when 16 <= PageLength - 6 - 6.
  CustomerRecord second = FullBillTo();
  // Both codes change together: a ship-to code that differs from the bill-to code would make this
  // a ship-to, which the walk skips.
  second.ShipToCode = second.BillToCode = "CCC   ";
  second.ShipToLink = 0;
  CustomerRecord first = FullBillTo();
  // FullBillTo links to record 3, which here holds CCC. Left in place, the link would print CCC as
  // a ship-to of BBB.
  first.ShipToLink = 0;
  for (const int pageLength : {27, 28}) {
    SCOPED_TRACE(pageLength);
    Common().PageLength = pageLength;
    WriteCustomers({first, second});
    const std::vector<std::string> lines = Lines(Print());
    // With 28 lines the limit is 28 - 12 = 16 and the second block just fits; with 27 it is 15 and
    // the block moves to the next page whole.
    const bool broken = pageLength == 27;
    ASSERT_GT(lines.size(), 17u);
    EXPECT_EQ(lines[16].substr(0, 8), broken ? "" : "[CCC   ]");
    if (broken) {
      // The new page starts right after the 27 lines of the first, with the company name at the
      // left of its top line.
      EXPECT_EQ(lines[static_cast<size_t>(pageLength)].substr(0, 16), "Demo Trading Ltd");
    }
  }
}

// The finder returns null for AAA. The bill-to's code still prints at T2, since it comes from the
// ship-to's own record, but no name stands beside the ship-to's.
TEST_F(CustomerListingTest, AShipToWhoseBillToIsNotInTheIndexPrintsAlone) {
  Sorted(ListingSortOrder::kShipTo, 6);
  WriteCustomers({Cust("AAA01", "AAA")});
  const std::vector<std::string> lines = Lines(Print());
  ASSERT_GT(lines.size(), 9u);
  EXPECT_EQ(lines[8].substr(0, 40), Line().At(T1, "[AAA01 ]").At(T2, "[AAA   ]").text);
  EXPECT_EQ(lines[9], Line().At(T1, Name("Customer AAA01")).At(T2, "").At(T7, std::string(8, ' '))
                          .At(T8, "       U.S.A").text);
}

}  // namespace
}  // namespace hal::furb

namespace hal::furb {
namespace {

// U and C have texts of their own; B, P and a blank code all print as pounds. The customers have
// only a name, which gives the shortest blocks.
TEST_F(CustomerListingTest, NameOnlyBlocksAndTheCurrencyTexts) {
  const struct {
    const char* code;
    const char* text;
  } cases[] = {{"U", "       U.S.A"}, {"C", "    Canadian"}, {"B", "      Pounds"}, {"P", "      Pounds"},
               {" ", "      Pounds"}};
  std::vector<CustomerRecord> set;
  for (size_t i = 0; i < std::size(cases); ++i) {
    CustomerRecord c = Cust("A" + std::to_string(i));
    c.CurrencyCode = cases[i].code;
    set.push_back(c);
  }
  WriteCustomers(set);
  const std::vector<std::string> lines = Lines(Print());
  // Each name-only block: its code line, its name line and the empty line.
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].code);
    // 8 heading lines and 3 lines for each block before this one: customer 2 starts at index 14.
    const size_t at = 8 + 3 * i;
    ASSERT_GT(lines.size(), at + 2);
    EXPECT_EQ(lines[at].substr(0, 8), "[A" + std::to_string(i) + "    ]");
    EXPECT_EQ(lines[at + 1], Line().At(T1, Name("Customer A" + std::to_string(i))).At(T7, std::string(8, ' '))
                                 .At(T8, cases[i].text).text);
    EXPECT_EQ(lines[at + 2], "");
  }
  // The five blocks end at index 22, the empty line before the count is 23 and the count itself
  // 24.
  EXPECT_EQ(lines[8 + 3 * std::size(cases) + 1], " 5  customers printed.");
}

}  // namespace
}  // namespace hal::furb

namespace hal::furb {
namespace {

// A bill-to BBB in record 2 and its ship-tos BBB01 onward in records 3
// onward, listed in detail.
class SortedBillToTest : public CustomerListingTest {
 protected:
  static std::vector<CustomerRecord> Set(int shipTos) {
    // BBB carries no ship-to link, so in bill-to order it prints alone; its ship-tos are reached
    // only through the index in a sorted order.
    std::vector<CustomerRecord> set{Cust("BBB")};
    for (int i = 1; i <= shipTos; ++i)
      set.push_back(Cust("BBB" + std::string(i < 10 ? "0" : "") + std::to_string(i), "BBB"));
    return set;
  }
  // What each ship-to's block shows beside its name: its bill-to's name or nothing.
  static std::vector<std::string> BesideShipTos(const std::string& report) {
    std::vector<std::string> beside;
    // A ship-to's name goes on after "Customer BBB" with its number, while BBB's own name line has
    // a space there and is left out. T2 counts columns from 1, hence the T2 - 1.
    for (const std::string& line : Lines(report))
      if (line.rfind("Customer BBB", 0) == 0 && line.size() > 12 && line[12] != ' ')
        beside.push_back(runtime::RTrim(line.substr(T2 - 1, 30)));
    return beside;
  }
  // The reads of the index's walks and searches over a whole print.
  uint64_t IndexReadsOfPrint() {
    index::ResetReadCount();
    Print();
    return index::ReadCount();
  }
};

// The customer records stay the same in each case and only the index changes. A negative record
// number marks a deleted entry: it hides BBB in the main list, but a live entry in the overflow
// list still answers.
TEST_F(SortedBillToTest, EachShipToFindsItsBillToWhereTheIndexLookUpFindsIt) {
  using fixture::Entry;
  const std::vector<Entry> shipTos{{"BBB01", 3}, {"BBB02", 4}};
  const struct {
    const char* name;
    std::vector<Entry> overflow, main;
    bool found;
  } cases[] = {
      {"in the main list", {}, {{"BBB", 2}, shipTos[0], shipTos[1]}, true},
      {"in the overflow list", {{"BBB", 2}}, shipTos, true},
      {"deleted", {}, {{"BBB", -2}, shipTos[0], shipTos[1]}, false},
      {"deleted in the main list, live in the overflow list", {{"BBB", 2}}, {{"BBB", -2}, shipTos[0], shipTos[1]},
       true},
  };
  Sorted(ListingSortOrder::kZip, 20);
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    WriteCustomers(Set(2));
    // Replaces the index that goes with the customers, so it has to follow WriteCustomers.
    dir_.Put("ARINDEX.RND", fixture::IndexBytes(k.overflow, k.main));
    const std::string beside = k.found ? "Customer BBB" : "";
    EXPECT_EQ(BesideShipTos(Print()), (std::vector<std::string>{beside, beside}));
    // The shared look-up is asked for the same code over the same files, which holds the finder to
    // the same answer as FindBillTo.
    OpenFiles();
    EXPECT_EQ(customers::FindBillTo("BBB").customer.has_value(), k.found);
  }
}

// Thirty ship-tos share one bill-to. If the finder forgot its answers, the print could read the
// index for thirty searches; the bound allows the walk and a single one.
TEST_F(SortedBillToTest, AZipOrderSearchesTheIndexOnceForEachBillTo) {
  constexpr int kShipTos = 30;
  WriteCustomers(Set(kShipTos));
  const uint64_t walk = IndexReadsOfPrint();  // in bill-to order: the walk alone
  OpenFiles();
  index::ResetReadCount();
  ASSERT_TRUE(customers::FindShipTo("BBB").Found());
  const uint64_t search = index::ReadCount();
  // If the counter did not see the search, the bound below would compare against nothing.
  ASSERT_GT(search, 0u);
  Sorted(ListingSortOrder::kZip, 20);
  EXPECT_LE(IndexReadsOfPrint(), walk + search);
  // The names are checked too, since a finder that never searched would also keep within the
  // bound.
  EXPECT_EQ(BesideShipTos(Print()), std::vector<std::string>(kShipTos, "Customer BBB"));
}

}  // namespace
}  // namespace hal::furb
