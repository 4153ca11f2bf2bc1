// The module menu's sales analysis entry asks which of the five reports
// MOLK is to print; MENU hands the answer on in CallerCode ("MEN" + the
// digit + ProgramSuffix).
#pragma once

#include <optional>
#include <string>

namespace hal::suite {

// Keys 1 to 5 beside the five titles; Esc (none) goes back to the menu.
std::optional<char> AskSalesAnalysisKind();
// The CallerCode MOLK is started with for report `kind`.
std::string SalesAnalysisCallerCode(char kind);

}  // namespace hal::suite
