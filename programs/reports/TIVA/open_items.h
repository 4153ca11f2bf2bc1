// A customer's open items as of the report date: every invoice, credit or
// deposit and returned cheque of its ledger chain starts an item, and the
// later postings that belong to it are netted into it. Amounts in another
// currency than the installation's are converted by the exchange rate.
// Items 1 to 1000 are held in memory; item n above 1000 is record n of the
// work file (10 bytes: the amount as an 8-byte double, then the 2-byte
// record number of the posting that started it).
#pragma once

#include <array>
#include <string>

#include "lib/records/customers/customer_record.h"
#include "lib/records/data_file.h"
#include "lib/records/ledger/ledger_entry.h"
#include "programs/reports/TIVA/aging_selection.h"

namespace hal::tiva {

inline constexpr int kItemsInMemory = 1000;
inline constexpr int kAgingItemLength = 10;

struct AgingItem {
  double amount = 0;
  int recordNumber = 0;  // the starting posting in ARBKET
  std::string Encode() const;
  static AgingItem Decode(std::string_view bytes);
};

class AgingItems {
 public:
  // `workFile` holds the items beyond 1000 (records 1001 onward).
  explicit AgingItems(const records::DataFile* workFile) : workFile_(workFile) {}
  void Clear() { count_ = 0; }
  int Count() const { return count_; }
  void SetCount(int count) { count_ = count; }
  AgingItem Get(int n) const;
  void Put(int n, const AgingItem& item);
  void Append(const AgingItem& item) { Put(++count_, item); }

 private:
  const records::DataFile* workFile_;
  std::array<AgingItem, kItemsInMemory + 1> memory_{};
  int count_ = 0;
};

struct OpenItemsSource {
  const records::DataFile* ledger;
  int ledgerEntries = 0;     // the ledger's entries (its chain walk ends within them)
  double exchangeRate = 1.0;
  std::string marketCode;    // the installation's currency
};

// Collects `customer`'s items as of the selection's report date, with the
// division and receivables-or-deposits selections applied (items not
// selected stay with the amount 0). A chain that leaves the entries or
// comes back into itself ends there.
void CollectOpenItems(const customers::CustomerRecord& customer, const AgingSelection& selection,
                      const OpenItemsSource& source, AgingItems& items);

// The sum of the items' amounts, each and the running sum rounded to 2
// decimals; a balance of 0 leaves no items (the count is set to 0).
double CustomerBalance(AgingItems& items);

// A posting that dates its item: an invoice, or a credit, opening or
// deposit on "CREDIT".
bool DatesItsItem(const records::LedgerEntry& posting);
// A deposit: type 7 on "CREDIT".
bool IsDeposit(const records::LedgerEntry& posting);

}  // namespace hal::tiva
