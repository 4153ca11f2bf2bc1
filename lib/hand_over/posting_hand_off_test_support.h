// For tests: a posting hand-off of a payment that every check accepts.
#pragma once

#include <string>

#include "lib/hand_over/posting_hand_off.h"

namespace hal::testing {

// Customer `code` (padded to 6) in ARCUSTS record `record`, mode "P",
// two banks, period 14 (February of fiscal year 2, years 97 and 98).
inline PostingHandOff SamplePostingHandOff(const std::string& code, int record) {
  PostingHandOff h;
  h.PostCustomerCode = code;
  h.PostCustomerCode.resize(6, ' ');
  h.PostCustomerName = "Customer " + code;
  h.PostCustomerRecord = record;
  h.PostCurrencyCode = "U";
  h.BankCount = 2;
  h.BankList = {"", "101000First bank", "102000Second bank", ""};
  h.ArControlAccount = "120000";
  h.EntryMode = "P";
  h.PaymentReference = "CHQ1";
  h.PostPeriod = 14;
  h.PostPeriodSuffix = "14";
  h.PostDate = "970215";
  h.PostPeriodInYear = 2;
  h.SalesYearSuffix = "97";
  h.NextSalesYearSuffix = "98";
  h.SalesHistoryField = 31;
  h.PostAmount = 250;
  return h;
}

}  // namespace hal::testing
