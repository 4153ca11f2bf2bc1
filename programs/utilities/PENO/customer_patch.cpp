/*
 * Zeroes the fields a caller names in one customer record and writes the whole record back, with
 * the read and the write each run under the error guard of the same step.
 */
#include "programs/utilities/PENO/customer_patch.h"

#include "lib/errors/error_handler.h"
#include "lib/records/customers/customer_files.h"
#include "lib/records/customers/customer_record.h"
#include "platform/files/file_numbers.h"
#include "programs/utilities/PENO/peno_steps.h"

namespace hal::peno {

std::string ReadCustomerBytes(int recordNumber) {
  return errors::Guard(steps::kZeroKeyAmounts, [&] {
    return files::RecordNumber(customers::kCustomerFile).Read(recordNumber);
  });
}

std::string PatchCustomer(int recordNumber, const CustomerPatch& patch) {
  const auto& layout = customers::CustomerLayout();
  std::string bytes = ReadCustomerBytes(recordNumber);
  // A record that comes back short is filled with blanks to full length, so every field lies
  // inside the buffer.
  bytes.resize(customers::kCustomerRecordLength, ' ');
  for (std::string_view field : patch.zeroed) layout.SetNumber(bytes, field, 0);
  errors::Guard(steps::kZeroKeyAmounts, [&] {
    files::RecordNumber(customers::kCustomerFile).Write(recordNumber, bytes);
  });
  return layout.Text(bytes, "BillToCode");
}

}  // namespace hal::peno
