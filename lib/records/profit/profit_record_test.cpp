// The profit record as the posting builds and appends it: its figures from
// the distribution and GLSPACCT's accounts, the modes, the exchange rate,
// the append with its header, a full file and a bad period suffix.
#include <gtest/gtest.h>

#include <cmath>

#include "lib/records/profit/profit_record.h"
#include "lib/common/rounding.h"
#include "lib/records/ledger/ledger_entry.h"
#include "lib/records/record_limits.h"
#include "platform/core/bytes.h"
#include "lib/records/customers/customer_files_fixture.h"
#include "tools/datagen/datagen.h"

namespace hal::records {
namespace {

using customers::testing::CustomerDataDirectory;
constexpr int kLoc = 800;

SpecialAccounts Specials() {
  SpecialAccounts s;
  s.stateTax = "230100";
  s.cityTax = "230200";
  s.third = "230300";
  // 400100 is the sales account of two pairs: it counts once, at the first.
  s.pairs = {{"400100", "500100"}, {"400200", "500200"}, {"400100", "500300"}};
  return s;
}

// Sales are 100 + 40 - 5 = 135, as the debit on 400200 takes away from its credit. Cost is 60 + 7
// = 67, the 7 found through the third pair's cost account, even though that pair's sales account
// is already claimed by the first.
TEST(ProfitFigures, FromTheDistributionLines) {
  const std::vector<GlWorkLine> lines = {
      GlWorkLine::Make("400100", "Sales", "0101", 100, 'C'),
      GlWorkLine::Make("400200", "Service", "0101", 40, 'C'),
      GlWorkLine::Make("400200", "Service returned", "0101", 5, 'D'),
      GlWorkLine::Make("500100", "Cost", "0101", 60, 'D'),
      GlWorkLine::Make("500300", "Cost of the third pair", "0101", 7, 'D'),
      GlWorkLine::Make("230100", "State tax", "0101", 8, 'C'),
      GlWorkLine::Make("230200", "City tax", "0101", 2, 'C'),
      GlWorkLine::Make("230300", "Freight", "0101", 3, 'D'),
      GlWorkLine::Make("610000", "Other", "0101", 9, 'C'),
  };
  const DistributionFigures f = FigureDistribution(lines, Specials());
  EXPECT_DOUBLE_EQ(f.sales, 135);
  EXPECT_DOUBLE_EQ(f.cost, 67);
  EXPECT_DOUBLE_EQ(f.stateTax, 8);
  EXPECT_DOUBLE_EQ(f.cityTax, 2);
  // The third account counts debits as positive, so the freight debit of 3 gives 3, not -3.
  EXPECT_DOUBLE_EQ(f.third, 3);
  EXPECT_TRUE(f.onSalesOrCost);
  EXPECT_FALSE(FigureDistribution({lines[5], lines[8]}, Specials()).onSalesOrCost);
  // A blank special account matches no line, not even a blank one.
  SpecialAccounts blank;
  blank.stateTax = "      ";
  // The line's account is as blank as the special account, so only the rule on blanks keeps its 5
  // out of the total.
  EXPECT_DOUBLE_EQ(FigureDistribution({GlWorkLine::Make("      ", "", "0101", 5, 'C')}, blank).stateTax, 0);
}

// Each mode is run on the same figures, and "P" again at a rate of 1.5. There the total becomes
// 150 and the state tax 6.005 * 1.5 = 9.0075, stored as 9.01, while the cost stays 30.123.
TEST(ProfitRecordFigures, ModesAndTheExchangeRate) {
  DistributionFigures fig;
  fig.sales = 80;
  // Three decimals show that the cost is neither rounded nor converted.
  fig.cost = 30.123;
  fig.stateTax = 6.005;
  fig.cityTax = 1;
  fig.third = 2;
  struct Case {
    char mode;
    double rate;
    double total, stateTax, cityTax, cost, other;
  } cases[] = {
      {'S', 1, 0, 0, 0, 0, 0},                                       // no distribution: all zero
      {'P', 1, 100, 6.01, 1, 30.123, RoundDouble(100 - 80 - 6.005 - 1 - 2, 2) - 30.123},
      {'C', 1, -100, 6.01, 1, 30.123, RoundDouble(-100 - 80 - 6.005 - 1 - 2, 2) - 30.123},
      {'N', 1, -100, 6.01, 1, 30.123, RoundDouble(-100 - 80 - 6.005 - 1 - 2, 2) - 30.123},
      {'P', 1.5, 150, 9.01, 1.5, 30.123, RoundDouble(100 - 80 - 6.005 - 1 - 3, 2) - 30.123},
  };
  for (const Case& c : cases) {
    ProfitPosting p;
    p.customerCode = "ACME  ";
    p.invoiceNumber = "1001";
    p.entryMode = c.mode;
    p.amount = 100;
    p.exchangeRate = c.rate;
    const ProfitRecord r = MakeProfitRecord(p, fig);
    // Names the mode and rate in a failure message, since all cases share the checks below.
    SCOPED_TRACE(std::string(1, c.mode) + " " + std::to_string(c.rate));
    // The four-digit number must come out right-aligned in six characters.
    EXPECT_EQ(r.InvoiceNumber, "  1001");
    EXPECT_DOUBLE_EQ(r.InvoiceTotal, c.total);
    // The taxes are stored in single precision, so they are compared as floats.
    EXPECT_FLOAT_EQ(r.StateTax, static_cast<float>(c.stateTax));
    EXPECT_FLOAT_EQ(r.CityTax, static_cast<float>(c.cityTax));
    EXPECT_DOUBLE_EQ(r.Cost, c.cost);
    EXPECT_DOUBLE_EQ(r.Commission, 0);
    EXPECT_DOUBLE_EQ(r.OtherAmount, c.other);
  }
}

// Plus and minus zero compare equal, so a plain comparison would miss the sign; the test looks at
// the stored bytes and the sign bit instead.
TEST(ProfitRecordFigures, ANegatedZeroIsStoredAsPlusZero) {
  ProfitPosting p;
  p.entryMode = 'C';
  p.amount = 0;
  const ProfitRecord r = MakeProfitRecord(p, DistributionFigures{});
  // The invoice total lies at offset 66, eight bytes long.
  EXPECT_EQ(r.Encode().substr(66, 8), bytes::MkD(0.0));
  EXPECT_EQ(StoredNegation(0.0), 0.0);
  EXPECT_FALSE(std::signbit(StoredNegation(0.0)));
  EXPECT_FALSE(std::signbit(StoredNegation(-0.0)));
  EXPECT_EQ(StoredNegation(2.5), -2.5);
}

// The six figures get six different values, so two fields exchanged in the layout would show.
TEST(ProfitRecordLayout, FieldsAtTheirOffsets) {
  ProfitRecord r;
  r.ShipToCode = r.BillToCode = "ACME  ";
  r.DivisionCode = "01";
  r.ProfitCentreCode = "02";
  r.InvoiceNumber = "  1001";
  r.CustomerName = "Acme Hardware";
  r.InvoiceDate = "970210";
  r.SalesrepCode = "ALB";
  r.InvoiceTotal = 1;
  r.StateTax = 2;
  r.CityTax = 3;
  r.Cost = 4;
  r.Commission = 5;
  r.OtherAmount = 6;
  const std::string b = r.Encode();
  ASSERT_EQ(b.size(), 106u);
  EXPECT_EQ(b.substr(0, 22), "ACME  ACME  0102  1001");
  EXPECT_EQ(b.substr(22, 35), "Acme Hardware                      ");
  EXPECT_EQ(b.substr(57, 9), "970210ALB");
  // Two singles of 4 bytes stand between the doubles: 66 + 8 + 4 + 4 + 8 + 8 + 8 = 106, the whole
  // record.
  EXPECT_EQ(b.substr(66), bytes::MkD(1) + bytes::MkS(2) + bytes::MkS(3) + bytes::MkD(4) + bytes::MkD(5) +
                              bytes::MkD(6));
}

TEST(ProfitFile, AppendsKeepTheHeaderAndStopAtRecord32767) {
  CustomerDataDirectory dir;
  // The header is filled with 'k' behind its count and record 2 with 'x', so a write that strays
  // into either can be seen.
  std::string header(106, 'k');
  bytes::PutI16(header, 0, 1);
  dir.Put("ARPROF05.RND", header + std::string(106, 'x'));
  DataFile f = OpenProfitFile("05", kLoc);
  ProfitRecord r;
  r.ShipToCode = "ACME  ";
  // The count is 1, so the first new record goes to 1 + 2 = 3, and the second finds the raised
  // count and goes to 4.
  EXPECT_EQ(WriteProfitRecord(f, r), 3);
  EXPECT_EQ(WriteProfitRecord(f, r), 4);
  f.Close();
  const std::string after = dir.Contents("ARPROF05.RND");
  // One record before and two appended give 3.
  EXPECT_EQ(bytes::GetI16(after, 0), 3);
  EXPECT_EQ(after.substr(2, 104), std::string(104, 'k'));
  EXPECT_EQ(after.substr(106, 106), std::string(106, 'x'));
  // Offset 212 is 2 * 106, the start of record 3.
  EXPECT_EQ(after.substr(212, 6), "ACME  ");

  // An empty file starts at record 2.
  dir.Put("ARPROF06.RND", "");
  DataFile empty = OpenProfitFile("06", kLoc);
  // With a count of 0 the first record goes to 0 + 2, leaving record 1 for the header.
  EXPECT_EQ(WriteProfitRecord(empty, r), 2);
  empty.Close();

  std::string full = header;
  full.resize(32767u * 106u, ' ');
  // A count of 32766 means that records 2 to 32767 are in use, so the next would be 32768, one
  // past the last number allowed.
  bytes::PutI16(full, 0, 32766);
  dir.Put("ARPROF07.RND", full);
  DataFile g = OpenProfitFile("07", kLoc);
  EXPECT_FALSE(ProfitRecordsFit(g, 1));
  EXPECT_THROW(WriteProfitRecord(g, r), PostingRefusal);
  g.Close();
  // The whole file is compared, so neither the header nor a record may have changed before the
  // refusal.
  EXPECT_EQ(dir.Contents("ARPROF07.RND"), full);

  // One digit, none, three digits and a letter among two characters are each refused.
  for (const char* suffix : {"5", "", "123", "a5"}) EXPECT_THROW(OpenProfitFile(suffix, kLoc), PostingRefusal);
  // The names that the empty and the one-digit suffix would have given must not exist, so the
  // refusal came before a file was made.
  EXPECT_FALSE(dir.Has("ARPROF.RND"));
  EXPECT_FALSE(dir.Has("ARPROF5.RND"));
}

}  // namespace
}  // namespace hal::records
