// Removing deleted customers: the live customers of ARINDEX and ARCUSTS are
// copied in code order into new files that replace both at once, the index
// as one sorted list, every bill-to's chain of ship-tos rebuilt.
#pragma once

#include <string>
#include <vector>

#include "lib/records/customers/customer_record.h"

namespace hal::peno {

// One live customer as the index walk returned it.
struct WalkedCustomer {
  std::string code;        // the index entry's key
  int recordNumber = 0;    // its ARCUSTS record
};

// The copied customers relinked: `customers` in their new order (record
// k + 2 holds element k). Each bill-to's ShipToLink names its first ship-to,
// each ship-to the next of the same bill-to, in code order; a ship-to whose
// bill-to is not among them belongs to no chain. RelinkTail ends 0.
void RelinkShipToChains(std::vector<customers::CustomerRecord>& customers);

// The whole utility: explanation, question, rebuild, beeps.
void RemoveDeletedCustomers();

}  // namespace hal::peno
