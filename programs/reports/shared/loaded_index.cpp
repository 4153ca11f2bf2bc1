/*
 * Copies every record of a file into one byte string, end to end, and then answers reads by offset
 * without touching the file.
 */
#include "programs/reports/shared/loaded_index.h"

#include <algorithm>

#include "lib/errors/error_handler.h"

namespace hal::reports {

namespace {

constexpr int kBlock = 512;

}  // namespace

LoadedIndex::LoadedIndex(files::RecordFile& file, int location)
    : length_(static_cast<size_t>(file.RecordLength())) {
  const int64_t records = errors::Guard(location, [&] { return file.RecordCount(); });
  bytes_.resize(static_cast<size_t>(records) * length_);
  // The last block is cut to what is left: 1,100 records are read as 512, 512 and 76.
  for (int64_t first = 1; first <= records; first += kBlock) {
    const int count = static_cast<int>(std::min<int64_t>(kBlock, records - first + 1));
    errors::Guard(location,
                  [&] { file.ReadBlock(first, count, bytes_.data() + static_cast<size_t>(first - 1) * length_); });
  }
}

void LoadedIndex::ReadRecord(int64_t recordNumber, std::string& record) {
  const size_t at = static_cast<size_t>(recordNumber - 1) * length_;
  // The number itself is tested because the offset is unsigned and wraps round for numbers below
  // 1.
  if (recordNumber < 1 || at >= bytes_.size())
    record.assign(length_, '\0');
  else
    record.assign(bytes_, at, length_);
}

}  // namespace hal::reports
