/*
 * Walks the two lists of the customer index as one sequence in code order and hands each usable
 * entry to a callback. The search functions build on that walk: they read each entry's customer
 * record, apply the caller's test and stop at the first one that passes. Direction decides whether
 * that is the first or the last match in code order.
 */
#include "lib/records/customers/customer_walk.h"

#include "lib/errors/error_handler.h"
#include "lib/index/index_file_numbers.h"
#include "lib/index/index_walk.h"
#include "lib/records/customers/customer_files.h"
#include "lib/records/customers/customer_index_steps.h"

namespace hal::customers {

// Deleting overwrites BillToCode with the marker, so a deleted customer normally fails IsBillTo
// already. The second test matters when ShipToCode equals the marker too.
bool IsLiveBillTo(const CustomerRecord& customer) {
  return customer.IsBillTo() && !customer.IsDeleted();
}

bool IsNotDeleted(const CustomerRecord& customer) { return !customer.IsDeleted(); }

void WalkCustomerEntries(const CustomerWalkRange& range, WalkDirection direction,
                         const std::function<bool(const CustomerEntry&)>& visit) {
  index::OpenIndexFile file(kCustomerIndexFile);
  WalkCustomerEntries(file, range, direction, visit);
}

void WalkCustomerEntries(index::RecordSource& file, const CustomerWalkRange& range, WalkDirection direction,
                         const std::function<bool(const CustomerEntry&)>& visit) {
  const bool forward = direction == WalkDirection::kForward;
  // The header takes record 1, so 8 customers end at record 9. The count is read once, so
  // customers added during the walk lie outside it.
  const int lastRecord = ReadCustomerFileHeader().RecordCount + 1;
  const int sorted = range.counts.sortedCount, overflow = range.counts.overflowCount;
  bool fromMain = false, fromOverflow = false;
  // The cursors start just outside the lists: at 0 going forward, or one past the count going
  // backward, which is 6 for a main list of 5. The first call then steps onto an end entry.
  float mainPosition = forward ? 0.0f : static_cast<float>(sorted + 1);
  float overflowPosition = forward ? 0.0f : static_cast<float>(overflow + 1);
  int recordNumber = 0;
  std::string key;
  // Every call returns a key beyond the last one or the end, so the walk
  // takes at most one call per entry and one for the end; the bound keeps
  // a damaged index from turning it round.
  for (int step = 0; step <= sorted + overflow; ++step) {
    errors::Guard(steps::kWalkIndex, [&] {
      (forward ? index::NextKey : index::PrevKey)(file, kCustomerCodeWidth, 0, kCustomerIndex.Walked(),
                                                  range.mainFirst, range.overflowFirst, sorted, overflow,
                                                  fromMain, fromOverflow, mainPosition, overflowPosition,
                                                  recordNumber, key);
    });
    // The end is record 0 together with an empty key. Record 0 with a key is an entry that names
    // no customer, and the next line passes over it, so this check has to come first.
    if (recordNumber == 0 && key.empty()) return;
    if (recordNumber < 2 || recordNumber > lastRecord) continue;
    if (!visit({key, recordNumber, static_cast<int>(mainPosition),
                static_cast<int>(overflowPosition)}))
      return;
  }
}

namespace {

// Returning true from the callback continues the walk and false ends it. The customer is read once
// per entry handed over, and the one that passes is moved into the result, so the caller need not
// read it again.
std::optional<WalkedCustomer> Find(const CustomerWalkRange& range, const CustomerTest& test,
                                   WalkDirection direction) {
  std::optional<WalkedCustomer> found;
  WalkCustomerEntries(range, direction, [&](const CustomerEntry& entry) {
    CustomerRecord customer = ReadCustomer(entry.recordNumber);
    if (!test(customer)) return true;
    found = WalkedCustomer{entry.code, entry.recordNumber, entry.mainPosition,
                           entry.overflowPosition, std::move(customer)};
    return false;
  });
  return found;
}

}  // namespace

std::optional<WalkedCustomer> FirstCustomerWhere(const CustomerWalkRange& range,
                                                 const CustomerTest& test) {
  return Find(range, test, WalkDirection::kForward);
}

std::optional<WalkedCustomer> LastCustomerWhere(const CustomerWalkRange& range,
                                                const CustomerTest& test) {
  // Going backward, the first customer that passes is the last in code order, so the search can
  // stop there without visiting the earlier ones.
  return Find(range, test, WalkDirection::kBackward);
}

}  // namespace hal::customers
