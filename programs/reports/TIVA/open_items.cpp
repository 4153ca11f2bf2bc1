/*
 * Turns a customer's ledger chain into open items and sums them to a balance. One walk along the
 * chain either starts an item or nets a posting into the latest one, so the result depends on the
 * chain's order. The division and kind filters run after the walk and set unwanted items to 0. The
 * balance comes last, since it can empty the list that the caller then reads.
 */
#include "programs/reports/TIVA/open_items.h"

#include "lib/common/rounding.h"
#include "lib/records/ledger/ledger_chain.h"
#include "lib/records/posting_io.h"
#include "platform/core/bytes.h"
#include "platform/runtime/string_functions.h"

namespace hal::tiva {

namespace {

using records::LedgerEntry;

bool IsCreditKind(const LedgerEntry& p) {
  return p.PostingTypeCode == records::kCreditPosting || p.PostingTypeCode == records::kOpeningPosting ||
         p.PostingTypeCode == records::kDepositPosting;
}

bool OnCredit(const LedgerEntry& p) { return p.Reference == records::kCreditReference; }

}  // namespace

// A returned cheque starts an item in CollectOpenItems but gives false here.
bool DatesItsItem(const LedgerEntry& p) {
  return p.PostingTypeCode == records::kInvoicePosting || (IsCreditKind(p) && OnCredit(p));
}

bool IsDeposit(const LedgerEntry& p) { return p.PostingTypeCode == records::kDepositPosting && OnCredit(p); }

std::string AgingItem::Encode() const {
  std::string bytes;
  bytes::PutF64(bytes, 0, amount);
  bytes::PutI16(bytes, 8, recordNumber);
  return bytes;
}

// Short input is filled with zero bytes, so an absent field reads as 0; longer input is cut to the
// item's length.
AgingItem AgingItem::Decode(std::string_view bytes) {
  std::string record(bytes.substr(0, kAgingItemLength));
  record.resize(kAgingItemLength, '\0');
  return {bytes::GetF64(record, 0), bytes::GetI16(record, 8)};
}

// Items count from 1 and slot 0 of memory_ stays unused. Item 1000 is the last in memory; item
// 1001 needs a work file.
AgingItem AgingItems::Get(int n) const {
  if (n <= kItemsInMemory) return memory_[static_cast<size_t>(n)];
  return AgingItem::Decode(records::ReadPostingRecord(*workFile_, n));
}

void AgingItems::Put(int n, const AgingItem& item) {
  if (n <= kItemsInMemory) {
    memory_[static_cast<size_t>(n)] = item;
    return;
  }
  records::WritePostingRecord(*workFile_, n, item.Encode());
}

void CollectOpenItems(const customers::CustomerRecord& customer, const AgingSelection& selection,
                      const OpenItemsSource& source, AgingItems& items) {
  items.Clear();
  std::string currentReference, currentAppliedTo, currentCurrency;
  const std::string market = runtime::RTrim(source.marketCode);
  const auto converted = [&](double amount) { return RoundDouble(amount * source.exchangeRate, 2); };
  records::WalkLedgerChain(*source.ledger, customer.LedgerChainHead, source.ledgerEntries,
                           [&](int record, const LedgerEntry& p) {
    // Dates are YYMMDD text, so a posting made on the report date itself still counts.
    if (p.PostingTypeCode == records::kRemovedPosting || p.BillToCode != customer.BillToCode ||
        selection.reportDate < p.PostingDate)
      return true;
    // An invoice starts an item even when its reference repeats. The other two kinds start one
    // only when they differ from the latest AppliedTo or reference.
    const bool starts = p.PostingTypeCode == records::kInvoicePosting ||
                        (IsCreditKind(p) && OnCredit(p) && p.AppliedTo != currentAppliedTo) ||
                        (p.Reference != currentReference && p.PostingTypeCode == records::kNsfPosting);
    if (starts) {
      currentCurrency = runtime::RTrim(p.CurrencyCode);
      const bool own = records::SameCurrency(currentCurrency, market);
      items.Append({own ? p.Amount : converted(p.Amount), record});
      currentReference = p.Reference;
      if (OnCredit(p)) currentAppliedTo = p.AppliedTo;
      return true;
    }
    if (items.Count() == 0) {
      currentReference.clear();
      currentAppliedTo.clear();
      return true;
    }
    // Only the latest item is a candidate: a payment for an earlier reference is dropped, even if
    // that item exists.
    const bool belongs = p.Reference == currentReference || (IsCreditKind(p) && OnCredit(p) &&
                                                             p.AppliedTo == currentAppliedTo);
    if (!belongs) return true;  // matches no current item: not counted
    AgingItem item = items.Get(items.Count());
    // The starting posting's currency decides for the whole item. At rate 1.25, 100 becomes 125,
    // and -20.01 then gives 125 - 25.0125, rounded to 99.99.
    item.amount = records::SameCurrency(currentCurrency, market)
                      ? RoundDouble(item.amount, 2) + RoundDouble(p.Amount, 2)
                      : RoundDouble(item.amount + p.Amount * source.exchangeRate, 2);
    items.Put(items.Count(), item);
    return true;
  });

  const bool byDivision = selection.divisionFilter != "><";
  const std::string& kind = selection.receivablesOrDeposits;
  if (!byDivision && kind != "D" && kind != "R") return;
  for (int n = 1; n <= items.Count(); ++n) {
    AgingItem item = items.Get(n);
    // The item holds only an amount and a record number, so division and kind are read from its
    // starting posting.
    const LedgerEntry start = LedgerEntry::Decode(records::ReadPostingRecord(*source.ledger, item.recordNumber));
    const bool other = byDivision && start.DivisionCode != selection.divisionFilter;
    const bool unwanted = (kind == "D" && !IsDeposit(start)) || (kind == "R" && IsDeposit(start));
    if (!other && !unwanted) continue;
    item.amount = 0;
    items.Put(n, item);
  }
}

double CustomerBalance(AgingItems& items) {
  double balance = 0;
  // Rounding at each step keeps binary remainders from hiding a balance of exactly 0.
  for (int n = 1; n <= items.Count(); ++n) balance = RoundDouble(balance + RoundDouble(items.Get(n).amount, 2), 2);
  if (RoundDouble(balance, 2) == 0) items.SetCount(0);
  return balance;
}

}  // namespace hal::tiva
