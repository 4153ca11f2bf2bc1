// The parameter-screen loop of the report programs: calls the field
// routine of CurrentField, moves by the key that ended it, and asks for
// confirmation once past the last field; "Y" runs the print routine, any
// other answer goes back to field 1 with every answer kept.
//
// Moves: KeyUp back one field (not before the first), KeyDown and Enter
// forward one, KeyHome to the first field, KeyEnd to the last (for the
// programs with that step), Esc ends the loop; any other key stays.
// A field that takes no input (one division, one type ...) passes on in
// the direction the loop came: it moves by the key the field before it
// left. When that move would land on the same field again (KeyEnd on the
// last field; KeyHome or KeyUp on the first), it passes forward as after
// Enter, so that the loop never comes back to it without end.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "programs/reports/frame/exit_choice.h"
#include "programs/reports/frame/frame_values.h"

namespace hal::reports {

struct FieldLoopState {
  int firstField = 1;
  int lastField = 0;
  int currentField = 1;
  std::string fieldKey;  // "" for Enter, else a key code of the block
  bool quit = false;     // QuitFlag
};

struct FieldLoopSteps {
  // The routine of `field`: the key that ended its input, or nullopt when
  // it took none (FieldKey stays as it was).
  std::function<std::optional<std::string>(int field, FieldLoopState&)> askField;
  // After each field, before the move (TIVA sets LastField after field 1).
  std::function<void(int field, FieldLoopState&)> afterField;
  // The confirmation: true for "Y". When it sets QuitFlag (a step before
  // the question left with Esc), the loop ends as after Esc in a field.
  std::function<bool()> confirm;
  std::function<void()> print;
};

// Runs the loop from field 1 with LastField from the row. Esc sets QuitFlag
// (the field routine may have set it already).
LoopOutcome RunFieldLoop(const ReportFrameValues& values, FieldLoopState& state, const FieldLoopSteps& steps);

// The move after `field` by `key`, as the loop takes it.
int NextField(const ReportFrameValues& values, const FieldLoopState& state, int field, const std::string& key,
              bool tookInput);

// The confirmation of the frame: `question` with YesNoPrompt on row 23,
// centred and erased afterwards.
bool AskAreTheAboveCorrect(const std::string& question);

}  // namespace hal::reports
