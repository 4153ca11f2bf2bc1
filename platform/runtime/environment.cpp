/*
 * Copies the variable out of the process environment, since getenv returns null for an unset name.
 */
#include "platform/runtime/environment.h"

#include <cstdlib>

namespace hal::runtime {

std::string Environ(const std::string& name) {
  const char* value = std::getenv(name.c_str());
  return value ? std::string(value) : std::string();
}

}  // namespace hal::runtime
