// The file the walk benchmarks read: 32,767 records of 350 bytes (a full
// customer file) as ARCUSTS.RND on drive C, made once per run in the
// benchmark's scratch directory.
#pragma once

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <string>

#include "bench/scratch_directory.h"
#include "platform/files/dos_names.h"

namespace hal::bench {

inline constexpr int kFullFileRecords = 32767;
inline constexpr int kCustomerRecordLength = 350;

// The host path of the file.
inline const std::string& FullCustomerFile() {
  static const std::string path = [] {
    const std::string dir = ScratchDirectory();
    files::SetDriveMap('C', dir);
    std::string p = dir + "/ARCUSTS.RND";
    int fd = open(p.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    std::string record(kCustomerRecordLength, 'c');
    for (int n = 0; n < kFullFileRecords; ++n)
      if (pwrite(fd, record.data(), record.size(), static_cast<off_t>(n) * kCustomerRecordLength) !=
          kCustomerRecordLength)
        abort();
    close(fd);
    return p;
  }();
  return path;
}

}  // namespace hal::bench
