/*
 * Reads the number out of the decoded customer file header, and writes it by patching ten bytes of
 * the raw header record, read afresh under the lock, which is released before the file is
 * reopened.
 */
#include "lib/records/customers/gst_registration.h"

#include <algorithm>

#include "lib/records/customers/customer_files.h"
#include "lib/records/customers/customer_locks.h"

namespace hal::customers {

namespace {

// Counted from 0, so the field covers offsets 14 to 23.
constexpr size_t kGstOffset = 14;

// Exactly ten characters come back, so the replace below never shifts the bytes behind the field:
// "12345" gains five blanks.
std::string Fitted(const std::string& number) {
  std::string text = number.substr(0, std::min(number.size(), kGstRegistrationWidth));
  text.resize(kGstRegistrationWidth, ' ');
  return text;
}

}  // namespace

std::string ReadGstRegistrationNumber() {
  const CustomerFileHeader header = ReadCustomerFileHeader();
  if (header.stored.empty()) return std::string(kGstRegistrationWidth, ' ');
  return Fitted(header.GstRegistrationNumber);
}

void WriteGstRegistrationNumber(const std::string& number) {
  records::WithLocks({CustomerFileTarget()}, [&] {
    const CustomerFileHeader header = ReadCustomerFileHeader();
    std::string bytes = header.stored.empty() ? CustomerFileHeader::Fresh(0, 0, "").Encode() : header.stored;
    // A shorter stored header is padded first, since replace throws when its offset lies past the
    // end.
    if (bytes.size() < kCustomerRecordLength) bytes.resize(kCustomerRecordLength, ' ');
    bytes.replace(kGstOffset, kGstRegistrationWidth, Fitted(number));
    // Decoded and encoded again, the bytes come back as they are.
    WriteCustomerFileHeader(CustomerFileHeader::Decode(bytes));
  });
  OpenCustomerFile();
}

}  // namespace hal::customers
