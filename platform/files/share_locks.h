// DOS file sharing between processes, on open-file-description locks.
//
// Every open of a file holds a shared lock on one byte far beyond any
// record (the open marker). Deleting, renaming, replacing or truncating a
// file first takes that byte exclusively, which is refused while another
// process has the file open. The whole-file lock of the programs covers the
// records' range only and never meets the marker.
//
// Within this process the marker is held once per file (by inode) on a
// descriptor of its own, counted by the opens that share it, so that one
// process can open a file several times and can take for itself a file it
// has open (a rebuild reads the old file while it writes the new one).
#pragma once

#include <sys/types.h>

#include <string>

namespace hal::files {

// Byte ranges of the locks.
inline constexpr off_t kOpenMarkerOffset = off_t{1} << 60;
inline constexpr off_t kRecordRangeLength = kOpenMarkerOffset;  // records: [0, marker)

struct FileId {
  dev_t device = 0;
  ino_t inode = 0;
  bool operator==(const FileId&) const = default;
};

// The identity of an open descriptor.
FileId IdOf(int fd);
// Whether `hostPath` (not followed when it is a link) still names the file
// open as `fd`.
bool SamePath(int fd, const std::string& hostPath);

// Sets (type F_RDLCK / F_WRLCK) or removes (F_UNLCK) an OFD lock without
// waiting. Returns 0 or the errno (EAGAIN when another description holds a
// conflicting lock).
int SetLock(int fd, short type, off_t start, off_t length);

// This process's share of an open file. Returns false when another process
// holds the file exclusively. `fd` must be open on the file.
bool AcquireShared(int fd);
void ReleaseShared(FileId id);

// Takes the file for this process alone (its own opens may stay). Returns
// false while another process has it open. `fd` must be open for writing.
bool AcquireExclusive(int fd);
void ReleaseExclusive(FileId id);

// Tests: called when a share has moved from a read-only keeper to a
// writable one, before the exclusive lock is tried.
void SetShareMoveHookForTests(void (*hook)());

// How many opens of this process share the file.
int OwnOpens(FileId id);

// Creates the directory entry `hostPath` as a descriptor (O_CLOEXEC, never
// following a link planted under the name) and returns it, or -1 with errno.
// Never blocks: a name that holds anything but a regular file (a directory,
// a pipe, a device) throws DosError 91 naming it.
int OpenNoFollow(const std::string& hostPath, int flags, bool create);

// Throws DosError 91 naming `hostPath` unless `fd` is a regular file, and
// clears the O_NONBLOCK the descriptor was opened with.
void RequireRegularFile(int fd, const std::string& hostPath);
// Throws DosError 91 when `hostPath` exists (not followed) as anything but a
// regular file or a link; the second form for an entry already looked at.
void RefuseIfNotARegularFile(const std::string& hostPath);
void RefuseUnlessFileOrLink(mode_t mode, const std::string& hostPath);

// Opens `hostPath`, takes it exclusively and checks that the path still
// names it (retrying otherwise). Missing file: -1 with errno ENOENT unless
// `create`. Another process has it open: throws DosError 75.
int OpenExclusive(const std::string& hostPath, bool create);

// Opens `hostPath` and takes this process's share of it, checking that the
// path still names the file once the share is held (so that a file removed
// or replaced meanwhile is never kept). Missing file: -1 with errno unless
// `create`. Refused for longer than a moment: throws DosError 75.
int OpenShared(const std::string& hostPath, int flags, bool create, bool followLinks = false);

// Retries an open refused because another process holds the file
// exclusively for a moment (a delete or rename in progress): up to this long.
inline constexpr double kShortRefusalSeconds = 0.2;

// Makes directory entries durable.
void SyncDirectoryOf(const std::string& hostPath);

}  // namespace hal::files
