// An option field of the parameter screen with its confirmations: the
// ordinal taken, the text that replaces the prompt, and the options the
// field does not know.
#include "programs/reports/frame/parameter_fields.h"

#include <gtest/gtest.h>

#include "lib/common/shared_common.h"
#include "platform/keyboard/keyboard.h"
#include "platform/keyboard/keycodes.h"
#include "platform/screen/screen.h"

namespace hal::reports {
namespace {

namespace k = hal::keys;

TEST(ConfirmedOptionTest, TakesAKnownOptionAndShowsItsConfirmation) {
  const struct {
    const char* name;
    bool blankAllowed;
    std::vector<std::string> keys;
    int ordinal;       // -1: left as it was
    std::string shown;
    int beeps;
  } cases[] = {
      {"the second option", false, {"C"}, 2, "Canadian.", 0},
      {"a blank answer where one is allowed", true, {k::kEnter}, 0, "All.", 0},
      {"an option the field does not know starts again", false, {"P", "U"}, 1, "US.", 1},
      {"Esc", false, {k::kEsc}, -1, "", 0},
  };
  CatalogueTables tables;
  tables.prompts = {"Print [U]S funds, [C]anadian, or [P]ounds Sterling"};
  const ParameterScreen form(tables);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    screen::Reset();
    Common() = SharedCommon{};
    keyboard::ScriptKeys(c.keys);
    const int beepsBefore = screen::BeepCount();
    int ordinal = -1;
    AskConfirmedOption(form, 1, "", c.blankAllowed, {"US.", "Canadian."}, "All.", ordinal);
    EXPECT_EQ(keyboard::ScriptedKeysLeft(), 0u);
    EXPECT_EQ(ordinal, c.ordinal);
    EXPECT_EQ(screen::BeepCount() - beepsBefore, c.beeps);
    if (!c.shown.empty()) {
      EXPECT_EQ(screen::TextAt(form.ScreenRow(1), 5, static_cast<int>(c.shown.size())), c.shown);
    }
  }
}

}  // namespace
}  // namespace hal::reports
