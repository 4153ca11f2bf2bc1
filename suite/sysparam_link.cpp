#include "suite/sysparam_link.h"

namespace hal::suite {

std::string LoadSystemParameters(SharedCommon&) { return ""; }

}  // namespace hal::suite
