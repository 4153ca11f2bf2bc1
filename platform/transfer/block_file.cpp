/*
 * Writes a payload into an anonymous memory file, seals it and confirms the seals by reading them
 * back; a failing step becomes a DosError.
 */
#include "platform/transfer/block_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/core/dos_error.h"

namespace hal::transfer {

namespace {

constexpr int kSeals = F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE | F_SEAL_SEAL;

[[noreturn]] void Fail(const char* step, int e) {
  throw DosError(err::kOutOfMemory, std::string("memory file for the shared block: ") + step + ": " +
                                        std::strerror(e));
}

}  // namespace

void SealBlockFile(int fd) {
  if (fcntl(fd, F_ADD_SEALS, kSeals) != 0) Fail("sealing", errno);
  // Reads the seals back, as the receiver will; this check sets no errno, so EPERM fills the
  // message.
  if (!IsSealedBlockFile(fd)) Fail("sealing", EPERM);
}

bool IsSealedBlockFile(int fd) {
  const int seals = fcntl(fd, F_GET_SEALS);
  // The sign test comes first because -1 has every bit set and would pass the mask test.
  return seals >= 0 && (seals & kSeals) == kSeals;
}

int MakeSealedBlockFile(const std::string& payload) {
  // Without MFD_CLOEXEC the descriptor stays open across execve, which is how the next program
  // gets it.
  const int fd = memfd_create(kBlockFileName, MFD_ALLOW_SEALING);
  if (fd < 0) Fail("creating", errno);
  try {
    size_t done = 0;
    while (done < payload.size()) {
      const ssize_t n = write(fd, payload.data() + done, payload.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) Fail("writing", n < 0 ? errno : EIO);
      done += static_cast<size_t>(n);
    }
    SealBlockFile(fd);
  } catch (...) {
    close(fd);
    throw;
  }
  return fd;
}

}  // namespace hal::transfer
