/*
 * Reads byte ranges from a file that stays open under a shared hold. Both ways of opening end in
 * OpenHostPath, which gets the descriptor from OpenShared and hands it to the object; Close gives
 * up both. Read is ReadAt at the stored position, so each successful read sets where the next Read
 * starts.
 */
#include "platform/files/binary_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/core/dos_error.h"
#include "platform/files/dos_names.h"
#include "platform/files/host_errors.h"

namespace hal::files {

std::unique_ptr<BinaryFile> BinaryFile::Open(const std::string& dosName) {
  return OpenHostPath(HostPath(dosName));
}

std::unique_ptr<BinaryFile> BinaryFile::OpenHostPath(const std::string& hostPath) {
  // Read only, so an installed program reached through a link is fine.
  int fd = OpenShared(hostPath, O_RDONLY, /*create=*/false, /*followLinks=*/true);
  if (fd < 0) ThrowHostError(errno, Action::kOpen, hostPath);
  return std::unique_ptr<BinaryFile>(new BinaryFile(hostPath, fd));
}

BinaryFile::BinaryFile(std::string hostPath, int fd)
    : hostPath_(std::move(hostPath)), fd_(fd), id_(IdOf(fd)) {}

BinaryFile::~BinaryFile() { Close(); }

std::string BinaryFile::ReadAt(int64_t offset, size_t count) {
  if (fd_ < 0) throw DosError(err::kBadFileNumber, "file not open: " + hostPath_);
  if (offset < 0) throw DosError(err::kBadRecordNumber, "position " + std::to_string(offset));
  std::string out(count, '\0');
  size_t got = 0;
  // pread may deliver less than asked, so the loop goes on from `got` until the count is met or
  // the file ends.
  while (got < count) {
    ssize_t n = pread(fd_, out.data() + got, count - got, static_cast<off_t>(offset) + static_cast<off_t>(got));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) ThrowHostError(errno, Action::kRead, hostPath_);
    if (n == 0) break;
    got += static_cast<size_t>(n);
  }
  // Asking for 100 bytes at 950 in a 1000-byte file returns 50 and leaves the position at 1000.
  out.resize(got);
  position_ = offset + static_cast<int64_t>(got);
  return out;
}

std::string BinaryFile::Read(size_t count) { return ReadAt(position_, count); }

int64_t BinaryFile::LengthBytes() const {
  if (fd_ < 0) throw DosError(err::kBadFileNumber, "file not open: " + hostPath_);
  struct stat st {};
  if (fstat(fd_, &st) != 0) ThrowHostError(errno, Action::kRead, hostPath_);
  return static_cast<int64_t>(st.st_size);
}

void BinaryFile::Close() {
  if (fd_ < 0) return;
  // The -1 set below makes a second Close, or the destructor after a Close, do nothing.
  ReleaseShared(id_);
  close(fd_);
  fd_ = -1;
}

}  // namespace hal::files
