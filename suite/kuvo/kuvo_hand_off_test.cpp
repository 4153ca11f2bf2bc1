// The stand-in's filling of the posting hand-off: the period and year
// values of dates across the three fiscal years, the currency, the banks,
// the receivables control account and the terms.
#include "suite/kuvo/kuvo_hand_off.h"

#include <gtest/gtest.h>

#include "lib/dates/date_test_years.h"
#include "lib/records/customers/customer_files_fixture.h"
#include "platform/core/bytes.h"
#include "tools/datagen/datagen.h"

namespace hal::kuvo {
namespace {

using dates::testing::MonthEndYear;

// Periods run on through the three years, so the second year opens with period 13 and not with 1.
// The dates sit mostly on the first and last days of a year, where an error of one month or one
// year would show. Traced for 970131: January is month 7 of a year from July, so the period is 12
// + 7 = 19, in the second year, with field 31.
TEST(PostingPeriodOf, DatesAcrossTheThreeFiscalYears) {
  SharedCommon block;
  // Fiscal years from July: 1 ends June 96, 2 June 97, 3 June 98.
  block.FiscalYear1 = MonthEndYear(95, 7);
  block.FiscalYear2 = MonthEndYear(96, 7);
  block.FiscalYear3 = MonthEndYear(97, 7);
  // The year suffix is that of the year in which the fiscal year ends: 950701 already belongs to
  // "96".
  const struct {
    const char* date;
    int period;
    const char* suffix;
    int inYear;
    const char* year;
    const char* next;
    int field;
  } cases[] = {
      {"950701", 1, "01", 1, "96", "97", 30},  {"951231", 6, "06", 6, "96", "97", 30},
      {"960630", 12, "12", 12, "96", "97", 30}, {"960701", 13, "13", 1, "97", "98", 31},
      {"970131", 19, "19", 7, "97", "98", 31},  {"970701", 25, "25", 1, "98", "99", 32},
      {"980630", 36, "36", 12, "98", "99", 32},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.date);
    const std::optional<PostingPeriod> p = PostingPeriodOf(block, c.date);
    ASSERT_TRUE(p.has_value());
    EXPECT_EQ(p->period, c.period);
    EXPECT_EQ(p->suffix, c.suffix);
    EXPECT_EQ(p->inYear, c.inYear);
    EXPECT_EQ(p->yearSuffix, c.year);
    EXPECT_EQ(p->nextYearSuffix, c.next);
    EXPECT_EQ(p->salesHistoryField, c.field);
  }
  // One day after 980630, which is still period 36.
  EXPECT_FALSE(PostingPeriodOf(block, "980701").has_value()) << "after the last fiscal year";
  // The same date gave period 25 in the loop above, so the loop has to run before this year is
  // emptied.
  block.FiscalYear3.clear();
  EXPECT_FALSE(PostingPeriodOf(block, "970701").has_value()) << "a year not set up";
}

// "P" and "B" count as one currency: a "P" customer in a "B" market is not foreign, yet in a "U"
// market he is, and "B" is handed over. An empty letter and a single blank both mean that the
// customer has none, so the market's letter is taken and no rate is asked.
TEST(HandOffCurrency, TheCustomersLetterOrTheMarkets) {
  const struct {
    const char* customer;
    const char* market;
    const char* letter;
    bool foreign;
  } cases[] = {
      {"U", "U", "U", false}, {"C", "U", "C", true}, {"P", "U", "B", true}, {"B", "B", "B", false},
      {"P", "B", "B", false}, {"", "C", "C", false}, {" ", "U", "U", false}, {"U", "C", "U", true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(HandOffCurrency(c.customer, c.market), c.letter) << c.customer << " in " << c.market;
    EXPECT_EQ(IsForeignCurrency(c.customer, c.market), c.foreign) << c.customer << " in " << c.market;
  }
}

TEST(StationSuffix, TwoCharactersThatKeepTheWorkFileNamesDosNames) {
  for (const char* clock : {"0000", "1234", "5959"}) {
    const std::string s = StationSuffix(clock);
    EXPECT_EQ(s.size(), 2u);
    // Eight characters is the longest base name DOS allows, and "KUVOIV" uses six of them.
    EXPECT_EQ(std::string("KUVOIV" + s).size(), 8u);
    // The last two clock digits are kept: "1234" gives "34".
    EXPECT_EQ(s, std::string(clock).substr(2));
  }
}

// FillPostingHandOff reads the terms and the ledger from files, so both are written before each
// test, and the shared block gets its market and fiscal years.
class FillTest : public ::testing::Test {
 protected:
  void SetUp() override {
    datagen::WriteGeneralLedger(datagen::SmallGeneralLedger());
    // The terms file is built from rows of 22 bytes: a first row that begins with the number of
    // terms, then one row for each term, filled up with blanks. The number must agree with the two
    // rows that follow.
    std::string terms(22, ' ');
    bytes::PutI16(terms, 0, 2);
    for (const char* d : {"Net 30 days", "2% 10 net 30"}) {
      std::string row = d;
      row.resize(22, ' ');
      terms += row;
    }
    dir.Put("ARTERM.RND", terms);
    Common().MarketCode = "U";
    // Here the fiscal years are calendar years, so 970315 is month 3 of the second year, period
    // 15.
    Common().FiscalYear1 = MonthEndYear(96, 1);
    Common().FiscalYear2 = MonthEndYear(97, 1);
    Common().FiscalYear3 = MonthEndYear(98, 1);
  }
  customers::testing::CustomerDataDirectory dir;
};

TEST_F(FillTest, EveryMemberFromTheFilesAndTheEntry) {
  // The "U" customer is at home in the "U" market, so the typed 1.4 is dropped and 1.0 handed
  // over; the foreign ones keep the rate as typed. Each case also lies in another fiscal year.
  const struct {
    const char* currency;
    const char* date;
    double rate;  // typed
    const char* letter;
    double handedRate;
    int period;
    const char* year;
  } cases[] = {
      {"U", "960315", 1.4, "U", 1.0, 3, "96"},
      {"C", "970315", 1.4, "C", 1.4, 15, "97"},
      {"P", "981231", 2.1, "B", 2.1, 36, "98"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.currency);
    customers::CustomerRecord customer = customers::testing::Customer("ACME", "", "Acme Tools");
    customer.CurrencyCode = c.currency;
    Entry e;
    e.customerCode = "ACME  ";
    e.amount = 125.5;
    e.mode = "P";
    e.reference = "CHQ9";
    e.date = c.date;
    e.exchangeRate = c.rate;
    e.exchangeDifferenceAccount = "480000";
    const PostingHandOff h = FillPostingHandOff(e, customer, 7, Common());
    EXPECT_EQ(h.PostCustomerCode, "ACME  ");
    EXPECT_EQ(h.PostCustomerName, "Acme Tools");
    EXPECT_EQ(h.PostCustomerRecord, 7);
    EXPECT_EQ(h.PostCurrencyCode, c.letter);
    EXPECT_DOUBLE_EQ(h.PostExchangeRate, c.handedRate);
    EXPECT_EQ(h.PostPeriod, c.period);
    EXPECT_EQ(h.SalesYearSuffix, c.year);
    // The lists count from 1 and leave element 0 empty. A description keeps 12 characters, hence
    // the one blank after the 11 of "Net 30 days".
    EXPECT_EQ(h.TermDescriptions[0], "");
    EXPECT_EQ(h.TermDescriptions[1], "Net 30 days ");  // as stored
    EXPECT_EQ(h.TermDescriptions[2], "2% 10 net 30");
    EXPECT_EQ(h.TermDescriptions[3], "");
    EXPECT_EQ(h.BankCount, 3);
    EXPECT_EQ(h.BankList[0], "");
    EXPECT_EQ(h.BankList[1], "100100 Bank - chequing account");
    EXPECT_EQ(h.BankList[3], "100300 Bank - savings account");
    EXPECT_EQ(h.ArControlAccount, "110000");
    EXPECT_EQ(h.EntryMode, "P");
    EXPECT_EQ(h.PaymentReference, "CHQ9");
    EXPECT_EQ(h.PostDate, c.date);
    EXPECT_DOUBLE_EQ(h.PostAmount, 125.5);
    // What HIXE checks before it opens a file holds for every filling.
    EXPECT_EQ(h.PostPeriodSuffix.size(), 2u);
    // For period 36 this gives 35 % 12 + 1 = 12, and below 30 + 35 / 12 = 32.
    EXPECT_EQ(h.PostPeriodInYear, (h.PostPeriod - 1) % 12 + 1);
    EXPECT_EQ(h.SalesHistoryField, 30 + (h.PostPeriod - 1) / 12);
  }
}

}  // namespace
}  // namespace hal::kuvo
