// Counted tables: record 1 is a header whose first two bytes count the data
// records, which follow from record 2 (new ones are appended at count + 1).
// This is the one reader of such a count: it is kept to the records the
// file holds, so that a damaged or stale header never makes a reader run
// past the end into zero-filled records.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/files/record_file.h"

namespace hal::records {

// The count as stored in a header (bytes 1-2, a 2-byte integer).
int StoredCount(std::string_view header);
// `header` (blank-padded to `recordLength`) with its count replaced; the
// rest of the header is kept as stored.
std::string WithStoredCount(std::string header, int count, int recordLength);

// The records in use: 0 for an empty file, otherwise the header's count
// kept between 0 and the records on file behind the header.
int CountedRecords(files::RecordFile& file);
// Data records 1 to `count` (file records 2 to count + 1), as stored.
std::vector<std::string> ReadRows(files::RecordFile& file, int count);
// Every data record the header counts (kept to the file as above).
std::vector<std::string> CountedRows(files::RecordFile& file);

}  // namespace hal::records
