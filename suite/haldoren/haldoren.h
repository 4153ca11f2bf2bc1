// The HALDOREN stand-in: fills the shared block from the installation's
// settings and SYSPARAM, and starts MENU or the program named on its
// command line.
#pragma once

#include <string>
#include <vector>

#include "lib/common/shared_common.h"

namespace hal::suite {

struct HaldorenStart {
  std::vector<std::string> errors;  // when not empty, nothing is started
  std::string program;              // "MENU0702", "RUMB0702", ...
};

// Reads the settings file named by the arguments (see SettingsFileName),
// fills Common() from it and from SYSPARAM (creating a stand-alone SYSPARAM
// when the data directory has none) and works out the program to start.
HaldorenStart PrepareHaldoren(std::vector<std::string> args);


}  // namespace hal::suite
