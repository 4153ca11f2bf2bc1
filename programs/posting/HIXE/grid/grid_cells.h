// The checks of the distribution grid's cells. The account must be a
// number of the ledger's account length, on file and open to postings
// other than the receivables control account; the amount a number from 0
// up to (not including) 9,999,999. The description, division and profit
// centre are taken as they are.
#pragma once

#include <optional>
#include <string>

#include "lib/records/general_ledger/gl_records.h"

namespace hal::hixe::grid {

struct AccountCheck {
  bool accepted = false;
  int message = 0;                 // 8 to 11; 0: refused without a message
  bool blanksDescription = false;  // heading, total and control accounts
  records::GlAccountRecord record; // when accepted
};

// `find` gives the account's record over the open files, none when it is
// not on file.
template <typename Find>
AccountCheck CheckAccount(const std::string& account, int accountLength, const std::string& arControlAccount,
                          Find find);

// Whether the amount cell's text is accepted: blank (0) or a number, not
// negative, below 9,999,999.
bool AmountAccepted(const std::string& text);

// Whether the text holds one of the switch characters "DdCc"; the side it
// switches to ('D' or 'C'), or 0.
char SwitchedSide(const std::string& text);

// --- implementation of the template

bool AccountShapeAccepted(const std::string& account, int accountLength);
AccountCheck CheckFoundAccount(const std::optional<records::GlAccountRecord>& record, const std::string& account,
                               const std::string& arControlAccount);

template <typename Find>
AccountCheck CheckAccount(const std::string& account, int accountLength, const std::string& arControlAccount,
                          Find find) {
  if (!AccountShapeAccepted(account, accountLength)) return {};
  return CheckFoundAccount(find(account), account, arControlAccount);
}

}  // namespace hal::hixe::grid
