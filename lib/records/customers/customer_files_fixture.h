// Test fixtures of the customer files, written from their byte layouts into
// a scratch data directory (drive C:): ARINDEX with its two lists and
// ARCUSTS with its header and customers.
#pragma once

#include <string>
#include <vector>

#include "lib/common/shared_common.h"
#include "platform/core/bytes.h"
#include "platform/files/files_test_support.h"
#include "lib/records/customers/customer_record.h"

namespace hal::customers::testing {

// {"CASH", 2} a live entry, {"GONE", -5} a deleted one.
struct Entry {
  std::string code;
  int recordNumber;
};

inline std::string EntryBytes(const Entry& e) {
  std::string r;
  bytes::PutText(r, 0, 6, e.code);
  bytes::PutI16(r, 6, e.recordNumber);
  return r;
}

// Header (counts, then `kept` in bytes 5-8), the overflow list from record 2
// and the main list from record 202; unused overflow slots are blank entries.
inline std::string IndexBytes(const std::vector<Entry>& overflow, const std::vector<Entry>& main,
                              const std::string& kept = "    ") {
  std::string file;
  bytes::PutI16(file, 0, static_cast<int>(overflow.size()));
  bytes::PutI16(file, 2, static_cast<int>(main.size()));
  bytes::PutText(file, 4, 4, kept);
  for (size_t i = 0; i < 200; ++i)
    file += EntryBytes(i < overflow.size() ? overflow[i] : Entry{"", 0});
  for (const Entry& e : main) file += EntryBytes(e);
  return file;
}

// Entry `record` (1-based) of an index file's bytes.
inline std::string IndexRecord(const std::string& file, int record) {
  return file.substr(static_cast<size_t>(record - 1) * 8, 8);
}

// A customer as stored: `code` billed to `billTo` (itself when empty).
inline CustomerRecord Customer(const std::string& code, const std::string& billTo = "",
                               const std::string& name = "") {
  CustomerRecord c;
  c.ShipToCode = CustomerCode(code);
  c.BillToCode = CustomerCode(billTo.empty() ? code : billTo);
  c.CustomerName = name.empty() ? "Customer " + code : name;
  c.ChangeMark = "^";
  return c;
}

// Header then the customers in records 2 onward.
inline std::string CustomerFileBytes(const std::vector<CustomerRecord>& customers,
                                     int activeCount, const std::string& gst = "") {
  std::string file =
      CustomerFileHeader::Fresh(static_cast<int>(customers.size()), activeCount, gst).Encode();
  for (const CustomerRecord& c : customers) file += c.Encode();
  return file;
}

// A scratch data directory as the block's data drive and path.
class CustomerDataDirectory : public files::testing::ScratchDrive {
 public:
  CustomerDataDirectory() {
    Common() = SharedCommon{};
    Common().DataDrive = "C";
    Common().DataPath = "";
    Common().WaitSeconds = 60;
  }
};

}  // namespace hal::customers::testing
