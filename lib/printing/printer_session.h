// The working values of one OpenReportPrinter call, shared by the Ready
// prompt, the printer dialog, the port choice and the test page, and the
// selection's own error handling.
#pragma once

#include <string>
#include <vector>

#include "lib/printing/open_report_printer.h"
#include "platform/core/dos_error.h"

namespace hal::printing::detail {

struct PrinterSession {
  ReportPrinterMode mode = ReportPrinterMode::kReadyPrompt;
  int form = 1;
  int row = 24;
  int storedPrinter = 0;
  int port = 1;  // PrinterPortNumber 1-12
  std::vector<std::string> forms, printers, ports;  // element 0 unused
  std::string printerTitle, portTitle;
  std::string promptWord, promptTail, cancelMessage;
  std::string readyPrompt;
  bool screenChosen = false;  // the dialog chose "Print to Screen"

  bool SetUpMode() const { return mode == ReportPrinterMode::kSetUp; }
};

// What a failing step did, for the messages and the way out.
enum class StepKind {
  kOrdinary,      // retried after the user's answer
  kPortOpen,      // opening the port chosen in the list: the list comes back
  kScreenReport,  // opening SCREEN.REP: "Report to screen being used. "
};

// The selection's own handling of a failure of step `line`. Returns true to
// run the step again, false to give it up (a port that could not be opened,
// or any failure in set-up mode that is not reported). Does not return when
// the user cancels or the failure is fatal.
bool HandlePrinterFailure(PrinterSession& s, const DosError& e, int line, StepKind kind);
// The lock wait is over (a retried step succeeded).
void PrinterWaitEnded();

// Runs `op` under the selection's error handling; false when it was given up.
template <class F>
bool PrinterStep(PrinterSession& s, int line, StepKind kind, F&& op) {
  for (;;) {
    try {
      op();
      PrinterWaitEnded();
      return true;
    } catch (const DosError& e) {
      if (!HandlePrinterFailure(s, e, line, kind)) return false;
    }
  }
}

// Closes the files (the report channel among them) and leaves for `program`.
[[noreturn]] void CloseAllAndChain(const std::string& program);
[[noreturn]] void CloseAllAndStartHaldorenAnew();

// The Ready prompt on the session's row: drawn after its span is blanked.
void DrawReadyPrompt(PrinterSession& s);
void BlankReadyPrompt(const PrinterSession& s);
void BuildReadyPrompt(PrinterSession& s, int model);
// Centred on row 25 in ShadowColour after the row is blanked.
void ShowCentredOnRow25(const std::string& text);
void BlankRow25();

// The dialog behind KeyPrinter, and the set-up mode.
void PrinterDialog(PrinterSession& s);
// Runs until a port is open (or the old one is kept).
void ChoosePrinterPortUntilDone(PrinterSession& s);
void RunSetUpMode(PrinterSession& s);
// Opens the channel on PrinterPort with the options and the model's
// initialisation; `builtInOptions` for a COM port outside market "B".
// `initialise` sends the start bytes of models 6 and 8.
void OpenPortChannelFor(PrinterSession& s, const std::string& builtInOptions, int line, StepKind kind,
                        bool initialise, bool& opened);
// Tests: a new program run, which has no page length from before a screen report.
void ForgetPageLengthBeforeScreen();
// Closes the report channel, sending what it holds (a spooled page).
void CloseChannelSending(PrinterSession& s);
// PageLength 32000 for a screen report, remembering the printer's.
void ScreenReportPageLength();

// The test page of the settings window (and of each form in set-up mode):
// asks, and prints when the answer is Y. Returns the key that ended the
// question. `condensed` is the settings window's answer, `length` its page
// length text.
std::string PrinterTestPage(PrinterSession& s, const std::string& condensed, const std::string& length);

// The name of the network batch file chosen last in this run.
std::string& LastNetworkBatch();

}  // namespace hal::printing::detail
