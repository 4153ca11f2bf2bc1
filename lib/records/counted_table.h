// Counted tables: record 1 is a header whose first bytes count the data
// records, which follow from record 2 (new ones are appended at count + 1).
// The count is a 2-byte integer in most files and a 4-byte long in the
// general-ledger transaction files.
// This is the one reader of such a count: it is kept to the records the
// file holds, so that a damaged or stale header never makes a reader run
// past the end into zero-filled records.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/files/record_file.h"

namespace hal::records {

enum class CountWidth { kInt16 = 2, kInt32 = 4 };

// The count as stored in a header.
int StoredCount(std::string_view header, CountWidth width = CountWidth::kInt16);
// `header` (blank-padded to `recordLength`) with its count replaced; the
// rest of the header is kept as stored.
std::string WithStoredCount(std::string header, int count, int recordLength,
                            CountWidth width = CountWidth::kInt16);

// The records in use: 0 for an empty file, otherwise the header's count
// kept between 0 and the records on file behind the header.
int KeptCount(std::string_view header, int64_t recordsOnFile, CountWidth width = CountWidth::kInt16);
int CountedRecords(files::RecordFile& file, CountWidth width = CountWidth::kInt16);
// Data records 1 to `count` (file records 2 to count + 1), as stored.
std::vector<std::string> ReadRows(files::RecordFile& file, int count);
// Every data record the header counts (kept to the file as above).
std::vector<std::string> CountedRows(files::RecordFile& file, CountWidth width = CountWidth::kInt16);

}  // namespace hal::records
