// The common error handler. Every interactive program installs it first;
// from then on each step of the program that can fail runs inside Guard
// with the step's location number, and a failure of the platform layer
// (a hal::DosError) is handled there:
//
//   - a file in use (70, 75) is retried silently, a few tens of
//     milliseconds apart, until WaitSeconds (0 means 20, and the 20 is kept
//     in the block) have passed on the monotonic clock; then the user is
//     asked on row 25 as for a device error;
//   - a device error (24, 25, 27, 68) shows its text and "Do you wish to
//     wait?" on row 25: Y runs the step again, N starts HALDOREN anew;
//   - anything else prints "Error code #### occured in program & line #####. "
//     and ends the program with a failure status.
//
//   int count = hal::errors::Guard(120, [&] { return ReadHeader(file); });
//
// Location numbers belong to the program: each keeps them as named
// constants in one place, in the order of its steps, and never renumbers
// them, so that a number reported by a user still names the same step. A
// retry runs the whole guarded operation again, so a guarded step is one
// that may be repeated (one read, one write, one lock, one open).
#pragma once

#include <string>
#include <type_traits>
#include <utility>

#include "platform/core/dos_error.h"

namespace hal::errors {

inline constexpr int kDefaultWaitSeconds = 20;
inline constexpr double kRetryPauseSeconds = 0.05;
inline constexpr int kFatalExitStatus = 1;

// Routes the failures that escape every Guard (and any other exception
// that would end the program) to the fatal end, with the location last
// entered. Call it first in main; calling it again changes nothing.
void InstallErrorHandler();
// The same, and the text of the "&" field (see SetProgramNameText).
void InstallErrorHandler(const std::string& programNameText);

// The text of the "&" field of the messages: the program's name, so that a
// user can say which program failed ("in program TIVA0702 line   120").
// Empty until set, which leaves two blanks between "program" and "line".
void SetProgramNameText(const std::string& text);
const std::string& ProgramNameText();

// Called by the fatal end before it puts the terminal back, writes its
// text and exits (for anything else the program must put back first).
void SetFatalStopHook(void (*hook)());

// Handles a failure of the step `location`. Returns when the step is to be
// run again; otherwise it does not return (fatal end, or HALDOREN started
// anew).
void HandleFailure(int code, int location);

// Notes the failure about to be handled, so that the fatal end can report
// the file a 91 (no usable file under the name) concerns: its message alone
// cannot tell which one. Guard notes every failure it hands on.
void NoteFailure(const DosError& failure);

// A retried step succeeded: the lock wait is over, so that a later conflict
// gets a full wait of its own.
void RetrySucceeded();

// The location reported for failures outside any Guard: the step the
// program entered last (Guard enters its own while its operation runs).
void EnterStep(int location);
int CurrentStep();

// The fatal end: prints the message on a new line of the screen, puts the
// terminal back, writes the message to the standard error and exits with
// kFatalExitStatus.
[[noreturn]] void FatalFailure(int code, int location);

// The message texts, as they are shown.
std::string FormatTemplate(const std::string& text, int code, int location);
std::string DeviceErrorText(int code);  // "" for codes that are not device errors
bool IsDeviceError(int code);
bool IsFileInUse(int code);

// Tests: the fatal end throws FatalEnd instead of ending the process.
struct FatalEnd {
  int code;
  int location;
  std::string text;
  std::string detail = {};  // what the fatal end reports after the text ("" for none)
};
void InterceptFatalForTests(bool intercept);
// Tests: forget the wait under way and the step entered.
void ResetForTests();

namespace detail {
class StepScope {
 public:
  explicit StepScope(int location) : previous_(CurrentStep()) { EnterStep(location); }
  ~StepScope() { EnterStep(previous_); }
  StepScope(const StepScope&) = delete;
  StepScope& operator=(const StepScope&) = delete;

 private:
  int previous_;
};
}  // namespace detail

// Runs `op` and hands each DosError it raises to the handler, running it
// again for as long as the handler says so. Returns what `op` returns.
template <class F>
auto Guard(int location, F&& op) -> decltype(op()) {
  using Result = decltype(op());
  detail::StepScope step(location);
  bool retried = false;
  for (;;) {
    try {
      if constexpr (std::is_void_v<Result>) {
        op();
        if (retried) RetrySucceeded();
        return;
      } else {
        decltype(auto) result = op();
        if (retried) RetrySucceeded();
        if constexpr (std::is_reference_v<Result>)
          return static_cast<Result>(result);
        else
          return result;
      }
    } catch (const DosError& e) {
      NoteFailure(e);
      HandleFailure(e.code(), location);
      retried = true;
    }
  }
}

}  // namespace hal::errors
