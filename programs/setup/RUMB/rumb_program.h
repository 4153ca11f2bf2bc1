// RUMB, the set-up program of the receivables code tables: start-up, the
// five-item menu loop and the exits to QUEB, MENU, WAMI and QUIL.
#pragma once

#include <string>

namespace hal::rumb {

// Start-up after the frame's StartUp and the rights check: the work-file
// suffix from the clock, the catalogue texts, DivisionCount from SYSPARAM,
// the salesrep count of ARSALREP and the empty work file.
void StartRumb();

// The record count of ARSALREP (0 for an empty file), read at start-up;
// the file is closed again.
int ReadSalesrepRecordCount();

// Runs the menu loop until the user leaves (choice 5 or Escape) or asked
// for a printed list. Choice 4 leaves the program for QUIL.
void RunMenuLoop();

// Whether RUMB was started by the point-of-sale utilities menu WAMI.
bool StartedFromWami();

// The program RUMB goes to after its menu loop, and the message it shows.
struct NextProgram {
  std::string code;  // "QUEB", "MENU", "WAMI"
  int message;       // MESS number
};
NextProgram ChooseNextProgram();

// The exit: cursor to row 24, the work file deleted, the leaving message,
// CallerCode "RUMB" + ProgramSuffix, the chain. Does not return.
[[noreturn]] void LeaveRumb();

}  // namespace hal::rumb
