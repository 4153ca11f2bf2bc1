/*
 * Buffers sequential text between callers and a host descriptor. One string serves both
 * directions: on output it holds bytes not yet written, on input the bytes read, with readPos_
 * marking the next unread one. Write fills it and FlushBuffer empties it; AtEnd, which the readers
 * call first, refills it through FillBuffer. Open takes a share that Close gives back. Close also
 * writes out what remains, so call it directly to learn of a failed last write.
 */
#include "platform/files/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/core/dos_error.h"
#include "platform/files/changing_calls.h"
#include "platform/files/dos_names.h"
#include "platform/files/host_errors.h"

namespace hal::files {
namespace {

constexpr size_t kBufferSize = 16 * 1024;
constexpr char kCtrlZ = 0x1A;

}  // namespace

std::unique_ptr<TextFile> TextFile::Open(const std::string& dosName, TextMode mode) {
  std::string host = HostPath(dosName);
  int fd = -1;
  switch (mode) {
    case TextMode::kInput:
      fd = OpenShared(host, O_RDONLY, /*create=*/false);
      if (fd < 0) ThrowHostError(errno, Action::kOpen, host);
      break;
    case TextMode::kAppend:
      fd = OpenShared(host, O_RDWR | O_APPEND, /*create=*/true);
      if (fd < 0) ThrowHostError(errno, Action::kOpen, host);
      break;
    case TextMode::kOutput: {
      // Emptying a file others still read or write would lose their data.
      fd = OpenExclusive(host, /*create=*/true);
      if (fd < 0) ThrowHostError(errno, Action::kOpen, host);
      FileId id = IdOf(fd);
      if (OwnOpens(id) > 0) {
        ReleaseExclusive(id);
        close(fd);
        throw DosError(err::kFileAlreadyOpen, "already open: " + host);
      }
      if (sys::FTruncate(fd, 0) != 0) {
        // Saved first, because the release and the close may change errno.
        int e = errno;
        ReleaseExclusive(id);
        close(fd);
        ThrowHostError(e, Action::kWrite, host);
      }
      AcquireShared(fd);  // joins the exclusive hold, then keeps the share
      ReleaseExclusive(id);
      break;
    }
  }
  return std::unique_ptr<TextFile>(new TextFile(host, mode, fd));
}

TextFile::TextFile(std::string hostPath, TextMode mode, int fd)
    : hostPath_(std::move(hostPath)), mode_(mode), fd_(fd), id_(IdOf(fd)) {}

TextFile::~TextFile() {
  try {
    Close();
  } catch (...) {
    // Close() reports a failing write when called; a destructor cannot.
  }
}

void TextFile::CheckOpen() const {
  if (fd_ < 0) throw DosError(err::kBadFileNumber, "file not open: " + hostPath_);
}

void TextFile::Write(std::string_view text) {
  CheckOpen();
  if (mode_ == TextMode::kInput) throw DosError(err::kBadFileMode, "input file: " + hostPath_);
  buffer_.append(text);
  if (buffer_.size() >= kBufferSize) FlushBuffer();
}

void TextFile::WriteLine(std::string_view line) {
  Write(line);
  Write("\r\n");
}

void TextFile::FlushBuffer() {
  size_t put = 0;
  while (put < buffer_.size()) {
    ssize_t n = sys::Write(fd_, buffer_.data() + put, buffer_.size() - put);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A write of zero bytes sets no errno, so it is reported as a full disk.
      int e = n < 0 ? errno : ENOSPC;
      // Drops what did get out, so a later flush does not write it twice: with 10 bytes buffered
      // and 4 written, 6 stay.
      buffer_.erase(0, put);
      ThrowHostError(e, Action::kWrite, hostPath_);
    }
    put += static_cast<size_t>(n);
  }
  buffer_.clear();
}

// Appends up to 16 KB after the unread bytes and returns whether any came before a Ctrl-Z.
bool TextFile::FillBuffer() {
  if (endSeen_) return false;
  buffer_.erase(0, readPos_);
  readPos_ = 0;
  size_t old = buffer_.size();
  buffer_.resize(old + kBufferSize);
  ssize_t n;
  do {
    n = read(fd_, buffer_.data() + old, kBufferSize);
  } while (n < 0 && errno == EINTR);
  if (n < 0) {
    int e = errno;
    buffer_.resize(old);
    ThrowHostError(e, Action::kRead, hostPath_);
  }
  buffer_.resize(old + static_cast<size_t>(n));
  // Searches only the new bytes. A Ctrl-Z as the first of them leaves nothing added, so the result
  // is false.
  if (auto z = buffer_.find(kCtrlZ, old); z != std::string::npos) {
    buffer_.resize(z);
    endSeen_ = true;
  }
  if (n == 0) endSeen_ = true;
  return buffer_.size() > old;
}

bool TextFile::AtEnd() {
  CheckOpen();
  if (mode_ != TextMode::kInput) throw DosError(err::kBadFileMode, "output file: " + hostPath_);
  while (readPos_ >= buffer_.size())
    if (!FillBuffer()) return true;
  return false;
}

// Once AtEnd is false there is an unread byte, so an empty result means an empty line, not the
// end.
std::string TextFile::ReadLine() {
  if (AtEnd()) throw DosError(err::kInputPastEnd, "input past end: " + hostPath_);
  std::string line;
  for (;;) {
    size_t lf = buffer_.find('\n', readPos_);
    if (lf != std::string::npos) {
      line.append(buffer_, readPos_, lf - readPos_);
      readPos_ = lf + 1;
      break;
    }
    // No line end yet: keep this piece and read on. The last line of a file may have none and is
    // still returned.
    line.append(buffer_, readPos_, std::string::npos);
    readPos_ = buffer_.size();
    if (!FillBuffer()) break;
  }
  // Done after the pieces are joined, so a CR LF split between two reads still loses its CR.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

// When the input is too short this throws, and the characters taken so far are already consumed.
std::string TextFile::ReadCharacters(size_t count) {
  std::string out;
  while (out.size() < count) {
    if (AtEnd()) throw DosError(err::kInputPastEnd, "input past end: " + hostPath_);
    size_t take = std::min(count - out.size(), buffer_.size() - readPos_);
    out.append(buffer_, readPos_, take);
    readPos_ += take;
  }
  return out;
}

int64_t TextFile::LengthBytes() const {
  CheckOpen();
  struct stat st {};
  if (fstat(fd_, &st) != 0) ThrowHostError(errno, Action::kRead, hostPath_);
  // Output still in the buffer is not in the file's size yet, so it is added.
  return static_cast<int64_t>(st.st_size) +
         (mode_ == TextMode::kInput ? 0 : static_cast<int64_t>(buffer_.size()));
}

void TextFile::Flush() {
  CheckOpen();
  if (mode_ == TextMode::kInput) return;
  FlushBuffer();
  if (sys::FDataSync(fd_) != 0) ThrowHostError(errno, Action::kWrite, hostPath_);
}

void TextFile::Close() {
  if (fd_ < 0) return;
  int fd = fd_;
  fd_ = -1;
  // Runs on return and on throw, so the share and the descriptor are given up even when the last
  // write fails.
  struct Closer {
    int fd;
    FileId id;
    ~Closer() {
      ReleaseShared(id);
      close(fd);
    }
  } closer{fd, id_};
  if (mode_ != TextMode::kInput && !buffer_.empty()) {
    fd_ = fd;  // FlushBuffer writes through fd_
    try {
      FlushBuffer();
    } catch (...) {
      fd_ = -1;
      throw;
    }
    fd_ = -1;
  }
}

}  // namespace hal::files
