/*
 * Carries out whole-file operations by turning the DOS name into a host path and then working on
 * the host entry. Delete and rename share one order: finish pending renames, check what kind of
 * entry is there, take an exclusive hold, then change the directory. Host failures go through
 * ThrowHostError, so callers see DOS error codes.
 */
#include "platform/files/dos_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/core/dos_error.h"
#include "platform/files/changing_calls.h"
#include "platform/files/dos_names.h"
#include "platform/files/host_errors.h"
#include "platform/files/rebuild.h"
#include "platform/files/share_locks.h"
#include "platform/runtime/string_functions.h"

namespace hal::files {
namespace {

// Holds a file exclusively for one delete or rename.
class ExclusiveHold {
 public:
  explicit ExclusiveHold(const std::string& hostPath) : path_(hostPath) {
    fd_ = OpenExclusive(hostPath, /*create=*/false);
    if (fd_ < 0) ThrowHostError(errno, Action::kOpen, hostPath);
    id_ = IdOf(fd_);
    if (OwnOpens(id_) > 0) {
      // The destructor does not run for an object whose constructor throws, so the hold and the
      // descriptor must be given up by hand here.
      Release();
      throw DosError(err::kFileAlreadyOpen, "file is open: " + hostPath);
    }
  }
  ~ExclusiveHold() { Release(); }

 private:
  void Release() {
    if (fd_ < 0) return;
    ReleaseExclusive(id_);
    close(fd_);
    fd_ = -1;
  }
  std::string path_;
  int fd_ = -1;
  FileId id_{};
};

// The entry under the name, not followed: a regular file or a link; any
// other (a directory, a pipe, a device) is 91.
struct stat StatOrThrow(const std::string& hostPath, Action action) {
  struct stat st {};
  if (lstat(hostPath.c_str(), &st) != 0) ThrowHostError(errno, action, hostPath);
  RefuseUnlessFileOrLink(st.st_mode, hostPath);
  return st;
}

}  // namespace

bool FileExists(const std::string& dosName) {
  struct stat st {};
  // A missing file gives false, but a name that HostPath refuses still raises its error. stat
  // follows links, so a link to a regular file counts as existing.
  return stat(HostPath(dosName).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

int64_t FileLength(const std::string& dosName) {
  std::string host = HostPath(dosName);
  struct stat st {};
  if (stat(host.c_str(), &st) != 0) ThrowHostError(errno, Action::kOpen, host);
  return static_cast<int64_t>(st.st_size);
}

void DeleteFile(const std::string& dosName) {
  std::string host = HostPath(dosName);
  // Done before the entry is examined, so that the check and the unlink act on what it leaves in
  // place.
  FinishPendingRenames(host);
  struct stat st = StatOrThrow(host, Action::kDelete);
  if (S_ISLNK(st.st_mode)) {  // a link planted under a data file's name goes, its target stays
    if (sys::Unlink(host.c_str()) != 0) ThrowHostError(errno, Action::kDelete, host);
    return;
  }
  // Lives until the function returns or throws, so the unlink happens under the hold.
  ExclusiveHold hold(host);
  if (sys::Unlink(host.c_str()) != 0) ThrowHostError(errno, Action::kDelete, host);
}

void RenameFile(const std::string& oldDosName, const std::string& newDosName) {
  std::string from = HostPath(oldDosName);
  std::string to = HostPath(newDosName);
  FinishPendingRenames(from);
  StatOrThrow(from, Action::kRename);
  struct stat existing {};
  // HostPath matches names in either case, so an existing x.rnd also blocks a rename to X.RND. The
  // no-replace rename below still refuses a target that appears after this check.
  if (lstat(to.c_str(), &existing) == 0) ThrowHostError(EEXIST, Action::kRename, to);
  ExclusiveHold hold(from);
  if (sys::RenameNoReplace(from.c_str(), to.c_str()) != 0)
    ThrowHostError(errno, Action::kRename, to);
}

std::vector<std::string> ListFiles(const std::string& dosPattern) {
  std::string pattern = dosPattern;
  while (!pattern.empty() && pattern.back() == ' ') pattern.pop_back();
  // The separator stays with the directory part: "C:\DATA\*.RND" splits into "C:\DATA\" and
  // "*.RND", and "C:*.RND" into "C:" and "*.RND".
  size_t cut = pattern.find_last_of("\\:");
  std::string directoryPart = cut == std::string::npos ? "" : pattern.substr(0, cut + 1);
  std::string namePart = cut == std::string::npos ? pattern : pattern.substr(cut + 1);
  if (namePart.empty()) namePart = "*.*";
  std::string dir = HostDirectoryPath(directoryPart);

  std::vector<std::string> names;
  DIR* d = opendir(dir.c_str());
  if (!d) ThrowHostError(errno, Action::kList, dir);
  while (dirent* e = readdir(d)) {
    std::string name = e->d_name;
    if (!MatchesWildcard(namePart, name)) continue;
    struct stat st {};
    // An entry that vanished since readdir, or a link without a target, is skipped rather than
    // failing the whole listing.
    if (stat((dir + "/" + name).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    names.push_back(runtime::UCase(name));
  }
  closedir(d);
  std::sort(names.begin(), names.end());
  // Host names that differ only in case become equal in upper case; unique drops just neighbours,
  // hence the sort first.
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

}  // namespace hal::files
