// The detail by inventory and the inventory transactions, line by line.
#include "programs/reports/MOLK/kinds345/item_detail.h"

#include <gtest/gtest.h>

#include "lib/common/dates_times.h"
#include "platform/runtime/print_using.h"
#include "programs/reports/MOLK/kinds345/kinds345_test_fixture.h"
#include "programs/reports/MOLK/print/sales_report.h"

namespace hal::molk {
namespace {

using runtime::Using;
using testing::Line;

// Tests call the body functions on a hand-built data set, mostly with Print, and compare printed
// lines column by column. Files takes kind_ and matrixMode_ when it builds the report's input, so
// a test sets them before it calls Files. g_ lives as long as the test, so totals and looked-up
// customers carry over from one Print to the next.
class ItemDetailTest : public testing::BodyFixture {
 protected:
  void SetUp() override {
    BodyFixture::SetUp();
    kind_ = '3';
  }
  // Sale gives its lines the same invoice and salesrep. This replaces both on a copy, so that a
  // test can tell lines apart or keep them from merging by invoice.
  static records::InventoryBucketRecord Numbered(records::InventoryBucketRecord l, const std::string& invoice,
                                                 const std::string& salesrep = "S01") {
    l.InvoiceNumber = invoice;
    l.SalesrepCode = salesrep;
    return l;
  }
  // The salesrep set here is the customer's own. The salesrep filter goes by the line's, so a test
  // can make the two differ and see which one counts.
  static customers::CustomerRecord Customer(const std::string& code, int type, const std::string& territory,
                                            const std::string& salesrep) {
    customers::CustomerRecord c = testing::fixture::Customer(code);
    c.TypeCode = type;
    c.TerritoryCode = territory;
    c.SalesrepCode = salesrep;
    return c;
  }
  // The items at `positions` (from 1), then the last item's total.
  std::vector<std::string> Print(const std::vector<int>& positions) {
    // PrintItemDetail closes the item before it when a new one comes, so the explicit
    // PrintItemTotal is for the last item, which has no successor. Printed closes the channel, so
    // each call of Print is a complete print file.
    Start();
    for (int p : positions) PrintItemDetail(R(), g_, Item(p));
    PrintItemTotal(R(), g_);
    return Printed();
  }
  static std::string Detail(const std::string& customer, const std::string& billTo, const std::string& name,
                            const std::string& date, const std::string& invoice, float shipped, double price,
                            float discount, double total, double cost) {
    // At appends after what is already there, so the fields must be placed from left to right. A
    // name longer than 37 characters would run past column 59 and push the later fields to the
    // right.
    Line l;
    l.At(1, runtime::Fit(customer, 6)).At(8, billTo).At(17, "S01").At(22, name).At(59, ShowDate(date));
    l.At(69, invoice).At(77, Using("#######", {shipped})).At(87, Using("######.##", {price}));
    l.At(97, Using("###.##", {discount})).At(105, Using("#######.##", {total})).At(117, Using("#######.##", {cost}));
    // The margin is a percentage of the sales total: 27 sold at a cost of 15 gives 12 / 27,
    // printed as 44.4. A zero total or cost leaves the column empty, which also keeps the division
    // from a zero divisor.
    if (total != 0 && cost != 0) l.At(127, Using("####.#", {(total - cost) / total * 100}));
    return l.text;
  }
  static std::vector<std::string> Total(double quantity, double amount, double cost) {
    Line l;
    // The mask puts the figures under the detail's columns: seven digits from 77, 21 blanks up to
    // the amount at 105, and two blanks before the cost at 117.
    l.At(77, Using("#######" + std::string(21, ' ') + "#######.##  #######.##", {quantity, amount, cost}));
    if (amount != 0 && cost != 0) l.At(127, Using("####.#", {(amount - cost) / amount * 100}));
    // Two lines come back, the rule from column 77 to 132 and then the figures, so [0] is the rule
    // and [1] the sums.
    return {Line().At(77, std::string(56, '-')).text, l.text};
  }
  static std::string Balance(const std::string& label, float balance) {
    return Line().At(59, label).At(77, Using("#######", {balance})).text;
  }

