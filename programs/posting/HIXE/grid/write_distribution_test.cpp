// The figures after each change of the grid: every total, the difference,
// row 23, and the general-ledger work file's bytes.
#include "programs/posting/HIXE/grid/write_distribution.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "lib/common/shared_common.h"
#include "lib/records/customers/customer_files_fixture.h"
#include "platform/core/bytes.h"
#include "platform/screen/screen.h"
#include "programs/posting/HIXE/grid/distribution_line.h"
#include "tools/datagen/datagen.h"

namespace hal::hixe::grid {
namespace {

// The literal text is 31 characters with its trailing space and the picture 11, which gives the 42
// columns the tests read from column 2.
constexpr const char* kOutstanding = "Balance of invoice outstanding ########.##";

// Encodes a line as the grid would hold it. Its typed description must not turn up in the work
// file, where the comment or the customer and invoice text takes its place.
std::string Line(const std::string& account, double amount, const std::string& side) {
  DistributionLine l;
  l.account = account;
  l.description = "typed description";
  l.division = "01";
  l.profitCentre = "02";
  l.amount = amount;
  l.side = side;
  return l.Encode();
}

// A general-ledger work line's 79 bytes, from the file's layout.
std::string WorkLineBytes(const std::string& account, const std::string& description, double amount, char side) {
  std::string r;
  bytes::PutText(r, 0, 6, account);
  bytes::PutText(r, 6, 30, description);
  bytes::PutText(r, 36, 2, "01");
  bytes::PutText(r, 38, 2, "02");
  bytes::PutF64(r, 40, amount);
  // The side is appended, not put at an offset, so it lands at 48 only because the amount before
  // it fills bytes 40 to 47. The next field then starts at 49.
  r += side;
  bytes::PutF64(r, 49, 0);
  bytes::PutF64(r, 57, 0);
  bytes::PutText(r, 65, 6, "000000");
  bytes::PutF64(r, 71, 0);
  return r;
}

// The bytes of the one general-ledger work file in the data directory.
std::string GlWorkFileBytes(const std::string& directory) {
  for (const auto& e : std::filesystem::directory_iterator(directory)) {
    if (e.path().filename().string().starts_with("KUVOGL")) {
      // Binary mode keeps the bytes of the doubles from being translated on the way in.
      std::ifstream in(e.path(), std::ios::binary);
      return std::string(std::istreambuf_iterator<char>(in), {});
    }
  }
  // This text differs from the empty string an empty file gives, so the case without lines still
  // fails when the file was not created.
  return "no work file";
}

// Takes the special accounts from the generated ledger set. The cases rely on its numbers: 230100
// counts as state tax, 230200 as city tax and 230300 as the third account.
records::SpecialAccounts Specials() {
  const datagen::GeneralLedgerSet set = datagen::SmallGeneralLedger();
  records::SpecialAccounts s;
  s.stateTax = set.stateTax;
  s.cityTax = set.cityTax;
  s.third = set.third;
  s.arControl = set.arControl;
  s.pairs = set.pairs;
  return s;
}

// One grid with the entry it belongs to, followed by what the totals, row 23 and the work file
// must then hold. The cases are filled by position, so the order of the members matters.
struct Case {
  const char* name;
  char mode;
  double amount;
  const char* customer;
  const char* invoice;
  std::vector<std::string> lines;
  // Net is debits minus credits, whereas sales count credits as positive: 20 debited to a sales
  // account gives sales of -20. Cost counts debits as positive.
  double net, stateTax, cityTax, third, sales, cost;
  bool hasSales;
  double invoiceTotal, difference;
  int netColumn;         // where |net| is shown on row 23
  const char* netShown;  // 13 characters
  const char* message;   // from column 2, "" when D is 0
  // One 79-byte record for each line that is not blank, in grid order.
  std::vector<std::string> workBytes;
};

class WriteDistributionTest : public ::testing::Test {
 protected:
  void SetUp() override { screen::Reset(); }
  // The data directory belongs to the fixture object, so it lasts for the whole test and each test
  // gets its own.
  customers::testing::CustomerDataDirectory dir;
};

TEST_F(WriteDistributionTest, Distributions) {
  const records::SpecialAccounts specials = Specials();
  const std::string comment = "Deposit for the order";
  // Three blanks stand before "inv": two pad the customer code to six characters and one opens the
  // " inv " text. The invoice number has lost its leading blanks.
  const std::string others = "ACME   inv 2005";
  const Case cases[] = {
      {"SalesCreditedWithTheWholeAmount", 'P', 250, "ACME  ", "  2005", {Line("400100", 250, "C")},
       -250, 0, 0, 0, 250, 0, true, 250, 0, 52, "       250.00", "",
       {WorkLineBytes("400100", comment, 250, 'C')}},
      {"TaxesAndTheThirdSpecialAccount", 'P', 100, "ACME  ", "  2005",
       {Line("400200", 80, "C"), Line("230100", 12, "C"), Line("230200", 5.5, "C"), Line("230300", 3, "D")},
       -94.5, 12, 5.5, 3, 80, 0, true, 100, 5.5, 52, "        94.50", "Balance of invoice outstanding        5.50",
       {WorkLineBytes("400200", comment, 80, 'C'), WorkLineBytes("230100", others, 12, 'C'),
        WorkLineBytes("230200", others, 5.5, 'C'), WorkLineBytes("230300", others, 3, 'D')}},
      {"ACreditNoteWithCost", 'C', 50, "ACME  ", "  2005", {Line("500100", 30, "D"), Line("400100", 20, "D")},
       50, 0, 0, 0, -20, 30, true, -50, 0, 66, "        50.00", "",
       {WorkLineBytes("500100", comment, 30, 'D'), WorkLineBytes("400100", others, 20, 'D')}},
      {"EmptyLinesAreSkipped", 'N', 250, "ACME  ", "  2005",
       {Line("100100", 10, "D"), Line("      ", 99, "D"), Line("480000", 5, "D")},
       15, 0, 0, 0, 0, 0, false, -250, 235, 66, "        15.00", "Balance of invoice outstanding      235.00",
       {WorkLineBytes("100100", comment, 10, 'D'), WorkLineBytes("480000", others, 5, 'D')}},
      {"ACashSaleWithoutNumber", 'P', 40, "CASH  ", "", {Line("400100", 30, "C"), Line("230100", 10, "C")},
       -40, 10, 0, 0, 30, 0, true, 40, 0, 52, "        40.00", "",
       {WorkLineBytes("400100", comment, 30, 'C'), WorkLineBytes("230100", "CASH   inv ", 10, 'C')}},
      {"ModePOverCredited", 'P', 100, "ACME  ", "  2005", {Line("400100", 120, "C")},
       -120, 0, 0, 0, 120, 0, true, 100, -20, 52, "       120.00", "Balance of invoice outstanding      -20.00",
       {WorkLineBytes("400100", comment, 120, 'C')}},
      {"NoLines", 'P', 250, "ACME  ", "  2005", {}, 0, 0, 0, 0, 0, 0, false, 250, 250, 66, "         0.00",
       "Balance of invoice outstanding      250.00", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts each case from a fresh screen, so that text left by the case before cannot satisfy a
    // check.
    screen::Reset();
    auto work = records::PostingWorkFiles::Create("7700");
    const DistributionContext context{c.mode, c.amount, c.customer, c.invoice, comment, &specials};
    const DistributionTotals t = WriteDistribution(c.lines, context, *work, kOutstanding);
    EXPECT_DOUBLE_EQ(t.net, c.net);
    EXPECT_DOUBLE_EQ(t.figures.stateTax, c.stateTax);
    EXPECT_DOUBLE_EQ(t.figures.cityTax, c.cityTax);
    EXPECT_DOUBLE_EQ(t.figures.third, c.third);
    EXPECT_DOUBLE_EQ(t.figures.sales, c.sales);
    EXPECT_DOUBLE_EQ(t.figures.cost, c.cost);
    EXPECT_EQ(t.figures.onSalesOrCost, c.hasSales);
    EXPECT_DOUBLE_EQ(t.invoiceTotal, c.invoiceTotal);
    EXPECT_DOUBLE_EQ(t.difference, c.difference);
    EXPECT_EQ(screen::TextAt(23, c.netColumn, 13), c.netShown);
    // The amount may stand in one of the two columns only; the other must be blank over its full
    // width.
    const int other = c.netColumn == 52 ? 66 : 52;
    EXPECT_EQ(screen::TextAt(23, other, 13), std::string(13, ' '));
    // Padding the message to 42 characters also proves that nothing is shown there when the
    // difference is zero.
    EXPECT_EQ(screen::TextAt(23, 2, 42), std::string(c.message) + std::string(42 - std::string(c.message).size(), ' '));
    const SharedCommon& k = Common();
    // The attribute byte holds the background's low three bits from bit 4 up and the foreground
    // below them. The cell checked is the amount's last digit, which is filled whatever the size
    // of the amount.
    EXPECT_EQ(screen::At(23, c.netColumn + 12).attr, static_cast<uint8_t>((k.HighlightBack & 7) << 4 | k.HighlightFore));
    EXPECT_EQ(screen::At(23, 2).attr, static_cast<uint8_t>((k.BackColour & 7) << 4 | k.NormalColour));
    std::string expected;
    for (const std::string& b : c.workBytes) expected += b;
    // The file is read while the work files are still open, so the lines must already have reached
    // it. Comparing the whole content also catches a surplus record.
    EXPECT_EQ(GlWorkFileBytes(dir.path()), expected);
    EXPECT_EQ(work->GlLines(), static_cast<int>(c.workBytes.size()));
    // The work file has to go before the next case, since GlWorkFileBytes takes the first KUVOGL
    // file it meets.
    work->CloseAndDelete();
  }
}

// After a deletion fewer lines are in use; the record left behind beyond
// them is never posted.
TEST_F(WriteDistributionTest, FewerLinesAfterADeletion) {
  const records::SpecialAccounts specials = Specials();
  auto work = records::PostingWorkFiles::Create("7700");
  const DistributionContext context{'P', 30, "ACME  ", "  2005", "Deposit", &specials};
  // The first call leaves two records and nothing outstanding, 30 - 10 - 20 = 0. The second call
  // has one line and must bring the difference to 30 - 20 = 10.
  WriteDistribution({Line("400100", 10, "C"), Line("400200", 20, "C")}, context, *work, kOutstanding);
  const DistributionTotals t = WriteDistribution({Line("400200", 20, "C")}, context, *work, kOutstanding);
  EXPECT_EQ(work->GlLines(), 1);
  // The remaining line has moved up and overwritten record 1, which held 400100 before.
  EXPECT_EQ(work->ReadGlLine(1).Account, "400200");
  EXPECT_DOUBLE_EQ(t.difference, 10);
  EXPECT_EQ(screen::TextAt(23, 2, 42), "Balance of invoice outstanding       10.00");
  work->CloseAndDelete();
}

}  // namespace
}  // namespace hal::hixe::grid
