// SOLV0702, the special price adjustment: a parameter screen of eleven
// prompts (bill-to range, division, profit centre, product range, product
// line, change mode, percentage or fixed amount, rounding), one pass over
// ARSPCUST after confirmation showing each price it changes, and the
// return to the program that started it.
#pragma once

#include <string>
#include <vector>

#include "lib/catalogue/catalogue.h"
#include "programs/utilities/SOLV/special_prices.h"

namespace hal::solv {

std::vector<std::string> CatalogueSections();

// SOLV rewrites the prices that BLEV maintains, so it takes BLEV's rights:
// returns when the user may run BLEV, otherwise starts HALDOREN anew.
void RequireSolvRights();

struct Leaving {
  std::string nextCode;  // "WAMI" or "MENU"
  std::string message;
};

// Everything after the rights check: SYSPARAM's divisions, the opens, the
// screen, the prompts and, after "Y", the adjustment; returns where SOLV
// goes next.
Leaving RunSolv(const catalogue::Catalogue& catalogue);

// The leaving message, CallerCode "QORB" + ProgramSuffix, and the chain.
[[noreturn]] void LeaveSolv(const Leaving& leaving);

// The selection as the last run of the screen left it, and whether it was
// adjusted (for tests).
const PriceSelection& LastSelection();
bool LastRunAdjusted();

}  // namespace hal::solv
