/*
 * Drives a parameter screen field by field: ask, run the optional after-step, then let the key
 * choose the next field. Moving past the last field leads to the confirmation, which prints, quits
 * or starts again at field 1. The steps share `state` and may change it, and a field number
 * outside first to last ends the loop.
 */
#include "programs/reports/frame/field_loop.h"

#include "lib/common/shared_common.h"
#include "lib/screen_io/messages.h"

namespace hal::reports {

namespace {

constexpr int kConfirmationRow = 23;

int MoveBy(const ReportFrameValues& values, const FieldLoopState& state, int field, const std::string& key) {
  const SharedCommon& c = Common();
  if (key.empty() || key == c.KeyDown) return field + 1;
  if (key == c.KeyUp) return field > state.firstField ? field - 1 : field;
  if (key == c.KeyHome) return state.firstField;
  if (key == c.KeyEnd && values.keyEndStep) return state.lastField;
  // 0 lies below the first field, so it ends the loop.
  if (key == c.KeyEsc) return 0;
  return field;
}

}  // namespace

// A field that took no input must not be returned to itself, or the loop would stay on it for
// good. With Up on a skipped field 1, MoveBy gives 1 and this turns it into 2.
int NextField(const ReportFrameValues& values, const FieldLoopState& state, int field, const std::string& key,
              bool tookInput) {
  const int next = MoveBy(values, state, field, key);
  if (!tookInput && next == field) return field + 1;
  return next;
}

LoopOutcome RunFieldLoop(const ReportFrameValues& values, FieldLoopState& state, const FieldLoopSteps& steps) {
  state.firstField = 1;
  state.lastField = values.lastField;
  state.currentField = 1;
  LoopOutcome outcome;
  while (state.currentField >= state.firstField && state.currentField <= state.lastField) {
    const int field = state.currentField;
    const std::optional<std::string> key = steps.askField(field, state);
    // A skipped field gives no key and leaves the earlier one in fieldKey, so moving up with Up
    // carries on upwards across it.
    if (key) state.fieldKey = *key;
    if (steps.afterField) steps.afterField(field, state);
    if (state.fieldKey == Common().KeyEsc && key) {
      state.quit = true;
      outcome.endedByEscape = true;
      state.currentField = 0;
      break;
    }
    state.currentField = NextField(values, state, field, state.fieldKey, key.has_value());
    if (state.currentField > state.lastField) {
      if (steps.confirm()) {
        steps.print();
        break;
      }
      // A step of the confirmation (FURB's column chooser) left with Esc.
      if (state.quit) {
        outcome.endedByEscape = true;
        state.currentField = 0;
        break;
      }
      state.currentField = 1;
    }
  }
  // `quit` is not cleared at the start, so a value set before the loop or by a step is reported
  // here even when no Esc was pressed.
  outcome.quit = state.quit;
  return outcome;
}

bool AskAreTheAboveCorrect(const std::string& question) {
  std::string answer;
  int column = 0;
  YesNoPrompt(question, kConfirmationRow, column, true, answer, 0);
  // Any answer but "Y" counts as no, a blank one included.
  return answer == "Y";
}

}  // namespace hal::reports
