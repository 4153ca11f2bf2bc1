// The parameter screen of a report program and what every field routine
// does on it: the prompt of field i on screen row k + 2 (k its prompt row),
// the answer at the column DrawSpecScreen gave that row, the explanatory
// text that replaces the prompt once the answer is taken, and the help
// line on row 24.
#pragma once

#include <string>
#include <vector>

#include "programs/reports/frame/catalogue_tables.h"

namespace hal::reports {

class ParameterScreen {
 public:
  explicit ParameterScreen(const CatalogueTables& tables) : tables_(&tables) {}

  // DrawSpecScreen with the prompt rows of the catalogue.
  void Draw(const std::string& title);

  // The prompt row of `field`: FieldRowTable(field) when the catalogue has
  // one, else the field number itself.
  int PromptRow(int field) const;
  int ScreenRow(int field) const { return PromptRow(field) + 2; }
  int AnswerColumn(int field) const;
  // PromptTable of the field's row.
  const std::string& PromptText(int field) const { return tables_->Prompt(PromptRow(field)); }

  // PromptTable(k) + "?" at column 5, cut or padded to 70 characters.
  void ShowPrompt(int field) const;
  // Blanks the 70 columns from column 5 and writes `text` there.
  void ShowAnswer(int field, const std::string& text) const;
  // Blanks 70 columns from column 5 of screen row `row`.
  static void BlankRow(int row);
  // `text` centred on row 24 (the row blanked first); "" blanks it.
  static void ShowHelp(const std::string& text);

 private:
  const CatalogueTables* tables_;
  std::vector<int> answerColumns_;
};

// An option field: a one-letter upper-case field at the field's answer
// column starting with `start`; the letter typed is turned into the
// ordinal of its bracketed option in the prompt (FindOption). A letter the
// prompt does not offer beeps and is asked again; with `blankAllowed` a
// blank answer gives ordinal 0. Esc comes back at once (ordinal left as
// it was). Returns the key that ended the field.
std::string AskOption(const ParameterScreen& form, int field, const std::string& start, bool blankAllowed,
                      int& ordinal);

// An option field whose answer replaces the prompt: `confirmations[i]` is
// shown for option i + 1, `blank` for a blank answer (with blankAllowed).
// An option of the prompt beyond the confirmations beeps and the field
// starts again from `start`. Returns the key that ended the field; Esc
// leaves `ordinal` as it was.
std::string AskConfirmedOption(const ParameterScreen& form, int field, const std::string& start, bool blankAllowed,
                               const std::vector<std::string>& confirmations, const std::string& blank,
                               int& ordinal);

}  // namespace hal::reports
