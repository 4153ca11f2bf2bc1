// TANE0702, the correction of one posted invoice's margin figures, started
// by PENO: the box of the invoice as stored and as entered, the customer
// and invoice prompts, the adjustment, and the return to the caller.
#pragma once

#include <string>
#include <vector>

#include "lib/catalogue/catalogue.h"

namespace hal::tane {

std::vector<std::string> CatalogueSections();

// Everything after the rights check: the screen, the opens, the customer
// and invoice loops until END or Escape.
void RunTane(const catalogue::Catalogue& catalogue);

// Closes every file, shows the leaving message and chains to CallerCode,
// left as it came, when it names a program of the installation; else to
// MENU.
[[noreturn]] void LeaveTane();

}  // namespace hal::tane
