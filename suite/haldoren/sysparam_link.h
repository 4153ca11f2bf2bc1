// SYSPARAM for the HALDOREN stand-in: creates the stand-alone file when the
// data directory has none and reads it into the block.
#pragma once

#include <string>

#include "lib/common/shared_common.h"

namespace hal::suite {

// Returns an error text, or "" when the block holds the parameters.
std::string LoadSystemParameters(SharedCommon& block);

}  // namespace hal::suite
