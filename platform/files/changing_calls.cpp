/*
 * Puts a test switch in front of the system calls that change files. Each wrapper asks Pass first
 * and, when refused, returns -1 with errno set, just as a real failure would look to its caller.
 * Until Arm is called, Pass lets everything through and counts nothing.
 */
#include "platform/files/changing_calls.h"

#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

#include "platform/files/fault_seam.h"

namespace hal::files {
namespace fault {
namespace {

std::atomic<bool> g_armed{false};
std::atomic<int> g_calls{0};
Plan g_plan{};

}  // namespace

void Arm(Plan plan) {
  g_armed = false;
  g_plan = plan;
  g_calls = 0;
  // Raised last, because Pass uses the plan and the count as soon as it sees this set.
  g_armed = true;
}

void Disarm() { g_armed = false; }

int ChangingCallsSinceArm() { return g_calls; }

// Whether the call goes ahead; false with errno set when it is to fail.
bool Pass(Call) {
  if (!g_armed) return true;
  int n = ++g_calls;
  // Counts from 1 across all kinds of call: with nth 3, calls one and two go ahead, the third is
  // hit and the fourth goes ahead again. With nth 0 calls are just counted.
  if (g_plan.nth == 0 || n != g_plan.nth) return true;
  if (g_plan.action == Action::kStop) {
    // SIGKILL cannot be caught, so no destructor or exit handler runs; the loop keeps the call
    // from returning meanwhile.
    kill(getpid(), SIGKILL);
    for (;;) pause();
  }
  errno = g_plan.error;
  return false;
}

}  // namespace fault

namespace sys {

using fault::Call;
using fault::Pass;

int Open(const char* path, int flags, mode_t mode) {
  bool changing = (flags & (O_WRONLY | O_RDWR | O_CREAT | O_TRUNC)) != 0;
  if (changing && !Pass(Call::kOpen)) return -1;
  return open(path, flags, mode);
}

ssize_t Write(int fd, const void* data, size_t size) {
  if (!Pass(Call::kWrite)) return -1;
  return write(fd, data, size);
}

ssize_t PWrite(int fd, const void* data, size_t size, off_t offset) {
  if (!Pass(Call::kWrite)) return -1;
  return pwrite(fd, data, size, offset);
}

int FSync(int fd) {
  if (!Pass(Call::kSync)) return -1;
  return fsync(fd);
}

int FDataSync(int fd) {
  if (!Pass(Call::kSync)) return -1;
  return fdatasync(fd);
}

int Rename(const char* from, const char* to) {
  if (!Pass(Call::kRename)) return -1;
  return rename(from, to);
}

int RenameNoReplace(const char* from, const char* to) {
  if (!Pass(Call::kRename)) return -1;
  // The kernel checks and renames in one step, failing with EEXIST if the target exists.
  return renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE);
}

int Unlink(const char* path) {
  if (!Pass(Call::kUnlink)) return -1;
  return unlink(path);
}

int FTruncate(int fd, off_t length) {
  if (!Pass(Call::kTruncate)) return -1;
  return ftruncate(fd, length);
}

}  // namespace sys
}  // namespace hal::files
