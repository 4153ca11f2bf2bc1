/*
 * Checks the deposit choices with tables of inputs and expected results, using account records
 * built in memory. The cases concentrate on the edges: sub-accounts without a budget record,
 * padded codes, amounts that round to zero and negative values.
 */
#include "programs/posting/HIXE/deposit_choices.h"

#include <gtest/gtest.h>

namespace hal::hixe {
namespace {

// Pair k goes to sub-account k + 1, because slot 0 holds a decoy with a valid budget record. If
// the loop under test began at 0, division "09" would show up in the results.
records::GlAccountRecord AccountWith(const std::vector<std::pair<std::string, int>>& subs) {
  records::GlAccountRecord a;
  a.SubKeys[0] = "09ZZ";  // sub-account 0 is never offered
  a.SubBudgetRecords[0] = 1;
  for (size_t k = 0; k < subs.size(); ++k) {
    a.SubKeys[k + 1] = subs[k].first;
    a.SubBudgetRecords[k + 1] = subs[k].second;
  }
  return a;
}

TEST(DivisionChoices, SetUpSubAccountsOnlyDistinctAndSorted) {
  const records::GlAccountRecord a =
      AccountWith({{"02A1", 5}, {"01B2", 3}, {"03X1", 0}, {"01C3", 7}, {"02A1", 9}, {"04Q1", -1}, {"01B2", 2}});
  EXPECT_EQ(DivisionChoices(a), (std::vector<std::string>{"01", "02"}));
  // "03" is empty because its budget record is 0, and "09" because it exists only in slot 0. "1"
  // is padded to "1 " and so does not match "01".
  const std::vector<std::pair<std::string, std::vector<std::string>>> centres = {
      {"01", {"B2", "C3"}}, {"02", {"A1"}}, {"03", {}}, {"09", {}}, {"1", {}}};
  for (const auto& [division, want] : centres) EXPECT_EQ(ProfitCentreChoices(a, division), want) << division;
  EXPECT_TRUE(DivisionChoices(AccountWith({})).empty());
  EXPECT_EQ(DivisionChoices(AccountWith({{"5", 1}})), (std::vector<std::string>{"5 "}));
}

TEST(AsksCurrency, OnlyForAForeignRateAndAnAmount) {
  struct Case {
    double rate;
    const char* market;
    const char* currency;
    double amount;
    bool asks;
  };
  // Each false case fails one condition: rate 1, equal currencies, equal but for a trailing blank,
  // and 0.004, which rounds to 0. The -5 case shows that a negative amount still asks.
  const std::vector<Case> cases = {
      {1.3, "C", "U", 100, true},   {1, "C", "U", 100, false},   {1.3, "C", "C", 100, false},
      {1.3, "C ", "C", 100, false}, {1.3, "C", "U", 0.004, false}, {0.7, "U", "B", -5, true},
      {1.3, "F", "C", 100, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AsksCurrency(c.rate, c.market, c.currency, c.amount), c.asks) << c.market << c.currency << c.rate;
  }
}

TEST(CurrencyQuestionFor, TailAndPromptByMarket) {
  // "F" takes the fallback pair, and "U " shows that blanks are trimmed before the comparison.
  const std::vector<std::tuple<const char*, int, int>> cases = {
      {"C", 27, 31}, {"U", 28, 30}, {"B", 27, 32}, {"F", 27, 31}, {"U ", 28, 30}};
  for (const auto& [market, tail, prompt] : cases) {
    const CurrencyQuestion q = CurrencyQuestionFor(market);
    EXPECT_EQ(q.tailMessage, tail) << market;
    EXPECT_EQ(q.promptMessage, prompt) << market;
  }
}

TEST(ConvertDeposit, RefusesZeroAndRoundsTheRate) {
  EXPECT_FALSE(ConvertDeposit(0, 100));
  EXPECT_FALSE(ConvertDeposit(0.004, 100));
  EXPECT_FALSE(ConvertDeposit(-0.004, 100));
  struct Case {
    double typed, amount, converted, rate;
  };
  const std::vector<Case> cases = {
      {130.456, 100, 130.46, 1.3046}, {100, 300, 100, 0.33333333}, {200, 300, 200, 0.66666667},
      {50, -100, 50, -0.5},           {-75, 100, -75, -0.75},      {0.01, 1000000, 0.01, 0.00000001},
  };
  for (const Case& c : cases) {
    const auto got = ConvertDeposit(c.typed, c.amount);
    // ASSERT rather than EXPECT, since the lines below dereference the optional and must not run
    // when it is empty.
    ASSERT_TRUE(got) << c.typed;
    EXPECT_DOUBLE_EQ(got->convertedAmount, c.converted) << c.typed;
    // The tolerance is far below the eighth decimal, so an unrounded 1/3 would fail: it differs
    // from 0.33333333 by about 3e-9.
    EXPECT_NEAR(got->exchangeRate, c.rate, 1e-12) << c.typed << "/" << c.amount;
  }
}

}  // namespace
}  // namespace hal::hixe
