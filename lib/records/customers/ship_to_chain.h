// The chain of a bill-to's ship-tos in ARCUSTS: from the bill-to's
// ShipToLink through each ship-to's ShipToLink to 0, in code order.
#pragma once

#include <string>

namespace hal::customers {

// Where a new ship-to `code` goes in the chain of the bill-to in record
// `billToRecord`: the record before it and the record after it (0 = none).
// Reads ARCUSTS (file 4).
struct ShipToInsertPoint {
  int predecessor = 0;
  int successor = 0;
};
ShipToInsertPoint FindShipToInsertPoint(int billToRecord, const std::string& code);

}  // namespace hal::customers
