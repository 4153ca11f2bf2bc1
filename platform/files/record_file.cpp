/*
 * Reads, writes and locks files of fixed-length records on host descriptors, reporting failures as
 * DOS errors. An open first completes any pending rebuild of the name, then takes a shared hold on
 * the file and enters the object in a process-wide list. Record access turns a 1-based number into
 * an offset, holds a short lock around the transfer unless the whole file is already locked, and
 * raises any error after unlocking. The list lets other code reach the open files, and the last
 * two methods move such a file to its replacement or close it for good.
 */
#include "platform/files/record_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

#include "platform/clock/clock.h"
#include "platform/files/changing_calls.h"
#include "platform/files/dos_names.h"
#include "platform/files/host_errors.h"
#include "platform/files/rebuild.h"

namespace hal::files {
namespace {

// Never destroyed: a record file closed at exit erases itself from here
// whatever the order in which the program's statics go.
std::vector<RecordFile*>& OpenFiles() {
  static auto* files = new std::vector<RecordFile*>();
  return *files;
}

// A whole-file lock attempt that meets only other processes' short read or
// write locks retries this long before it counts as refused.
constexpr double kLockRetrySeconds = 0.05;

// Checked before any file is touched, so a bad length never creates one. It also rules out a
// division by zero in the record arithmetic below.
void CheckRecordLength(int recordLength) {
  if (recordLength < 1 || recordLength > 32767)
    throw DosError(err::kBadRecordLength, "record length " + std::to_string(recordLength));
}

}  // namespace

void VisitOpenRecordFiles(void (*visit)(RecordFile&, void*), void* context) {
  // The copy holds plain pointers, so a visit must not destroy a record file that is still to be
  // visited.
  std::vector<RecordFile*> files = OpenFiles();  // a visit may close or reopen
  for (RecordFile* f : files) visit(*f, context);
}

std::unique_ptr<RecordFile> RecordFile::Open(const std::string& dosName, int recordLength) {
  CheckRecordLength(recordLength);
  std::string host = HostPath(dosName);
  // This has to precede the descriptor: a rename finished afterwards would leave this object
  // reading the replaced file.
  FinishPendingRenames(host);
  std::unique_ptr<RecordFile> file(new RecordFile(host, recordLength));
  file->OpenDescriptor();
  OpenFiles().push_back(file.get());
  return file;
}

std::unique_ptr<RecordFile> RecordFile::CreateNew(const std::string& dosName, int recordLength) {
  CheckRecordLength(recordLength);
  std::string host = HostPath(dosName);
  // O_EXCL makes an existing file an error, so the caller knows that it created this one.
  int fd = OpenNoFollow(host, O_RDWR | O_EXCL, /*create=*/true);
  if (fd < 0) ThrowHostError(errno, Action::kOpen, host);
  // Deleted by another process before the share was held: not ours.
  const bool shared = AcquireShared(fd);
  if (!shared || !SamePath(fd, host)) {
    if (shared) ReleaseShared(IdOf(fd));
    close(fd);
    throw DosError(err::kFileAlreadyExists, "taken meanwhile: " + host);
  }
  std::unique_ptr<RecordFile> file(new RecordFile(host, recordLength));
  file->fd_ = fd;
  file->id_ = IdOf(fd);
  OpenFiles().push_back(file.get());
  return file;
}

RecordFile::RecordFile(std::string hostPath, int recordLength)
    : hostPath_(std::move(hostPath)), recordLength_(recordLength) {}

RecordFile::~RecordFile() {
  try {
    // Destructors are noexcept by default, so an exception leaving this one would end the program.
    Close();
  } catch (...) {
    // A failing sync on the way out is lost; Close() reports it when called.
  }
  auto& files = OpenFiles();
  files.erase(std::remove(files.begin(), files.end(), this), files.end());
}

void RecordFile::OpenDescriptor() {
  // The members change only once the open has succeeded. ReopenReplaced relies on that: if it
  // fails here, the object still has its old descriptor and lock.
  int fd = OpenShared(hostPath_, O_RDWR, /*create=*/true);
  if (fd < 0) ThrowHostError(errno, Action::kOpen, hostPath_);
  fd_ = fd;
  id_ = IdOf(fd);
}

void RecordFile::CheckOpen() const {
  if (fd_ < 0) throw DosError(err::kBadFileNumber, "file not open: " + hostPath_);
}

off_t RecordFile::OffsetOf(int64_t recordNumber) const {
  // The upper limit keeps the whole record inside the range that a whole-file lock covers, and
  // dividing instead of multiplying avoids overflow. With records of 8 bytes, record 1 is at
  // offset 0 and record 3 at 16.
  if (recordNumber < 1 || recordNumber > kRecordRangeLength / recordLength_ - 1)
    throw DosError(err::kBadRecordNumber, "record " + std::to_string(recordNumber));
  return static_cast<off_t>((recordNumber - 1) * recordLength_);
}

void RecordFile::ShortLock(off_t offset, int type, off_t length) {
  // Under the whole-file lock a short lock is not just needless: it would turn that part into a
  // read lock, and the unlock after it would open a hole. A length of 0 means one record.
  if (locked_) return;
  int rc = SetLock(fd_, static_cast<short>(type), offset, length > 0 ? length : recordLength_);
  if (rc == EAGAIN) throw DosError(err::kPermissionDenied, "locked by another process: " + hostPath_);
  if (rc != 0) ThrowHostError(rc, Action::kLock, hostPath_);
}

void RecordFile::ShortUnlock(off_t offset, off_t length) {
  if (!locked_) SetLock(fd_, F_UNLCK, offset, length > 0 ? length : recordLength_);
}

// Returns the bytes read, going on after partial reads and interruptions. End of file is no error;
// the caller sees it as a smaller count. The error goes out separately because the unlock that
// follows may change errno.
size_t RecordFile::ReadAt(off_t offset, char* data, size_t size, int& error) {
  size_t got = 0;
  error = 0;
  while (got < size) {
    ssize_t n = pread(fd_, data + got, size - got, offset + static_cast<off_t>(got));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) error = errno;
    if (n <= 0) break;
    got += static_cast<size_t>(n);
  }
  return got;
}

