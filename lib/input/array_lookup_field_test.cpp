#include "lib/input/array_lookup_field.h"

#include <gtest/gtest.h>

#include "lib/common/shared_common.h"
#include "platform/keyboard/keyboard.h"
#include "platform/keyboard/keycodes.h"
#include "platform/screen/screen.h"

namespace hal {
namespace {

namespace k = hal::keys;

class ArrayLookupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    screen::Reset();
    Common() = SharedCommon{};
    keyboard::ScriptKeys({});
  }

  struct Result {
    bool found = false;
    float position = 0;
    std::string exitKey, code, meaningShown;
    int beeps = 0;
  };

  Result Lookup(const std::vector<std::string>& keys, std::string code = "", std::string context = "",
                bool blankAllowed = false) {
    keyboard::ScriptKeys(keys);
    const int beepsBefore = screen::BeepCount();
    Result r;
    r.exitKey = context;
    r.code = code;
    ArrayLookupField(table_, static_cast<int>(table_.size()) - 1, 3, 20, 3, 10, 2, 2, true, false, blankAllowed,
                     r.found, r.position, r.exitKey, r.code);
    r.meaningShown = screen::TextAt(3, 20, 6);
    r.beeps = screen::BeepCount() - beepsBefore;
    EXPECT_EQ(keyboard::ScriptedKeysLeft(), 0u);
    return r;
  }

  std::vector<std::string> table_{"", "01One   ", "03Three ", "05Five  "};
};

const std::string kEnter = k::kEnter;

TEST_F(ArrayLookupTest, CodeInTheTableEndsOnEnterWithItsMeaning) {
  Result r = Lookup({"0", "3", kEnter});
  EXPECT_TRUE(r.found);
  EXPECT_FLOAT_EQ(r.position, 2.0f);
  EXPECT_EQ(r.code, "03");
  EXPECT_EQ(r.exitKey, "");
  EXPECT_EQ(r.meaningShown, "Three ");
  EXPECT_EQ(r.beeps, 0);
}

TEST_F(ArrayLookupTest, CodeNotInTheTableOffersTheNearestWithABeep) {
  // 04 agrees with 03 and 05 in one character each: the lower one wins.
  // The offered 03 is then taken with a second Enter.
  Result r = Lookup({"0", "4", kEnter, kEnter});
  EXPECT_EQ(r.code, "03");
  EXPECT_TRUE(r.found);
  EXPECT_EQ(r.beeps, 1);
  EXPECT_EQ(r.meaningShown, "Three ");
}

TEST_F(ArrayLookupTest, NearestPrefersTheLongerAgreement) {
  table_ = {"", "AAx", "BDy", "CAz"};
  Result r = Lookup({"B", "C", kEnter, kEnter});  // BC: AA agrees in none, BD in one
  EXPECT_EQ(r.code, "BD");
  table_ = {"", "ABx", "BAy"};
  r = Lookup({"A", "C", kEnter, kEnter});  // AC: AB agrees in one, BA in none
  EXPECT_EQ(r.code, "AB");
}

TEST_F(ArrayLookupTest, PositionOfATextBetweenCodes) {
  struct Case {
    std::string typed;
    float position;
    std::string key;
  };
  for (const Case& c : {Case{"04", 2.5f, k::kUp}, Case{"00", 0.5f, k::kDown}, Case{"09", 3.5f, k::kEsc},
                        Case{"05", 3.0f, k::kPgDn}}) {
    SCOPED_TRACE(c.typed);
    Result r = Lookup({std::string(1, c.typed[0]), std::string(1, c.typed[1]), c.key});
    EXPECT_FLOAT_EQ(r.position, c.position);
    EXPECT_EQ(r.exitKey, c.key == k::kEsc ? Common().KeyEsc : c.key) << "other keys leave at once";
    EXPECT_EQ(r.code, c.typed);
  }
}

TEST_F(ArrayLookupTest, PreviousAndNextStepThroughTheTable) {
  const std::string prev = k::kF3, next = k::kF4;
  struct Case {
    const char* name;
    std::vector<std::string> keys;
    std::string code;
  };
  const std::vector<Case> cases = {
      {"previous of a text between codes", {"0", "4", prev, k::kUp}, "03"},
      {"next of a text between codes", {"0", "4", next, k::kUp}, "05"},
      {"previous on the first stays", {"0", "1", prev, k::kUp}, "01"},
      {"next on the last stays", {"0", "5", next, k::kUp}, "05"},
      {"previous on a blank field is the last", {prev, k::kUp}, "05"},
      {"next on a blank field is the first", {next, k::kUp}, "01"},
      {"next from a found code", {"0", "1", next, next, k::kUp}, "05"},
      {"previous below the first is element 0", {"0", "0", prev, k::kUp}, "  "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Result r = Lookup(c.keys);
    EXPECT_EQ(r.code, c.code);
    EXPECT_EQ(r.exitKey, k::kUp);
  }
}

TEST_F(ArrayLookupTest, EnterEndsOnBlankPatternOrInTheSetUpProgram) {
  Result blank = Lookup({kEnter}, "", "", true);
  EXPECT_EQ(blank.code, "  ");
  EXPECT_EQ(blank.beeps, 0);

  Result pattern = Lookup({"0", "?", kEnter});
  EXPECT_EQ(pattern.code, "0?");
  EXPECT_FALSE(pattern.found);

  Result setup = Lookup({"0", "4", kEnter}, "", "RUMB");
  EXPECT_EQ(setup.code, "04");
  EXPECT_FALSE(setup.found);
  EXPECT_EQ(setup.exitKey, "");
  EXPECT_EQ(setup.beeps, 0);

  // Without BlankAllowed a blank field is not taken: the nearest code is offered.
  Result refused = Lookup({kEnter, kEnter});
  EXPECT_EQ(refused.code, "01");
  EXPECT_EQ(refused.beeps, 1);
}

}  // namespace
}  // namespace hal
