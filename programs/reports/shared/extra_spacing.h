// The installation setting that gives one user an empty line after every
// customer line of the aged receivables report: the user code in the
// environment variable HALDOREN_EXTRA_SPACING_USER, else 418273.
#pragma once

#include <string>

namespace hal::reports {

inline constexpr const char* kExtraSpacingUserVariable = "HALDOREN_EXTRA_SPACING_USER";
inline constexpr const char* kDefaultExtraSpacingUser = "418273";

// The user code in force (an empty variable counts as not set).
std::string ExtraSpacingUserCode();

// Whether the signed-on user, its code without trailing blanks, is that
// user.
bool WantsExtraSpacing(const std::string& userCode);

}  // namespace hal::reports
