// The reads, writes and flushes of the posting's routines, counted for the
// measurements, and a hook that tests set to stop the process after a given
// write (to show what a stop in the middle of a posting leaves behind).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "lib/records/data_file.h"

namespace hal::records {

struct PostingIoCounts {
  uint64_t reads = 0;
  uint64_t writes = 0;
  uint64_t flushes = 0;
};
// Counts since the last reset (the programs are single-threaded).
PostingIoCounts& PostingIo();
void ResetPostingIo();

// Called after every write of the posting's routines with the number of
// writes made since the hook was set; nullptr for none.
using PostingWriteHook = void (*)(uint64_t writeNumber);
void SetPostingWriteHookForTesting(PostingWriteHook hook);

// Whether FlushPostingFile makes the writes durable (the default); off only
// for measurements that show the cost of the rest.
void SetDurableFlushesForMeasurement(bool durable);

std::string ReadPostingRecord(const DataFile& file, int64_t recordNumber);
void WritePostingRecord(const DataFile& file, int64_t recordNumber, std::string_view record);
// Makes the writes durable under the held lock (the lock is never let go in
// the middle of a posting).
void FlushPostingFile(const DataFile& file);

}  // namespace hal::records
