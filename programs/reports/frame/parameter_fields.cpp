/*
 * Draws the parameter screen and reads the one-letter option fields on it. Draw has to run first,
 * since it passes on the list of answer columns that AnswerColumn reads later. AskOption turns a
 * letter into an ordinal; AskConfirmedOption builds on it and replaces the prompt with a text for
 * the option taken. The form keeps only a pointer to the catalogue tables, which must outlive it.
 */
#include "programs/reports/frame/parameter_fields.h"

#include "lib/common/catalogue_items.h"
#include "lib/common/shared_common.h"
#include "lib/common/texts.h"
#include "lib/input/edit_field.h"
#include "lib/screen_io/parameter_screen.h"
#include "platform/runtime/string_functions.h"
#include "platform/screen/screen.h"

namespace hal::reports {

namespace {

constexpr int kPromptColumn = 5;
constexpr int kPromptWidth = 70;
constexpr int kHelpRow = 24;

}  // namespace

void ParameterScreen::Draw(const std::string& title) {
  DrawSpecScreen(title, tables_->PromptRows(), tables_->prompts, answerColumns_);
}

int ParameterScreen::PromptRow(int field) const {
  return tables_->fieldRows.empty() ? field : tables_->FieldRow(field);
}

// Rows count from 1 and the list from 0, so row 3 is entry 2. A row outside the list, or any row
// before Draw, gives 0.
int ParameterScreen::AnswerColumn(int field) const {
  const int row = PromptRow(field);
  return row >= 1 && row <= static_cast<int>(answerColumns_.size()) ? answerColumns_[static_cast<size_t>(row - 1)]
                                                                     : 0;
}

// Padding to the full width wipes what a longer answer left on the row.
void ParameterScreen::ShowPrompt(int field) const {
  screen::PrintAt(ScreenRow(field), kPromptColumn, Fit(tables_->Prompt(PromptRow(field)) + "?", kPromptWidth));
}

void ParameterScreen::ShowAnswer(int field, const std::string& text) const {
  // The text is printed without padding, so a short answer would otherwise leave the tail of the
  // prompt behind it.
  BlankRow(ScreenRow(field));
  screen::PrintAt(ScreenRow(field), kPromptColumn, text);
}

void ParameterScreen::BlankRow(int row) { screen::PrintAt(row, kPromptColumn, std::string(kPromptWidth, ' ')); }

void ParameterScreen::ShowHelp(const std::string& text) {
  screen::PrintAt(kHelpRow, 1, std::string(80, ' '));
  if (!text.empty()) screen::PrintAt(kHelpRow, 1, CenterText(text));
}

std::string AskOption(const ParameterScreen& form, int field, const std::string& start, bool blankAllowed,
                      int& ordinal) {
  // Kept outside the loop: a refused letter is still in the field when it is asked again.
  std::string text = start;
  for (;;) {
    std::string key;
    ExitKeys exitKeys = ExitKeys::kEndInput;
    EditField(form.ScreenRow(field), form.AnswerColumn(field), 1, true, false, false, Masking::kShown, exitKeys,
              1, key, text);
    // Tested before the letter, so Esc leaves `ordinal` alone even when something was typed.
    if (key == Common().KeyEsc) return key;
    const std::string letter = runtime::RTrim(text);
    if (letter.empty() && blankAllowed) {
      ordinal = 0;
      return key;
    }
    const int found = letter.empty() ? 0 : FindOption(form.PromptText(field), letter, 1);
    if (found > 0) {
      ordinal = found;
      return key;
    }
    screen::Beep();
  }
}

std::string AskConfirmedOption(const ParameterScreen& form, int field, const std::string& start, bool blankAllowed,
                               const std::vector<std::string>& confirmations, const std::string& blank,
                               int& ordinal) {
  for (;;) {
    // A local ordinal, so the caller's value changes only once the option is accepted.
    int taken = -1;
    const std::string key = AskOption(form, field, start, blankAllowed, taken);
    if (key == Common().KeyEsc) return key;
    // With two confirmations a third option of the prompt would index past the list. It is refused
    // here, and the field starts again from `start`, not from the refused letter.
    if (taken > static_cast<int>(confirmations.size())) {
      screen::Beep();  // an option of the prompt that the field does not know
      continue;
    }
    ordinal = taken;
    // Ordinal 0 has no entry in the list and takes `blank`; ordinal 2 shows entry 1.
    form.ShowAnswer(field, taken == 0 ? blank : confirmations[static_cast<size_t>(taken - 1)]);
    return key;
  }
}

}  // namespace hal::reports
