/*
 * Posting to a customer's chain takes two steps. FindInvoiceInChain walks the chain once and notes
 * the last matching entry, the place for a new one and any damage; the other functions take that
 * result to choose the currency and salesrep and to write the entry. The result holds record
 * numbers, so the chain must not change between search and append.
 */
#include "lib/records/ledger/ledger_chain.h"

#include "lib/records/record_limits.h"

namespace hal::records {

InvoiceSearch FindInvoiceInChain(const DataFile& ledger, const CustomerRecord& customer,
                                 std::string_view reference, std::string_view marketCode) {
  InvoiceSearch s;
  s.customerCode = customer.ShipToCode;
  if (customer.ShipToCode == kCashCustomerCode) {
    s.currency = std::string(marketCode.substr(0, 1));
    return s;
  }
  const ChainWalk walk =
      WalkLedgerChain(ledger, customer.LedgerChainHead, LedgerEntryCount(ledger), [&](int at, const LedgerEntry& e) {
        if (e.PostingTypeCode != kRemovedPosting && e.Reference == reference) {
          s.found = true;
          s.lastMatch = at;
          s.salesrep = e.SalesrepCode;
          s.currency = e.CurrencyCode.substr(0, 1);
        }
        // Stops only at a greater reference, so equal ones are passed: in a chain 100, 200, 200,
        // 300 a new 200 goes behind the second 200. Removed entries never match but can still be
        // the predecessor.
        if (reference < std::string_view(e.Reference)) return false;
        s.predecessor = at;
        return true;
      });
  s.damaged = walk.Damaged();
  return s;
}

std::string NewEntryCurrency(const InvoiceSearch& search, std::string_view handedOver) {
  const bool walked = search.found && !search.currency.empty() && search.currency != " ";
  return CanonicalCurrencyLetter(walked ? std::string_view(search.currency) : handedOver);
}

std::string NewEntrySalesrep(const InvoiceSearch& search, const CustomerRecord& customer) {
  const bool blank = search.salesrep.find_first_not_of(' ') == std::string::npos;
  return search.found && !blank ? search.salesrep : customer.SalesrepCode;
}

bool LedgerEntriesFit(const DataFile& ledger, int adding) {
  return TwoByteRecordsFit(LedgerEntryCount(ledger), adding);
}

int AppendAndLink(const DataFile& ledger, const DataFile& customers, int customerRecord, LedgerEntry entry,
                  const InvoiceSearch& search) {
  if (search.damaged)
    throw PostingRefusal("The ledger chain of customer " + search.customerCode +
                         " in ARBKET is damaged: nothing is posted for this customer.");
  const LedgerHeader header = ReadLedgerHeader(ledger);
  const int count = header.count;
  CheckTwoByteAppend("ARBKET", count, 1, "Remove paid invoices to make room before posting.");
  // Record 1 is the header, so 5 entries fill records 2 to 6 and the next goes to 7.
  const int n = count + 2;
  CustomerRecord customer = ReadPostingCustomer(customers, customerRecord);
  const int head = customer.LedgerChainHead;
  if (head > 0 && search.predecessor > 0) {
    std::string before = ReadPostingRecord(ledger, search.predecessor);
    entry.NextPosting = static_cast<int>(LedgerEntryLayout().Number(before, "NextPosting"));
    WritePostingRecord(ledger, n, entry.Encode());
    WriteLedgerEntryCount(ledger, header, count + 1);
    // The entry and count must be durable before a link names them, or a stop could leave the
    // chain pointing at an unwritten record.
    FlushPostingFile(ledger);
    LedgerEntryLayout().SetNumber(before, "NextPosting", n);
    WritePostingRecord(ledger, search.predecessor, before);
  } else {
    // The new entry becomes the head, in front of the old one; a negative head is stored as 0.
    entry.NextPosting = head > 0 ? head : 0;
    WritePostingRecord(ledger, n, entry.Encode());
    WriteLedgerEntryCount(ledger, header, count + 1);
    FlushPostingFile(ledger);
    customer.LedgerChainHead = n;
    WritePostingCustomer(customers, customerRecord, customer);
  }
  return n;
}

}  // namespace hal::records
