/*
 * Decides whether the program may run on what it was started with, and answers with the reason for
 * a refusal instead of showing it or leaving. CheckArrival comes first and yields the decoded
 * hand-off, CheckHandOffValues then tests its fields without touching a file, and
 * CheckHandOffCustomer compares it with the record read in between. In each, the first check that
 * fails gives the answer.
 */
#include "programs/posting/HIXE/hand_off_check.h"

#include <cctype>
#include <cstdio>

#include "lib/frame/frame.h"
#include "lib/records/customers/customer_files.h"

namespace hal::hixe {
namespace {

// The casts matter: isdigit is undefined for a negative char, which a damaged hand-off could
// contain.
bool TwoDigits(const std::string& s) {
  return s.size() == 2 && std::isdigit(static_cast<unsigned char>(s[0])) &&
         std::isdigit(static_cast<unsigned char>(s[1]));
}

std::string TwoDigitText(int n) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d", n);
  return text;
}

}  // namespace

int SalesHistoryFieldOf(int period) {
  if (period < 1 || period > 36) return 0;
  // Whole-number division groups the periods by twelve: 12 gives 30 + 11 / 12 = 30 and 13 gives 30
  // + 12 / 12 = 31.
  return 30 + (period - 1) / 12;
}

Arrival CheckArrival(const SharedCommon& block) {
  Arrival a;
  // The caller is checked before anything is decoded, so a block from another program is refused
  // even if its hand-off would decode.
  if (block.CallerCode != frame::ProgramName("KUVO")) {
    a.refusal = "HIXE is started by the cash-receipts program only.";
    return a;
  }
  a.handOff = PostingHandOffOf(block);
  if (!a.handOff) a.refusal = "The posting hand-over is damaged.";
  return a;
}

std::string CheckHandOffValues(const PostingHandOff& h, const std::string& workFileSuffix) {
  if (h.PostCustomerRecord < 2 || h.PostCustomerRecord > customers::kLastCustomerRecord) {
    return "The customer's record number is out of range.";
  }
  // The length test is needed because find looks for a substring: an empty mode or "PC" would
  // otherwise be found in "SPCN".
  if (h.EntryMode.size() != 1 || std::string("SPCN").find(h.EntryMode) == std::string::npos) {
    return "The entry mode is not S, P, C or N.";
  }
  if (h.BankCount < 0 || h.BankCount > 3) return "The number of banks is not 0 to 3.";
  for (int i = 1; i <= h.BankCount; ++i) {
    if (h.BankList[static_cast<size_t>(i)].size() < 6) return "A bank in the list has no account number.";
  }
  // The range comes before the checks below, which derive the suffix, the period in the year and
  // the history field from the period.
  if (h.PostPeriod < 1 || h.PostPeriod > 36) return "The posting period is not 1 to 36.";
  if (h.PostPeriodSuffix != TwoDigitText(h.PostPeriod)) return "The period suffix does not match the period.";
  // Period 12 gives 11 % 12 + 1 = 12 and period 13 gives 1; a plain remainder would turn 12 into
  // 0.
  if (h.PostPeriodInYear != (h.PostPeriod - 1) % 12 + 1) {
    return "The period within the year does not match the period.";
  }
  if (!TwoDigits(h.SalesYearSuffix) || !TwoDigits(h.NextSalesYearSuffix)) {
    return "A sales-history year suffix is not two digits.";
  }
  if (h.SalesHistoryField != SalesHistoryFieldOf(h.PostPeriod)) {
    return "The sales-history field does not match the period's year.";
  }
  // An empty suffix needs its own check, as the loop below would let it pass.
  if (workFileSuffix.empty()) return "The work-file suffix is empty.";
  for (char ch : workFileSuffix) {
    if (!std::isalnum(static_cast<unsigned char>(ch))) return "The work-file suffix holds more than letters and digits.";
  }
  return "";
}

std::string CheckHandOffCustomer(const PostingHandOff& h, const std::optional<customers::CustomerRecord>& customer) {
  if (!customer) return "The customer's record is not on file.";
  if (customer->IsDeleted()) return "The customer's record is deleted.";
  // A sound record number may still lead to another customer's record, so the codes must agree
  // exactly, padding included.
  if (customer->ShipToCode != h.PostCustomerCode) return "The customer's record holds another customer.";
  return "";
}

}  // namespace hal::hixe
