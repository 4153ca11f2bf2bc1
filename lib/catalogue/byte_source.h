// Reads of a program file by position, as the catalogue reader needs them:
// the open program file in a running program, a byte string in tests and
// in the build tool's own check.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace hal::catalogue {

class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // The length of the file in bytes.
  virtual uint64_t Size() = 0;
  // Up to `count` bytes from the 0-based position `pos`; fewer (or none)
  // where the file ends.
  virtual std::string ReadAt(uint64_t pos, size_t count) = 0;
};

// A program file held in memory.
class BytesSource : public ByteSource {
 public:
  explicit BytesSource(std::string bytes) : bytes_(std::move(bytes)) {}
  uint64_t Size() override { return bytes_.size(); }
  std::string ReadAt(uint64_t pos, size_t count) override {
    if (pos >= bytes_.size()) return {};
    return bytes_.substr(static_cast<size_t>(pos), count);
  }

 private:
  std::string bytes_;
};

}  // namespace hal::catalogue
