// The printer dialog behind KeyPrinter at the Ready prompt: the printer
// list, the settings window of the report form, the port list with the
// network printers' batch files, and the set-up mode over all forms.
#include <string>

#include "lib/common/flags.h"
#include "lib/common/shared_common.h"
#include "lib/input/edit_field.h"
#include "lib/printing/open_report_printer.h"
#include "lib/printing/printer_session.h"
#include "lib/printing/printer_tables.h"
#include "lib/screen_io/messages.h"
#include "lib/screen_io/screen_area.h"
#include "lib/windows/option_window.h"
#include "platform/files/dos_files.h"
#include "platform/files/dos_names.h"
#include "platform/files/file_numbers.h"
#include "platform/keyboard/keyboard.h"
#include "platform/printer/port_targets.h"
#include "platform/runtime/conversions.h"
#include "platform/runtime/string_functions.h"
#include "platform/screen/screen.h"
#include "platform/shell/shell.h"

namespace hal::printing::detail {
namespace {

// Runs the windows in which the user picks a printer model, a port and the report settings.
// PrinterDialog takes the model from a list, then opens the settings window for form 1 or just the
// port list for forms from 2 up. Model, port and printer codes go into the common area at once, so
// that the test page can use them, and copies taken beforehand undo them on a "No"; page length
// and condensed print wait in locals until the save. RunSetUpMode works on a local table of
// printer and port per form and writes it back at its end.
constexpr int kLinePortOpen = 2010;
constexpr int kLineBatchFile = 2020;
constexpr int kSettingsTop = 14;
constexpr int kHelpRow = 22;
constexpr int kAnswerColumn = 65;
const char kPortListSerialOptions[] = "9600,N,8,1,ASC,LF";

// The list starts on `current`, and OptionWindow changes `choice` in place. Callers take 0 as
// nothing chosen; the key that ended the window is dropped.
int PickFromList(const std::string& title, std::vector<std::string>& items, int count, int current) {
  int top = 0, left = 0, n = count, choice = current;
  std::string key;
  OptionWindow(top, left, title, n, items, OptionStyle::kLettered, 0, key, choice);
  return choice;
}

// A one-character yes/no field; `answer` "" becomes `empty`.
std::string YesNoField(int row, std::string& answer, const std::string& empty) {
  ExitKeys exitKeys = ExitKeys::kEndInput;
  std::string key;
  EditField(row, kAnswerColumn, 1, false, false, true, Masking::kShown, exitKeys, 1, key, answer);
  if (answer.empty() || answer == " ") answer = empty;
  return key;
}

// With `padded`, "No " is three characters wide and wipes the "s" of a "Yes" shown there before.
void ShowYesNo(int row, const std::string& answer, bool padded) {
  const SharedCommon& c = Common();
  screen::Color(c.NormalColour, c.BackColour);
  screen::PrintAt(row, kAnswerColumn, answer == "Y" ? "Yes" : (padded ? "No " : "No"));
}

// Blanks columns 13 to 67 first, so a short text leaves no tail of a longer one. Keep texts within
// 55 characters, or the next call will not clear them fully.
void Help(const std::string& text) {
  const SharedCommon& c = Common();
  screen::Color(c.StatusColour, 0);
  screen::PrintAt(kHelpRow, 13, std::string(55, ' '));
  screen::PrintAt(kHelpRow, 13, text);
}

int WindowColour() { return Common().ColourScreen == 0 ? 7 : 4; }

void DrawSettingsWindow(int model) {
  const SharedCommon& c = Common();
  screen::Color(WindowColour(), 0);
  // Each line is one edge, 70 fill characters and one edge, so the frame covers columns 5 to 76.
  // SettingsWindow saves up to column 76; widen both together.
  auto line = [&](int row, const std::string& l, const std::string& fill, const std::string& r) {
    std::string text = l;
    for (int i = 0; i < 70; ++i) text += fill;
    screen::PrintAt(row, 5, text + r);
  };
  line(14, c.SingleTopLeft, c.SingleHorizontal, c.SingleTopRight);
  for (int row = 15; row <= 22; ++row) line(row, c.SingleVertical, " ", c.SingleVertical);
  // Rows 16 and 21 were just drawn as plain body rows; the dividers must come after that loop or
  // they would be overwritten.
  line(16, c.SingleLeftTee, c.SingleHorizontal, c.SingleRightTee);
  line(21, c.SingleLeftTee, c.SingleHorizontal, c.SingleRightTee);
  line(23, c.SingleBottomLeft, c.SingleHorizontal, c.SingleBottomRight);
  std::string shade(1, '\xB0');
  for (int row = 15; row <= 23; ++row) screen::PrintAt(row, 4, shade);
  screen::PrintAt(24, 4, std::string(70, '\xB0'));
  std::string name = PrinterListName(model);
  // The spacing has to be done before the centring, which works on the final length.
  if (name.size() < 24) name = runtime::LetterSpaced(name);
  int col = CentredOffset(80, static_cast<int>(name.size()));
  screen::PrintAt(15, col, name);
}

// The trailing "No" has to land on kAnswerColumn. Printed at column 19 with a four-letter port
// such as LPT1, 46 characters come before it, and 19 + 46 = 65.
std::string SwitchPortQuestion(const std::string& port) {
  return "Switch default printer port from " + port + ":?       No";
}

// Turns a stored model number into a position in the printer list. The user-defined value is
// tested first, so it never falls into the range check; other numbers above kModelCount become 17,
// which PrinterDialog treats as leaving the list.
int ModelShown(int model) {
  if (model == kStoredUserDefined) return kUserDefinedPrinter;
  if (model > kModelCount) return 17;
  return model;
}

// Expects PrinterType and the printer codes to be those of the new printer already; oldModel,
// savedPort and savedCodes are what a "No" to saving puts back. Fields 1 to 4 are the questions,
// field 5 is the save, and the loop ends when `field` reaches 6.
void SettingsWindow(PrinterSession& s, int oldModel, const std::string& savedPort, const PrinterCodes& savedCodes) {
  SharedCommon& c = Common();
  const int model = c.PrinterType;
  const int defaultLength = DefaultPageLength(model);
  const int savedPortNumber = s.port;  // the form's port, kept unless saved
  std::string saved;
  SaveScreenArea(kSettingsTop, 4, 24, 76, saved);
  DrawSettingsWindow(model);
  std::string condensed = IsSet(c.CondensedReports) ? "Y" : "N";
  // A length outside 1 to 99 is not offered: the 32000 left by a screen report, for example, shows
  // as the model's default.
  std::string length = std::to_string(c.PageLength >= 1 && c.PageLength <= 99 ? c.PageLength : defaultLength);
  screen::Color(WindowColour(), 0);
  screen::PrintAt(17, 19, std::string("Should wide reports be printed in condensed?  ") + (condensed == "Y" ? "Yes" : "No "));
  screen::PrintAt(18, 19, "What is the length (lines) of the forms?      " + length);
  screen::PrintAt(19, 19, SwitchPortQuestion(c.PrinterPort));
  screen::PrintAt(20, 19, "Would you like to test your printer (y/n)?    No");
  int field = 1;
  while (field <= 5) {
    std::string key;
    switch (field) {
      case 1:
        Help("Condensed print allows 132 characters per line.");
        key = YesNoField(17, condensed, "Y");
        ShowYesNo(17, condensed, true);
        break;
      case 2: {
        Help("Default length is " + std::to_string(defaultLength) + " lines per page.");
        for (;;) {
          ExitKeys exitKeys = ExitKeys::kEndInput;
          EditField(18, kAnswerColumn, 2, false, true, false, Masking::kShown, exitKeys, 2, key, length);
          if (length.find_first_not_of(' ') == std::string::npos) {
            length = std::to_string(defaultLength);
            screen::Color(c.NormalColour, c.BackColour);
            screen::PrintAt(18, kAnswerColumn, length);
          }
          double v = runtime::Val(length);
          // Accepts 3 to 99 and asks again otherwise. A blank field has already become the
          // default, so clearing it is a way to get that value back.
          if (v > 2 && v < 100) break;
        }
        break;
      }
      case 3: {
        Help("Change default port to which reports are sent.");
        // Starts from "N" on each visit, so passing through the field again does not reopen the
        // port list.
        std::string answer = "N";
        key = YesNoField(19, answer, "N");
        if (answer == "Y") {
          ShowYesNo(19, answer, false);
          ChoosePrinterPortUntilDone(s);
          screen::Color(WindowColour(), 0);
          screen::PrintAt(19, 19, SwitchPortQuestion(c.PrinterPort));
        }
        break;
      }
      case 4:
        key = PrinterTestPage(s, condensed, length);
        break;
      case 5: {
        std::string answer = "Y";
        // Set-up mode asks nothing here: the answer stays "Y" and the key stays empty, which moves
        // `field` to 6 and closes the window.
        if (!s.SetUpMode()) {
          Help("Save above settings (y/n)?");
          key = YesNoField(kHelpRow, answer, "Y");
        }
        if (answer == "Y") {
          c.PageLength = static_cast<int>(runtime::Val(length));
          c.CondensedReports = FlagOf(condensed == "Y");
        } else {
          // Model, port name, port number and codes belong together and are all put back. Page
          // length and condensed print need no undo, as they have not been written yet.
          c.PrinterType = oldModel;
          c.PrinterPort = savedPort;
          s.port = savedPortNumber;
          PutCodes(c, savedCodes);
        }
        break;
      }
    }
    // An empty key counts as down. End goes to the last question, Esc skips to the save step, and
    // a key not listed here repeats the same field.
    if (key == c.KeyUp) {
      if (field > 1) --field;
    } else if (key == c.KeyDown || key.empty()) {
      ++field;
    } else if (key == c.KeyHome) {
      field = 1;
    } else if (key == c.KeyEnd) {
      field = 4;
    } else if (key == c.KeyEsc || key == "\x1B") {
      field = 5;
    }
  }
  RestoreScreenArea(kSettingsTop, 4, saved);
}

// One pass of the port list; false when the chosen port could not be opened.
bool ChoosePrinterPort(PrinterSession& s) {
  SharedCommon& c = Common();
  const int oldPort = s.port;
  const std::string oldName = c.PrinterPort;
  int choice = PickFromList(s.portTitle, s.ports, kPortCount, s.port);
  // Leaving the list keeps the old port, and nothing has been closed or changed by then. It counts
  // as success, so the caller's loop ends.
  if (choice == 0) return true;
  if (!IsNetworkPort(choice)) {
    // What the channel still holds is sent before PrinterPort changes and the new port is opened.
    CloseChannelSending(s);
    c.PrinterPort = PortDeviceName(choice);
    bool opened = false;
    OpenPortChannelFor(s, kPortListSerialOptions, kLinePortOpen, StepKind::kPortOpen, false, opened);
    // s.port is set only after a successful open, and PrinterPort gets its old name back, so the
    // next pass starts from the old port.
    if (!opened) {
      s.port = oldPort;
      c.PrinterPort = oldName;
      return false;
    }
    s.port = choice;
    return true;
  }
  const std::string name = NetworkBatchName(choice);
  const std::string batch = name + ".BAT";
  BlankRow25();
  PressSpace("Execute network spool command in " + batch + ".", 25, 0);
  const int row = screen::CursorRow(), col = screen::CursorCol();
  std::string screenCopy;
  // The batch file may write anywhere on the screen, so the whole screen and the cursor position
  // are kept and put back afterwards.
  SaveScreenArea(1, 1, 25, 80, screenCopy);
  screen::Color(7, 0);
  // The question above stays outside the step, so a retry after an error does not ask it again.
  PrinterStep(s, kLineBatchFile, StepKind::kOrdinary, [&] {
    // Checked by name, so that file 1 (the field search window's, the phone
    // log's or the memo editor's) stays open. A missing batch file is not
    // created: nothing is run and nothing left behind.
    if (!files::FileExists(batch)) return;
    // An empty batch file is deleted instead of run.
    if (files::FileLength(batch) > 0) {
      shell::RunBatchFile(files::HostPath(batch));
    } else {
      files::DeleteFile(batch);
    }
  });
  RestoreScreenArea(1, 1, screenCopy);
  screen::Locate(row, col);
  // What the batch file did under DOS: the port's output goes to the
  // network printer for the rest of the run.
  printer::RedirectPort(c.PrinterPort, name);
  LastNetworkBatch() = name;
  // PrinterPort keeps its device name for a network printer; the choice itself is recorded in
  // s.port.
  s.port = choice;
  return true;
}

}  // namespace

void ChoosePrinterPortUntilDone(PrinterSession& s) {
  while (!ChoosePrinterPort(s)) {
  }
}

// Leaves PrinterType, the codes and the port set for the chosen printer, and outside set-up mode
// redraws the Ready prompt unless the user left the list without a usable old model or chose the
// screen.
void PrinterDialog(PrinterSession& s) {
  SharedCommon& c = Common();
  const int oldModel = c.PrinterType;
  const std::string savedPort = c.PrinterPort;
  const PrinterCodes savedCodes = CodesOf(c);
  int model = 0;
  for (;;) {
    int choice = PickFromList(s.printerTitle, s.printers, 17, ModelShown(c.PrinterType));
    if (choice == kUserDefinedPrinter && !s.SetUpMode()) {
      std::string text = "Set up in initialization" + s.promptTail;
      screen::Color(c.ShadowColour, c.BackColour);
      int col = CentredColumn(80, static_cast<int>(text.size()));
      screen::PrintAt(s.row, col, text);
      while (keyboard::WaitKey() != " ") {
      }
      screen::Color(c.NormalColour, c.BackColour);
      screen::PrintAt(s.row, col, std::string(text.size(), ' '));
      continue;
    }
    if (choice == 0 || choice == 17) {
      // Leaving the list with an old model from 1 to kModelCount goes on with that model, so its
      // settings can still be changed. Without one, the dialog ends, except in set-up mode, which
      // beeps and shows the list again.
      if (oldModel == 0 || oldModel > kModelCount) {
        SetPrinterCodes(oldModel);
        if (s.SetUpMode()) {
          screen::Beep();
          continue;
        }
        return;
      }
      model = oldModel;
    } else {
      model = choice;
    }
    break;
  }
  c.PrinterType = model;
  // The settings window's test page prints with the chosen printer's strings
  // (a "No" to saving puts the old ones back).
  if (model != kPrintToScreen) SetPrinterCodes(model);
  if (model == kPrintToScreen) {
    SetPrinterCodes(kPrintToScreen);
    ScreenReportPageLength();
    c.ReportToScreen = FlagOf(true);
    s.screenChosen = true;
    return;
  }
  if (s.form >= 2) {
    ChoosePrinterPortUntilDone(s);
  } else {
    SettingsWindow(s, oldModel, savedPort, savedCodes);
  }
  if (s.SetUpMode()) return;
  screen::Color(c.NormalColour, c.BackColour);
  // Reads PrinterType again instead of using `model`, because a "No" in the settings window may
  // have put the old printer back.
  if (c.PrinterType >= 1 && c.PrinterType <= kModelCount) {
    SetPrinterCodes(c.PrinterType);
    BuildReadyPrompt(s, c.PrinterType);
  }
  DrawReadyPrompt(s);
}

// Changes to `pairs` reach the common area only after the loop, so each way out of the loop must
// go through the code below it. Element 0 of the table is unused.
void RunSetUpMode(PrinterSession& s) {
  SharedCommon& c = Common();
  FormPrinter pairs[kFormCount + 1];
  for (int f = 1; f <= kFormCount; ++f) pairs[f] = GetFormPrinter(c.FormPrinters, f);
  // Reverses ModelShown for the user-defined printer, whose list position differs from its stored
  // number.
  auto stored = [](int model) { return model == kUserDefinedPrinter ? kStoredUserDefined : model; };
  // Form -2 asks for one printer and port and gives them to every form before the form list
  // appears.
  if (s.form == -2) {
    s.form = 1;
    s.port = 1;
    c.PrinterPort = PortDeviceName(1);
    PrinterDialog(s);
    for (int f = 1; f <= kFormCount; ++f) pairs[f] = {stored(c.PrinterType), s.port};
  }
  for (;;) {
    int form = PickFromList("Select a form", s.forms, 17, 1);
    if (form == 0 || form == 17) break;
    if (form == 12) {
      PressSpace("Set up in Inventory Utilities.", 25, 0);
      break;
    }
    s.form = form;
    // A form without a port (0, for example) starts at port 1. Network ports have no device name
    // of their own here and go by LPT1.
    s.port = pairs[form].port < 1 ? 1 : pairs[form].port;
    c.PrinterPort = IsNetworkPort(s.port) ? "LPT1" : PortDeviceName(s.port);
    c.PrinterType = ModelShown(pairs[form].printer);
    // Form 1 is the report printer: it gets the full dialog, and set-up ends after it.
    if (form == 1) {
      PrinterDialog(s);
      pairs[1] = {stored(c.PrinterType), s.port};
      break;
    }
    int model = PickFromList(s.printerTitle, s.printers, kModelCount, c.PrinterType);
    if (model == 0) continue;
    c.PrinterType = model;
    SetPrinterCodes(model);
    if (model != kPrintToScreen) ChoosePrinterPortUntilDone(s);
    // Only the test page uses these two values; the table keeps just printer and port.
    std::string condensed = "N", length = std::to_string(DefaultPageLength(model));
    PrinterTestPage(s, condensed, length);
    pairs[form] = {stored(model), s.port};
    // Back to the report printer.
    c.PrinterType = ModelShown(pairs[1].printer);
    SetPrinterCodes(c.PrinterType);
  }
  for (int f = 1; f <= kFormCount; ++f) SetFormPrinter(c.FormPrinters, f, pairs[f]);
  // The session and the common area end on form 1, whichever form was edited last.
  s.form = 1;
  c.PrinterType = ModelShown(pairs[1].printer);
  s.port = pairs[1].port < 1 ? 1 : pairs[1].port;
  c.PrinterPort = IsNetworkPort(s.port) ? "LPT1" : PortDeviceName(s.port);
}

}  // namespace hal::printing::detail
