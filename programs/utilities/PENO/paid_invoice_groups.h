// The grouping of one customer's ledger chain by invoice and the test that
// keeps a group when it is not settled, or settled only after the cut-off.
#pragma once

#include <string>
#include <vector>

#include "lib/records/ledger/ledger_entry.h"

namespace hal::peno {

// The old ledger in memory: element r holds record r (elements 0 and 1
// unused by postings).
using Ledger = std::vector<records::LedgerEntry>;

// The record numbers of the chain from `head`, or the fault: a link that
// leaves the ledger or comes back to a posting already visited.
struct Chain {
  std::vector<int> records;
  bool broken = false;
};
Chain WalkChain(const Ledger& ledger, int head);

// Unapplied credits up to the cut-off that cancel out are marked removed
// (type 9) in `ledger`; returns whether any was.
bool MarkCancellingCredits(Ledger& ledger, const std::vector<int>& chain, const std::string& cutOff);

// A kept group: positions `first` to `last` of the chain (postings of type 9
// inside the stretch among them).
struct InvoiceGroup {
  double balance = 0;
  std::string latestDate;
  size_t first = 0, last = 0;
};

// Every group of the chain in chain order. Postings before the first
// invoice form a group of their own.
std::vector<InvoiceGroup> InvoiceGroups(const Ledger& ledger, const std::vector<int>& chain);

// Whether a group stays: `dorva` is the client whose groups are kept only
// beyond 5.00 either way, whatever their date.
bool KeptGroup(const InvoiceGroup& group, const std::string& cutOff, bool dorva);

// The groups kept, in chain order.
std::vector<InvoiceGroup> GroupCustomerInvoices(const Ledger& ledger, const std::vector<int>& chain,
                                                const std::string& cutOff, bool dorva);

// The default cut-off: the last day of the month before `today` (YYMMDD).
std::string DefaultCutOff(const std::string& today);

}  // namespace hal::peno
