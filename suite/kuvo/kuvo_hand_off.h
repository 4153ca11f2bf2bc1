// What the cash-receipts stand-in hands the posting program: the whole
// posting hand-off, filled afresh before every start from the entry on its
// screen, the customer file, the terms, the general ledger's special
// accounts and the fiscal years of the block.
#pragma once

#include <optional>
#include <string>

#include "lib/common/shared_common.h"
#include "lib/hand_over/posting_hand_off.h"
#include "lib/records/customers/customer_record.h"

namespace hal::kuvo {

// One entry as typed on the screen.
struct Entry {
  std::string customerCode;   // 6 characters, "CASH  " the cash customer
  double amount = 0;
  std::string mode;           // "S", "P", "C" or "N"
  std::string reference;
  std::string date;           // YYMMDD
  double exchangeRate = 1;    // asked only in a foreign currency
  std::string exchangeDifferenceAccount;
};

// The fiscal period of a posting date and what follows from it.
struct PostingPeriod {
  int period = 0;              // 1 to 36
  std::string suffix;          // the period in two digits
  int inYear = 0;              // 1 to 12
  std::string yearSuffix;      // the two-digit year of the period's fiscal year
  std::string nextYearSuffix;  // that of the following fiscal year
  int salesHistoryField = 0;   // 30, 31 or 32
};
// nullopt when the date lies in no set-up fiscal year.
std::optional<PostingPeriod> PostingPeriodOf(const SharedCommon& block, const std::string& date);

// The currency letter handed over: the customer's ("P" as "B"), the
// market's when the customer has none.
std::string HandOffCurrency(const std::string& customerCurrency, const std::string& marketCode);
// Whether the customer's currency is another than the market's: then the
// screen asks for the exchange rate and the exchange-difference account.
bool IsForeignCurrency(const std::string& customerCurrency, const std::string& marketCode);

// Fills the hand-off for `entry` of the customer in ARCUSTS record
// `record`; the date must lie in the fiscal years (PostingPeriodOf).
PostingHandOff FillPostingHandOff(const Entry& entry, const customers::CustomerRecord& customer, int record,
                                  const SharedCommon& block);

// The station's work-file suffix: two characters from the clock's four
// digits, so that "KUVOIV" and "KUVOGL" with it still make a DOS name.
std::string StationSuffix(const std::string& clockDigits);

}  // namespace hal::kuvo
