/*
 * Draws a utility's explanation screen, asks for confirmation and sounds the closing beeps. Two
 * fixed tables, indexed by the utility, hold the differences: one for the title, text section and
 * rows, one for the question and the beeps. The texts themselves come from the program catalogue
 * and the message list.
 */
#include "programs/utilities/PENO/explanation_screen.h"

#include "lib/catalogue/program_catalogue.h"
#include "lib/common/catalogue_items.h"
#include "lib/common/shared_common.h"
#include "lib/errors/error_handler.h"
#include "lib/grids/draw_border.h"
#include "lib/screen_io/messages.h"
#include "platform/screen/screen.h"
#include "programs/utilities/PENO/peno_messages.h"
#include "programs/utilities/PENO/peno_state.h"
#include "programs/utilities/PENO/peno_steps.h"

namespace hal::peno {

namespace {

constexpr int kTitleRow = 3;
constexpr int kLineColumn = 8;

size_t IndexOf(Utility u) { return static_cast<size_t>(u); }

// A catalogue line ending in ";" shows its first item.
std::string Shown(const std::string& line) { return GetField(line, 1); }

}  // namespace

// The rows must stand in the order of the Utility values, since the value is cast straight to an
// index; a new utility needs a row in both tables.
const ExplanationLayout& ExplanationOf(Utility utility) {
  static const ExplanationLayout layouts[] = {
      {20, "EXP1", kRemoveDeletedTitle, {6, 7, 9, 10, 12, 14, 15, 16}, 5, 8, true},
      {20, "EXP2", kRemovePaidTitle, {6, 7, 9, 10, 12, 13, 14, 15}, 5, 8, true},
      {15, "EXP3", kChangeCodeTitle, {6, 7, 8}, 0, 0, false},
      {20, "EXP4", kZeroKeyTitle, {6, 7, 8}, 0, 0, false},
      {20, "EXP5", kZeroBalanceTitle, {6, 7}, 0, 0, false},
  };
  return layouts[IndexOf(utility)];
}

const ConfirmationLayout& ConfirmationOf(Utility utility) {
  static const ConfirmationLayout layouts[] = {
      {24, true, false, 2}, {24, false, true, 5}, {20, true, true, 1}, {21, true, true, 5}, {14, true, true, 5},
  };
  return layouts[IndexOf(utility)];
}

void ShowExplanation(Utility utility) {
  const ExplanationLayout& e = ExplanationOf(utility);
  const SharedCommon& c = Common();
  screen::Cls();
  grids::DrawBorder(1, e.innerRows);
  const std::string& title = Text(e.titleMessage);
  const int length = static_cast<int>(title.size());
  const int column = CentredColumn(80, length);
  screen::PrintAt(kTitleRow, column, title);
  std::string underline;
  for (int i = 0; i < length; ++i) underline += c.SingleHorizontal;
  screen::PrintAt(kTitleRow + 1, column, underline);
  // As many lines are requested as there are rows, and the loop below indexes the rows by line, so
  // it relies on no more coming back.
  const std::vector<std::string> lines = errors::Guard(steps::kExplanation, [&] {
    return catalogue::ProgramCatalogue().Lines(e.section, static_cast<int>(e.rows.size()));
  });
  for (size_t i = 0; i < lines.size(); ++i) {
    const int line = static_cast<int>(i) + 1;
    // Lines count from 1: with 5 and 8 the fifth to eighth lines take the shadow colour, and a
    // first line of 0 turns it off.
    const bool shadow = line >= e.firstShadowLine && line <= e.lastShadowLine && e.firstShadowLine > 0;
    screen::Color(shadow ? c.ShadowColour : c.NormalColour, c.BackColour);
    screen::PrintAt(e.rows[i], kLineColumn, Shown(lines[i]));
  }
  // Restores the normal colour, so that later printing does not inherit the shadow colour of the
  // last line.
  screen::Color(c.NormalColour, c.BackColour);
  if (e.beep) screen::Beep();
}

// The answer is returned as the prompt left it; the code change goes ahead only on exactly "Y".
std::string ConfirmUtility(Utility utility) {
  const ConfirmationLayout& q = ConfirmationOf(utility);
  int column = 0;
  std::string answer;
  YesNoPrompt(Text(kAreYouSure), q.row, column, q.erase, answer, q.shadow ? Common().ShadowColour : 0);
  return answer;
}

void BeepFinished(Utility utility) {
  for (int i = 0; i < ConfirmationOf(utility).closingBeeps; ++i) screen::Beep();
}

}  // namespace hal::peno
