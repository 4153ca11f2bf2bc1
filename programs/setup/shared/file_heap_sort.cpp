#include "programs/setup/shared/file_heap_sort.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "platform/files/file_numbers.h"
#include "programs/setup/shared/record_heap_sort.h"

namespace hal::setup {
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
    file_.ReadInto(p + offset_, first_);
    return keyStart_ < first_.size() ? first_.substr(keyStart_, keyLen_) : std::string();
  }

  // Both records are read before either is written: the one read last is
  // not necessarily one of the two, so no record may be taken from a
  // previous read.
  void Swap(int64_t a, int64_t b) {
    if (a == b) return;
    file_.ReadInto(a + offset_, first_);
    file_.ReadInto(b + offset_, second_);
    file_.Write(a + offset_, second_);
    file_.Write(b + offset_, first_);
  }

 private:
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

}  // namespace hal::setup
