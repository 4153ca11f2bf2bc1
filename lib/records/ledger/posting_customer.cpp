/*
 * Opens ARCUSTS and converts single customer records between bytes and CustomerRecord; a write
 * encodes the whole record, so callers change a record they have read.
 */
#include "lib/records/ledger/posting_customer.h"

#include "lib/records/posting_io.h"

namespace hal::records {

DataFile OpenPostingCustomerFile(int location, int number) {
  return DataFile::Open(kPostingCustomerFile, number, location);
}

CustomerRecord ReadPostingCustomer(const DataFile& customers, int recordNumber) {
  return CustomerRecord::Decode(ReadPostingRecord(customers, recordNumber));
}

void WritePostingCustomer(const DataFile& customers, int recordNumber, const CustomerRecord& customer) {
  WritePostingRecord(customers, recordNumber, customer.Encode());
}

}  // namespace hal::records
