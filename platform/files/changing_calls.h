// The system calls of the file layer that change files, each passing the
// fault seam first. Same arguments and results as the calls they stand for.
#pragma once

#include <sys/types.h>

#include <cstddef>

namespace hal::files::sys {

// Counts as changing only when `flags` can write or create.
int Open(const char* path, int flags, mode_t mode = 0);
ssize_t Write(int fd, const void* data, size_t size);
ssize_t PWrite(int fd, const void* data, size_t size, off_t offset);
int FSync(int fd);
int FDataSync(int fd);
int Rename(const char* from, const char* to);
int RenameNoReplace(const char* from, const char* to);
int Unlink(const char* path);
int FTruncate(int fd, off_t length);

}  // namespace hal::files::sys
