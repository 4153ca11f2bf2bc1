// The choices of the deposit-bank dialog that follow from its data alone:
// the divisions and profit centres an account is set up for, whether the
// currency question is asked and with which texts, and the exchange rate a
// converted deposit gives.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "lib/records/general_ledger/gl_records.h"

namespace hal::hixe {

// The distinct divisions (first 2 characters) of sub-accounts 1 to 34 set
// up with a budget record, sorted.
std::vector<std::string> DivisionChoices(const records::GlAccountRecord& account);
// The distinct profit centres (characters 3-4) of those sub-accounts under
// the division, sorted.
std::vector<std::string> ProfitCentreChoices(const records::GlAccountRecord& account, const std::string& division);

// Whether the bank is asked about the currency: a rate other than 1, the
// market's and the customer's currency differ, and an amount to convert.
bool AsksCurrency(double exchangeRate, const std::string& marketCode, const std::string& customerCurrency,
                  double amount);

// The message numbers of the question's tail and of the conversion prompt
// by market. Every market but "U" and "B" asks as the Canadian market does.
struct CurrencyQuestion {
  int tailMessage = 27;
  int promptMessage = 31;
};
CurrencyQuestion CurrencyQuestionFor(const std::string& marketCode);

// The typed home-funds amount rounded to 2 decimals and the rate it gives,
// converted / A rounded to 8 decimals. A converted amount of 0 would zero
// the posting's sales and taxes: it gives nothing, and is asked again.
struct Conversion {
  double convertedAmount = 0;
  double exchangeRate = 1;
};
std::optional<Conversion> ConvertDeposit(double typed, double amount);

}  // namespace hal::hixe
