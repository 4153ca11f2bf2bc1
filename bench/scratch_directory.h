// The scratch directory of a benchmark program: one directory per program,
// made on first use under $TMPDIR (else /tmp), and removed with everything
// in it however the program ends: a return from main, exit, abort, or the
// signals that end a program (interrupt, quit, hang-up, termination). Only
// SIGKILL leaves it behind. Benchmarks keep their files directly in it,
// with no directories below.
#pragma once

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace hal::bench {

namespace scratch_detail {

// Plain storage, never destroyed, so that the removal at exit still finds
// the path after every static object is gone.
inline char gPath[4096];
inline int gDirectory = -1;

// Removes every file in the directory, then the directory itself. Only
// calls that are safe inside a signal handler.
inline void Remove() {
  if (gDirectory < 0) return;
  alignas(8) char entries[4096];
  for (;;) {
    const long got = syscall(SYS_getdents64, gDirectory, entries, sizeof entries);
    if (got <= 0) break;
    bool removed = false;
    for (long at = 0; at < got;) {
      auto* entry = reinterpret_cast<dirent64*>(entries + at);
      at += entry->d_reclen;
      const char* name = entry->d_name;
      if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) continue;
      removed = unlinkat(gDirectory, name, 0) == 0 || removed;
    }
    if (!removed) break;
    lseek(gDirectory, 0, SEEK_SET);  // list again: removing may move entries
  }
  close(gDirectory);
  gDirectory = -1;
  rmdir(gPath);
}

inline void OnSignal(int signalNumber) {
  Remove();
  // The handler was reset to the default one when it ran: end as the
  // signal would have ended the program.
  raise(signalNumber);
}

}  // namespace scratch_detail

inline const char* ScratchDirectory() {
  using namespace scratch_detail;
  if (gDirectory >= 0) return gPath;
  const char* tmp = std::getenv("TMPDIR");
  const std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/hal_bench_XXXXXX";
  if (pattern.size() >= sizeof gPath) std::abort();
  std::memcpy(gPath, pattern.c_str(), pattern.size() + 1);
  if (!mkdtemp(gPath)) std::abort();
  gDirectory = open(gPath, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (gDirectory < 0) std::abort();
  std::atexit(Remove);
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = static_cast<int>(SA_RESETHAND);
  for (int s : {SIGINT, SIGQUIT, SIGHUP, SIGTERM, SIGABRT}) sigaction(s, &action, nullptr);
  return gPath;
}

}  // namespace hal::bench
