// Where the index procedures read their entries: one record of an open
// index file at a time, nothing cached between reads, so that each read sees
// what the shared file holds at that moment.
#pragma once

#include <cstdint>
#include <string>

namespace hal::index {

class RecordSource {
 public:
  virtual ~RecordSource() = default;
  // Record `recordNumber` (from 1) into `record`; past the end it is empty
  // or zero bytes, which decodes as a blank key and record number 0.
  virtual void ReadRecord(int64_t recordNumber, std::string& record) = 0;
};

// Records read by the index procedures since the last reset. A plain
// counter (the programs are single-threaded), for measurements.
uint64_t ReadCount();
void ResetReadCount();

namespace detail {
extern uint64_t readCount;
// Every read of the searches and walks goes through here.
inline void CountedRead(RecordSource& source, int64_t recordNumber, std::string& record) {
  ++readCount;
  source.ReadRecord(recordNumber, record);
}
}  // namespace detail

}  // namespace hal::index
