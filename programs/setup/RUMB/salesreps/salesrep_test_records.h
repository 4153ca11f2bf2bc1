// Salesrep records and files for the salesrep set-up's tests.
#pragma once

#include <string>
#include <vector>

#include "lib/records/code_tables/code_table_records.h"

namespace hal::rumb::testing {

// An empty name becomes "Rep " plus the code, so code "07" gives "Rep 07"; a blank name has to be
// set on the returned record.
inline records::SalesrepRecord Salesrep(const std::string& code, const std::string& line,
                                      const std::string& type = "2", float base = 5,
                                      const std::string& name = "") {
  records::SalesrepRecord r;
  r.SalesrepCode = code;
  r.SalesrepName = name.empty() ? "Rep " + code : name;
  r.CommissionType = type;
  r.ProductLine = line;
  r.BaseCommission = base;
  return r;
}

// The header keeps bytes 3-64 as `tail`.
inline std::string SalesrepFile(const std::vector<records::SalesrepRecord>& records,
                                const std::string& tail = "header tail") {
  // The two spaces hold the place of bytes 1-2, so that the tail begins at byte 3.
  std::string header = "  " + tail;
  header = records::WithStoredCount(header, static_cast<int>(records.size()), records::kSalesrepRecordLength);
  std::string file = header;
  for (const records::SalesrepRecord& r : records) file += r.Encode();
  return file;
}

// Counts the header as record 1, so the first salesrep is n = 2. n must be at least 1, and substr
// throws when the start lies past the end of the file.
inline std::string SalesrepRecordAt(const std::string& file, int n) {
  return file.substr(static_cast<size_t>((n - 1) * records::kSalesrepRecordLength),
                     records::kSalesrepRecordLength);
}

}  // namespace hal::rumb::testing
