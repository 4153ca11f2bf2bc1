// The deposit-bank dialog before a posting is confirmed: the A/R division
// and profit centre, the bank the deposit goes to, and for a bank that keeps
// home funds the deposit converted into them, from which the exchange rate
// follows. Rows 25 and an option window.
#pragma once

#include <string>
#include <vector>

#include "lib/records/data_file.h"
#include "lib/records/general_ledger/gl_records.h"

namespace hal::hixe {

// The dialog's inputs and outputs, in the order the posting hands them.
struct DepositBankArgs {
  std::string arPrompt;                 // "Post to A/R in division [  ], profit center [  ]."
  std::string bankPrompt;               // "Post to Bank in division [  ], profit center [  ]."
  std::string bankChoiceTitle;          // "Select Bank Number"
  std::string usFundsPrompt;            // conversion prompts by the market's funds
  std::string canadianFundsPrompt;
  std::string sterlingPrompt;
  std::string questionStart;            // "Is '"
  std::string usBankTail;               // "' a US bank"
  std::string canadianBankTail;         // "' a Canadian bank"
  bool success = true;                  // out: go on with the posting
  const records::DataFile* index = nullptr;     // GLINDEX
  const records::DataFile* accounts = nullptr;  // GLACCTS
  std::string arAccount;                // the A/R control account
  int bankCount = 0;
  std::string bankAccount;              // out: the chosen bank's account, 6 characters
  int bankNumber = 1;                   // out: its entry of the bank list
  bool skipBankChoice = false;
  double exchangeRate = 1;              // in/out
  std::string marketCode;
  std::string customerCurrency;
  double convertedAmount = 0;           // in/out: the deposit in home funds
  double amount = 0;                    // A
  int indexCount = 0;                   // entries of GLINDEX
  std::string bankDivision;             // out
  std::string arDivision;               // out
  std::string bankProfitCentre;         // out
  std::string arProfitCentre;           // out
  std::vector<std::string> bankList;    // elements 1 to bankCount
  records::GlAccountRecord accountRecord;  // the account record read last
};

void SelectDepositBank(DepositBankArgs& a);

}  // namespace hal::hixe
