/*
 * Compares a user code with the one in force, reading the environment again on each call.
 */
#include "programs/reports/shared/extra_spacing.h"

#include "platform/runtime/environment.h"
#include "platform/runtime/string_functions.h"

namespace hal::reports {

std::string ExtraSpacingUserCode() {
  std::string code = runtime::Environ(kExtraSpacingUserVariable);
  return code.empty() ? kDefaultExtraSpacingUser : code;
}

// Only userCode is trimmed; the setting is compared as it stands.
bool WantsExtraSpacing(const std::string& userCode) { return runtime::RTrim(userCode) == ExtraSpacingUserCode(); }

}  // namespace hal::reports
