// Test ledgers for TIVA: postings written as ARBKET records 2 onward,
// linked in the order given, and the bill-to customer whose chain they are.
#pragma once

#include <string>
#include <vector>

#include "lib/records/customers/customer_files_fixture.h"
#include "lib/records/ledger/ledger_entry.h"
#include "platform/core/bytes.h"
#include "platform/files/file_numbers.h"

namespace hal::tiva::testing_ledger {

inline records::LedgerEntry Posting(int type, const std::string& reference, double amount,
                                    const std::string& date = "920101", const std::string& appliedTo = "",
                                    const std::string& division = "01", const std::string& currency = "U",
                                    const std::string& billTo = "BBB", int term = 1) {
  records::LedgerEntry e;
  e.ShipToCode = customers::CustomerCode(billTo);
  e.BillToCode = customers::CustomerCode(billTo);
  e.DivisionCode = division;
  e.TermCode = term;
  e.CurrencyCode = currency;
  e.PostingDate = date;
  e.PostingTypeCode = type;
  e.Reference = records::RightAlignedText(reference, 6);
  e.AppliedTo = appliedTo.empty() ? "" : records::RightAlignedText(appliedTo, 6);
  e.Amount = amount;
  return e;
}

// ARBKET's bytes: the header counting the entries, then the entries with
// their links set (each to the next, the last to 0) unless `keepLinks`.
inline std::string LedgerBytes(std::vector<records::LedgerEntry> entries, bool keepLinks = false) {
  std::string file;
  bytes::PutI16(file, 0, static_cast<int>(entries.size()));
  file.resize(records::kLedgerRecordLength, ' ');
  for (size_t i = 0; i < entries.size(); ++i) {
    if (!keepLinks) entries[i].NextPosting = i + 1 < entries.size() ? static_cast<int>(i) + 3 : 0;
    file += entries[i].Encode();
  }
  return file;
}

struct Ledger {
  Ledger(const customers::testing::CustomerDataDirectory& dir, const std::vector<records::LedgerEntry>& chain,
         bool keepLinks = false)
      : file((files::CloseEveryFile(), dir.Put("ARBKET.RND", LedgerBytes(chain, keepLinks)),
              records::OpenLedgerFile(0))) {
    customer = customers::testing::Customer("BBB");
    customer.LedgerChainHead = chain.empty() ? 0 : 2;
  }
  int Count() const { return records::LedgerEntryCount(file); }
  records::DataFile file;
  customers::CustomerRecord customer;
};

}  // namespace hal::tiva::testing_ledger
