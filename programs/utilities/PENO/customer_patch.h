// Clearing fields of a customer record in place: the record is read as
// stored, the named 2-byte fields (and Balance) are set and it is written
// back, every other byte as it was. File 4 (ARCUSTS) open.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace hal::peno {

struct CustomerPatch {
  std::vector<std::string_view> zeroed;  // fields of CustomerLayout set to 0
};

// The customer's record as stored.
std::string ReadCustomerBytes(int recordNumber);
// Applies `patch` to record `recordNumber` and writes it; returns the
// customer's BillToCode.
std::string PatchCustomer(int recordNumber, const CustomerPatch& patch);

}  // namespace hal::peno
