// The printer selection's own error handling: device errors with the
// choice of going on or cancelling, a silent wait on a file in use (5
// seconds when WaitSeconds is 0), and a plain stop for anything else.
#include <optional>

#include "lib/common/shared_common.h"
#include "lib/errors/error_handler.h"
#include "lib/frame/frame.h"
#include "lib/printing/printer_session.h"
#include "lib/screen_io/messages.h"
#include "platform/clock/clock.h"
#include "platform/keyboard/keyboard.h"
#include "platform/printer/print_channel.h"
#include "platform/screen/screen.h"

namespace hal::printing::detail {
namespace {

// Decides what happens after a failed printer step: run it again, give it up, or leave the
// program. PrinterStep calls HandlePrinterFailure on each DosError and repeats the step for as
// long as it returns true. The start time of a wait on a busy file outlives the single call, so
// that repeated failures add up to one wait, and PrinterWaitEnded clears it once a step succeeds.
constexpr int kPrinterWaitSeconds = 5;

// Empty while no wait is running; the first file-in-use failure fills it.
std::optional<double>& WaitStart() {
  static std::optional<double> start;
  return start;
}

// An empty text tells the caller that the code is not a device error. A bad file name means a port
// problem, except when the screen report is being opened.
std::string DeviceMessage(int code, StepKind kind) {
  switch (code) {
    case err::kDeviceTimeout: return "Device timeout. ";
    case err::kDeviceFault: return "Device fault. ";
    case err::kOutOfPaper: return "Out of paper. ";
    case err::kDeviceUnavailable: return "Device unavailable. ";
    case err::kDiskNotReady: return "Disk not ready. ";
    case err::kBadFileName: return kind == StepKind::kScreenReport ? "" : "Port unavailable. ";
    default: return "";
  }
}

bool IsEscape(const std::string& key) { return key == "\x1B" || key == Common().KeyEsc; }

// Cancel message on the prompt's row, then out to HALDOREN.
[[noreturn]] void CancelToHaldoren(const PrinterSession& s) {
  const SharedCommon& c = Common();
  screen::Color(c.ShadowColour, c.BackColour);
  screen::PrintAt(s.row, 22, s.cancelMessage);
  CloseAllAndChain("HALDOREN");
}

}  // namespace

void BlankRow25() {
  const SharedCommon& c = Common();
  screen::Color(c.NormalColour, c.BackColour);
  screen::PrintAt(25, 1, std::string(79, ' '));
}

void ShowCentredOnRow25(const std::string& text) {
  const SharedCommon& c = Common();
  BlankRow25();
  screen::Color(c.ShadowColour, c.BackColour);
  screen::PrintAt(25, CentredColumn(80, static_cast<int>(text.size())), text);
}

void PrinterWaitEnded() { WaitStart().reset(); }

// The order of the tests matters: device and port errors first, then a file in use, then the rest.
// In set-up mode port errors are still reported, while other device errors fall through and give
// the step up silently.
bool HandlePrinterFailure(PrinterSession& s, const DosError& e, int line, StepKind kind) {
  SharedCommon& c = Common();
  const int code = e.code();
  std::string device = DeviceMessage(code, kind);
  const bool portError = code == err::kBadFileName && kind != StepKind::kScreenReport;
  const bool deviceError = !device.empty() && code != err::kBadFileName;
  if ((deviceError && !s.SetUpMode()) || portError) {
    ShowCentredOnRow25(device + " Press <space> to continue, <Esc> to cancel. ");
    std::string key;
    do {
      key = keyboard::WaitKey();
    } while (key != " " && key != "\r" && !IsEscape(key));
    BlankRow25();
    if (IsEscape(key)) CancelToHaldoren(s);
    // Repeating the open would fail on the same port, so the step is given up and the port list
    // comes back; other steps are tried again.
    return kind != StepKind::kPortOpen;
  }
  if (errors::IsFileInUse(code)) {
    const double now = clock::MonotonicSeconds();
    if (!WaitStart()) WaitStart() = now;
    // The default is written to the common area and so holds for later waits too.
    if (c.WaitSeconds == 0) c.WaitSeconds = kPrinterWaitSeconds;
    // With WaitSeconds 5 and a first failure at 100.0, the step is retried silently until 105.0; a
    // failure from then on brings up the question.
    if (now - *WaitStart() < c.WaitSeconds) {
      clock::Sleep(errors::kRetryPauseSeconds);
      return true;
    }
    // Cleared before the question, so that a "Y" starts a full new wait instead of asking again at
    // the next failure.
    WaitStart().reset();
    screen::Beep();
    BlankRow25();
    screen::Color(c.ShadowColour, c.BackColour);
    std::string text = kind == StepKind::kScreenReport
                           ? std::string("Report to screen being used. ")
                           : errors::FormatTemplate("File is in use at line #####. ", code, line);
    screen::PrintAt(25, 15, text + "Do you wish to wait?");
    std::string key;
    do {
      key = keyboard::WaitKey();
    } while (key != "Y" && key != "y" && key != "N" && key != "n");
    BlankRow25();
    if (key == "N" || key == "n") CloseAllAndStartHaldorenAnew();
    return true;
  }
  if (s.SetUpMode()) return false;
  screen::Color(c.ShadowColour, c.BackColour);
  screen::PrintAt(25, 13,
                  errors::FormatTemplate("Error code #### occured at line #####. ", code, line) +
                      "Press <space> to continue.");
  std::string key;
  do {
    key = keyboard::WaitKey();
  } while (key != " " && key != "\r");
  CloseAllAndChain("HALDOREN");
}

void CloseAllAndChain(const std::string& program) {
  // Must come first, as ChainTo does not return.
  printer::AbandonChannel();
  frame::ChainTo(program);
}

void CloseAllAndStartHaldorenAnew() {
  printer::AbandonChannel();
  frame::StartHaldorenAnew();
}

}  // namespace hal::printing::detail
