// VOMA0702, the change of the customers' default tax rates: a parameter
// screen of six prompts (first and last bill-to code, old and new city
// rate, old and new state rate), one rewrite of the customer file after
// confirmation, and the return to PENO.
#pragma once

#include <string>
#include <vector>

#include "lib/catalogue/catalogue.h"
#include "programs/utilities/VOMA/tax_rates.h"

namespace hal::voma {

std::vector<std::string> CatalogueSections();

// Everything after the rights check: the opens, the screen, the prompts,
// the rewrite; returns the leaving message. An empty customer file shows
// message 1 and returns at once.
std::string RunVoma(const catalogue::Catalogue& catalogue);

// Back to PENO with CallerCode "VOMA" + ProgramSuffix.
[[noreturn]] void LeaveVoma(const std::string& leavingMessage);

// The parameters as the last run of the screen left them (for tests).
const TaxRateChange& LastChange();

}  // namespace hal::voma
