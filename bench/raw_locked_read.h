// The raw read the benchmarks measure the records layer against: one
// record read with pread under the short shared lock pair that every
// unlocked read of the layer takes. Aborts on a short read or a refused lock.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>

namespace hal::bench {

inline void PreadWithLockPair(int fd, char* record, int length, off_t at) {
  struct flock fl {};
  fl.l_type = F_RDLCK;
  fl.l_whence = SEEK_SET;
  fl.l_start = at;
  fl.l_len = length;
  if (fcntl(fd, F_OFD_SETLK, &fl) != 0) abort();
  if (pread(fd, record, static_cast<size_t>(length), at) != length) abort();
  fl.l_type = F_UNLCK;
  fcntl(fd, F_OFD_SETLK, &fl);
}

}  // namespace hal::bench
