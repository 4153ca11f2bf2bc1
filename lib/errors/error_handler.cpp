#include "lib/errors/error_handler.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <new>
#include <optional>

#include "lib/common/shared_common.h"
#include "platform/clock/clock.h"
#include "platform/files/file_numbers.h"
#include "platform/keyboard/keyboard.h"
#include "platform/runtime/print_using.h"
#include "platform/screen/screen.h"
#include "platform/screen/terminal.h"
#include "platform/transfer/transfer.h"

namespace hal::errors {

namespace {

constexpr int kQuestionRow = 25;
constexpr int kQuestionColumn = 6;
constexpr int kBlankWidth = 79;
const char kTail[] = " in program & line #####. ";
const char kQuestion[] = "Do you wish to wait?";
const char kFileInUse[] = "File is in use";
const char kFatal[] = "Error code #### occured";

struct HandlerState {
  // Monotonic time at which the current lock wait began; none while no
  // wait is under way.
  std::optional<double> waitStart;
  int step = 0;
  std::string programName;
  void (*fatalStopHook)() = nullptr;
  bool interceptFatal = false;
  int notedCode = 0;
  std::string notedText;
  bool installed = false;
};

HandlerState& State() {
  static HandlerState state;
  return state;
}

void ReplaceFirst(std::string& text, const std::string& field, const std::string& value) {
  const size_t at = text.find(field);
  if (at != std::string::npos) text.replace(at, field.size(), value);
}

void BlankQuestionRow() { screen::PrintAt(kQuestionRow, 1, std::string(kBlankWidth, ' ')); }

// Asks on row 25 whether to wait; true for Y, false for N.
bool AskToWait(const std::string& message) {
  screen::Beep();
  BlankQuestionRow();
  // Kept within the row, so that a long program name cannot wrap the line.
  const std::string line = (message + kQuestion).substr(0, screen::kCols - kQuestionColumn + 1);
  screen::PrintAt(kQuestionRow, kQuestionColumn, line);
  screen::SetCursorVisible(true);
  std::string key;
  do {
    key = keyboard::WaitKey();
  } while (key != "Y" && key != "y" && key != "N" && key != "n");
  BlankQuestionRow();
  screen::SetCursorVisible(false);
  return key == "Y" || key == "y";
}

// The screen's next line, scrolling the screen up one row at the bottom.
void NewLine() {
  const int row = screen::CursorRow();
  if (row < screen::kRows) {
    screen::Locate(row + 1, 1);
    return;
  }
  uint8_t* video = screen::VideoMemory();
  std::memmove(video, video + screen::kCols * 2, static_cast<size_t>(screen::kVideoBytes - screen::kCols * 2));
  const uint8_t attr = screen::CurrentAttribute();
  for (int c = 1; c <= screen::kCols; ++c) screen::Put(screen::kRows, c, {' ', attr});
  screen::Locate(screen::kRows, 1);
}

// What the fatal end reports after its message for `code`: the file, for a
// name that holds no usable file.
std::string DetailFor(int code) {
  const HandlerState& s = State();
  return code == err::kUnusableFile && s.notedCode == code ? s.notedText : std::string();
}

[[noreturn]] void EndProcess(const std::string& text, const std::string& detail = {}) {
  HandlerState& s = State();
  screen::Refresh();
  if (s.fatalStopHook) s.fatalStopHook();
  // The text goes to the restored terminal, where the user still sees it.
  terminal::Stop();
  std::fflush(stdout);
  std::fprintf(stderr, "%s\n", text.c_str());
  if (!detail.empty()) std::fprintf(stderr, "%s\n", detail.c_str());
  std::fflush(stderr);
  std::exit(kFatalExitStatus);
}

[[noreturn]] void StartHaldorenAnew() {
  // Locks held by this program are let go before the menu starts; a file
  // that cannot be closed cleanly is left to the end of the process.
  try {
    files::CloseEveryFile();
  } catch (const DosError&) {
  }
  try {
    transfer::StartAnew("HALDOREN");
  } catch (const transfer::ProgramNotInstalled& e) {
    EndProcess(std::string(e.what()) + ".");
  }
}

void OnTerminate() {
  int code = err::kInternalError;
  if (std::exception_ptr failure = std::current_exception()) {
    try {
      std::rethrow_exception(failure);
    } catch (const DosError& e) {
      NoteFailure(e);
      code = e.code();
    } catch (const std::bad_alloc&) {
      code = err::kOutOfMemory;
    } catch (...) {
    }
  }
  // Ending for real: a terminate handler must not return or throw.
  State().interceptFatal = false;
  FatalFailure(code, CurrentStep());
}

}  // namespace

bool IsDeviceError(int code) { return !DeviceErrorText(code).empty(); }

bool IsFileInUse(int code) { return code == err::kPermissionDenied || code == err::kPathFileAccess; }

std::string DeviceErrorText(int code) {
  switch (code) {
    case err::kDeviceTimeout: return "Device timeout";
    case err::kDeviceFault: return "Device fault";
    case err::kOutOfPaper: return "Out of paper";
    case err::kDeviceUnavailable: return "Device unavailable";
    default: return "";
  }
}

std::string FormatTemplate(const std::string& text, int code, int location) {
  std::string out = text;
  // The five-place field first, so that its "####" is not taken for the code.
  ReplaceFirst(out, "#####", runtime::Using("#####", {location}));
  ReplaceFirst(out, "####", runtime::Using("####", {code}));
  ReplaceFirst(out, "&", State().programName);
  return out;
}

void InstallErrorHandler() {
  HandlerState& s = State();
  if (s.installed) return;
  s.installed = true;
  std::set_terminate(&OnTerminate);
}

void InstallErrorHandler(const std::string& programNameText) {
  InstallErrorHandler();
  SetProgramNameText(programNameText);
}

void SetProgramNameText(const std::string& text) { State().programName = text; }
const std::string& ProgramNameText() { return State().programName; }
void SetFatalStopHook(void (*hook)()) { State().fatalStopHook = hook; }

void EnterStep(int location) { State().step = location; }
int CurrentStep() { return State().step; }

void NoteFailure(const DosError& failure) {
  State().notedCode = failure.code();
  State().notedText = failure.hostText();
}

void RetrySucceeded() { State().waitStart.reset(); }

void HandleFailure(int code, int location) {
  HandlerState& s = State();
  std::string message;
  if (IsDeviceError(code)) {
    message = FormatTemplate(DeviceErrorText(code) + kTail, code, location);
  } else if (IsFileInUse(code)) {
    const double now = clock::MonotonicSeconds();
    if (!s.waitStart) s.waitStart = now;
    SharedCommon& c = Common();
    if (c.WaitSeconds == 0) c.WaitSeconds = kDefaultWaitSeconds;
    if (now - *s.waitStart < c.WaitSeconds) {
      clock::Sleep(kRetryPauseSeconds);
      return;
    }
    s.waitStart.reset();
    message = FormatTemplate(std::string(kFileInUse) + kTail, code, location);
  } else {
    FatalFailure(code, location);
  }
  if (AskToWait(message)) return;
  StartHaldorenAnew();
}

void FatalFailure(int code, int location) {
  const std::string text = FormatTemplate(std::string(kFatal) + kTail, code, location);
  NewLine();
  screen::Print(text);
  if (State().interceptFatal) throw FatalEnd{code, location, text, DetailFor(code)};
  EndProcess(text, DetailFor(code));
}

void InterceptFatalForTests(bool intercept) { State().interceptFatal = intercept; }

void ResetForTests() {
  HandlerState& s = State();
  s.waitStart.reset();
  s.step = 0;
  s.programName.clear();
  s.notedCode = 0;
  s.notedText.clear();
}

}  // namespace hal::errors
