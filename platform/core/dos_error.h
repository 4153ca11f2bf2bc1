// Failures of the platform layer, raised as the DOS error codes that the
// programs' error handling tests. The host's own error text is kept for the log.
#pragma once

#include <stdexcept>
#include <string>

namespace hal {

namespace err {
inline constexpr int kIllegalFunctionCall = 5;
inline constexpr int kOverflow = 6;
inline constexpr int kOutOfMemory = 7;
inline constexpr int kSubscriptOutOfRange = 9;
inline constexpr int kDivisionByZero = 11;
inline constexpr int kTypeMismatch = 13;
inline constexpr int kDeviceTimeout = 24;
inline constexpr int kDeviceFault = 25;
inline constexpr int kOutOfPaper = 27;
inline constexpr int kInternalError = 51;
inline constexpr int kBadFileNumber = 52;
inline constexpr int kFileNotFound = 53;
inline constexpr int kBadFileMode = 54;
inline constexpr int kFileAlreadyOpen = 55;
inline constexpr int kDeviceIoError = 57;
inline constexpr int kFileAlreadyExists = 58;
inline constexpr int kBadRecordLength = 59;
inline constexpr int kDiskFull = 61;
inline constexpr int kInputPastEnd = 62;
inline constexpr int kBadRecordNumber = 63;
inline constexpr int kBadFileName = 64;
inline constexpr int kTooManyFiles = 67;
inline constexpr int kDeviceUnavailable = 68;
inline constexpr int kPermissionDenied = 70;   // locked by another process
inline constexpr int kDiskNotReady = 71;
inline constexpr int kRenameAcrossDisks = 74;
inline constexpr int kPathFileAccess = 75;     // in use by another process
inline constexpr int kPathNotFound = 76;
// The host refuses the user access to a file by its permissions. Fatal: it
// must never be retried as a lock (70, 75) nor reported as "File is in use".
inline constexpr int kHostAccessDenied = 90;
// The name holds no usable data file: a directory, a pipe or a device where
// a data, journal or text file belongs, or a rebuild journal that names
// files outside its own set. Fatal, like 90 (never a lock wait); the fatal
// end names the file.
inline constexpr int kUnusableFile = 91;
}  // namespace err

class DosError : public std::runtime_error {
 public:
  DosError(int code, std::string hostText)
      : std::runtime_error("DOS error " + std::to_string(code) + ": " + hostText),
        code_(code), hostText_(std::move(hostText)) {}
  int code() const { return code_; }
  const std::string& hostText() const { return hostText_; }

 private:
  int code_;
  std::string hostText_;
};

}  // namespace hal
