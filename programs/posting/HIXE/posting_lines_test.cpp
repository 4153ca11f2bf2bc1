/*
 * Table-driven checks of the functions that work out a posting's lines and texts, with plain
 * values going in and results compared directly. Plan supplies a complete, unremarkable posting
 * and each case changes just the fields it is about, while Shown flattens a ledger line into one
 * string so that whole line lists can be compared at once. The ledger rules are tried on lines
 * that ReceivablesLines has built, so the two functions are tested as a chain. Amounts below half
 * a cent appear in several tables, because they have to count as no amount.
 */
#include "programs/posting/HIXE/posting_lines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "lib/records/general_ledger/post_to_gl.h"

namespace hal::hixe {
namespace {

// One line as "account|description without trailing blanks|dvpc|amount|side".
std::string Shown(const records::GlWorkLine& l) {
  // The trailing blanks go only to keep the expected strings readable. A description of nothing
  // but blanks becomes empty, since npos + 1 wraps to 0.
  std::string description = l.Description;
  description.erase(description.find_last_not_of(' ') + 1);
  char amount[32];
  std::snprintf(amount, sizeof amount, "%.2f", l.Amount);
  // The full width is tested here, before the trimmed text can hide it, so each case that shows a
  // line also proves its 30-character description and its six zeros. EXPECT is used because a
  // fatal ASSERT needs a function returning void.
  EXPECT_EQ(l.Description.size(), 30u) << l.Description;
  EXPECT_EQ(l.TextField, "000000");
  return l.Account + "|" + description + "|" + l.Division + l.ProfitCentre + "|" + amount + "|" + l.Side;
}

// Two credits, 80 + 20, that together equal the amount of 100 in Plan, so a bank debit in mode "P"
// balances them. Their "0102" differs from the bank's "0304", which shows where a line took its
// division and profit centre from. The replace calls overwrite blanks and so keep the length at
// 30.
std::vector<records::GlWorkLine> Grid() {
  return {records::GlWorkLine::Make("400100", std::string(30, ' ').replace(0, 5, "Sales"), "0102", 80, 'C'),
          records::GlWorkLine::Make("230000", std::string(30, ' ').replace(0, 3, "GST"), "0102", 20, 'C')};
}

// The baseline posts at rate 1 with the market's currency equal to the one found in the ledger, so
// a case wanting an exchange difference has to change both the rate and walkCurrency.
GlLinePlan Plan(char mode) {
  GlLinePlan p;
  p.mode = mode;
  p.amount = 100;
  p.customerCode = "C00001";
  p.invoice = "123";
  p.comment = "Deposit";
  p.bankAccount = "100100";
  p.bankDvpc = "0304";
  p.arControlAccount = "120000";
  p.exchangeDifferenceAccount = "450000";
  p.marketCode = "C";
  p.walkCurrency = "C";
  p.exchangeRate = 1;
  return p;
}

TEST(CompleteGlLines, AddsTheBankControlAndExchangeLinesByModeAndCustomer) {
  struct Case {
    const char* name;
    GlLinePlan plan;
    bool withGrid;
    std::vector<std::string> lines;
    double rate;
  };
  // Takes the plan by value and hands back the changed copy, which lets a case alter a field or
  // two inside the initialiser list.
  auto with = [](GlLinePlan p, auto change) {
    change(p);
    return p;
  };
  // The number is right-aligned in six places after "inv" and a blank, so "123" has four blanks
  // before it. The side is left open: each case adds "D" for mode "P" or "C" for the others.
  const std::string bankLine = "100100|C00001 inv    123|0304|100.00|";
  // In the foreign-rate case the deposit is worth 105 against an amount of 100, and the 5.00
  // between them is the last line. When the ledger's currency is the market's, the same 1.05 comes
  // back as 1. Without an exchange-difference account the line is dropped but the rate of 1.05
  // stays. The order of the expected strings matters, as the lists are compared element by
  // element.
  const std::vector<Case> cases = {
      {"P: bank debit first, the grid's lines after it", Plan('P'), true,
       {bankLine + "D", "400100|Sales|0102|80.00|C", "230000|GST|0102|20.00|C"}, 1},
      {"S: only the bank line, a credit", Plan('S'), false, {bankLine + "C"}, 1},
      {"N: the grid gives way to the control debit", Plan('N'), true,
       {bankLine + "C", "120000|Deposit|0304|100.00|D"}, 1},
      {"C without a control account: the bank line alone",
       with(Plan('C'), [](GlLinePlan& p) { p.arControlAccount = "      "; }), true, {bankLine + "C"}, 1},
      {"C with a foreign rate: the exchange difference last",
       with(Plan('C'), [](GlLinePlan& p) { p.exchangeRate = 1.05; p.walkCurrency = "U"; p.convertedAmount = 105; }),
       false, {bankLine + "C", "120000|Deposit|0304|100.00|D", "450000|Deposit|0304|5.00|D"}, 1.05},
      {"P with a rate but the ledger in the market's currency: rate 1",
       with(Plan('P'), [](GlLinePlan& p) { p.exchangeRate = 1.05; p.convertedAmount = 105; }), false,
       {bankLine + "D"}, 1},
      {"P with a rate and no exchange-difference account",
       with(Plan('P'), [](GlLinePlan& p) { p.exchangeRate = 1.05; p.walkCurrency = "U"; p.exchangeDifferenceAccount = ""; }),
       false, {bankLine + "D"}, 1.05},
      {"no bank account: no bank line", with(Plan('P'), [](GlLinePlan& p) { p.bankAccount = "      "; }), true,
       {"400100|Sales|0102|80.00|C", "230000|GST|0102|20.00|C"}, 1},
      {"an amount that rounds to 0: no bank and no control line",
       with(Plan('N'), [](GlLinePlan& p) { p.amount = 0.004; }), true, {}, 1},
      {"cash customer, mode P: bank line first, rate 1",
       with(Plan('P'), [](GlLinePlan& p) { p.cashCustomer = true; p.customerCode = "CASH  "; p.exchangeRate = 1.3; }),
       true, {"100100|CASH   inv    123|0304|100.00|D", "400100|Sales|0102|80.00|C", "230000|GST|0102|20.00|C"}, 1},
      {"cash customer, mode S, no invoice number",
       with(Plan('S'), [](GlLinePlan& p) { p.cashCustomer = true; p.invoice = "      "; }), false,
       {"100100|CASH   inv|0304|100.00|C"}, 1},
      {"cash customer, mode N keeps the grid's lines",
       with(Plan('N'), [](GlLinePlan& p) { p.cashCustomer = true; p.bankAccount = ""; }), true,
       {"400100|Sales|0102|80.00|C", "230000|GST|0102|20.00|C"}, 1},
  };
  for (const Case& c : cases) {
    const GlLines got = CompleteGlLines(c.plan, c.withGrid ? Grid() : std::vector<records::GlWorkLine>{});
    std::vector<std::string> shown;
    for (const auto& l : got.lines) shown.push_back(Shown(l));
    EXPECT_EQ(shown, c.lines) << c.name;
    EXPECT_DOUBLE_EQ(got.exchangeRate, c.rate) << c.name;
  }
}

// The general-ledger step gets the invoice number back out of the description, so its position
// there is a contract between the two. Both kinds of customer are tried because their lines are
// completed by different rules.
TEST(CompleteGlLines, TheBankLineCarriesTheInvoiceNumberWhereTheGeneralLedgerStepReadsIt) {
  for (const bool cash : {false, true}) {
    GlLinePlan p = Plan('S');
    p.cashCustomer = cash;
    p.invoice = "4711";
    const GlLines got = CompleteGlLines(p, {});
    // Stops the test before lines[0] is read from an empty list.
    ASSERT_EQ(got.lines.size(), 1u);
    EXPECT_EQ(records::GlLineInvoiceNumber(got.lines[0]), "  4711") << cash;
  }
}

// Each condition fails on its own: 0.004 rounds to 0.00 although a line is there, and an amount of
// 1 is not enough without a line.
TEST(PostsToGeneralLedger, NeedsAnAmountAndALine) {
  const GlLines one{{records::GlWorkLine::Make("100100", "x", "0000", 1, 'D')}, 1};
  EXPECT_TRUE(PostsToGeneralLedger(1, one));
  EXPECT_FALSE(PostsToGeneralLedger(0.004, one));
  EXPECT_FALSE(PostsToGeneralLedger(1, GlLines{}));
}

// In modes "S" and "P" the two lines cancel out, 100 and -100. In "C" and "N" the invoice line is
// 0 and the second line carries the full amount. A negative amount turns both signs, and a blank
// and an empty invoice number both give no lines.
TEST(ReceivablesLines, TypesAndAmountsByMode) {
  struct Case {
    char mode;
    double amount;
    const char* invoice;
    std::vector<std::pair<int, double>> lines;
  };
  const std::vector<Case> cases = {
      {'S', 100, "123", {{1, 100}, {2, -100}}}, {'P', 100, "123", {{1, 100}, {2, -100}}},
      {'C', 100, "123", {{1, 0}, {5, 100}}},    {'N', 100, "123", {{1, 0}, {8, 100}}},
      {'P', -40, "9", {{1, -40}, {2, 40}}},     {'S', 0, "123", {}},
      {'P', 100, "      ", {}},                 {'N', 100, "", {}},
  };
  for (const Case& c : cases) {
    const auto got = ReceivablesLines(c.mode, c.amount, c.invoice, "94.01.05", "Net 30 days from invoice");
    // Has to be fatal, because the loop below indexes the expected lines by the position in the
    // result.
    ASSERT_EQ(got.size(), c.lines.size()) << c.mode << " " << c.amount << " '" << c.invoice << "'";
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].PostingTypeCode, c.lines[i].first) << c.mode;
      // The line's amount is repeated in the first four places and the last three stay 0. The
      // sixth amount, index 5, is among the zeros, which is why a credit posted from these lines
      // comes to 0.
      for (size_t k = 0; k < 7; ++k) EXPECT_DOUBLE_EQ(got[i].Amounts[k], k < 4 ? c.lines[i].second : 0.0) << c.mode << k;
      EXPECT_DOUBLE_EQ(got[i].PostedAmount(), c.lines[i].second) << c.mode;
      // The reference is the invoice number padded on the left to six, "123" becoming three blanks
      // and "123". The subtraction relies on numbers of at most six characters.
      EXPECT_EQ(got[i].Reference, std::string(6 - std::string(c.invoice).size(), ' ') + c.invoice);
      EXPECT_EQ(got[i].PostingDate, "94.01.05");
      EXPECT_EQ(got[i].TermsText, "Net 30 days ");
      EXPECT_EQ(got[i].Encode().size(), static_cast<size_t>(records::kPaymentWorkLineLength));
    }
  }
  // Short terms are filled with blanks to the 12 characters to which the long text above was cut.
  EXPECT_EQ(ReceivablesLines('S', 5, "1", "94.01.05", "Net")[0].TermsText, "Net         ");
}

