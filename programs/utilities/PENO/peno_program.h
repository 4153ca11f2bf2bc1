// PENO, the receivables file utilities: start-up after the rights check,
// the utilities menu with its dispatch, and the exit.
#pragma once

#include <string>
#include <vector>

#include "lib/catalogue/catalogue.h"

namespace hal::peno {

// The catalogue sections loaded at start-up (the explanation sections are
// read when a utility runs).
std::vector<std::string> CatalogueSections();

// Start-up from the work-file suffix on: the catalogue texts, SYSPARAM with
// the division pick list, the customer index (a merge stopped during its
// copy-back finished first), the customer file, the ledger and the two work
// files.
void StartUpPeno(const catalogue::Catalogue& catalogue);

// The program PENO goes to and the message it leaves with.
struct NextProgram {
  std::string code;  // "MENU", "WAMI", "VOMA", "YOLT", "TANE"
  int message = 0;   // MESS number
};

// What a menu choice does: runs a utility (and the menu comes back) or
// chooses the next program. The master menu choice sets ChainParameter.
enum class ChoiceEffect { kRunUtility, kLeave };
struct ChoiceOutcome {
  ChoiceEffect effect = ChoiceEffect::kRunUtility;
  NextProgram next;
};
// `choice` as the menu window returns it; `escaped` when it was left with
// Escape. Runs the utility of a utility choice.
ChoiceOutcome ActOnChoice(const std::string& choice, bool escaped);

// The start by ChainParameter "1" or by WAMI, else the menu until a program
// is chosen.
NextProgram RunMenuLoop();

// The exit: the leaving message on row 24, CallerCode "PENO" +
// ProgramSuffix, the two work files deleted by name, the chain.
[[noreturn]] void LeavePeno(const NextProgram& next);

// Whether PENO was started by the point-of-sale utilities menu.
bool StartedFromWami();

}  // namespace hal::peno
