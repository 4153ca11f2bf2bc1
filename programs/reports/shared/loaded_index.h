// An index file read once into memory, for the index searches and walks
// of a report: the reports never write the files they list, so a run can
// search the index it read at its start as often as it likes without a
// file read.
#pragma once

#include <cstdint>
#include <string>

#include "lib/index/index_records.h"
#include "platform/files/record_file.h"

namespace hal::reports {

class LoadedIndex final : public index::RecordSource {
 public:
  // Every record of `file`, read in blocks, each block inside the common
  // error handler under `location`.
  LoadedIndex(files::RecordFile& file, int location);
  // Past the end a record of zero bytes, as the file gives it.
  void ReadRecord(int64_t recordNumber, std::string& record) override;

 private:
  size_t length_;
  std::string bytes_;
};

}  // namespace hal::reports
