/*
 * Chooses the printer and port for the next report and leaves the report channel open on that port
 * or on the screen file. OpenReportPrinter reads the form's stored entry, goes through set-up, a
 * screen report or the Ready prompt, stores the result, then closes the old channel and opens the
 * new one. One selection's state lives in a PrinterSession on its stack; ActiveSession lends it to
 * SetPrinterCodes for failure handling. Printer, port, page length and the screen flag stay in the
 * shared block between reports, so each call first undoes what an earlier screen report left
 * there.
 */
#include "lib/printing/open_report_printer.h"

#include <optional>

#include "lib/common/flags.h"
#include "lib/common/shared_common.h"
#include "lib/errors/close_all_files.h"
#include "lib/printing/printer_session.h"
#include "lib/printing/printer_tables.h"
#include "lib/printing/report_channel.h"
#include "lib/screen_io/messages.h"
#include "platform/files/file_numbers.h"
#include "platform/keyboard/keyboard.h"
#include "platform/printer/print_channel.h"
#include "platform/runtime/conversions.h"
#include "platform/screen/screen.h"

namespace hal::printing {
namespace {

using detail::PrinterSession;
using detail::PrinterStep;
using detail::StepKind;

// Location numbers of the steps, shown in the messages.
constexpr int kLineScreenReport = 1500;
constexpr int kLinePortSettings = 1910;
constexpr int kLineOpenPort = 1920;
constexpr int kLineInitialise = 1930;
constexpr int kLineCloseChannel = 1940;

// For COM ports in every market but "B", which reads its options from a file.
const char kBuiltInSerialOptions[] = "9600,N,8,1,ASC,CS50000,DS50000,LF";

// PageLength as it was before a screen report of this run set 32000.
std::optional<int>& PageLengthBeforeScreen() {
  // Empty until a screen report has saved a length; PrinterPageLength then falls back on the
  // model's default.
  static std::optional<int> length;
  return length;
}

// Has to run before BuildReadyPrompt, which joins these parts around the printer's name; their
// blanks and full stop are therefore part of the layout. Markets other than "F" get the English
// texts.
void SetTexts(PrinterSession& s) {
  if (Common().MarketCode == "F") {
    s.promptWord = "Pret ";
    s.promptTail = ". Appuyer <espace> pour continuer. ";
    s.cancelMessage = "Impression annullee. Veuillez attender ...";
  } else {
    s.promptWord = "Ready ";
    s.promptTail = ". Press <space> to continue. ";
    s.cancelMessage = "Printing cancelled. Please wait ...";
  }
}

// Null while no selection is under way. Returned by reference so that ActiveScope can set it.
PrinterSession*& ActiveSession() {
  static PrinterSession* active = nullptr;
  return active;
}

// Marks the selection under way for the length of a call.
class ActiveScope {
 public:
  explicit ActiveScope(PrinterSession& s) : previous_(ActiveSession()) { ActiveSession() = &s; }
  // Runs also when an exception leaves OpenReportPrinter, so the pointer does not outlive the
  // session on the stack. Restoring the previous value allows nested calls.
  ~ActiveScope() { ActiveSession() = previous_; }
  ActiveScope(const ActiveScope&) = delete;
  ActiveScope& operator=(const ActiveScope&) = delete;

