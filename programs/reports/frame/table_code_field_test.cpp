// A code filter picked from an in-memory list on the parameter screen: the
// code and name it gives, the confirmation it shows, and the lists that
// take no input.
#include "programs/reports/frame/table_code_field.h"

#include <gtest/gtest.h>

#include "lib/common/shared_common.h"
#include "platform/keyboard/keyboard.h"
#include "platform/keyboard/keycodes.h"
#include "platform/screen/screen.h"

namespace hal::reports {
namespace {

namespace k = hal::keys;

struct Case {
  const char* name;
  std::vector<std::string> list;  // 1-based
  NameTrim trim;
  std::vector<std::string> keys;
  bool input;                     // the field took input
  std::string code, filterName;   // the filter after the field
  std::string shown;              // on the field's row
};

// Lists of no entry or one skip the question, so their rows script no keys; the rows that type
// have two entries to force it.
TEST(CodeFilterTest, GivesTheEntryPickedOrAllWithItsConfirmation) {
  const Case cases[] = {
      {"one entry is taken without input, trailing blanks cut", {"", "ABE Abe Smith   "}, NameTrim::kTrailing, {},
       false, "ABE", " Abe Smith", "One ' Abe Smith'."},
      {"one entry is taken without input, blanks cut both sides", {"", "ABE Abe Smith   "}, NameTrim::kBoth, {},
       false, "ABE", "Abe Smith", "One 'Abe Smith'."},
      {"an empty list gives all without input", {""}, NameTrim::kBoth, {}, false, "><", "", "All."},
      {"a code typed picks its entry", {"", "ABE Abe Smith", "BOB Bob Jones "}, NameTrim::kTrailing,
       {"B", "O", "B", k::kEnter}, true, "BOB", " Bob Jones", "One ' Bob Jones'."},
      {"a blank code gives all", {"", "ABE Abe Smith", "BOB Bob Jones"}, NameTrim::kBoth, {k::kEnter}, true, "><", "",
       "All."},
  };
  CatalogueTables tables;
  tables.prompts = {"Please specify salesrep to be printed"};
  const ParameterScreen form(tables);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Screen and common block are reset per row, so an earlier confirmation cannot satisfy a later
    // check.
    screen::Reset();
    Common() = SharedCommon{};
    keyboard::ScriptKeys(c.keys);
    // Starts with values no row expects, so a filter left unwritten fails.
    CodeFilter filter{"old", "old"};
    // The box takes columns 27 to 53: a bracket, 25 blanks and a bracket. Codes are 3 wide, so the
    // blank after "ABE" belongs to the name and only kBoth removes it.
    const std::optional<std::string> key =
        AskCodeFilter(form, 1, {&c.list, 27, 25, 3, "Help."}, {"All.", "One '", c.trim}, filter);
    // A key comes back exactly when the field asked; otherwise the result is nullopt.
    EXPECT_EQ(key.has_value(), c.input);
    EXPECT_EQ(keyboard::ScriptedKeysLeft(), 0u);
    EXPECT_EQ(filter.code, c.code);
    EXPECT_EQ(filter.name, c.filterName);
    EXPECT_EQ(screen::TextAt(form.ScreenRow(1), 5, static_cast<int>(c.shown.size())), c.shown);
  }
}

// Two entries make the field ask, since with one it would return before reading Esc.
TEST(CodeFilterTest, EscLeavesTheFilterAsItWas) {
  CatalogueTables tables;
  tables.prompts = {"Please specify type to be printed"};
  const ParameterScreen form(tables);
  const std::vector<std::string> list = {"", "1 Retail", "2 Wholesale"};
  screen::Reset();
  Common() = SharedCommon{};
  // The 2 typed before Esc begins a real entry, which must be discarded rather than picked.
  keyboard::ScriptKeys({"2", k::kEsc});
  // Codes are 2 wide here, hence the blank in "1 "; the values differ from both the all filter and
  // entry 2.
  CodeFilter filter{"1 ", "Retail"};
  const std::optional<std::string> key =
      AskCodeFilter(form, 1, {&list, 34, 12, 2, "Help."}, {"All.", "One '", NameTrim::kTrailing}, filter);
  ASSERT_TRUE(key.has_value());
  EXPECT_EQ(*key, Common().KeyEsc);
  EXPECT_EQ(filter.code, "1 ");
  EXPECT_EQ(filter.name, "Retail");
}

}  // namespace
}  // namespace hal::reports
