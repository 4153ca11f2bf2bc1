/*
 * Turns one customer's linked postings into invoice groups and picks the groups that stay.
 * WalkChain yields the record numbers in link order, and both MarkCancellingCredits and
 * InvoiceGroups work on that list. The marking writes type 9 into the ledger itself and the
 * grouping skips that type, so the marking has to run first if cancelled credits are to stay out
 * of the groups. GroupCustomerInvoices then passes each group through KeptGroup. Dates are
 * compared as text with the year first.
 */
#include "programs/utilities/PENO/paid_invoice_groups.h"

#include <algorithm>

#include "lib/common/dates_times.h"
#include "lib/common/rounding.h"

namespace hal::peno {

namespace {

constexpr int kRemovedType = 9;
constexpr char kCredit[] = "CREDIT";

bool IsUnappliedCredit(const records::LedgerEntry& e) {
  return e.PostingTypeCode != kRemovedType && e.Reference == kCredit;
}

}  // namespace

bool KeptGroup(const InvoiceGroup& group, const std::string& cutOff, bool dorva) {
  // Rounding to the cent keeps a binary remainder of 0.1 + 0.2 - 0.3 from counting as an open
  // balance. With `dorva` the bounds are strict: 5.00 goes, 5.01 stays.
  const double b = RoundDouble(group.balance, 2);
  if (dorva) return b > 5.00 || b < -5.00;
  return b != 0 || group.latestDate > cutOff;
}

Chain WalkChain(const Ledger& ledger, int head) {
  Chain chain;
  std::vector<bool> seen(ledger.size(), false);
  for (int p = head; p != 0;) {
    // The test against 2 comes first, so a negative link never reaches the cast to size_t. On a
    // fault, `records` still holds the postings visited up to then.
    if (p < 2 || static_cast<size_t>(p) >= ledger.size() || seen[static_cast<size_t>(p)]) {
      chain.broken = true;
      return chain;
    }
    seen[static_cast<size_t>(p)] = true;
    chain.records.push_back(p);
    p = ledger[static_cast<size_t>(p)].NextPosting;
  }
  return chain;
}

bool MarkCancellingCredits(Ledger& ledger, const std::vector<int>& chain, const std::string& cutOff) {
  double sum = 0;
  // Blanks sort before digits, so a chain without credits passes the date test below and returns
  // false because nothing was marked.
  std::string latest(6, ' ');
  for (int r : chain) {
    const records::LedgerEntry& e = ledger[static_cast<size_t>(r)];
    if (!IsUnappliedCredit(e)) continue;
    if (e.PostingDate <= cutOff) sum = RoundDouble(sum + e.Amount, 2);
    if (e.PostingDate > latest) latest = e.PostingDate;
  }
  // A credit dated after the cut-off is not in `sum`, yet it blocks the marking of all the earlier
  // ones.
  if (sum != 0 || latest > cutOff) return false;
  bool marked = false;
  for (int r : chain) {
    records::LedgerEntry& e = ledger[static_cast<size_t>(r)];
    if (IsUnappliedCredit(e) && e.PostingDate <= cutOff) {
      e.PostingTypeCode = kRemovedType;
      marked = true;
    }
  }
  return marked;
}

std::vector<InvoiceGroup> InvoiceGroups(const Ledger& ledger, const std::vector<int>& chain) {
  std::vector<InvoiceGroup> groups;
  std::string lastReference, lastAppliedTo;
  for (size_t i = 0; i < chain.size(); ++i) {
    const records::LedgerEntry& e = ledger[static_cast<size_t>(chain[i])];
    if (e.PostingTypeCode == kRemovedType) continue;
    const bool invoice = (e.PostingTypeCode == 1 || e.PostingTypeCode == 8) && e.Reference != lastReference;
    const bool credit = e.Reference == kCredit && e.AppliedTo != lastAppliedTo;
    // A leading run before the first invoice is a group of its own, so that
    // an open amount there is never dropped.
    if (invoice || credit || groups.empty()) {
      groups.push_back({e.Amount, e.PostingDate, i, i});
      if (invoice || credit) {
        const bool isCredit = e.Reference == kCredit;
        // Opening one kind of group clears the other kind's key. Invoice 1001, a credit applied to
        // 1001 and invoice 1001 again therefore make three groups, not two.
        lastReference = isCredit ? "" : e.Reference;
        lastAppliedTo = isCredit ? e.AppliedTo : "";
      }
      continue;
    }
    InvoiceGroup& g = groups.back();
    if (e.PostingDate > g.latestDate) g.latestDate = e.PostingDate;
    g.balance = RoundDouble(RoundDouble(g.balance, 2) + RoundDouble(e.Amount, 2), 2);
    g.last = i;
  }
  return groups;
}

std::vector<InvoiceGroup> GroupCustomerInvoices(const Ledger& ledger, const std::vector<int>& chain,
                                                const std::string& cutOff, bool dorva) {
  std::vector<InvoiceGroup> kept;
  for (const InvoiceGroup& g : InvoiceGroups(ledger, chain))
    if (KeptGroup(g, cutOff, dorva)) kept.push_back(g);
  return kept;
}

std::string DefaultCutOff(const std::string& today) {
  static const char kMonthDays[] = "312831303130313130313031";
  // Text that does not begin with six digits comes back unchanged, which also keeps std::stoi from
  // throwing.
  if (today.size() < 6 || !std::all_of(today.begin(), today.begin() + 6, [](char ch) { return ch >= '0' && ch <= '9'; }))
    return today;
  int yy = std::stoi(today.substr(0, 2));
  int mm = std::stoi(today.substr(2, 2)) - 1;
  if (mm == 0) {
    mm = 12;
    // Adding 99 modulo 100 steps back one year without going negative: 97 gives 96, and 00 gives
    // 99.
    yy = (yy + 99) % 100;
  }
  // Two characters per month: for mm = 2 the offset is 2, which reads "28".
  int days = std::stoi(std::string(kMonthDays + (mm - 1) * 2, 2));
  if (mm == 2 && IsLeapYear(yy)) days = 29;
  const auto two = [](int v) { return std::string(1, static_cast<char>('0' + v / 10)) + static_cast<char>('0' + v % 10); };
  return two(yy) + two(mm) + two(days);
}

}  // namespace hal::peno
