// The posting hand-off: what the cash-receipts program hands the posting
// program in the block's Extension, and gets back from it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "lib/common/shared_common.h"
#include "lib/hand_over/hand_over.h"

namespace hal {

struct PostingHandOff {
  std::string PostCustomerCode;            // 1: 6 characters; "CASH  " the cash customer
  std::string PostCustomerName;            // 2
  int PostCustomerRecord = 0;              // 3: record in ARCUSTS
  double PostExchangeRate = 1.0;           // 4
  std::string PostCurrencyCode;            // 5: "U", "C", "B"
  std::vector<std::string> TermDescriptions = std::vector<std::string>(35);  // 6: by terms code 0-34
  int BankCount = 0;                       // 7: 0 to 3
  std::vector<std::string> BankList = std::vector<std::string>(4);  // 8: elements 1 to BankCount
  std::string ArControlAccount;            // 9
  std::string Unused10;                    // 10: carried through
  std::string ExchangeDifferenceAccount;   // 11
  std::string EntryMode;                   // 12: "S", "P", "C" or "N"
  std::string Unused13;                    // 13: carried through
  std::string PaymentReference;            // 14
  int PostPeriod = 0;                      // 15: 1 to 36
  std::string PostPeriodSuffix;            // 16: two digits
  std::string PostDate;                    // 17: YYMMDD
  int PostPeriodInYear = 0;                // 18: 1 to 12
  std::string SalesYearSuffix;             // 19
  std::string NextSalesYearSuffix;         // 20
  int SalesHistoryField = 0;               // 21: 30, 31 or 32
  double PostAmount = 0.0;                 // 22

  bool operator==(const PostingHandOff&) const = default;
};

// The 22 members in order.
const std::vector<hand_over::Member<PostingHandOff>>& PostingHandOffMembers();

std::string EncodePostingHandOff(const PostingHandOff& h);
// Throws hand_over::BadHandOver.
PostingHandOff DecodePostingHandOff(std::string_view extension);
// The hand-off in the block's Extension, or nothing when it does not decode.
std::optional<PostingHandOff> PostingHandOffOf(const SharedCommon& block);

// `Name=value` lines of the members, as the arrival record writes them.
std::string PostingHandOffRecordLines(const PostingHandOff& h);

}  // namespace hal
