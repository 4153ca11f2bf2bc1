// The selection and the new prices of SOLV's adjustment, and the pass over
// ARSPCUST that writes them.
#include "programs/utilities/SOLV/special_prices.h"

#include <gtest/gtest.h>

#include "programs/utilities/SOLV/solv_test_fixture.h"

namespace hal::solv {
namespace {

using records::SpecialPriceRecord;
using testing::Price;
using testing::All;

// Each case takes a fresh copy of the selection and the row and changes only what its text names,
// so a wrong result points at one condition.
TEST(SpecialPriceSelectionTest, EachConditionOfTheSelection) {
  // The row covers ITEM10 to ITEM20, and the chosen products must enclose that whole range: a
  // first product of ITEM11 or a last one of ITEM19 already leaves the row out.
  const SpecialPriceRecord base = Price("BBB", "BBB", "01", "02", "123", 10, "ITEM10", "ITEM20");
  const struct {
    const char* what;
    std::function<void(PriceSelection&, SpecialPriceRecord&)> change;
    bool selected;
  } cases[] = {
      {"everything", [](PriceSelection&, SpecialPriceRecord&) {}, true},
      {"the first bill-to equal", [](PriceSelection& s, SpecialPriceRecord&) { s.firstBillTo = "BBB   "; }, true},
      {"the last bill-to equal", [](PriceSelection& s, SpecialPriceRecord&) { s.lastBillTo = "BBB   "; }, true},
      {"below the first bill-to", [](PriceSelection& s, SpecialPriceRecord&) { s.firstBillTo = "BBC   "; }, false},
      {"above the last bill-to", [](PriceSelection& s, SpecialPriceRecord&) { s.lastBillTo = "BBA   "; }, false},
      {"a first bill-to above the last selects nothing",
       [](PriceSelection& s, SpecialPriceRecord&) {
         // BBB would have to be at least CCC and at most AAA; reversed bounds are not swapped,
         // they simply match no row.
         s.firstBillTo = "CCC   ";
         s.lastBillTo = "AAA   ";
       },
       false},
      {"a customer-type row inside the range of its TYPE text",
       [](PriceSelection& s, SpecialPriceRecord& p) {
         p.ShipToCode = std::string(records::kTypeRowShipTo);
         // Customer-type rows have no test of their own in the selection. Their bill-to text is
         // compared like any other code, and type 3 sorts between TYPE01 and TYPE05.
         p.BillToCode = records::TypeRowBillTo(3);
         s.firstBillTo = "TYPE01";
         s.lastBillTo = "TYPE05";
       },
       true},
      {"a customer-type row outside it",
       [](PriceSelection& s, SpecialPriceRecord& p) {
         p.ShipToCode = std::string(records::kTypeRowShipTo);
         p.BillToCode = records::TypeRowBillTo(3);
         // The first bill-to stays blank, so it is the upper bound alone that refuses the row.
         s.lastBillTo = "TYPE02";
       },
       false},
      {"a deleted row, whatever the range",
       [](PriceSelection& s, SpecialPriceRecord& p) {
         p.BillToCode = std::string(records::kDeletedCode6);
         s.firstBillTo = "      ";
         // std::string compares characters as unsigned, so six 0xFF bytes sort above every other
         // six-character code. The range thus takes in the deleted code, and only the check for
         // deleted rows can refuse it.
         s.lastBillTo = "\xff\xff\xff\xff\xff\xff";
       },
       false},
      {"another division", [](PriceSelection& s, SpecialPriceRecord&) { s.division = "02"; }, false},
      {"its profit centre", [](PriceSelection& s, SpecialPriceRecord&) { s.profitCentre = "02"; }, true},
      {"another profit centre", [](PriceSelection& s, SpecialPriceRecord&) { s.profitCentre = "01"; }, false},
      {"its product line", [](PriceSelection& s, SpecialPriceRecord&) { s.productLine = "123"; }, true},
      {"another product line", [](PriceSelection& s, SpecialPriceRecord&) { s.productLine = "124"; }, false},
      {"1?? picked by 123",
       [](PriceSelection& s, SpecialPriceRecord& p) {
         p.ProductLine = "1??";
         s.productLine = "123";
       },
       true},
      {"1?? picked by 1AB",
       [](PriceSelection& s, SpecialPriceRecord& p) {
         p.ProductLine = "1??";
         s.productLine = "1AB";
       },
       true},
      {"1?? not picked by 223",
       [](PriceSelection& s, SpecialPriceRecord& p) {
         // The leading 1 is no "?", so it has to equal the chosen 2 and does not.
         p.ProductLine = "1??";
         s.productLine = "223";
       },
       false},
      {"a chosen line is no pattern itself",
       [](PriceSelection& s, SpecialPriceRecord&) { s.productLine = "1??"; }, false},
      {"products from its start", [](PriceSelection& s, SpecialPriceRecord&) { s.firstProduct = Fit("ITEM10", 12); },
       true},
      {"products to its end", [](PriceSelection& s, SpecialPriceRecord&) { s.lastProduct = Fit("ITEM20", 12); },
       true},
      {"a range that starts inside it",
       [](PriceSelection& s, SpecialPriceRecord&) { s.firstProduct = Fit("ITEM11", 12); }, false},
      {"a range that ends inside it",
       [](PriceSelection& s, SpecialPriceRecord&) { s.lastProduct = Fit("ITEM19", 12); }, false},
      {"a first product above the last",
       [](PriceSelection& s, SpecialPriceRecord&) {
         // The row fails on both sides: ITEM30 is above its start ITEM10, and its end ITEM20 is
         // above ITEM01.
         s.firstProduct = Fit("ITEM30", 12);
         s.lastProduct = Fit("ITEM01", 12);
       },
       false},
  };
  for (const auto& c : cases) {
    PriceSelection s = All();
    SpecialPriceRecord p = base;
    c.change(s, p);
    EXPECT_EQ(SelectSpecialPrice(s, p), c.selected) << c.what;
  }
}

// The 2.00004 case shows why the stored price is rounded first: it is read as 2.0000 and gives 3,
// where 5 digits would otherwise keep 3.00004. Results below 0 become 0: 1.00 less 2.5 is -1.5,
// and 4.00 by -150% is -2. In the last case 0.995 is a half and goes up to 1.00.
TEST(SpecialPriceSelectionTest, NewPricesByModeAndRounding) {
  const struct {
    ChangeMode mode;
    double change;
    int digits;
    double stored, expected;
  } cases[] = {
      {ChangeMode::kPercentage, 5, 2, 10.00, 10.5},
      {ChangeMode::kPercentage, -5, 2, 10.00, 9.5},
      {ChangeMode::kFixedAmount, -2.5, 2, 1.00, 0},
      {ChangeMode::kFixedAmount, 2.5, 2, 1.00, 3.5},
      {ChangeMode::kPercentage, -150, 5, 4.00, 0},
      {ChangeMode::kPercentage, 10, 2, 1.2345, 1.36},
      {ChangeMode::kPercentage, 10, 3, 1.2345, 1.358},
      {ChangeMode::kPercentage, 10, 4, 1.2345, 1.358},
      {ChangeMode::kPercentage, 10, 5, 1.2345, 1.35795},
      {ChangeMode::kFixedAmount, 0.001, 3, 2.0004, 2.001},  // the stored price read at 4 decimals
      {ChangeMode::kFixedAmount, 1, 5, 2.00004, 3},
      {ChangeMode::kFixedAmount, 0.005, 2, 1.00, 1.01},    // halves away from zero
      {ChangeMode::kFixedAmount, -0.005, 2, 1.00, 1.00},
  };
  for (const auto& c : cases) {
    // All() leaves the amount at 1, so the percentage cases also show that the amount is then
    // ignored: 10.00 by 5% is 10.5, not 11.5.
    PriceSelection s = All();
    s.mode = c.mode;
    (c.mode == ChangeMode::kPercentage ? s.percentage : s.amount) = c.change;
    s.roundingDigits = c.digits;
    // Compared within a tolerance, since decimals such as 1.358 have no exact binary form.
    EXPECT_NEAR(AdjustedPrice(s, c.stored), c.expected, 1e-9)
        << c.stored << (c.mode == ChangeMode::kPercentage ? " by % " : " by ") << c.change << " to " << c.digits;
  }
}

class AdjustSpecialPricesTest : public ::testing::Test {
 protected:
  void SetUp() override { errors::ResetForTests(); }
  void TearDown() override { files::CloseEveryFile(); }
  // Reads the rows from the file's bytes and not through the record layer, starting after the
  // 70-byte header. Every file is closed first, so a test must open ARSPCUST again if it wants to
  // go on.
  std::vector<SpecialPriceRecord> Rows() {
    files::CloseEveryFile();
    const std::string file = dir.Contents("ARSPCUST.RND");
    std::vector<SpecialPriceRecord> rows;
    for (size_t at = 70; at + 70 <= file.size(); at += 70)
      rows.push_back(SpecialPriceRecord::Decode(std::string_view(file).substr(at, 70)));
    return rows;
  }
  customers::testing::CustomerDataDirectory dir;
};

TEST_F(AdjustSpecialPricesTest, WritesBackTheSelectedRowsInFileOrderAndKeepsEveryOtherByte) {
  const std::vector<SpecialPriceRecord> rows = {
      Price("BBB", "BBB", "01", "01", "123", 10, "A", "B"), Price("CCC", "CCC", "02", "01", "123", 20, "A", "B"),
      Price("BBB01", "BBB", "01", "01", "1??", 30, "A", "B"),
      Price("DDD", "*@*@*@", "01", "01", "123", 40, "A", "B"),
      Price("><><><", "TYPE01", "01", "01", "123", 50, "A", "B")};
  datagen::WriteSpecialPrices(rows);
  // Taken before the adjustment, for the header that must come through unchanged.
  const std::string before = dir.Contents("ARSPCUST.RND");
  std::vector<std::string> shown;
  records::DataFile prices = OpenSpecialPriceFile(1);
  EXPECT_EQ(AdjustSpecialPrices(All(), prices,
                                [&](const AdjustedRow& r) {
                                  shown.push_back(r.record.ShipToCode + " " + std::to_string(r.oldPrice) + " " +
                                                  std::to_string(r.newPrice));
                                }),
            3);
  prices.Close();
  // The order is that of the file. Ship-to codes keep their padding to 6 characters, hence four
  // spaces after BBB, and std::to_string writes six decimals.
  EXPECT_EQ(shown, (std::vector<std::string>{"BBB    10.000000 11.000000", "BBB01  30.000000 31.000000",
                                             "><><>< 50.000000 51.000000"}));
  std::vector<SpecialPriceRecord> expected = rows;
  expected[0].SpecialPrice = 11;
  expected[2].SpecialPrice = 31;
  expected[4].SpecialPrice = 51;
  // The old header followed by all five rows, only three of them with a new price. Comparing whole
  // files also catches a write to a row that was not selected or to a wrong record number.
  std::string expectedBytes = before.substr(0, 70);
  for (const SpecialPriceRecord& r : expected) expectedBytes += r.Encode();
  EXPECT_EQ(dir.Contents("ARSPCUST.RND"), expectedBytes);
}

TEST_F(AdjustSpecialPricesTest, ACountPastTheEndAdjustsOnlyTheRowsOnFile) {
  datagen::WriteSpecialPrices({Price("BBB", "BBB", "01", "01", "123", 10, "A", "B"),
                               Price("CCC", "CCC", "01", "01", "123", 20, "A", "B")});
  std::string file = dir.Contents("ARSPCUST.RND");
  // Believing this count would take the pass through records 2 to 10, while the file ends with
  // record 3.
  file[0] = 9;  // the header counts nine rows
  dir.Put("ARSPCUST.RND", file);
  records::DataFile prices = OpenSpecialPriceFile(1);
  EXPECT_EQ(AdjustSpecialPrices(All(), prices, [](const AdjustedRow&) {}), 2);
  prices.Close();
  // A write past the last row would have made the file longer.
  EXPECT_EQ(dir.Contents("ARSPCUST.RND").size(), file.size());
  const auto after = Rows();
  ASSERT_EQ(after.size(), 2u);
  EXPECT_EQ(after[0].SpecialPrice, 11);
  EXPECT_EQ(after[1].SpecialPrice, 21);
}

// No rows are written beforehand, so there is not even a header. The count must come out as 0,
// which makes the pass run from record 2 to record 1, that is not at all, and nothing may be
// written to the file.
TEST_F(AdjustSpecialPricesTest, AnEmptyFileChangesNothing) {
  records::DataFile prices = OpenSpecialPriceFile(1);
  EXPECT_EQ(AdjustSpecialPrices(All(), prices, [](const AdjustedRow&) { ADD_FAILURE(); }), 0);
  prices.Close();
  EXPECT_EQ(dir.Contents("ARSPCUST.RND"), "");
}

}  // namespace
}  // namespace hal::solv
