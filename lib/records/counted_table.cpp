/*
 * Reads and rewrites the record count at the start of a table's header, and reads the rows it
 * covers. CountedRows goes through CountedRecords and KeptCount, so the count is limited by the
 * file's real size before a row is read.
 */
#include "lib/records/counted_table.h"

#include <algorithm>

#include "platform/core/bytes.h"

namespace hal::records {

int StoredCount(std::string_view header, CountWidth width) {
  return width == CountWidth::kInt32 ? bytes::GetI32(header, 0) : bytes::GetI16(header, 0);
}

std::string WithStoredCount(std::string header, int count, int recordLength, CountWidth width) {
  if (header.size() < static_cast<size_t>(recordLength)) header.resize(static_cast<size_t>(recordLength), ' ');
  if (width == CountWidth::kInt32)
    bytes::PutI32(header, 0, count);
  else
    bytes::PutI16(header, 0, count);
  return header;
}

int KeptCount(std::string_view header, int64_t recordsOnFile, CountWidth width) {
  if (recordsOnFile == 0) return 0;
  // One record is the header, so 3 records on file and a stored count of 9 give 2, and a stored -4
  // gives 0. The return above for an empty file also keeps the upper bound from being -1, below
  // the lower one, which clamp does not allow.
  return static_cast<int>(std::clamp<int64_t>(StoredCount(header, width), 0, recordsOnFile - 1));
}

int CountedRecords(files::RecordFile& file, CountWidth width) {
  const int64_t records = file.RecordCount();
  if (records == 0) return 0;
  return KeptCount(file.Read(1), records, width);
}

std::vector<std::string> ReadRows(files::RecordFile& file, int count) {
  std::vector<std::string> rows;
  // A negative count converted to size_t would ask for an enormous reservation.
  rows.reserve(static_cast<size_t>(std::max(count, 0)));
  for (int i = 1; i <= count; ++i) rows.push_back(file.Read(i + 1));
  return rows;
}

std::vector<std::string> CountedRows(files::RecordFile& file, CountWidth width) {
  return ReadRows(file, CountedRecords(file, width));
}

}  // namespace hal::records
