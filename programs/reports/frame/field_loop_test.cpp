// The field loop of the report frame driven by scripted field routines:
// which fields are visited in which order for the keys that end them.
#include "programs/reports/frame/field_loop.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>

#include "lib/common/shared_common.h"

namespace hal::reports {
namespace {

// A script of answers: each entry the key a visited field ends with ("" for
// Enter); fields listed in `noInput` take none. Answers to the confirmation
// come from `answers`.
struct Script {
  // Taken from the front, one key for each visit to a field that takes input. A visit to a field
  // in `noInput` uses none, so a script holds fewer keys than `visited` holds fields when such
  // fields are passed.
  std::deque<std::string> keys;
  std::deque<bool> answers;
  std::map<int, bool> noInput;
  std::vector<int> visited;  // fields, 0 for the confirmation
  bool printed = false;
};

// Runs the loop over the script and returns its outcome. The steps capture `s` by reference, which
// is sound because they are used up before this function returns. Without `after` the afterField
// step is an empty function, so the loop has to accept one.
LoopOutcome RunLoop(const ReportFrameValues& values, Script& s, FieldLoopState& state,
                std::function<void(int, FieldLoopState&)> after = nullptr) {
  FieldLoopSteps steps;
  steps.askField = [&s](int field, FieldLoopState&) -> std::optional<std::string> {
    // Noted before the tests below, so that a field without input and the visit answered with Esc
    // show up in the expected order too.
    s.visited.push_back(field);
    // The confirmations count towards the 60 as well. A loop that circles thus ends with Esc and
    // fails on `visited` instead of hanging the test run.
    if (s.visited.size() > 60) return Common().KeyEsc;  // a loop that does not end
    // Has to come before a key is taken: the script must stay in step with the fields that do take
    // input.
    if (s.noInput[field]) return std::nullopt;
    if (s.keys.empty()) return Common().KeyEsc;
    std::string key = s.keys.front();
    s.keys.pop_front();
    return key;
  };
  steps.afterField = std::move(after);
  steps.confirm = [&s] {
    s.visited.push_back(0);
    // With no answers left the reply counts as "N", which sends the loop back to field 1, where an
    // empty key script then ends it with Esc.
    if (s.answers.empty()) return false;
    const bool yes = s.answers.front();
    s.answers.pop_front();
    return yes;
  };
  steps.print = [&s] { s.printed = true; };
  return RunFieldLoop(values, state, steps);
}

// The field count serves both as the starting last field and as the most fields, so the loop's
// bound is `count` unless a step changes it in the state.
ReportFrameValues Fields(int count, bool keyEnd = true) {
  ReportFrameValues v;
  v.code = "TEST";
  v.lastField = v.mostFields = count;
  v.keyEndStep = keyEnd;
  return v;
}

TEST(FieldLoopTest, MovesByTheKeyThatEndedEachField) {
  // The shared block is reset before the cases are built, because they copy its key codes into
  // their scripts.
  Common() = SharedCommon{};
  const SharedCommon& c = Common();
  // `keys` has one entry for each field in `visited`, as all fields take input here. In "KeyUp
  // goes back one", Enter leaves 1, KeyUp leaves 2 for 1, and three Enters pass 1, 2 and 3 to
  // reach the confirmation, noted as 0.
  const struct {
    const char* what;
    int fields;
    bool keyEnd;
    std::vector<std::string> keys;
    std::vector<bool> answers;
    std::vector<int> visited;
    bool printed;
  } cases[] = {
      {"Enter through every field and Y", 3, true, {"", "", ""}, {true}, {1, 2, 3, 0}, true},
      {"KeyUp on field 1 stays", 3, true, {c.KeyUp, "", "", ""}, {true}, {1, 1, 2, 3, 0}, true},
      {"KeyUp goes back one", 3, true, {"", c.KeyUp, "", "", ""}, {true}, {1, 2, 1, 2, 3, 0}, true},
      {"KeyDown on the last field asks", 2, true, {"", c.KeyDown}, {true}, {1, 2, 0}, true},
      {"KeyEnd jumps without the fields between", 4, true, {c.KeyEnd, ""}, {true}, {1, 4, 0}, true},
      {"no KeyEnd step: it stays", 3, false, {c.KeyEnd, "", "", ""}, {true}, {1, 1, 2, 3, 0}, true},
      {"KeyHome goes to field 1", 3, true, {"", "", c.KeyHome, "", "", ""}, {true}, {1, 2, 3, 1, 2, 3, 0}, true},
      {"another key stays", 2, true, {"\x01", "", ""}, {true}, {1, 1, 2, 0}, true},
      {"N goes back to field 1", 2, true, {"", "", "", ""}, {false, true}, {1, 2, 0, 1, 2, 0}, true},
      {"Esc ends the loop", 3, true, {"", c.KeyEsc}, {}, {1, 2}, false},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    Script s;
    s.keys.assign(k.keys.begin(), k.keys.end());
    s.answers.assign(k.answers.begin(), k.answers.end());
    FieldLoopState state;
    const LoopOutcome outcome = RunLoop(Fields(k.fields, k.keyEnd), s, state);
    EXPECT_EQ(s.visited, k.visited);
    EXPECT_EQ(s.printed, k.printed);
    // These cases end either by "Y", which prints, or by Esc, so one expected value covers the
    // printing and both flags of the outcome.
    EXPECT_EQ(outcome.quit, !k.printed);
    EXPECT_EQ(outcome.endedByEscape, !k.printed);
  }
}

TEST(FieldLoopTest, AFieldWithoutInputPassesOnAndNeverComesBackToItself) {
  Common() = SharedCommon{};
  const SharedCommon& c = Common();
  // In "backward after KeyUp", Enter on 1 passes through 2 to 3; KeyUp there reaches 2, which
  // passes back to 1, and two Enters finish by way of 2 and 3. In "KeyUp onto the first field",
  // moving up from 1 would stay on 1, so the loop goes on to 2.
  const struct {
    const char* what;
    int fields;
    std::vector<int> noInput;
    std::vector<std::string> keys;
    std::vector<int> visited;
  } cases[] = {
      {"forward after Enter", 3, {2}, {"", ""}, {1, 2, 3, 0}},
      {"backward after KeyUp", 3, {2}, {"", c.KeyUp, "", ""}, {1, 2, 3, 2, 1, 2, 3, 0}},
      {"KeyEnd onto the last field", 3, {3}, {c.KeyEnd}, {1, 3, 0}},
      {"KeyHome onto the first field", 3, {1}, {"", c.KeyHome, "", ""}, {1, 2, 3, 1, 2, 3, 0}},
      {"KeyUp onto the first field", 3, {1}, {c.KeyUp, "", ""}, {1, 2, 1, 2, 3, 0}},
      {"the first field from the start", 2, {1}, {""}, {1, 2, 0}},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    Script s;
    s.keys.assign(k.keys.begin(), k.keys.end());
    s.answers = {true};
    for (int f : k.noInput) s.noInput[f] = true;
    FieldLoopState state;
    RunLoop(Fields(k.fields), s, state);
    EXPECT_EQ(s.visited, k.visited);
    EXPECT_TRUE(s.printed);
  }
}

TEST(FieldLoopTest, LastFieldSetAfterAFieldBoundsTheLoop) {
  Common() = SharedCommon{};
  Script s;
  s.keys = {"", Common().KeyEnd, ""};
  s.answers = {true};
  FieldLoopState state;
  // The row says 12, but the state is raised to 15 after field 1. KeyEnd on field 2 must therefore
  // land on 15, which shows that the move goes by the state and not by the row.
  RunLoop(Fields(12), s, state, [](int field, FieldLoopState& st) {
    if (field == 1) st.lastField = 15;
  });
  EXPECT_EQ(s.visited, (std::vector<int>{1, 2, 15, 0}));
}

// The steps are built here and not by RunLoop, as the confirmation has to change the loop state
// itself.
TEST(FieldLoopTest, AConfirmationStepThatSetsQuitEndsTheLoopAsEsc) {
  Common() = SharedCommon{};
  FieldLoopState state;
  int asked = 0;
  bool printed = false;
  FieldLoopSteps steps;
  steps.askField = [&asked](int, FieldLoopState&) -> std::optional<std::string> {
    if (++asked > 20) return Common().KeyEsc;  // a loop that does not end
    return std::string();
  };
  // False alone would mean "N" and a return to field 1; the quit flag set beside it must win. Two
  // fields asked once each prove that no second round began.
  steps.confirm = [&state] {
    state.quit = true;  // the step before the question left with Esc
    return false;
  };
  steps.print = [&printed] { printed = true; };
  const LoopOutcome outcome = RunFieldLoop(Fields(2), state, steps);
  EXPECT_EQ(asked, 2);
  EXPECT_TRUE(outcome.quit);
  EXPECT_TRUE(outcome.endedByEscape);
  EXPECT_EQ(state.currentField, 0);
  EXPECT_FALSE(printed);
}

}  // namespace
}  // namespace hal::reports
