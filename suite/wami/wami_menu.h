// The point-of-sale utilities menu (the WAMI stand-in): the receivables
// programs that the point-of-sale module starts for its own set-up. A
// program started from here sees CallerCode "WAMI" + ProgramSuffix and
// comes back here when it is done.
#pragma once

#include <string>
#include <vector>

#include "suite/shared/module_menu.h"

namespace hal::suite {

// The entries are of the module menu's kind.
using WamiEntry = MenuEntry;
const std::vector<WamiEntry>& WamiMenuEntries();

struct WamiChoice {
  bool leave = false;   // Escape: back to the module menu
  std::string program;  // the program name to start ("RUMB0702")
};

// Draws the menu over rows 1-23 and 25 (row 24 keeps the leaving message
// of the program that came back) and reads keys until the user picks an
// installed program or leaves with Escape. A program that is not
// installed is answered on row 24 and the menu stays.
WamiChoice RunWamiMenu();

// The block before WAMI starts a program: ChainParameter cleared and
// CallerCode "WAMI" + ProgramSuffix.
void PrepareBlockForWamiStart();

}  // namespace hal::suite
