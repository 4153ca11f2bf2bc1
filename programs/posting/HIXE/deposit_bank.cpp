/*
 * Leads the operator through row 25: the A/R division and profit centre, the choice among several
 * banks, the currency question and the bank's own division and centre. All state travels in
 * DepositBankArgs. Each account found replaces accountRecord, from which PickDivisionAndCentre
 * draws its choices, so a lookup has to come before the picks that belong to it. Escape in a pick
 * clears the success flag, which the callers test before going on.
 */
#include "programs/posting/HIXE/deposit_bank.h"

#include <cstdio>
#include <cstdlib>
#include <optional>

#include "lib/common/catalogue_items.h"
#include "lib/common/rounding.h"
#include "platform/runtime/string_functions.h"
#include "lib/common/shared_common.h"
#include "lib/common/texts.h"
#include "lib/input/array_lookup_field.h"
#include "lib/input/edit_field.h"
#include "lib/records/general_ledger/gl_account_lookup.h"
#include "lib/screen_io/messages.h"
#include "lib/windows/option_window.h"
#include "platform/keyboard/keycodes.h"
#include "platform/screen/screen.h"
#include "programs/posting/HIXE/deposit_choices.h"

namespace hal::hixe {
namespace {

constexpr int kRow = 25;

void ClearRow() { screen::PrintAt(kRow, 1, std::string(80, ' ')); }

// The account's record over the dialog's GLINDEX entry count.
std::optional<records::GlAccountRecord> LookUpAccount(const DepositBankArgs& a, const std::string& account) {
  return records::FindGlAccount(*a.index, *a.accounts, account, a.indexCount);
}

// One pick over `choices` at the position: a single choice is taken and
// shown; otherwise the code is asked until it is one of them. Escape
// clears the success flag.
std::string Pick(DepositBankArgs& a, const std::vector<std::string>& choices, int column, std::string value) {
  if (choices.size() == 1) {
    screen::PrintAt(kRow, column, choices[0]);
    return choices[0];
  }
  // The blank element 0 makes the choices start at element 1; the count passed leaves it out.
  std::vector<std::string> table = {""};
  table.insert(table.end(), choices.begin(), choices.end());
  while (true) {
    bool found = false;
    float position = 0;
    std::string exitKey;
    ArrayLookupField(table, static_cast<int>(choices.size()), 0, 0, kRow, column, 2, 2, true, false, false, found,
                     position, exitKey, value);
    // Tested before `found`, so Escape wins even when the field holds a listed code. A code still
    // comes back; the caller must look at `success`.
    if (exitKey == keys::kEsc) {
      a.success = false;
      return runtime::Fit(value, 2);
    }
    // Otherwise the field is asked again with whatever it left in `value`.
    if (found) return runtime::Fit(value, 2);
  }
}

// The division and profit centre of the account record read last, picked
// at the two brackets of `prompt` shown from `promptColumn`.
void PickDivisionAndCentre(DepositBankArgs& a, const std::string& prompt, int promptColumn, std::string& division,
                           std::string& centre) {
  screen::PrintAt(kRow, promptColumn, prompt);
  // Both positions count from 1: position p of a prompt shown at column 15 is screen column 14 +
  // p.
  const int first = promptColumn - 1 + FindOption(prompt, "*", 1);
  const int second = promptColumn - 1 + FindOption(prompt, "*", 2);
  division = Pick(a, DivisionChoices(a.accountRecord), first, Common().CurrentDivision);
  // After Escape the centre keeps the value it came with.
  if (!a.success) return;
  // The centres offered depend on the division just picked.
  centre = Pick(a, ProfitCentreChoices(a.accountRecord, division), second, "");
}

std::string ConvertedText(double x) {
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.5f", x);
  // Cut to the edit field's 10 characters: 12345.678 prints as "12345.67800" and becomes
  // "12345.6780".
  return std::string(buffer).substr(0, 10);
}

}  // namespace

void SelectDepositBank(DepositBankArgs& a) {
  a.success = true;
  if (std::optional<records::GlAccountRecord> ar = LookUpAccount(a, a.arAccount)) {
    a.accountRecord = *ar;
    PickDivisionAndCentre(a, a.arPrompt, 15, a.arDivision, a.arProfitCentre);
  } else {
    a.success = false;
  }
  ClearRow();
  // Escape or an A/R account not on file stops the posting: nothing more
  // is asked.
  if (!a.success) return;

  // Entry 1 is the default and stays when the window is skipped or left with Escape. Entries begin
  // with the account code, so "100100 Bank - chequing account" gives "100100".
  a.bankAccount = runtime::Fit(a.bankList.size() > 1 ? a.bankList[1] : "", 6);
  a.bankNumber = 1;
  // Judged in whole cents: an amount of 0.004 rounds to 0 and opens no window.
  const bool hasAmount = RoundDouble(a.amount, 2) != 0;
  if (a.bankCount > 1 && hasAmount && a.success && !a.skipBankChoice) {
    while (true) {
      // Set afresh on each pass, so a choice above 0 comes from the window just shown.
      int top = 0, left = 0, count = a.bankCount, choice = 0;
      // Copies elements 0 to bankCount; bankList must hold at least bankCount + 1 elements.
      std::vector<std::string> options(a.bankList.begin(), a.bankList.begin() + 1 + a.bankCount);
      std::string exitKey;
      OptionWindow(top, left, a.bankChoiceTitle, count, options, OptionStyle::kNumbered, 0, exitKey, choice);
      if (choice > 0) {
        a.bankNumber = choice;
        a.bankAccount = runtime::Fit(a.bankList[static_cast<size_t>(choice)].substr(0, 6), 6);
        break;
      }
      if (exitKey == keys::kEsc) break;
    }
  }

  const std::optional<records::GlAccountRecord> bank = LookUpAccount(a, a.bankAccount);
  // Success stays true here: the posting goes on with the exchange rate and the bank's division
  // and centre as they came in.
  if (!bank) {
    ClearRow();
    return;
  }
  // Replaces the A/R account's record, so that the last picks offer the bank's divisions.
  a.accountRecord = *bank;

  if (AsksCurrency(a.exchangeRate, a.marketCode, a.customerCurrency, a.amount)) {
    ClearRow();
    const CurrencyQuestion q = CurrencyQuestionFor(a.marketCode);
    const std::string& tail = q.tailMessage == 28 ? a.canadianBankTail : a.usBankTail;
    const std::string& prompt =
        q.promptMessage == 30 ? a.usFundsPrompt : q.promptMessage == 32 ? a.sterlingPrompt : a.canadianFundsPrompt;
    int column = 0;
    std::string answer;
    YesNoPrompt(a.questionStart + runtime::Trim(bank->AccountDescription) + tail, kRow, column, false, answer, 0);
    ClearRow();
    if (answer == "N") {
      std::optional<Conversion> conversion;
      // Repeats until ConvertDeposit accepts the entry. A refused entry is not kept, as the text
      // is rebuilt from convertedAmount. With an amount of 100, an entry of 130.46 gives rate
      // 1.3046.
      while (!conversion) {
        screen::PrintAt(kRow, 8, prompt);
        std::string text = ConvertedText(a.convertedAmount);
        std::string exitKey;
        ExitKeys exitKeys = ExitKeys::kIgnored;
        EditField(kRow, 59, 10, false, true, false, Masking::kShown, exitKeys, 10, exitKey, text);
        conversion = ConvertDeposit(std::atof(text.c_str()), a.amount);
      }
      a.convertedAmount = conversion->convertedAmount;
      a.exchangeRate = conversion->exchangeRate;
      ClearRow();
    } else {
      // The bank holds the deposit's own funds, so nothing is converted and convertedAmount stays
      // as it was.
      a.exchangeRate = 1;
    }
  }

  const std::string arDivision = a.arDivision, arCentre = a.arProfitCentre;
  // Escape in these picks clears the success flag too, although the bank is already chosen.
  PickDivisionAndCentre(a, a.bankPrompt, 14, a.bankDivision, a.bankProfitCentre);
  a.arDivision = arDivision;
  a.arProfitCentre = arCentre;
  ClearRow();
}

}  // namespace hal::hixe
