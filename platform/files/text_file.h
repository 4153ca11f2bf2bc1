// Sequential text files: input, output and append. Lines are written with
// CR LF as DOS wrote them; on input CR LF and LF alone both end a line, and
// a Ctrl-Z ends the file as it did under DOS.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/files/share_locks.h"

namespace hal::files {

enum class TextMode { kInput, kOutput, kAppend };

class TextFile {
 public:
  // Input: a missing file is error 53. Output: created, or emptied, which is
  // refused with 75 while another process has the file open (55 while this
  // one has). Append: created when missing, written at its end.
  static std::unique_ptr<TextFile> Open(const std::string& dosName, TextMode mode);

  ~TextFile();
  TextFile(const TextFile&) = delete;
  TextFile& operator=(const TextFile&) = delete;

  TextMode Mode() const { return mode_; }
  const std::string& HostFilePath() const { return hostPath_; }

  // Output and append (error 54 on an input file).
  void Write(std::string_view text);
  void WriteLine(std::string_view line);  // the line and CR LF

  // Input (error 54 on an output file). Reading at the end is error 62.
  bool AtEnd();
  std::string ReadLine();                 // without its CR LF / LF
  std::string ReadCharacters(size_t count);  // exactly `count`, line ends included

  int64_t LengthBytes() const;
  // Writes out what is buffered and makes it durable.
  void Flush();
  void Close();

 private:
  TextFile(std::string hostPath, TextMode mode, int fd);
  void CheckOpen() const;
  void FlushBuffer();
  bool FillBuffer();

  std::string hostPath_;
  TextMode mode_;
  int fd_;
  FileId id_{};
  std::string buffer_;
  size_t readPos_ = 0;
  bool endSeen_ = false;
};

}  // namespace hal::files
