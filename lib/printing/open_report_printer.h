// Printer selection: every program calls OpenReportPrinter just before it
// prints. It takes the form's printer and port from FormPrinters, shows the
// Ready prompt (KeyPrinter there opens the printer dialog: printer list,
// settings window, port list, test page), fills the ten control strings of
// the block and opens the report channel on the port or on SCREEN.REP.
// Esc at the prompt cancels the printing and chains MENU.
//
//   int spare = 1, form = -1, row = 24;
//   OpenReportPrinter(spare, ReportPrinterMode::kReadyPrompt, form, row);
//   ... report lines on the report channel ...
#pragma once

namespace hal::printing {

enum class ReportPrinterMode {
  kReadyPrompt,              // the Ready prompt, where KeyPrinter opens the printer dialog
  kReadyPromptNoPrinterKey,  // the Ready prompt, KeyPrinter ignored
  kSetUp,                    // gives every form its printer and port
  kNoPrompt,                 // no Ready prompt
};

// spare: not read (1, or 3 for labels).
// form (in/out): the form 1-16; 1 or below is form 1 and 1 is written back;
//   -2 with kSetUp gives every form one printer and port.
// row: screen row of the Ready prompt and of the cancel message.
void OpenReportPrinter(int& spare, ReportPrinterMode mode, int& form, int& row);

// The ten control strings of model 1-15 into the block (15, the screen,
// also opens SCREEN.REP as the report channel); 16 keeps the block's own.
void SetPrinterCodes(int model);

}  // namespace hal::printing
