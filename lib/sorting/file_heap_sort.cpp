#include "lib/sorting/file_heap_sort.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "lib/errors/error_handler.h"
#include "lib/sorting/record_heap_sort.h"
#include "platform/files/file_numbers.h"

namespace hal::sorting {
namespace {

// The records to sort as heap positions 1 to count, each position p being
// file record p + offset.
class FileRecords {
 public:
  FileRecords(files::RecordFile& file, int64_t offset, int keyStart, int keyLen)
      : file_(file), offset_(offset),
        keyStart_(static_cast<size_t>(std::max(keyStart, 1) - 1)),
        keyLen_(static_cast<size_t>(std::max(keyLen, 0))) {}

  std::string Key(int64_t p) {
    Read(p, first_);
    return keyStart_ < first_.size() ? first_.substr(keyStart_, keyLen_) : std::string();
  }

  // Both records are read before either is written: the one read last is
  // not necessarily one of the two, so no record may be taken from a
  // previous read.
  void Swap(int64_t a, int64_t b) {
    if (a == b) return;
    Read(a, first_);
    Read(b, second_);
    Write(a, second_);
    Write(b, first_);
  }

 private:
  // Each read and write goes through the common error handler on its own,
  // reported at the caller's step: a retry repeats only the access that
  // failed, never half a swap.
  void Read(int64_t p, std::string& record) {
    errors::Guard(errors::CurrentStep(), [&] { file_.ReadInto(p + offset_, record); });
  }
  void Write(int64_t p, const std::string& record) {
    errors::Guard(errors::CurrentStep(), [&] { file_.Write(p + offset_, record); });
  }

  files::RecordFile& file_;
  int64_t offset_;
  size_t keyStart_, keyLen_;
  std::string first_, second_;
};

}  // namespace

void FileHeapSort(int keyStart, int keyLen, int count, int& fileNo, int recLen) {
  (void)recLen;  // the open file knows its record length
  if (fileNo == 0) return;
  int64_t offset = 0;
  if (fileNo < 0) {
    fileNo = -fileNo;
    offset = 1;
  }
  if (count < 2) return;
  FileRecords records(files::RecordNumber(fileNo), offset, keyStart, keyLen);
  HeapSortRecords(records, count);
}

}  // namespace hal::sorting
