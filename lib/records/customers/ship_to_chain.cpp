#include "lib/records/customers/ship_to_chain.h"

#include <set>

#include "lib/records/customers/customer_files.h"

namespace hal::customers {

ShipToInsertPoint FindShipToInsertPoint(int billToRecord, const std::string& code) {
  ShipToInsertPoint at;
  const std::string key = CustomerCode(code);
  int next = ReadCustomer(billToRecord).ShipToLink;
  // A damaged chain that leads back on itself ends where it repeats.
  std::set<int> seen{billToRecord};
  while (next > 0 && seen.insert(next).second) {
    const CustomerRecord shipTo = ReadCustomer(next);
    if (shipTo.ShipToCode < key) {
      at.predecessor = next;
      next = shipTo.ShipToLink;
    } else {
      break;
    }
  }
  at.successor = next;
  return at;
}

}  // namespace hal::customers
