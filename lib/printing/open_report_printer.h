// Printer selection: every program calls OpenReportPrinter just before it
// prints. It takes the form's printer and port from FormPrinters, shows the
// Ready prompt (KeyPrinter there opens the printer dialog: printer list,
// settings window, port list, test page), fills the ten control strings of
// the block and opens the report channel on the port or on SCREEN.REP.
// Esc at the prompt cancels the printing and chains MENU.
//
//   int spare = 1, mode = -1, form = -1, row = 24;
//   OpenReportPrinter(spare, mode, form, row);
//   ... report lines on the report channel ...
#pragma once

namespace hal::printing {

// spare: not read (1, or 3 for labels).
// mode: -1 the Ready prompt with KeyPrinter (any value not 0 enables the
//   key); -2 the set-up mode that gives every form its printer and port;
//   -3 no Ready prompt.
// form (in/out): the form 1-16; 1 or below is form 1 and 1 is written back;
//   -2 with mode -2 gives every form one printer and port.
// row: screen row of the Ready prompt and of the cancel message.
void OpenReportPrinter(int& spare, int& mode, int& form, int& row);

// The ten control strings of model 1-15 into the block (15, the screen,
// also opens SCREEN.REP as the report channel); 16 keeps the block's own.
void SetPrinterCodes(int model);

}  // namespace hal::printing