 private:
  PrinterSession* previous_;
};

int Sign(int v) { return v > 0 ? 1 : v < 0 ? -1 : 0; }

// The first input item of a settings file: up to the first comma or the
// line end, or a whole double-quoted text.
std::string FirstInputItem(const std::string& line) {
  size_t b = line.find_first_not_of(' ');
  if (b == std::string::npos) return "";
  if (line[b] == '"') {
    // Commas inside the quotes belong to the item: "2400,E,7,1" in quotes comes back whole, while
    // 2400,E without quotes gives 2400. If the closing quote is missing, the rest of the line is
    // taken.
    size_t e = line.find('"', b + 1);
    return line.substr(b + 1, e == std::string::npos ? std::string::npos : e - b - 1);
  }
  // Without a comma find returns npos, and npos - b is still a length beyond the line's end, so
  // substr takes everything from b.
  std::string item = line.substr(b, line.find(',', b) - b);
  size_t e = item.find_last_not_of(' ');
  return e == std::string::npos ? "" : item.substr(0, e + 1);
}

std::string SerialOptionsFor(PrinterSession& s, const std::string& builtIn) {
  SharedCommon& c = Common();
  if (c.MarketCode != "B") return builtIn;
  std::string item;
  PrinterStep(s, kLinePortSettings, StepKind::kOrdinary, [&] {
    // Port COM1 reads COM1PORT.BAT. The file borrows the report channel's number, so the channel
    // must be closed before this and the file closed again before the port is opened.
    files::TextFile& f = files::OpenTextNumber(hal::kReportChannel, c.PrinterPort + "PORT.BAT", files::TextMode::kInput);
    item = f.AtEnd() ? "" : FirstInputItem(f.ReadLine());
    files::CloseNumber(hal::kReportChannel);
  });
  // A file holding "2400,E,7,1" gives 2400,E,7,1,ASC,LF.
  return item + ",ASC,LF";
}

// Back from the screen to a printer: the printer's own page length again.
void PrinterPageLength() {
  SharedCommon& c = Common();
  // A length other than the screen's was set for a printer and stays.
  if (c.PageLength != kScreenPageLength) return;
  int model = c.PrinterType == kStoredUserDefined ? kUserDefinedPrinter : c.PrinterType;
  // The stored model may be negative, which only means no prompt, so its size is looked up: -5
  // gets the default of model 5.
  c.PageLength = PageLengthBeforeScreen().value_or(DefaultPageLength(model < 0 ? -model : model));
}

}  // namespace

void SetPrinterCodes(int model) {
  SharedCommon& c = Common();
  // Numbers outside the table leave the block's strings alone; the user-defined printer depends on
  // that, since its strings exist only there.
  if (model < 1 || model > kPrintToScreen) return;
  PutCodes(c, ControlStrings(model));
  if (model == kPrintToScreen) {
    // Failures are handled as those of the selection under way (its row
    // and cancel message), or of one on row 24 when called on its own.
    PrinterSession own;
    SetTexts(own);
    PrinterSession& s = ActiveSession() ? *ActiveSession() : own;
    PrinterStep(s, kLineScreenReport, StepKind::kScreenReport, [] { printer::OpenFileChannel(kScreenReportFile); });
  }
}

namespace detail {

void ScreenReportPageLength() {
  SharedCommon& c = Common();
  // Two screen reports in a row must not save the screen's length as the printer's: after 60 the
  // second call finds the screen length and keeps the 60.
  if (c.PageLength != kScreenPageLength) PageLengthBeforeScreen() = c.PageLength;
  c.PageLength = kScreenPageLength;
}

void ForgetPageLengthBeforeScreen() { PageLengthBeforeScreen().reset(); }

// Closing can fail as well as opening, so it runs as a step with its own location number.
void CloseChannelSending(PrinterSession& s) {
  PrinterStep(s, kLineCloseChannel, StepKind::kOrdinary, [] { printer::CloseChannel(); });
}

std::string& LastNetworkBatch() {
  static std::string name;
  return name;
}

// Blank the old prompt before calling this: BlankReadyPrompt takes its column and width from
// readyPrompt, and a longer old text would leave its ends on the screen.
void BuildReadyPrompt(PrinterSession& s, int model) {
  s.readyPrompt = s.promptWord + PrinterPromptName(model) + s.promptTail;
}

static int PromptColumn(const PrinterSession& s) {
  // Centres on column 40 with halves to even: 59 characters give 29.5, rounded to 30, and column
  // 10.
  return 40 - static_cast<int>(runtime::RoundHalfEven(static_cast<double>(s.readyPrompt.size()) / 2));
}

void BlankReadyPrompt(const PrinterSession& s) {
  const SharedCommon& c = Common();
  screen::Color(c.NormalColour, c.BackColour);
  screen::PrintAt(s.row, PromptColumn(s), std::string(s.readyPrompt.size(), ' '));
}

void DrawReadyPrompt(PrinterSession& s) {
  const SharedCommon& c = Common();
  BlankReadyPrompt(s);
  // Set after the blanking, which switches to the normal colour.
  screen::Color(c.StatusColour, c.BackColour);
  screen::PrintAt(s.row, PromptColumn(s), s.readyPrompt);
}

void OpenPortChannelFor(PrinterSession& s, const std::string& builtInOptions, int line, StepKind kind,
                        bool initialise, bool& opened) {
  SharedCommon& c = Common();
  std::string options;
  if (c.PrinterPort.starts_with("COM")) options = SerialOptionsFor(s, builtInOptions);
  // Gives, for example, "LPT1:" with no options, or "COM1:2400,E,7,1,ASC,LF".
  opened = PrinterStep(s, line, kind, [&] { printer::OpenPortChannel(c.PrinterPort + ":" + options); });
  if (!opened || !initialise) return;
  // A step of its own, so trouble with the start bytes does not change opened and the port is not
  // opened a second time.
  PrinterStep(s, kLineInitialise, StepKind::kOrdinary, [&] {
    // Compares with the positive model number, so the sign must be gone from PrinterType by now.
    if (c.PrinterType == kEscPos) ReportPrint("\x1B=\x01\r\n\x1Bz\r\n");
    // The literal is split because E is a hex digit and would otherwise be read as part of the
    // escape.
    if (c.PrinterType == kLaserJet4) ReportPrint("\x1B" "E");
  });
}

}  // namespace detail

void OpenReportPrinter(int& /*spare*/, ReportPrinterMode mode, int& form, int& row) {
  SharedCommon& c = Common();
  PrinterSession s;
  // Must come before the first SetPrinterCodes, so that its failures use this call's row and
  // cancel message.
  ActiveScope active(s);
  s.mode = mode;
  s.row = row;
  // 1. Texts, 2. lists.
  SetTexts(s);
  s.forms = FormList(c.MarketCode);
  s.printers = PrinterList(s.SetUpMode());
  s.ports = PortList();
  // 3. The form's printer and port.
  int port = 0;
  if (form > 1) {
    FormPrinter entry = GetFormPrinter(c.FormPrinters, form);
    c.PrinterType = entry.printer;
    port = entry.port;
    std::string name = s.forms[static_cast<size_t>(form)];
    // Drops the last letter, the plural s: "Pricing Labels" gives "Select Pricing Label Printer".
    s.printerTitle = "Select " + name.substr(0, name.size() - 1) + " Printer";
    s.portTitle = s.printerTitle + " Port";
  } else {
    // Only -2 is kept, for set-up mode; anything else up to 1 becomes form 1 for the caller too.
    if (form != -2) form = 1;
    FormPrinter entry = GetFormPrinter(c.FormPrinters, 1);
    c.PrinterType = entry.printer;
    port = entry.port;
    s.printerTitle = "Select report printer";
    s.portTitle = "Select Report Printer Port";
  }
  if (port == 0) port = 1;
  s.port = port;
  s.form = form;
  c.PrinterPort = IsNetworkPort(port) ? "LPT1" : PortDeviceName(port);
  // Kept before the conversion below, because step 8 needs the sign and the number as stored.
  s.storedPrinter = c.PrinterType;
  if (c.PrinterType == kStoredUserDefined) c.PrinterType = kUserDefinedPrinter;
  // 4. Back from a screen report of an earlier report.
  if (IsSet(c.ReportToScreen)) {
    c.ReportToScreen = FlagOf(false);
    SetPrinterCodes(c.PrinterType);
    PrinterPageLength();
  }
  if (s.SetUpMode()) {
    // 5. Set-up mode, then the channel.
    detail::RunSetUpMode(s);
  } else if (c.PrinterType == kPrintToScreen) {
    // 6. The screen report: no prompt.
    SetPrinterCodes(kPrintToScreen);
    detail::ScreenReportPageLength();
    // Makes step 9 leave alone the screen channel that SetPrinterCodes has just opened.
    c.ReportToScreen = FlagOf(true);
  } else {
    // 7. The Ready prompt.
    if (mode != ReportPrinterMode::kNoPrompt && c.PrinterType >= 1 && c.PrinterType <= kModelCount) {
      detail::BuildReadyPrompt(s, c.PrinterType);
      detail::DrawReadyPrompt(s);
      for (;;) {
        std::string key = keyboard::WaitKey();
        // Both forms of Esc become KeyEsc, so the tests below need only one.
        if (key == "\x1B") key = c.KeyEsc;
        if (key == " " || key == "\r" || key == c.KeyEsc) {
          detail::BlankReadyPrompt(s);
          if (key == c.KeyEsc) {
            screen::Color(c.ShadowColour, c.BackColour);
            screen::PrintAt(row, 22, s.cancelMessage);
            // Leaves by a transfer to the menu before any port is opened; the break below serves
            // space and Enter.
            detail::CloseAllAndChain("MENU");
          }
          break;
        }
        if (key == c.KeyPrinter && mode != ReportPrinterMode::kReadyPromptNoPrinterKey) {
          detail::BlankReadyPrompt(s);
          detail::PrinterDialog(s);
          if (s.screenChosen) {
            detail::BlankReadyPrompt(s);
            break;
          }
        }
      }
    }
    // 8. The final printer number, kept in the form's entry.
    if (IsSet(c.ReportToScreen)) {
      // Printing to the screen holds for this report only; the form keeps its stored printer.
      c.PrinterType = s.storedPrinter;
    } else {
      // Removes a stored minus sign: -5 * -1 = 5. A stored 0, no printer set up, stays 0.
      c.PrinterType = c.PrinterType * Sign(s.storedPrinter);
    }
    if (form > 0) SetFormPrinter(c.FormPrinters, form, {c.PrinterType, s.port});
  }
  // 9. The channel on the port.
  if (!IsSet(c.ReportToScreen)) {
    // The old channel is closed first, which also frees its number for reading the port's settings
    // file.
    detail::CloseChannelSending(s);
    bool opened = false;
    // A failed opening is tried again until it succeeds or the user cancels; market "B" reads its
    // settings file anew each time.
    while (!opened)
      detail::OpenPortChannelFor(s, kBuiltInSerialOptions, kLineOpenPort, StepKind::kOrdinary, true, opened);
    SetPrinterCodes(c.PrinterType);
  }
}

}  // namespace hal::printing
