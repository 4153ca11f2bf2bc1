// A seam in front of every system call of the file layer that changes a
// file, so that tests can make one of them fail or stop the process just
// before it, and then check what the files hold.
#pragma once

#include <cerrno>

namespace hal::files::fault {

enum class Call { kOpen, kWrite, kSync, kRename, kUnlink, kTruncate };
// kFail: the call fails with `error` (an errno value) and does nothing;
// kStop: the process is killed with SIGKILL just before the call.
enum class Action { kFail, kStop };
struct Plan {
  int nth = 0;  // 1-based; 0 counts the calls without acting on any
  Action action = Action::kFail;
  int error = EIO;
};

// Counting starts anew; the nth changing call gets the plan.
void Arm(Plan plan);
void Disarm();
// How many changing calls happened since Arm.
int ChangingCallsSinceArm();

}  // namespace hal::files::fault
