// Test helpers: a scratch data directory mapped as drive C, and a child
// process that the test steps through with one-byte messages over pipes.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/clock/clock.h"
#include "platform/core/dos_error.h"
#include "platform/files/dos_names.h"
#include "platform/files/fault_seam.h"
#include "platform/files/file_numbers.h"
#include "platform/files/record_file.h"

namespace hal::files::testing {

class ScratchDrive {
 public:
  ScratchDrive() {
    char templ[] = "/tmp/hal_files_XXXXXX";
    path_ = mkdtemp(templ);
    ClearDriveMap();
    SetDriveMap('C', path_);
    SetCurrentDrive('C');
  }
  ~ScratchDrive() {
    CloseEveryFile();
    ClearDriveMap();
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::string& path() const { return path_; }
  std::string Host(const std::string& name) const { return path_ + "/" + name; }
  std::string Contents(const std::string& name) const {
    std::ifstream in(Host(name), std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  void Put(const std::string& name, const std::string& bytes) const {
    std::ofstream(Host(name), std::ios::binary) << bytes;
  }
  bool Has(const std::string& name) const { return std::filesystem::exists(Host(name)); }

 private:
  std::string path_;
};

// The exit status of a forked test child whose body ended with `status`: a
// gtest assertion that failed in the child fails its exit too, since the
// parent never sees the child's assertions otherwise.
inline constexpr int kChildAssertionFailed = 4;
inline int ChildExitStatus(int status) {
  return status == 0 && ::testing::Test::HasFailure() ? kChildAssertionFailed : status;
}

// A forked child running `body`; the two sides talk in single bytes. Its
// exit status is 3 after an exception, 4 after a failed assertion.
class Child {
 public:
  explicit Child(const std::function<void(Child&)>& body) {
    if (pipe2(toChild_, O_CLOEXEC) != 0 || pipe2(toParent_, O_CLOEXEC) != 0) abort();
    pid_ = fork();
    if (pid_ == 0) {
      inChild_ = true;
      int status = 0;
      try {
        body(*this);
      } catch (const std::exception& e) {
        fprintf(stderr, "child failed: %s\n", e.what());
        status = 3;
      }
      _exit(ChildExitStatus(status));
    }
  }
  ~Child() {
    if (pid_ > 0 && !reaped_) {
      kill(pid_, SIGKILL);
      Wait();
    }
    for (int fd : {toChild_[0], toChild_[1], toParent_[0], toParent_[1]}) close(fd);
  }
  void Send(char c) {
    int fd = inChild_ ? toParent_[1] : toChild_[1];
    if (write(fd, &c, 1) != 1) abort();
  }
  // The next byte from the other side; 0 after 30 seconds or when it is gone.
  char Receive() {
    int fd = inChild_ ? toChild_[0] : toParent_[0];
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, 30000) != 1) return 0;
    char c = 0;
    return read(fd, &c, 1) == 1 ? c : 0;
  }
  // The child's exit status (128 + signal when killed).
  int Wait() {
    int status = 0;
    waitpid(pid_, &status, 0);
    reaped_ = true;
    return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
  }
  pid_t pid() const { return pid_; }

 private:
  int toChild_[2]{-1, -1};
  int toParent_[2]{-1, -1};
  pid_t pid_ = -1;
  bool inChild_ = false;
  bool reaped_ = false;
};

// A forked child that runs `body`, which is to end the process itself (an
// exit, a fatal end); its exit status and what it wrote to the standard error.
struct Ending {
  int status = -1;  // 128 + signal when killed
  std::string errors;
};
template <typename F>
Ending RunToTheEnd(F&& body) {
  int out[2];
  if (pipe2(out, O_CLOEXEC) != 0) abort();
  pid_t pid = fork();
  if (pid == 0) {
    dup2(out[1], 2);
    body();
    _exit(ChildExitStatus(0));
  }
  close(out[1]);
  Ending e;
  char chunk[512];
  for (ssize_t n; (n = read(out[0], chunk, sizeof chunk)) > 0;) e.errors.append(chunk, static_cast<size_t>(n));
  close(out[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  e.status = WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
  return e;
}

// For a test of a lock wait: installs a fake clock for its life, and at the
// first wait of the code under test (its first Sleep, which follows a
// refusal) tells `holder` to let go ('R') and waits for its 'U'. So the
// waiting side surely meets the lock, and no wall-clock time counts.
class ReleaseAtFirstWait {
 public:
  explicit ReleaseAtFirstWait(Child& holder) : use_(fake_) {
    fake_.onSleep = [this, &holder] {
      if (released_) return;
      released_ = true;
      holder.Send('R');
      acknowledged_ = holder.Receive() == 'U';
    };
  }
  // Whether the holder was asked to let go, and did.
  bool Released() const { return released_ && acknowledged_; }
  const clock::FakeClock& Clock() const { return fake_; }

 private:
  clock::FakeClock fake_;
  clock::ScopedFakeClock use_;
  bool released_ = false;
  bool acknowledged_ = false;
};

// Sweeps the fault seam over every call of `operation` that changes a file.
// First `operation` runs once to count its changing calls; then, for each
// of them in turn, it runs again in a child in which that call fails with
// EIO, fails with ENOSPC, or is never made because the process is killed
// just before it (a failed call may end the child as the program would
// end, through its fatal end). Before each run `setup` puts the old state into the
// emptied `drive`; after it `check` (in this process) opens the files and
// checks them, returning true when they hold the new state. Returns how
// many changing calls were swept.
struct SweepCount {
  int calls = 0;
  int sawOld = 0;
  int sawNew = 0;
};
template <typename Setup, typename Operation, typename Check>
SweepCount SweepChangingCalls(const ScratchDrive& drive, Setup&& setup, Operation&& operation, Check&& check) {
  auto fresh = [&] {
    CloseEveryFile();
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(drive.path()))
      std::filesystem::remove_all(entry.path(), ignored);
    setup();
  };
  auto run = [&](fault::Plan plan) {
    return Child([&](Child& self) {
      fault::Arm(plan);
      try {
        operation();
      } catch (...) {
        // A failed call ends the operation as it may; the files are checked.
      }
      int calls = fault::ChangingCallsSinceArm();
      fault::Disarm();
      for (int shift = 0; shift < 32; shift += 8) self.Send(static_cast<char>((calls >> shift) & 0xff));
    });
  };
  SweepCount count;
  fresh();
  {
    Child counting = run(fault::Plan{});
    for (int shift = 0; shift < 32; shift += 8)
      count.calls |= static_cast<int>(static_cast<unsigned char>(counting.Receive())) << shift;
    EXPECT_EQ(counting.Wait(), 0);
  }
  EXPECT_TRUE(check()) << "the operation did not reach the new state";
  EXPECT_GT(count.calls, 0);
  const fault::Plan plans[] = {{0, fault::Action::kFail, EIO}, {0, fault::Action::kFail, ENOSPC},
                               {0, fault::Action::kStop, 0}};
  for (int n = 1; n <= count.calls; ++n) {
    for (fault::Plan plan : plans) {
      plan.nth = n;
      SCOPED_TRACE("changing call " + std::to_string(n) + " of " + std::to_string(count.calls) +
                   (plan.action == fault::Action::kStop ? " stopped"
                                                        : plan.error == EIO ? " failed with EIO" : " failed with ENOSPC"));
      fresh();
      Child child = run(plan);
      // A failed call may also end the program through its fatal end.
      const int status = child.Wait();
      if (plan.action == fault::Action::kStop)
        EXPECT_EQ(status, 128 + SIGKILL);
      else
        EXPECT_LT(status, 128) << "killed by signal " << status - 128;
      if (check())
        ++count.sawNew;
      else
        ++count.sawOld;
    }
  }
  CloseEveryFile();
  return count;
}

// The DOS error code `f` raises, or 0.
template <typename F>
int ErrorCodeOf(F&& f) {
  try {
    f();
  } catch (const DosError& e) {
    return e.code();
  }
  return 0;
}

// Whether another process can take the whole-file lock of `dosName` now.
inline bool OtherProcessCanLock(const std::string& dosName, int recordLength) {
  Child other([&](Child&) {
    auto f = RecordFile::Open(dosName, recordLength);
    if (ErrorCodeOf([&] { f->Lock(); }) != 0) _exit(1);
    f->Unlock();
  });
  return other.Wait() == 0;
}

}  // namespace hal::files::testing