TEST(LedgerLineOf, AnUnappliedCreditFollowsTheCashReceiptsRules) {
  struct Case {
    char mode;
    const char* invoice;
    double amount6;  // the sixth amount, which only a credit posts
    std::vector<LedgerLine> lines;
  };
  // The first case sets a sixth amount of 7 to show that an ordinary line ignores it. Among the
  // credits only mode "P" changes the type, to 3 for both lines; the other modes keep 1 and their
  // settling type. 12.345 is negated and rounded to cents, giving -12.35.
  const std::vector<Case> cases = {
      {'P', "123", 7, {{1, 100, false, true}, {2, -100, false, true}}},
      {'N', "123", 0, {{1, 0, false, true}, {8, 100, false, true}}},
      // Lines written here hold 0 as the sixth amount: both entries are 0.
      {'P', "CREDIT", 0, {{3, 0, true, false}, {3, 0, true, false}}},
      {'S', "CREDIT", 0, {{1, 0, true, false}, {2, 0, true, false}}},
      {'C', "CREDIT", 0, {{1, 0, true, false}, {5, 0, true, false}}},
      {'N', "CREDIT", 0, {{1, 0, true, false}, {8, 0, true, false}}},
      // A sixth amount put there by the cash-receipts program is stored negated.
      {'P', "CREDIT", 12.345, {{3, -12.35, true, false}, {3, -12.35, true, false}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(1, c.mode) + " " + c.invoice);
    std::vector<records::PaymentWorkLine> lines = ReceivablesLines(c.mode, 100, c.invoice, "94.01.05", "Net");
    ASSERT_EQ(lines.size(), c.lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
      // ReceivablesLines leaves this amount at 0, so the case's value is put in by hand before the
      // line is turned into a ledger entry.
      lines[i].Amounts[5] = c.amount6;
      const LedgerLine got = LedgerLineOf(c.mode, lines[i]);
      EXPECT_EQ(got.type, c.lines[i].type) << i;
      EXPECT_DOUBLE_EQ(got.amount, c.lines[i].amount) << i;
      // Negating 0 gives -0.0, which compares equal to 0 and would pass the check above, so the
      // sign bit is looked at separately.
      EXPECT_FALSE(std::signbit(got.amount) && got.amount == 0) << "a zero stored as -0";
      EXPECT_EQ(got.inFront, c.lines[i].inFront) << i;
      EXPECT_EQ(got.appliedToPayment, c.lines[i].appliedToPayment) << i;
    }
  }
}

TEST(EndMessages, ShowsWhatWasNotPostedAndTheDifference) {
  const EndMessageTexts t{"Transaction not posted to G/L.", "Transaction not posted to Receivables.",
                          "G/L posting out of balance by "};
  struct Case {
    bool gl, ar, cash;
    double outOfBalance;
    std::vector<std::string> shown;
  };
  // The two blanks before 100 come from the end of the text and from the sign place of
  // PrintedDouble; a full stop closes the sentence. A difference of 0.004 shows nothing, and the
  // cash customer gets no message about receivables.
  const std::vector<Case> cases = {
      {true, true, false, 0, {}},
      {true, true, false, 0.004, {}},
      {false, false, false, 0, {t.notPostedToGl, t.notPostedToReceivables}},
      {false, false, true, 0, {t.notPostedToGl}},
      {true, false, true, 100, {"G/L posting out of balance by  100."}},
      {true, true, false, -12.5, {"G/L posting out of balance by -12.5."}},
      {false, true, false, 0.5, {t.notPostedToGl, "G/L posting out of balance by  .5."}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EndMessages(t, c.gl, c.ar, c.cash, c.outOfBalance), c.shown) << c.gl << c.ar << c.cash << c.outOfBalance;
  }
}

// A fraction loses the zero before its point, so 0.25 prints as " .25" and -0.05 as "-.05", while
// 0 itself keeps its digit.
TEST(PrintedDouble, LeadingBlankForValuesNotNegative) {
  const std::vector<std::pair<double, const char*>> cases = {
      {100, " 100"}, {-12.5, "-12.5"}, {0.25, " .25"}, {-0.05, "-.05"}, {0, " 0"}, {1234.56, " 1234.56"}};
  for (const auto& [x, text] : cases) EXPECT_EQ(PrintedDouble(x), text) << x;
}

}  // namespace
}  // namespace hal::hixe
