// ENVIRON$: the value of an environment variable of the running program,
// "" when it is not set.
#pragma once

#include <string>

namespace hal::runtime {

std::string Environ(const std::string& name);

}  // namespace hal::runtime
