// Random-access data files of a fixed record length, opened shared.
//
// Records are numbered from 1. A read past the end gives a record of zero
// bytes (a last partial record comes zero-padded); a write past the end
// extends the file. While another process holds the file locked, every read
// and write fails with error 70; the holder's own succeed.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/files/share_locks.h"

namespace hal::files {

class RecordFile {
 public:
  // Opens `dosName` shared with records of `recordLength` bytes (1..32767,
  // else error 59), creating it empty when missing. Renames left pending by
  // a rebuild that stopped half-way are finished first.
  static std::unique_ptr<RecordFile> Open(const std::string& dosName, int recordLength);
  // The same for a file that must be new: created exclusively, never
  // through a link. A name that exists already (a file, or a link planted
  // under it, which is left as it is) is error 58.
  static std::unique_ptr<RecordFile> CreateNew(const std::string& dosName, int recordLength);

  ~RecordFile();
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;

  int RecordLength() const { return recordLength_; }
  const std::string& HostFilePath() const { return hostPath_; }

  // Record `recordNumber` (1-based; below 1 is error 63).
  std::string Read(int64_t recordNumber);
  // The same into a buffer the caller keeps (no allocation per record).
  void ReadInto(int64_t recordNumber, std::string& record);
  // Records `first` to first + count - 1 one after another into `block`,
  // which holds count times the record length, read under one shared lock
  // over their range; records past the end come as zero bytes.
  void ReadBlock(int64_t first, int count, char* block);
  // Writes `record` as record `recordNumber`; a shorter one is padded with
  // zero bytes, a longer one is error 59.
  void Write(int64_t recordNumber, std::string_view record);

  int64_t LengthBytes() const;
  // Records in the file, a last partial record counted.
  int64_t RecordCount() const;

  // Whole-file lock: refused with 70 while another process holds it.
  void Lock();
  // Makes the records written so far durable, then releases the lock.
  void Unlock();
  bool IsLocked() const { return locked_; }
  // Makes the records written so far durable; a lock stays held.
  void Flush();
  // Unlocks (durably) when locked and closes. Closing twice is harmless.
  void Close();
  // Deletes the file this open holds and closes it; other opens of this
  // process may stay (they keep the file without its name). A name that no
  // longer holds this file is left alone. Refused with 75, the file staying
  // open, while another process has it open.
  void CloseAndDelete();

  // For the rebuild: the file's name now holds a new file; move to it.
  void ReopenReplaced();
  // For the rebuild: the file was removed; further use is error 52.
  void Detach();
  FileId Id() const { return id_; }

 private:
  RecordFile(std::string hostPath, int recordLength);
  void OpenDescriptor();
  off_t OffsetOf(int64_t recordNumber) const;
  void CheckOpen() const;
  // The short lock around one read or write, over `length` bytes (0: one
  // record); nothing while the whole file is locked by this process.
  void ShortLock(off_t offset, int type, off_t length = 0);
  void ShortUnlock(off_t offset, off_t length = 0);
  // Reads `size` bytes into `data` from `offset` on; returns the bytes read
  // (fewer at the end of the file) and sets `error` to the errno of a
  // failed read.
  size_t ReadAt(off_t offset, char* data, size_t size, int& error);

  std::string hostPath_;
  int recordLength_;
  int fd_ = -1;
  FileId id_{};
  bool locked_ = false;
};

// Every record file this process has open (the rebuild moves them along).
template <typename F>
void ForEachOpenRecordFile(F&& f);
void VisitOpenRecordFiles(void (*visit)(RecordFile&, void*), void* context);

template <typename F>
void ForEachOpenRecordFile(F&& f) {
  VisitOpenRecordFiles([](RecordFile& r, void* c) { (*static_cast<F*>(c))(r); }, &f);
}

}  // namespace hal::files
