// Binary reads of a file at a byte position (a program reading its own
// executable and the text catalogue behind it).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/files/share_locks.h"

namespace hal::files {

class BinaryFile {
 public:
  // A missing file is error 53.
  static std::unique_ptr<BinaryFile> Open(const std::string& dosName);
  // The same for a host path (the program's own file).
  static std::unique_ptr<BinaryFile> OpenHostPath(const std::string& hostPath);

  ~BinaryFile();
  BinaryFile(const BinaryFile&) = delete;
  BinaryFile& operator=(const BinaryFile&) = delete;

  // Up to `count` bytes from byte `offset` (0-based); fewer at the end.
  // The position is left after what was read.
  std::string ReadAt(int64_t offset, size_t count);
  // Up to `count` bytes from the position.
  std::string Read(size_t count);
  void Seek(int64_t offset) { position_ = offset; }
  int64_t Position() const { return position_; }
  int64_t LengthBytes() const;
  void Close();

 private:
  BinaryFile(std::string hostPath, int fd);
  std::string hostPath_;
  int fd_;
  FileId id_{};
  int64_t position_ = 0;
};

}  // namespace hal::files
