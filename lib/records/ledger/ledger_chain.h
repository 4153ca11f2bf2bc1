// A customer's chain of ledger entries: the one walk of it, the search for
// an invoice in it, and appending an entry and linking it in.
//
// The chain runs from the customer's LedgerChainHead through NextPosting to
// 0, in ascending text order of Reference (right-aligned numbers, then
// "CREDIT"); a new entry goes behind the last entry whose reference is less
// than or equal to its own, so entries of one reference keep their order.
#pragma once

#include <string>
#include <string_view>

#include "lib/records/data_file.h"
#include "lib/records/ledger/ledger_entry.h"
#include "lib/records/ledger/posting_customer.h"
#include "lib/records/posting_io.h"

namespace hal::records {

enum class ChainEnd {
  kEnd,          // a link of 0 (or below), or the visitor stopped
  kLinkOutside,  // a link outside the entries, records 2 to count + 1
  kLoop,         // more steps than the file has entries: a link back
};

struct ChainWalk {
  ChainEnd end = ChainEnd::kEnd;
  int steps = 0;      // entries visited
  int badLink = 0;    // the link that ended a damaged walk
  bool Damaged() const { return end != ChainEnd::kEnd; }
};

// Walks the chain from `head` over a ledger of `entryCount` entries, calling
// visit(recordNumber, entry) for each entry until it returns false. A link
// outside the entries, or a walk longer than the entries (a link back to an
// entry visited), ends the walk as damaged; each caller decides what a
// damaged chain means for it.
template <class Visit>
ChainWalk WalkLedgerChain(const DataFile& ledger, int head, int entryCount, Visit&& visit) {
  ChainWalk walk;
  int at = head;
  while (at > 0) {
    if (at < 2 || at > entryCount + 1) {
      walk.end = ChainEnd::kLinkOutside;
      walk.badLink = at;
      return walk;
    }
    if (walk.steps == entryCount) {
      walk.end = ChainEnd::kLoop;
      walk.badLink = at;
      return walk;
    }
    ++walk.steps;
    const LedgerEntry entry = LedgerEntry::Decode(ReadPostingRecord(ledger, at));
    if (!visit(at, entry)) return walk;
    at = entry.NextPosting;
  }
  return walk;
}

struct InvoiceSearch {
  bool found = false;       // an entry not removed with exactly the reference
  int lastMatch = 0;        // the last such entry's record
  std::string salesrep;     // its SalesrepCode
  std::string currency;     // the first letter of its CurrencyCode
  int predecessor = 0;      // the entry a new one goes behind; 0: in front
  bool damaged = false;     // the walk ended at a bad link
  std::string customerCode;
};

// Looks `reference` (6 characters, right-aligned) up in the chain of
// `customer`. The cash customer has no chain: nothing is found and the
// currency is the first letter of the market code.
InvoiceSearch FindInvoiceInChain(const DataFile& ledger, const CustomerRecord& customer,
                                 std::string_view reference, std::string_view marketCode);

// The currency letter of a new entry: the first letter of the last entry of
// its reference when there is one, otherwise the handed-over currency;
// stored as CanonicalCurrencyLetter gives it ("P" becomes "B").
std::string NewEntryCurrency(const InvoiceSearch& search, std::string_view handedOver);
// The salesrep of a new entry: that of the last entry of its reference when
// not blank, otherwise the customer's.
std::string NewEntrySalesrep(const InvoiceSearch& search, const CustomerRecord& customer);

// Whether `adding` more entries fit below record 32767.
bool LedgerEntriesFit(const DataFile& ledger, int adding);

// Appends `entry` at record EntryCount + 2, counts it and links it into the
// chain of customer record `customerRecord` at the place `search` found
// (under the caller's locks of ARCUSTS and ARBKET). The entry is written
// with its NextPosting first, then the count, then the predecessor or the
// chain head, so that a stop in between leaves at most the new entry
// unlinked. The ledger's writes are made durable under the lock. Refused
// (PostingRefusal, nothing written) for a damaged chain and when the entry
// would pass record 32767. Returns the entry's record number.
int AppendAndLink(const DataFile& ledger, const DataFile& customers, int customerRecord, LedgerEntry entry,
                  const InvoiceSearch& search);

}  // namespace hal::records
