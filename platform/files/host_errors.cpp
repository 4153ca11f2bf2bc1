/*
 * Turns an errno value into a DosError that carries the strerror text and the path. The code
 * follows from the value alone except for ENOENT and EAGAIN, where the action counts too; ENOENT
 * may also look at the disk to tell a missing file from a missing directory.
 */
#include "platform/files/host_errors.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

namespace hal::files {
namespace {

bool ParentExists(const std::string& hostPath) {
  auto slash = hostPath.rfind('/');
  // A name without a slash is relative to the current directory, which is taken to exist.
  // "/tmp/d/A.RND" gives "/tmp/d"; "/A.RND" needs the special case, as its substring would be
  // empty.
  if (slash == std::string::npos) return true;
  std::string parent = slash == 0 ? "/" : hostPath.substr(0, slash);
  struct stat st {};
  return stat(parent.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The error comes in by value, so the stat in ParentExists may overwrite errno without changing
// the outcome.
int CodeFor(int e, Action action, const std::string& hostPath) {
  switch (e) {
    case ENOENT:
      if (action == Action::kList) return err::kPathNotFound;
      return ParentExists(hostPath) ? err::kFileNotFound : err::kPathNotFound;
    case ENOTDIR:
      return err::kPathNotFound;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return err::kDiskFull;
    case EACCES:
    case EPERM:
    case EROFS:
    case ELOOP:  // a symbolic link where a data file belongs
      return err::kHostAccessDenied;
    // The same refusal is kPermissionDenied on a read, write or lock, but kPathFileAccess on an
    // open, delete, rename or list.
    case EAGAIN:
      return action == Action::kRead || action == Action::kWrite || action == Action::kLock
                 ? err::kPermissionDenied
                 : err::kPathFileAccess;
    case EBUSY:
    case ETXTBSY:
      return err::kPathFileAccess;
    case EISDIR:  // a directory where a file belongs is no lock to wait for
      return err::kUnusableFile;
    case ENAMETOOLONG:
    case EINVAL:
    case EILSEQ:
      return err::kBadFileName;
    case EEXIST:
    case ENOTEMPTY:
      return err::kFileAlreadyExists;
    case EXDEV:
      return err::kRenameAcrossDisks;
    case EMFILE:
    case ENFILE:
      return err::kTooManyFiles;
    case ENXIO:
    case ENODEV:
      return err::kDeviceUnavailable;
    case ETIMEDOUT:
      return err::kDeviceTimeout;
    case ENOMEDIUM:
      return err::kDiskNotReady;
    default:
      return err::kDeviceIoError;
  }
}

}  // namespace

DosError HostError(int errnoValue, Action action, const std::string& hostPath) {
  return DosError(CodeFor(errnoValue, action, hostPath),
                  std::string(std::strerror(errnoValue)) + ": " + hostPath);
}

void ThrowHostError(int errnoValue, Action action, const std::string& hostPath) {
  throw HostError(errnoValue, action, hostPath);
}

}  // namespace hal::files
