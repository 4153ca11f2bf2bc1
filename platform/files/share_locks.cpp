#include "platform/files/share_locks.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <utility>

#include "platform/clock/clock.h"
#include "platform/files/changing_calls.h"
#include "platform/files/host_errors.h"

namespace hal::files {
namespace {

struct Share {
  int keeper = -1;  // descriptor holding the marker lock
  int sharedCount = 0;
  int exclusiveCount = 0;
};

struct IdLess {
  bool operator()(const FileId& a, const FileId& b) const {
    return std::pair(a.device, a.inode) < std::pair(b.device, b.inode);
  }
};

// Never destroyed: files still open at exit (the numbered-file table is
// torn down after this translation unit's statics) release their shares here.
std::map<FileId, Share, IdLess>& Shares() {
  static auto* shares = new std::map<FileId, Share, IdLess>();
  return *shares;
}

void (*g_moveHook)() = nullptr;

int DupKeeper(int fd) { return fcntl(fd, F_DUPFD_CLOEXEC, 0); }

[[noreturn]] void ThrowUnusable(const std::string& hostPath) {
  throw DosError(err::kUnusableFile, "not a regular file: " + hostPath);
}

}  // namespace

FileId IdOf(int fd) {
  struct stat st {};
  if (fstat(fd, &st) != 0) return {};
  return FileId{st.st_dev, st.st_ino};
}

bool SamePath(int fd, const std::string& hostPath) {
  struct stat a {};
  struct stat b {};
  if (fstat(fd, &a) != 0 || lstat(hostPath.c_str(), &b) != 0) return false;
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

int SetLock(int fd, short type, off_t start, off_t length) {
  struct flock fl {};
  fl.l_type = type;
  fl.l_whence = SEEK_SET;
  fl.l_start = start;
  fl.l_len = length;
  fl.l_pid = 0;
  while (fcntl(fd, F_OFD_SETLK, &fl) != 0) {
    if (errno == EINTR) continue;
    return errno == EACCES ? EAGAIN : errno;
  }
  return 0;
}

bool AcquireShared(int fd) {
  FileId id = IdOf(fd);
  auto& shares = Shares();
  if (auto it = shares.find(id); it != shares.end()) {
    ++it->second.sharedCount;
    return true;
  }
  if (int rc = SetLock(fd, F_RDLCK, kOpenMarkerOffset, 1); rc == EAGAIN) {
    return false;
  } else if (rc != 0) {
    ThrowHostError(rc, Action::kLock, "open marker");
  }
  int keeper = DupKeeper(fd);
  if (keeper < 0) {
    int e = errno;
    SetLock(fd, F_UNLCK, kOpenMarkerOffset, 1);
    ThrowHostError(e, Action::kOpen, "open marker");
  }
  shares[id] = Share{keeper, 1, 0};
  return true;
}

void ReleaseShared(FileId id) {
  auto& shares = Shares();
  auto it = shares.find(id);
  if (it == shares.end()) return;
  if (--it->second.sharedCount <= 0 && it->second.exclusiveCount == 0) {
    close(it->second.keeper);
    shares.erase(it);
  }
}

bool AcquireExclusive(int fd) {
  FileId id = IdOf(fd);
  auto& shares = Shares();
  auto it = shares.find(id);
  if (it == shares.end()) {
    if (SetLock(fd, F_WRLCK, kOpenMarkerOffset, 1) != 0) return false;
    int keeper = DupKeeper(fd);
    if (keeper < 0) {
      int e = errno;
      SetLock(fd, F_UNLCK, kOpenMarkerOffset, 1);
      ThrowHostError(e, Action::kLock, "open marker");
    }
    shares[id] = Share{keeper, 0, 1};
    return true;
  }
  Share& share = it->second;
  if (share.exclusiveCount > 0) {
    ++share.exclusiveCount;
    return true;
  }
  // Our own opens share the file: convert the keeper's lock in place, which
  // either succeeds or leaves the shared lock as it was.
  int rc = SetLock(share.keeper, F_WRLCK, kOpenMarkerOffset, 1);
  if (rc == EAGAIN) return false;
  if (rc == EBADF) {
    // The keeper is read-only (an input file was opened first): the share
    // moves to the writable descriptor, which takes the marker shared
    // before the keeper lets go, so that this process never holds no
    // marker and nobody can take the file meanwhile. Then the new keeper
    // converts its lock in place, which either succeeds or keeps the share.
    int keeper = DupKeeper(fd);
    if (keeper < 0) ThrowHostError(errno, Action::kLock, "open marker");
    if (int shared = SetLock(keeper, F_RDLCK, kOpenMarkerOffset, 1); shared != 0) {
      close(keeper);
      if (shared == EAGAIN) throw DosError(err::kPathFileAccess, "open marker refused");
      ThrowHostError(shared, Action::kLock, "open marker");
    }
    // The old keeper shares its description with the input file's own
    // descriptor, so its lock goes only when removed.
    SetLock(share.keeper, F_UNLCK, kOpenMarkerOffset, 1);
    close(share.keeper);
    share.keeper = keeper;
    if (g_moveHook) g_moveHook();
    rc = SetLock(keeper, F_WRLCK, kOpenMarkerOffset, 1);
    if (rc == EAGAIN) return false;
  }
  if (rc != 0) {
    ThrowHostError(rc, Action::kLock, "open marker");
  }
  share.exclusiveCount = 1;
  return true;
}

void ReleaseExclusive(FileId id) {
  auto& shares = Shares();
  auto it = shares.find(id);
  if (it == shares.end() || it->second.exclusiveCount == 0) return;
  if (--it->second.exclusiveCount > 0) return;
  if (it->second.sharedCount > 0) {
    SetLock(it->second.keeper, F_RDLCK, kOpenMarkerOffset, 1);  // a downgrade never conflicts
  } else {
    close(it->second.keeper);
    shares.erase(it);
  }
}

void SetShareMoveHookForTests(void (*hook)()) { g_moveHook = hook; }

int OwnOpens(FileId id) {
  auto& shares = Shares();
  auto it = shares.find(id);
  return it == shares.end() ? 0 : it->second.sharedCount;
}

void RequireRegularFile(int fd, const std::string& hostPath) {
  struct stat st {};
  if (fstat(fd, &st) != 0) {
    int e = errno;
    close(fd);
    ThrowHostError(e, Action::kOpen, hostPath);
  }
  if (!S_ISREG(st.st_mode)) {
    close(fd);
    ThrowUnusable(hostPath);
  }
  int fl = fcntl(fd, F_GETFL);
  if (fl < 0 || fcntl(fd, F_SETFL, fl & ~O_NONBLOCK) != 0) {
    int e = errno;
    close(fd);
    ThrowHostError(e, Action::kOpen, hostPath);
  }
}

void RefuseUnlessFileOrLink(mode_t mode, const std::string& hostPath) {
  if (!S_ISREG(mode) && !S_ISLNK(mode)) ThrowUnusable(hostPath);
}

void RefuseIfNotARegularFile(const std::string& hostPath) {
  struct stat st {};
  if (lstat(hostPath.c_str(), &st) == 0) RefuseUnlessFileOrLink(st.st_mode, hostPath);
}

namespace {

// Opens without blocking (a pipe planted under the name would block an open
// for ever) and keeps the descriptor only when it is a regular file.
int OpenRegular(const std::string& hostPath, int flags) {
  int fd;
  do {
    fd = sys::Open(hostPath.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0666);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    int e = errno;
    RefuseIfNotARegularFile(hostPath);  // a directory fails the open itself
    errno = e;
    return -1;
  }
  RequireRegularFile(fd, hostPath);
  return fd;
}

}  // namespace

int OpenNoFollow(const std::string& hostPath, int flags, bool create) {
  return OpenRegular(hostPath, flags | O_NOFOLLOW | (create ? O_CREAT : 0));
}

int OpenExclusive(const std::string& hostPath, bool create) {
  for (;;) {
    int fd = OpenNoFollow(hostPath, O_RDWR, create);
    if (fd < 0) return -1;
    if (!AcquireExclusive(fd)) {
      close(fd);
      throw DosError(err::kPathFileAccess, "in use by another process: " + hostPath);
    }
    if (SamePath(fd, hostPath)) return fd;
    // Replaced or removed meanwhile: take whatever the name holds now.
    ReleaseExclusive(IdOf(fd));
    close(fd);
  }
}

int OpenShared(const std::string& hostPath, int flags, bool create, bool followLinks) {
  const double started = clock::MonotonicSeconds();
  for (;;) {
    int fd;
    if (followLinks && !create) {
      fd = OpenRegular(hostPath, flags);
    } else {
      fd = OpenNoFollow(hostPath, flags, create);
    }
    if (fd < 0) return -1;
    if (AcquireShared(fd)) {
      struct stat st {};
      if (fstat(fd, &st) == 0 && st.st_nlink > 0 &&
          (followLinks ? [&] {
            struct stat p {};
            return stat(hostPath.c_str(), &p) == 0 && p.st_dev == st.st_dev && p.st_ino == st.st_ino;
          }()
                       : SamePath(fd, hostPath)))
        return fd;
      ReleaseShared(IdOf(fd));
      close(fd);
      continue;  // removed or replaced meanwhile: open what the name holds now
    }
    close(fd);
    if (clock::MonotonicSeconds() - started > kShortRefusalSeconds)
      throw DosError(err::kPathFileAccess, "in use by another process: " + hostPath);
    clock::Sleep(0.002);
  }
}

void SyncDirectoryOf(const std::string& hostPath) {
  auto slash = hostPath.rfind('/');
  std::string dir = slash == std::string::npos ? "." : (slash == 0 ? "/" : hostPath.substr(0, slash));
  int fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) ThrowHostError(errno, Action::kWrite, dir);
  int rc = sys::FSync(fd);
  int e = errno;
  close(fd);
  if (rc != 0 && e != EINVAL) ThrowHostError(e, Action::kWrite, dir);
}

}  // namespace hal::files
