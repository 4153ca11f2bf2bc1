// QUIL, the sales-manager file utilities: the menu of its four items built
// into the program (it carries no catalogue), the start by RUMB straight
// into the action codes, and the exits.
#pragma once

#include <string>

namespace hal::quil {

// The program QUIL goes to and the message it leaves with (without
// ". Please wait ...").
struct NextProgram {
  std::string code;     // "MENU", "RUMB", "QUEB"
  std::string message;
};

// After the rights check: the screen colours, then the menu until a
// program is chosen. Started by RUMB, the action codes at once and back.
NextProgram RunUtilitiesMenu();

// The exit: to QUEB instead when this run printed to the screen report;
// the leaving message on row 24, CallerCode "QUIL" + ProgramSuffix, the
// chain.
[[noreturn]] void LeaveQuil(const NextProgram& next);

// Whether RUMB started QUIL.
bool StartedFromRumb();

// Called by the utilities right after the report channel is opened: a
// report on the screen is shown by QUEB when QUIL leaves.
void NoteReportOpened();
bool PrintedToScreen();
// For tests: a fresh run.
void ResetRun();

}  // namespace hal::quil
