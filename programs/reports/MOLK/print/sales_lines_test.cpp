/*
 * Checks the selection and valuation rules for transaction lines, mostly as tables of cases in
 * which one thing differs from a line that passes. The tests that need items write real index and
 * item files through PrintFiles and read them back with an ItemFinder. The others work on records
 * in memory. Each case prints its name or its inputs on failure, so a failing row can be told from
 * its neighbours.
 */
#include "programs/reports/MOLK/print/sales_lines.h"

#include <gtest/gtest.h>

#include "programs/reports/MOLK/print/print_test_files.h"

namespace hal::molk {
namespace {

using testing::IndexEntry;
using testing::Item;
using testing::Line;

TEST(SalesLinesTest, PatternsTakeTheFieldsCharacterAtEachQuestionMark) {
  const struct {
    const char* pattern;
    const char* field;
    bool matches;
  } cases[] = {
      {"???", "ABC", true}, {"A??", "ABC", true}, {"A??", "XBC", false}, {"?B?", "ABC", true},
      {"ABC", "ABC", true}, {"AB", "ABC", false}, {"???", "AB ", true}, {"??C", "AB ", false},
  };
  for (const auto& c : cases) EXPECT_EQ(CodePatternMatches(c.pattern, c.field), c.matches) << c.pattern << c.field;
}

// GoogleTest builds a new fixture for each test, so each one starts with its own files.
class ItemFinderTest : public ::testing::Test {
 protected:
  // Record numbers follow the order of the item list: AXLE 2, BOLT 3, NUT 4. WASHER's item stands
  // in record 5, but its index entry is negative, so it must not be found.
  void SetUp() override {
    // BOLT is in the sorted list, NUT in the overflow list only, WASHER is
    // deleted in the sorted list.
    files_.WriteItems({{"AXLE", 2}, {"BOLT", 3}, {"WASHER", -4}}, {{"NUT", 4}},
                      {Item("AXLE", "AAA"), Item("BOLT", "BBB"), Item("NUT", "NNN"), Item("WASHER", "WWW")});
    files_.Open();
  }
  testing::PrintFiles files_;
};

// With codeAlone set the division asked for is ignored: BOLT is found under "02" although it is
// filed under "01". A deleted or missing code gives record 0 and neither list.
TEST_F(ItemFinderTest, ItemsAreFoundInEitherListByCodeAndDivisionOrByCodeAlone) {
  const struct {
    const char* code;
    const char* division;
    bool codeAlone;
    bool inSorted, inOverflow;
    int record;
  } cases[] = {
      {"BOLT", "01", false, true, false, 3},   {"BOLT", "02", false, false, false, 0},
      {"BOLT", "02", true, true, false, 3},    {"NUT", "01", false, false, true, 4},
      {"NUT", "07", true, false, true, 4},     {"WASHER", "01", false, false, false, 0},
      {"WASHER", "01", true, false, false, 0}, {"GEAR", "01", false, false, false, 0},
  };
  for (const auto& c : cases) {
    // A new finder for each case, so that the first look-up has nothing kept from the case before.
    ItemFinder finder(*files_.index, files_.counts, *files_.items, c.codeAlone);
    for (int again = 0; again < 2; ++again) {  // the second time from what was kept
      const ItemFind f = finder.Find(c.code, c.division);
      EXPECT_EQ(f.inSorted, c.inSorted) << c.code << c.division << c.codeAlone;
      EXPECT_EQ(f.inOverflow, c.inOverflow) << c.code << c.division << c.codeAlone;
      EXPECT_EQ(f.recordNumber, c.record) << c.code << c.division << c.codeAlone;
    }
  }
}

TEST(SalesLinesTest, LinesAreValuedByTheirItemsFactorDiscountAndProductLine) {
  testing::PrintFiles files;
  // The sorted list must be in key order, and each record number must fit the item's place in the
  // second list: BIG 2, HALF 3, TWELVE 4, ZERO 5.
  files.WriteItems({{"BIG", 2}, {"HALF", 3}, {"TWELVE", 4}, {"ZERO", 5}}, {},
                   {Item("BIG", "PL1", 1), Item("HALF", "PL1", 0.5), Item("TWELVE", "PL2", 12), Item("ZERO", "PL1", 0)});
  files.Open();
  ItemFinder finder(*files.index, files.counts, *files.items, false);
  // Factors 0.5 and 0 show the floor of 1. The factor is expected even where the item test fails,
  // as for TWELVE under PL1.
  const struct {
    const char* what;
    const char* item;
    const char* pattern;
    float discount;
    bool passes;
    double factor;
    double total, cost;
    bool margin;
  } cases[] = {
      // 10 shipped at 12.50, cost 7.25
      {"factor 1", "BIG", "???", 0, true, 1, 125.00, 72.50, true},
      {"factor 0.5 counts as 1", "HALF", "???", 0, true, 1, 125.00, 72.50, true},
      {"factor 0 counts as 1", "ZERO", "PL1", 0, true, 1, 125.00, 72.50, true},
      {"factor 12 divides", "TWELVE", "???", 0, true, 12, 10.42, 6.04, true},
      {"discount 100: total 0, no margin", "BIG", "???", 100, true, 1, 0, 72.50, false},
      {"discount 10", "BIG", "P?1", 10, true, 1, 112.50, 72.50, true},
      {"another product line", "TWELVE", "PL1", 0, false, 12, 10.42, 6.04, true},
      {"NON with all product lines", "NON", "???", 0, true, 1, 125.00, 72.50, true},
      {"NON with a pattern", "NON", "PL?", 0, false, 1, 125.00, 72.50, true},
      {"a code missing from the index", "GEAR", "???", 0, false, 1, 125.00, 72.50, true},
  };
  for (const auto& c : cases) {
    ReportSelection s = testing::AllOf();
    s.ProductLinePattern = c.pattern;
    // The stored quantity is -10; the 10 handed to ValueLine below is the same quantity in the
    // report's sign.
    records::InventoryBucketRecord line = Line(c.item, -10, 12.5);
    // Filled with blanks to 12 characters, the width of the item range in AllOf.
    line.ItemCode.resize(12, ' ');
    line.DiscountPercent = c.discount;
    line.UnitCost = 7.25;
    const ItemTest t = TestLineItem(line, s, finder);
    EXPECT_EQ(t.passes, c.passes) << c.what;
    EXPECT_EQ(t.factor, c.factor) << c.what;
    const LineValues v = ValueLine(line, 10, t.factor, DiscountUse::kRounded);
    // Factor 12: 125.00 / 12 = 10.42 and 72.50 / 12 = 6.04. Discount 10: 10 x 90 x 12.50 / 100 =
    // 112.50.
    EXPECT_DOUBLE_EQ(v.lineTotal, c.total) << c.what;
    EXPECT_DOUBLE_EQ(v.lineCost, c.cost) << c.what;
    // Only the case with discount 100 has no margin, since its total is 0 while its cost stays
    // 72.50.
    EXPECT_EQ(Margin(v.lineTotal, v.lineCost).has_value(), c.margin) << c.what;
  }
}

TEST(SalesLinesTest, TheLineTestKeepsTheReportsLinesOnly) {
  const ReportSelection all = testing::AllOf();
  // Narrower than the selection's own dates of 1995 and 1996, so the line of 960201 shows that the
  // window decides and not the selection.
  const DateWindow window{"960101", "960131"};
  // Makes a new line for each case, so a change made by one does not reach the next.
  auto line = [] {
    records::InventoryBucketRecord l = Line("BOLT", -2, 1);
    l.ItemCode.resize(12, ' ');
    return l;
  };
  // Each change alters one field of the line or the selection; the first row changes nothing and
  // proves that the starting line passes.
  const struct {
    const char* what;
    std::function<void(records::InventoryBucketRecord&, ReportSelection&)> change;
    bool salesrepTest;
    bool passes;
  } cases[] = {
      {"a sale", [](auto&, auto&) {}, false, true},
      {"bill of materials", [](auto& l, auto&) { l.SourceCode = "BM"; }, false, false},
      {"kind 0", [](auto& l, auto&) { l.LineKind = 0; }, false, false},
      {"quantity rounding to 0", [](auto& l, auto&) { l.Quantity = 0.00001f; }, false, false},
      {"another division", [](auto& l, auto&) { l.Division = "02"; }, false, false},
      {"item below the range", [](auto&, auto& s) { s.StartItem = "C           "; }, false, false},
      {"after the window", [](auto& l, auto&) { l.LineDate = "960201"; }, false, false},
      {"another salesrep", [](auto&, auto& s) { s.SalesrepPattern = "S02"; }, true, false},
      {"another salesrep, not tested", [](auto&, auto& s) { s.SalesrepPattern = "S02"; }, false, true},
  };
  for (const auto& c : cases) {
    records::InventoryBucketRecord l = line();
    ReportSelection s = all;
    c.change(l, s);
    // The last argument is left at its default, kLeftOut, which is why the "BM" line fails.
    EXPECT_EQ(LinePasses(l, s, window, c.salesrepTest), c.passes) << c.what;
  }
}

// The territory summary takes the discount as stored, the detail rounded.
TEST(SalesLinesTest, TheDiscountIsRoundedOrTakenAsStored) {
  records::InventoryBucketRecord line = Line("BOLT", -3, 100);
  line.DiscountPercent = 33.333333f;
  EXPECT_FLOAT_EQ(ValueLine(line, 3, 1, DiscountUse::kStored).discount, 33.333333f);
  EXPECT_FLOAT_EQ(ValueLine(line, 3, 1, DiscountUse::kRounded).discount, 33.3333f);
  // 3 x (100 - 33.3333) = 200.0001, times 100 / 100, rounds to 200.00.
  EXPECT_DOUBLE_EQ(ValueLine(line, 3, 1, DiscountUse::kRounded).lineTotal, 200.00);
}

// All lines made here share customer, item, date and kind, so their group keys differ by invoice
// alone.
records::InventoryBucketRecord Matrix(const std::string& invoice, const std::string& a1, const std::string& a2,
                                      float quantity) {
  records::InventoryBucketRecord l = Line("SHIRT", quantity, 10);
  l.InvoiceNumber = invoice;
  l.MatrixAttribute1 = a1;
  l.MatrixAttribute2 = a2;
  return l;
}

// The quantities 1, 2, 4 and 8 give each set of lines its own sum: 7 means the first three were
// taken and the fourth was not.
TEST(SalesLinesTest, LinesOfOneInvoiceDifferingInTheirAttributesMakeOneGroup) {
  const std::vector<records::InventoryBucketRecord> lines = {
      Matrix("100001", "RED", "S", -1), Matrix("100001", "RED", "M", -2), Matrix("100001", " BLUE ", "L ", -4),
      Matrix("100002", "RED", "S", -8)};
  BucketGroup group;
  group.Open(lines[0], 1, -1);
  EXPECT_TRUE(group.Take(lines[1]));
  EXPECT_TRUE(group.Take(lines[2]));
  EXPECT_FALSE(group.Take(lines[3]));  // another invoice starts a new group
  EXPECT_FLOAT_EQ(group.Shipped(), 7);
  std::vector<std::string> bracketed;
  for (const MatrixEntry& e : group.Entries()) bracketed.push_back(BucketGroup::Bracketed(e));
  EXPECT_EQ(bracketed, (std::vector<std::string>{"[RED/S]", "[RED/M]", "[BLUE/L]"}));

  // Opening the used object again must drop the three earlier entries and their sum; otherwise the
  // counts of 300 below would be too high.
  group.Open(lines[0], 1, -1);
  // The second attribute differs each time but is not part of the key, so all 299 lines join the
  // first one.
  for (int i = 1; i < 300; ++i) ASSERT_TRUE(group.Take(Matrix("100001", "RED", std::to_string(i), -1)));
  EXPECT_EQ(group.Entries().size(), 300u);
  EXPECT_FLOAT_EQ(group.Shipped(), 300);
}

// One attribute is enough: "RED" with an empty second one groups. After the first check, each of
// the others takes away one condition.
TEST(SalesLinesTest, MatrixLinesAreGroupedOnlyWithAMatrixModeDetailAndAttributes) {
  ReportSelection s = testing::AllOf();
  const records::InventoryBucketRecord withAttributes = Matrix("1", "RED", "", -1);
  const records::InventoryBucketRecord without = Matrix("1", "", "", -1);
  EXPECT_TRUE(GroupsMatrixLines(withAttributes, s, "S"));
  EXPECT_FALSE(GroupsMatrixLines(without, s, "S"));
  EXPECT_FALSE(GroupsMatrixLines(withAttributes, s, "N"));
  s.MatrixDetail = "N";
  EXPECT_FALSE(GroupsMatrixLines(withAttributes, s, "S"));
}

}  // namespace
}  // namespace hal::molk
