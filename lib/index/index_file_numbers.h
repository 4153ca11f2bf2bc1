// The index file open under a DOS file number, as the index procedures read
// it: each read goes through the common error handler, which retries while
// another workstation holds the file locked.
#pragma once

#include "lib/index/index_records.h"

namespace hal::index {

class OpenIndexFile final : public RecordSource {
 public:
  explicit OpenIndexFile(int fileNumber) : fileNumber_(fileNumber) {}
  void ReadRecord(int64_t recordNumber, std::string& record) override;

 private:
  int fileNumber_;
};

}  // namespace hal::index