std::string RecordFile::Read(int64_t recordNumber) {
  std::string record;
  ReadInto(recordNumber, record);
  return record;
}

void RecordFile::ReadInto(int64_t recordNumber, std::string& record) {
  CheckOpen();
  record.resize(static_cast<size_t>(recordLength_));
  ReadBlock(recordNumber, 1, record.data());
}

void RecordFile::ReadBlock(int64_t first, int count, char* block) {
  CheckOpen();
  if (count < 1) throw DosError(err::kBadRecordNumber, "block of " + std::to_string(count) + " records");
  const off_t offset = OffsetOf(first);
  // Called only for its exception; the offset is not used.
  OffsetOf(first + count - 1);  // the last record's number is checked too
  const size_t size = static_cast<size_t>(count) * static_cast<size_t>(recordLength_);
  const auto length = static_cast<off_t>(size);
  ShortLock(offset, F_RDLCK, length);
  int error = 0;
  const size_t got = ReadAt(offset, block, size, error);
  ShortUnlock(offset, length);
  if (error != 0) ThrowHostError(error, Action::kRead, hostPath_);
  // What lies past the end of the file reads as zero bytes. With 20 bytes and records of 8, record
  // 3 has 4 bytes of data and 4 zeros, and record 4 is all zeros.
  std::fill(block + got, block + size, '\0');
}

void RecordFile::Write(int64_t recordNumber, std::string_view record) {
  CheckOpen();
  if (record.size() > static_cast<size_t>(recordLength_))
    throw DosError(err::kBadRecordLength, std::to_string(record.size()) + " bytes for records of " +
                                              std::to_string(recordLength_));
  off_t offset = OffsetOf(recordNumber);
  // Declared out here because the view may point into it until the last byte is written.
  std::string padded;
  if (record.size() < static_cast<size_t>(recordLength_)) {
    padded.assign(record);
    padded.resize(static_cast<size_t>(recordLength_), '\0');
    record = padded;
  }
  // Writes share with each other as DOS writes did; only a whole-file lock
  // of another process keeps them out.
  ShortLock(offset, F_RDLCK);
  size_t put = 0;
  int error = 0;
  while (put < record.size()) {
    ssize_t n = sys::PWrite(fd_, record.data() + put, record.size() - put, offset + static_cast<off_t>(put));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A write that takes no bytes counts as a full disk; repeating it could loop forever. Bytes
      // already written stay in the file.
      error = n < 0 ? errno : ENOSPC;
      break;
    }
    put += static_cast<size_t>(n);
  }
  ShortUnlock(offset);
  if (error != 0) ThrowHostError(error, Action::kWrite, hostPath_);
}

int64_t RecordFile::LengthBytes() const {
  CheckOpen();
  struct stat st {};
  if (fstat(fd_, &st) != 0) ThrowHostError(errno, Action::kRead, hostPath_);
  return static_cast<int64_t>(st.st_size);
}

