// Removing deleted customers: the live customers of ARINDEX and ARCUSTS are
// copied in code order into new files that replace both at once, the index
// as one sorted list, every bill-to's chain of ship-tos rebuilt.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "lib/records/customers/customer_record.h"

namespace hal::peno {

// The live customers of the open index (file 2) in ascending code order,
// each read from the open customer file (file 4); or, in `fault`, what is
// wrong: an entry naming a record beyond the file or a record of another
// code. `each` sees every customer as it is read.
struct IndexedCustomers {
  std::vector<int> records;
  std::vector<customers::CustomerRecord> customers;
  std::string fault;
};
IndexedCustomers ReadIndexedCustomers(void (*each)(const customers::CustomerRecord&));

// The copied customers relinked: `customers` in their new order (record
// k + 2 holds element k). Each bill-to's ShipToLink names its first ship-to,
// each ship-to the next of the same bill-to, in code order; a ship-to whose
// bill-to is not among them belongs to no chain. RelinkTail ends 0.
// Returns the ship-tos connected, in the order of the walk, each with the
// element of its bill-to.
struct ShipToConnection {
  size_t shipTo;
  size_t billTo;
};
std::vector<ShipToConnection> RelinkShipToChains(std::vector<customers::CustomerRecord>& customers);

// The work after the question: both files rebuilt and the program's counts
// set to the new ones; false, with nothing changed and the fault shown, when
// the files are not what the index says.
bool RebuildWithoutDeletedCustomers();

// The whole utility: explanation, question, rebuild, beeps.
void RemoveDeletedCustomers();

}  // namespace hal::peno
