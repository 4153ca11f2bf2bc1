/*
 * Counts the posting's reads, writes and flushes in one process-wide tally and passes each on to
 * the data file.
 */
#include "lib/records/posting_io.h"

#include "lib/errors/error_handler.h"

namespace hal::records {
namespace {
PostingWriteHook writeHook = nullptr;
bool durableFlushes = true;
uint64_t hookWrites = 0;
}  // namespace

PostingIoCounts& PostingIo() {
  static PostingIoCounts counts;
  return counts;
}

void ResetPostingIo() { PostingIo() = {}; }

void SetPostingWriteHookForTesting(PostingWriteHook hook) {
  writeHook = hook;
  hookWrites = 0;
}

std::string ReadPostingRecord(const DataFile& file, int64_t recordNumber) {
  ++PostingIo().reads;
  return file.Read(recordNumber);
}

void WritePostingRecord(const DataFile& file, int64_t recordNumber, std::string_view record) {
  // Counted before the write, so a write that throws is in the tally, while the hook runs only
  // after a write that returned.
  ++PostingIo().writes;
  file.Write(recordNumber, record);
  if (writeHook != nullptr) writeHook(++hookWrites);
}

void SetDurableFlushesForMeasurement(bool durable) { durableFlushes = durable; }

void FlushPostingFile(const DataFile& file) {
  ++PostingIo().flushes;
  // A skipped flush has already been counted, so the flush figure is the same in both settings.
  if (!durableFlushes) return;
  errors::Guard(file.Location(), [&] { file.Records().Flush(); });
}

}  // namespace hal::records
