#include "platform/files/host_errors.h"

#include <cerrno>
#include <cstring>

#include <gtest/gtest.h>

#include "platform/files/files_test_support.h"

namespace hal::files {
namespace {

TEST(HostErrorTest, HostFailuresBecomeTheCodesTheErrorHandlerTests) {
  testing::ScratchDrive c;
  const std::string here = c.Host("X.RND");
  const std::string nowhere = c.Host("NODIR/X.RND");
  struct Case {
    int errnoValue;
    Action action;
    std::string path;
    int code;
  } cases[] = {
      {ENOENT, Action::kOpen, here, err::kFileNotFound},
      {ENOENT, Action::kOpen, nowhere, err::kPathNotFound},
      {ENOENT, Action::kList, here, err::kPathNotFound},
      {ENOSPC, Action::kWrite, here, err::kDiskFull},
      {EDQUOT, Action::kWrite, here, err::kDiskFull},
      // A lock held elsewhere: 70 on records, 75 on the file as a whole.
      {EAGAIN, Action::kRead, here, err::kPermissionDenied},
      {EAGAIN, Action::kLock, here, err::kPermissionDenied},
      {EAGAIN, Action::kOpen, here, err::kPathFileAccess},
      {EAGAIN, Action::kDelete, here, err::kPathFileAccess},
      // Permissions are fatal: never retried as a lock nor shown as in use.
      {EACCES, Action::kOpen, here, err::kHostAccessDenied},
      {EPERM, Action::kDelete, here, err::kHostAccessDenied},
      {EROFS, Action::kWrite, here, err::kHostAccessDenied},
      {ELOOP, Action::kOpen, here, err::kHostAccessDenied},
      {EISDIR, Action::kOpen, here, err::kUnusableFile},
      {ENAMETOOLONG, Action::kOpen, here, err::kBadFileName},
      {EEXIST, Action::kRename, here, err::kFileAlreadyExists},
      {EXDEV, Action::kRename, here, err::kRenameAcrossDisks},
      {EMFILE, Action::kOpen, here, err::kTooManyFiles},
      {ENXIO, Action::kOpen, here, err::kDeviceUnavailable},
      {ETIMEDOUT, Action::kWrite, here, err::kDeviceTimeout},
      {ENOMEDIUM, Action::kOpen, here, err::kDiskNotReady},
      {EIO, Action::kRead, here, err::kDeviceIoError},
  };
  for (const Case& t : cases) {
    DosError e = HostError(t.errnoValue, t.action, t.path);
    EXPECT_EQ(e.code(), t.code) << std::strerror(t.errnoValue);
    // The host's own text is kept for the log, with the file.
    EXPECT_NE(e.hostText().find(std::strerror(t.errnoValue)), std::string::npos);
    EXPECT_NE(e.hostText().find(t.path), std::string::npos);
  }
}

}  // namespace
}  // namespace hal::files
