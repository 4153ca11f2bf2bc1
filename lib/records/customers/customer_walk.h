// Finding the first or the last customer in code order that passes a test,
// by walking the customer index (open as file 2) between given list
// positions and reading each entry's record from ARCUSTS (file 4). Used
// for the blank first and last codes of a range (a live bill-to) and by the
// listings (a customer not deleted).
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "lib/index/index_entry.h"
#include "lib/index/index_records.h"
#include "lib/records/customers/customer_record.h"

namespace hal::customers {

using CustomerTest = std::function<bool(const CustomerRecord&)>;

// A bill-to customer that is not deleted.
bool IsLiveBillTo(const CustomerRecord& customer);
// Any customer that is not deleted.
bool IsNotDeleted(const CustomerRecord& customer);

// Where the walk may go: the first position of each list it may visit (1
// for the whole list) and the counts of the two lists.
struct CustomerWalkRange {
  int mainFirst = 1;
  int overflowFirst = 1;
  index::TwoListCounts counts;
};

struct WalkedCustomer {
  std::string code;           // the index key, 6 characters
  int recordNumber = 0;       // its ARCUSTS record
  int mainPosition = 0;       // the walk's cursors when it stopped
  int overflowPosition = 0;
  CustomerRecord customer;
};

// One step of a walk: the entry's code, its record and the cursors.
struct CustomerEntry {
  std::string code;
  int recordNumber = 0;
  int mainPosition = 0;
  int overflowPosition = 0;
};
enum class WalkDirection { kForward, kBackward };
// Hands `visit` each entry that names a customer record, in code order
// (forward from before the first entries, backward from past the last),
// until `visit` returns false or the walk reaches the end of both lists.
// Deleted entries and entries naming record 0, 1 or a record past the last
// customer are passed over.
void WalkCustomerEntries(const CustomerWalkRange& range, WalkDirection direction,
                         const std::function<bool(const CustomerEntry&)>& visit);
// The same over the index's records as `index` gives them (the index read
// into memory once, for a run that never writes it).
void WalkCustomerEntries(index::RecordSource& index, const CustomerWalkRange& range, WalkDirection direction,
                         const std::function<bool(const CustomerEntry&)>& visit);

// The first customer in code order passing `test`, walking forward from
// before the first entry of both lists; nullopt when the walk reaches the
// end of both lists. Deleted entries and entries naming record 0 or a
// record past the last customer are passed over without a read.
std::optional<WalkedCustomer> FirstCustomerWhere(const CustomerWalkRange& range,
                                                 const CustomerTest& test);
// The last one, walking backward from past the end of both lists.
std::optional<WalkedCustomer> LastCustomerWhere(const CustomerWalkRange& range,
                                                const CustomerTest& test);

}  // namespace hal::customers