int64_t RecordFile::RecordCount() const {
  int64_t length = LengthBytes();
  // Rounds up, so a partial last record counts: 20 bytes in records of 8 give (20 + 7) / 8 = 3.
  return (length + recordLength_ - 1) / recordLength_;
}

void RecordFile::Lock() {
  CheckOpen();
  if (locked_) return;
  const double deadline = clock::MonotonicSeconds() + kLockRetrySeconds;
  for (;;) {
    int rc = SetLock(fd_, F_WRLCK, 0, kRecordRangeLength);
    if (rc == 0) break;
    if (rc != EAGAIN) ThrowHostError(rc, Action::kLock, hostPath_);
    // Another process's whole-file lock refuses at once; its short lock
    // around one read or write is over in a moment.
    struct flock probe {};
    probe.l_type = F_WRLCK;
    probe.l_whence = SEEK_SET;
    probe.l_start = 0;
    probe.l_len = kRecordRangeLength;
    // Short locks are read locks even for writes, so a write lock found here is a whole-file lock.
    // F_UNLCK means the obstacle went away between the two calls, which is worth another try. A
    // failing probe counts as a refusal.
    bool shortLockOnly = fcntl(fd_, F_OFD_GETLK, &probe) == 0 &&
                         (probe.l_type == F_UNLCK || probe.l_type == F_RDLCK);
    if (!shortLockOnly || clock::MonotonicSeconds() > deadline)
      throw DosError(err::kPermissionDenied, "locked by another process: " + hostPath_);
    clock::Sleep(0.0002);
  }
  locked_ = true;
}

void RecordFile::Flush() {
  CheckOpen();
  if (sys::FDataSync(fd_) != 0) ThrowHostError(errno, Action::kWrite, hostPath_);
}

void RecordFile::Unlock() {
  CheckOpen();
  if (!locked_) return;
  // The data is synced while the lock still keeps others out. The error is kept and raised only
  // after the release, so a failed sync does not leave the file locked.
  int syncError = sys::FDataSync(fd_) == 0 ? 0 : errno;
  SetLock(fd_, F_UNLCK, 0, kRecordRangeLength);
  locked_ = false;
  if (syncError != 0) ThrowHostError(syncError, Action::kWrite, hostPath_);
}

void RecordFile::Close() {
  if (fd_ < 0) return;
  int syncError = 0;
  // Only a file locked as a whole is synced here; callers that write under short locks need Flush.
  // A second Close does nothing.
  if (locked_) {
    syncError = sys::FDataSync(fd_) == 0 ? 0 : errno;
    locked_ = false;
  }
  ReleaseShared(id_);
  close(fd_);  // drops this description's locks
  fd_ = -1;
  if (syncError != 0) ThrowHostError(syncError, Action::kWrite, hostPath_);
}

void RecordFile::CloseAndDelete() {
  CheckOpen();
  if (!AcquireExclusive(fd_)) throw DosError(err::kPathFileAccess, "in use by another process: " + hostPath_);
  int error = 0;
  // The name may lead to a different file by now, and that one is left alone. If the unlink fails,
  // the error is raised before Close and the file stays open.
  if (SamePath(fd_, hostPath_) && sys::Unlink(hostPath_.c_str()) != 0) error = errno;
  ReleaseExclusive(id_);
  if (error != 0) ThrowHostError(error, Action::kDelete, hostPath_);
  Close();
}

void RecordFile::ReopenReplaced() {
  if (fd_ < 0) return;
  int oldFd = fd_;
  FileId oldId = id_;
  bool wasLocked = locked_;
  // The same path now names the new file. Closing the old descriptor below also drops its lock, so
  // the lock has to be taken afresh; if that fails, the object stays open on the new file,
  // unlocked, and the caller gets the error.
  OpenDescriptor();
  locked_ = false;
  ReleaseShared(oldId);
  close(oldFd);
  if (!wasLocked) return;
  // The lock moves along; a file this process had locked never goes on
  // silently unlocked.
  int rc = SetLock(fd_, F_WRLCK, 0, kRecordRangeLength);
  if (rc == EAGAIN) throw DosError(err::kPermissionDenied, "lock lost on the rebuilt file: " + hostPath_);
  if (rc != 0) ThrowHostError(rc, Action::kLock, hostPath_);
  locked_ = true;
}

// Closes without a sync and without raising an error, even if the file was locked. Later reads and
// writes fail as on a closed file, and the object stays in the list until it is destroyed.
void RecordFile::Detach() {
  if (fd_ < 0) return;
  locked_ = false;
  ReleaseShared(id_);
  close(fd_);
  fd_ = -1;
}

}  // namespace hal::files
