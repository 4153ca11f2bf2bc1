// The program frame: the start-up and exit sequences that every program of
// the module runs, as a few steps its main calls in order:
//
//   int main(int argc, char** argv) {
//     hal::frame::StartUp("DASK");              // error handler, block, terminal
//     CheckRoutineRights(...);                  // programs that check rights
//     ... read the catalogue, SYSPARAM, open the data files, run ...
//     hal::frame::Leave("MENU", leavingMessage);  // message, CallerCode, close, chain
//   }
//
// A program that is not installed, when chained to, is answered with a
// plain message and the user is back in MENU.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "lib/catalogue/catalogue.h"

namespace hal::frame {

struct StartOptions {
  // Interactive programs need the block: started without one they say that
  // they are started from HALDOREN and end.
  bool needsBlock = true;
  // Start the terminal front end when standard input is a terminal.
  bool terminal = true;
};

// Installs the common error handler, takes the block this program was
// started with into hal::Common() (and its pop-up context into the
// program's own, lib/windows/popups_context.h), applies the drive mapping of the
// installation and starts the terminal. Ends the program (status 2) when a
// needed block is missing or damaged.
void StartUp(const std::string& routineCode, const StartOptions& options = {});

// Reads the program's own catalogue on file 98 with the sections it needs.
// A wanted section that is missing, or a catalogue that ends before its end
// line, ends the program with a message naming the program file and the
// section.
const catalogue::Catalogue& LoadCatalogue(const std::vector<std::string>& sections,
                                          int columns = catalogue::kDefaultColumns);

// The routine code given to StartUp.
const std::string& RoutineCode();

// The name a routine code runs under: the code + ProgramSuffix ("MENU" ->
// "MENU0702"); names that are whole program names already ("HALDOREN",
// "BRINDOLA") stay as they are.
std::string ProgramName(const std::string& code);

// The exit sequence: the leaving message centred on row 24, CallerCode set
// (to `callerCode`, or the routine code + ProgramSuffix when not given),
// CloseAllFiles, chain to `nextCode` with the block. The program deletes
// its work files before it calls this; any that it still holds go just
// before the chain (as before every chain and start anew).
[[noreturn]] void Leave(const std::string& nextCode, const std::string& leavingMessage,
                        const std::optional<std::string>& callerCode = std::nullopt);

// Close all files and chain to `nextCode` with the block as it is now.
[[noreturn]] void ChainTo(const std::string& nextCode);

// Close all files and start HALDOREN anew, without the block.
[[noreturn]] void StartHaldorenAnew();

// Leaving the module for the operating system: close all files, put the
// terminal back. Returns the exit status for main.
int EndSession();

// Shows `message` centred on row 24 in StatusColour (blanking the row first).
void ShowOnRow24(const std::string& message);

// The message for a program that is not installed.
std::string NotInstalledMessage(const std::string& programName);

}  // namespace hal::frame
