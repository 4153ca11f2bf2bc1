/*
 * Runs WantsExtraSpacing against settings that are absent, empty or another code, with trailing
 * blanks ignored and a leading blank counted.
 */
#include "programs/reports/shared/extra_spacing.h"

#include <gtest/gtest.h>
#include <stdlib.h>

namespace hal::reports {
namespace {

TEST(ExtraSpacing, TheSettingOrItsDefaultNamesTheUser) {
  const struct {
    const char* setting;  // nullptr: not set
    const char* user;
    bool spaced;
  } cases[] = {
      {nullptr, "418273", true},     {nullptr, "418273  ", true}, {nullptr, " 418273", false},
      {nullptr, "TESTER", false},    {"", "418273", true},        {"TESTER", "TESTER  ", true},
      {"TESTER", "418273", false},   {"TESTER", "TESTERS", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.setting ? c.setting : "(not set)") + " / " + c.user);
    // The 1 overwrites the previous row's value; setenv takes no null, so an absent setting is
    // removed instead.
    if (c.setting) setenv(kExtraSpacingUserVariable, c.setting, 1);
    else unsetenv(kExtraSpacingUserVariable);
    EXPECT_EQ(WantsExtraSpacing(c.user), c.spaced);
  }
  // Leaves the environment without the variable for whatever runs next in this process.
  unsetenv(kExtraSpacingUserVariable);
  EXPECT_EQ(ExtraSpacingUserCode(), "418273");
}

}  // namespace
}  // namespace hal::reports