  ItemGroups g_;
};

// The line of 930101 is in the item's chain but after the period's end, so it must show neither in
// the body nor in the sums.
TEST_F(ItemDetailTest, TheLinesOfAnItemWithItsTotalAndTheCountsByKind) {
  // Three pieces at 10 less 10 percent make 27, and at a unit cost of 5 they cost 15. GHOST is no
  // customer on file, so the name must come from the line.
  auto returned = Numbered(Sale("BOLT", "GHOST", "920301", 3, 10, 2), "000002");
  returned.DiscountPercent = 10;
  Files({Numbered(Sale("BOLT", "ACME", "920215", -5), "000001"), returned,
         Numbered(Sale("BOLT", "ACME", "930101", -9), "000003")},
        {{"BOLT"}}, {Customer("ACME", 1, "T01", "S01")});
  std::vector<std::string> expected = {
      "BOLT        (01) Item BOLT",
      Detail("ACME", "ACME", "Line name ACME", "920215", "000001", -5, 10, 0, -50, -25),
      Detail("GHOST", "GHOST", "Line name GHOST", "920301", "000002", 3, 10, 10, 27, 15),
  };
  // The signed figures of the two printed lines: -5 + 3 = -2 pieces, -50 + 27 = -23 in sales and
  // -25 + 15 = -10 in cost.
  for (const std::string& t : Total(-2, -23, -10)) expected.push_back(t);
  EXPECT_EQ(Print({1}), expected);
  EXPECT_DOUBLE_EQ(g_.shipped, 5);   // kind 1 goes out
  EXPECT_DOUBLE_EQ(g_.received, 3);  // kind 2 counts as received
  EXPECT_DOUBLE_EQ(g_.sales, -23);
  EXPECT_DOUBLE_EQ(g_.costs, -10);
}

// Six lines of one item differ by kind, salesrep and customer, and each case lists the invoices
// that should remain. Invoice 000006 has kind 0 and is expected in none of them, not even with all
// lines chosen.
TEST_F(ItemDetailTest, SalesOnlyTakesTheSalesOfTheSelectedCustomers) {
  struct Case {
    const char* name;
    const char* salesOrAll;
    const char* type;
    const char* salesrep;
    const char* territory;
    const char* shipTo;  // start and end, "" for all
    std::vector<std::string> invoices;
  };
  const Case cases[] = {
      {"all lines", "A", "><", "???", "???", "", {"000001", "000002", "000003", "000004", "000005"}},
      {"all lines pass no customer filter", "A", "2 ", "S09", "T02", "BAKER", {"000001", "000002", "000003", "000004", "000005"}},
      {"sales only: no kind 5", "S", "><", "???", "???", "", {"000001", "000003", "000004", "000005"}},
      {"the line's own salesrep", "S", "><", "S01", "???", "", {"000001", "000003", "000005"}},
      {"customer type", "S", "2 ", "???", "???", "", {"000003", "000005"}},
      {"territory", "S", "><", "???", "T0?", "", {"000001", "000003", "000004", "000005"}},
      {"territory T01", "S", "><", "???", "T01", "", {"000001", "000003", "000004"}},
      {"ship-to range", "S", "><", "???", "???", "ACME", {"000001", "000003", "000004"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    s_.SalesOrAll = c.salesOrAll;
    s_.CustomerType = c.type;
    s_.SalesrepPattern = c.salesrep;
    s_.TerritoryPattern = c.territory;
    // An empty shipTo leaves the full range that SetUp put in place; a code makes a range of that
    // one customer, padded to the six characters of a code.
    if (*c.shipTo) s_.StartShipTo = s_.EndShipTo = runtime::Fit(c.shipTo, 6);
    Files({Numbered(Sale("BOLT", "ACME", "920215", -1), "000001"),
           Numbered(Sale("BOLT", "ACME", "920215", -1, 10, 5), "000002"),
           Numbered(Sale("BOLT", "GHOST", "920215", -1), "000003"),
           Numbered(Sale("BOLT", "ACME", "920215", -1, 10, 2), "000004", "S02"),
           Numbered(Sale("BOLT", "BAKER", "920215", -1), "000005"),
           Numbered(Sale("BOLT", "ACME", "920215", -1, 10, 0), "000006")},
          {{"BOLT"}}, {Customer("ACME", 1, "T01", "S01"), Customer("BAKER", 2, "T02", "S09"), Customer("GHOST", 2, "T09", "S09")},
          {"GHOST"});
    std::vector<std::string> invoices;
    const std::vector<std::string> out = Print({1});
    // The first line is the item's heading and the last two are its total, so the loop takes what
    // lies between. Offset 68 is column 69, where the invoice stands.
    for (size_t i = 1; i + 2 < out.size(); ++i) invoices.push_back(out[i].substr(68, 6));
    EXPECT_EQ(invoices, c.invoices);
    // A customer found prints its bill-to and name; one not in the index
    // the code and name of the line.
    for (const std::string& l : out) {
      if (l.substr(0, 5) == "GHOST") {
        EXPECT_EQ(l.substr(21, 15), "Line name GHOST");
      }
      // The customer file's name is expected with sales only. With all lines chosen the line's own
      // name prints, even for a customer on file.
      if (l.substr(0, 4) == "ACME" && *c.salesOrAll == 'S') {
        EXPECT_EQ(l.substr(21, 13), "Customer ACME");
      }
    }
    // The next case needs new files and the default selection. g_ must be cleared as well, since
    // its customers hold whether each code passed the filters of the case just run, and its totals
    // would go on adding up.
    TearDown();
    g_ = {};
    SetUp();
  }
}

// Three lines of invoice 000001 become one of -2 - 1 - 3 = -6 pieces, followed by a bracket line
// for each. The fourth line has the attributes of the third but another invoice, so it starts a
// line of its own.
TEST_F(ItemDetailTest, MatrixLinesOfOneInvoicePrintAsOneLineAndTheirAttributes) {
  matrixMode_ = "S";
  s_.MatrixDetail = "Y";
  auto matrix = [](float q, const std::string& size, const std::string& colour, const std::string& invoice) {
    auto l = Numbered(Sale("SHIRT", "ACME", "920215", q), invoice);
    // The leading blank must not appear in print: " S" and "Red" are expected as [S/Red].
    l.MatrixAttribute1 = " " + size;
    l.MatrixAttribute2 = colour;
    return l;
  };
  Files({matrix(-2, "S", "Red", "000001"), matrix(-1, "M", "Red", "000001"), matrix(-3, "L", "Blue", "000001"),
         matrix(-4, "L", "Blue", "000002")},
        {{"SHIRT"}}, {Customer("ACME", 1, "T01", "S01")});
  const auto bracket = [](const std::string& label, float q) {
    return Line().At(22, label).At(77, Using("#######", {q})).text;
  };
  std::vector<std::string> expected = {
      "SHIRT       (01) Item SHIRT",
      Detail("ACME", "ACME", "Line name ACME", "920215", "000001", -6, 10, 0, -60, -30),
      bracket("[S/Red]", -2),
      bracket("[M/Red]", -1),
      bracket("[L/Blue]", -3),
      Detail("ACME", "ACME", "Line name ACME", "920215", "000002", -4, 10, 0, -40, -20),
      bracket("[L/Blue]", -4),
  };
  for (const std::string& t : Total(-10, -100, -50)) expected.push_back(t);
  EXPECT_EQ(Print({1}), expected);
}

TEST_F(ItemDetailTest, EscapeWritesTheCancelLineAndTheItemTotalFollows) {
  Files({Numbered(Sale("BOLT", "ACME", "920215", -5), "000001"), Numbered(Sale("BOLT", "ACME", "920216", -1), "000002")},
        {{"BOLT"}}, {Customer("ACME", 1, "T01", "S01")});
  keys_.escapeAfter = 1;  // before the second line
  std::vector<std::string> expected = {
      "BOLT        (01) Item BOLT",
      Detail("ACME", "ACME", "Line name ACME", "920215", "000001", -5, 10, 0, -50, -25),
      Line().At(52, "- Report Printing Cancelled -").text,
  };
  // The total covers the one line printed before the Escape, -5 pieces, and not the -1 that was
  // still to come.
  for (const std::string& t : Total(-5, -50, -25)) expected.push_back(t);
  EXPECT_EQ(Print({1}), expected);
  EXPECT_TRUE(R().printCancelled);
}

// BOLT has 100 on hand now. Taking back the sale of 7 after the period gives 107 at its end;
// taking back the period's -5 + 20 - 3 = 12 gives 95 at its start. For NUT, taking back -7 and +2
// gives 105, and its kind 0 line of 99 must not count.
TEST_F(ItemDetailTest, TransactionBalancesAreWorkedBackFromTheQuantityOnHandNow) {
  kind_ = '4';
  Files({Sale("BOLT", "ACME", "920101", -5), Sale("BOLT", "ACME", "920615", 20, 10, 4),
         Sale("BOLT", "ACME", "921231", -3), Sale("BOLT", "ACME", "930105", -7),
         Sale("NUT", "ACME", "930105", -7), Sale("NUT", "ACME", "930210", 2, 10, 4),
         Sale("NUT", "ACME", "930210", 99, 10, 0)},
        {{"BOLT", "HW ", 100}, {"NUT", "HW ", 100}}, {});
  const std::vector<std::string> out = Print({1, 2});
  // BOLT: the start date's sale is not in the opening balance; the ending
  // balance holds all of the ending date's lines.
  ASSERT_EQ(out.size(), 12u);
  EXPECT_EQ(out[0], Line().At(1, "BOLT        (01) Item BOLT").At(59, "Opening balance").At(77, Using("#######", {95.0f})).text);
  EXPECT_EQ(out[6], Balance("Ending balance", 107));
  EXPECT_EQ(out[7], "");
  // NUT: every line after the period, the balances equal.
  EXPECT_EQ(out[8], Line().At(1, "NUT         (01) Item NUT").At(59, "Opening balance").At(77, Using("#######", {105.0f})).text);
  // An item without a line in the period still prints its rule, a zero total and both balances.
  EXPECT_EQ(out[9], Total(0, 0, 0)[0]);
  EXPECT_EQ(out[11], Balance("Ending balance", 105));
}

TEST_F(ItemDetailTest, OneItemSelectedGivesOneEndingBalanceARun) {
  kind_ = '4';
  // Start and end are the same padded code, which is what makes this a run for one item.
  s_.StartItem = s_.EndItem = runtime::Fit("BOLT", 12);
  Files({Sale("BOLT", "ACME", "920301", -5)}, {{"BOLT", "HW ", 10}}, {});
  const std::vector<std::string> first = Print({1});
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(first.back(), Balance("Ending balance", 10));
  // The same code again in the run: its total, no second balance.
  g_.currentItem.clear();
  // Clearing currentItem makes BOLT a new item again, while the rest of g_ stays as the first pass
  // left it. The total is -5 again and not -10, so the item's sums start afresh.
  const std::vector<std::string> again = Print({1});
  EXPECT_EQ(again.back(), Total(-5, -50, -25)[1]);
  // With a range of items, every item ends with its balance.
  s_.EndItem = std::string(12, '~');
  g_.currentItem.clear();
  EXPECT_EQ(Print({1}).back(), Balance("Ending balance", 10));
}

}  // namespace
}  // namespace hal::molk

namespace hal::molk {
namespace {

// These tests run the whole report, with page headings, the choice of items and the run's totals,
// instead of calling the body functions one by one.
class InventoryReportTest : public ItemDetailTest {
 protected:
  std::string Report() {
    // PrintSalesReportLines needs the channel open and works from the input alone; the fixture's
    // R() and g_ play no part here.
    Start();
    PrintSalesReportLines(*input_);
    const std::vector<std::string> lines = Printed();
    std::string text;
    for (const std::string& l : lines) text += l + "\r\n";
    return text;
  }
  // Nine lines head each page. The date in the second is the shared Today, so a test that compares
  // headings sets it to 960315 first.
  std::vector<std::string> Heading(int page) const {
    auto centred = [](const std::string& t) {
      // Expanded letters take two columns each, so a title of 20 characters fills 40 and starts at
      // (132 - 40) / 2 + 1 = column 47. The <W> marks stand for the printer's codes and do not
      // count in the width.
      return Line().At((132 - 2 * static_cast<int>(t.size())) / 2 + 1, "<W>" + t + "</W>").text;
    };
    return {Line().At(125, "Page" + Using("###", {page})).text,
            Line().At(1, "Division: 01").At(125, ShowDate("960315")).text,
            centred(tables_.Message(4)),
            centred("January 1, 1992" + tables_.Message(62) + "December 31, 1992"),
            "",
            tables_.Message(70) + tables_.Message(67),
            tables_.Message(72) + tables_.Message(69),
            std::string(132, '-'),
            ""};
  }
  static std::string Form(std::vector<std::string> lines, size_t length) {
    // A short page is filled with empty lines up to the form's length. One that is too long is not
    // cut, so an overflow shows up as a difference.
    lines.resize(std::max(lines.size(), length));
    std::string text;
    for (const std::string& l : lines) text += l + "\r\n";
    return text;
  }
};

// Page 1 takes nine heading lines and BOLT's seven. NUT does not start on what is left of it, and
// the blank line between the items opens page 2.
TEST_F(InventoryReportTest, TheTransactionsReportByteForByteOverAPageBreak) {
  Common().PageLength = 24;  // 15 lines to a page
  Common().Today = "960315";
  kind_ = '4';
  s_.EndDate = "921231";
  auto received = Sale("BOLT", "ACME", "920615", 20, 10, 4);
  received.UnitCost = 5;
  Files({Sale("BOLT", "ACME", "920101", -5), received, Sale("BOLT", "ACME", "921231", -3),
         Sale("BOLT", "ACME", "930105", -7), Sale("NUT", "ACME", "920301", -2)},
        {{"BOLT", "HW ", 100}, {"NUT", "HW ", 50}}, {});
  auto header = [](const std::string& code, float opening) {
    return Line().At(1, runtime::Fit(code, 12) + "(01) Item " + code).At(59, "Opening balance")
        .At(77, Using("#######", {opening})).text;
  };
  std::vector<std::string> page1 = Heading(1), page2 = Heading(2);
  for (const std::string& l :
       {header("BOLT", 95), Detail("ACME", "ACME", "Line name ACME", "920101", "100001", -5, 10, 0, -50, -25),
        Detail("ACME", "ACME", "Line name ACME", "920615", "100001", 20, 10, 0, 200, 100),
        Detail("ACME", "ACME", "Line name ACME", "921231", "100001", -3, 10, 0, -30, -15)})
    page1.push_back(l);
  for (const std::string& l : Total(12, 120, 60)) page1.push_back(l);
  page1.push_back(Balance("Ending balance", 107));
  page2.push_back("");
  page2.push_back(header("NUT", 52));
  page2.push_back(Detail("ACME", "ACME", "Line name ACME", "920301", "100001", -2, 10, 0, -20, -10));
  for (const std::string& l : Total(-2, -20, -10)) page2.push_back(l);
  page2.push_back(Balance("Ending balance", 50));
  page2.push_back("");
  page2.push_back(std::string(132, '-'));
  // The run's totals: 5 + 3 + 2 = 10 out and 20 in, sales 120 - 20 = 100, cost 60 - 10 = 50,
  // margin 50 percent. BOLT's sale of 1993 moves the balances but is not in these sums.
  page2.push_back(Line()
                      .At(19, Using(tables_.Message(87), {10.0, 20.0}))
                      .At(105, Using("#######.##  #######.##", {100.0, 50.0}))
                      .At(127, Using("####.##", {50.0}))
                      .text);
  EXPECT_EQ(Report(), Form(page1, 24) + Form(page2, 24));
}

// The lines are given out of code order, while the stock list is sorted as the item index needs
// it. Both ends of the range belong to it.
TEST_F(InventoryReportTest, TheDetailByInventoryTakesTheItemsOfTheRangeInCodeOrder) {
  Common().Today = "960315";
  s_.StartItem = runtime::Fit("BOLT", 12);
  s_.EndItem = runtime::Fit("NUT", 12);
  Files({Numbered(Sale("WASHER", "ACME", "920215", -1), "000003"), Numbered(Sale("NUT", "ACME", "920215", -1), "000002"),
         Numbered(Sale("BOLT", "ACME", "920215", -1), "000001"), Numbered(Sale("AXLE", "ACME", "920215", -1), "000009"),
         Numbered(Sale("GEAR", "ACME", "930215", -1), "000008")},
        {{"AXLE"}, {"BOLT"}, {"GEAR"}, {"NUT"}, {"WASHER"}}, {Customer("ACME", 1, "T01", "S01")});
  const std::string report = Report();
  // BOLT and NUT only: AXLE and WASHER lie outside the range, GEAR has no
  // line in the period.
  EXPECT_NE(report.find("BOLT        (01) Item BOLT"), std::string::npos);
  EXPECT_LT(report.find("BOLT        (01)"), report.find("NUT         (01)"));
  for (const char* absent : {"AXLE", "WASHER", "GEAR"}) EXPECT_EQ(report.find(absent), std::string::npos) << absent;
  // One piece of BOLT and one of NUT went out and nothing came in. A line of GEAR, AXLE or WASHER
  // would raise the first figure.
  EXPECT_NE(report.find(Using(tables_.Message(87), {2.0, 0.0})), std::string::npos);
}

}  // namespace
}  // namespace hal::molk
