/*
 * Works out, from an account record and a few values, what a deposit dialog may offer, whether it
 * asks about currency and what rate a typed amount gives. Both choice functions run through one
 * collector, which filters sub-accounts and cuts a two-character part from their keys. The
 * functions touch neither screen nor files and keep no state.
 */
#include "programs/posting/HIXE/deposit_choices.h"

#include <algorithm>
#include <cmath>

#include "lib/common/rounding.h"
#include "platform/runtime/string_functions.h"

namespace hal::hixe {
namespace {

// Characters `from` to `from + 1` of the set-up sub-accounts' keys whose
// division passes `keep`, distinct and sorted.
template <typename Keep>
std::vector<std::string> DistinctKeyParts(const records::GlAccountRecord& account, size_t from, Keep keep) {
  std::vector<std::string> found;
  for (int k = 1; k < records::kSubAccounts; ++k) {
    if (account.SubBudgetRecords[static_cast<size_t>(k)] <= 0) continue;
    std::string key = account.SubKeys[static_cast<size_t>(k)];
    // Pads short keys so that both cuts work: "5" becomes "5" and three blanks, giving division "5
    // ". Without it, substr at 2 would throw for a one-character key.
    key.resize(4, ' ');
    if (!keep(key.substr(0, 2))) continue;
    const std::string part = key.substr(from, 2);
    if (std::find(found.begin(), found.end(), part) == found.end()) found.push_back(part);
  }
  std::sort(found.begin(), found.end());
  return found;
}

// R(x, 8) for the rate: |x| below 0.000000001 is 0; halves away from zero.
double RoundRate(double x) {
  if (std::fabs(x) < 0.000000001) return 0;
  // Works on the absolute value so that negatives round as positives do: 2/3 scales to
  // 66666666.67, gains 0.500001 and floors to 66666667, giving 0.66666667. The extra 0.000001
  // lifts halves that binary fractions leave just below .5.
  const double scaled = std::floor(std::fabs(x) * 1e8 + 0.500001) / 1e8;
  return x < 0 ? -scaled : scaled;
}

}  // namespace

std::vector<std::string> DivisionChoices(const records::GlAccountRecord& account) {
  return DistinctKeyParts(account, 0, [](const std::string&) { return true; });
}

std::vector<std::string> ProfitCentreChoices(const records::GlAccountRecord& account, const std::string& division) {
  std::string wanted = division;
  wanted.resize(2, ' ');
  return DistinctKeyParts(account, 2, [&](const std::string& d) { return d == wanted; });
}

bool AsksCurrency(double exchangeRate, const std::string& marketCode, const std::string& customerCurrency,
                  double amount) {
  // The rate is compared exactly with 1, and the amount after rounding, so 0.004 counts as nothing
  // to convert.
  return exchangeRate != 1 && runtime::RTrim(marketCode) != runtime::RTrim(customerCurrency) &&
         RoundDouble(amount, 2) != 0;
}

CurrencyQuestion CurrencyQuestionFor(const std::string& marketCode) {
  const std::string market = runtime::Trim(marketCode);
  if (market == "U") return {28, 30};
  if (market == "B") return {27, 32};
  return {27, 31};
}

std::optional<Conversion> ConvertDeposit(double typed, double amount) {
  const double converted = RoundDouble(typed, 2);
  // Tests the rounded amount, so a typed 0.004 is refused too; a zero amount must stop here,
  // before the division.
  if (converted == 0 || amount == 0) return std::nullopt;
  // The rate comes from the rounded amount, so both results agree: 130.456 for 100 gives 130.46
  // and 1.3046, not 1.30456.
  return Conversion{converted, RoundRate(converted / amount)};
}

}  // namespace hal::hixe
