// The input field for a code of a small in-memory table (elements 1 to n,
// each a code of keyLength characters followed by its meaning, ascending by
// code): checks the code on Enter, steps through the table with
// KeyPrevRecord and KeyNextRecord, offers the nearest code with a beep when
// the one typed is not in the table, and shows the meaning beside the field.
#pragma once

#include <string>
#include <vector>

namespace hal {

// table, tableCount: the table, elements 1 to tableCount (element 0 unused).
// meaningRow, meaningColumn: where the meaning is shown; row 0 or less: not shown.
// fieldRow, fieldColumn: the field.
// textWidth: the text typed is padded or cut to this width (callers pass keyLength).
// keyLength: width of the field and of the codes.
// upperCaseInput, numericInput: handed to the field editor.
// blankAllowed: Enter on a blank field ends the input.
// found (out): whether the code is in the table.
// tablePosition (in/out): i when the code is element i, i + 0.5 when it lies
//   between elements i and i + 1.
// exitKey (in/out): in, the caller's context code ("RUMB" accepts codes not
//   in the table); out, the key that ended the input, "" for Enter.
// codeText (in/out): the code.
void ArrayLookupField(const std::vector<std::string>& table, int tableCount, int meaningRow,
                      int meaningColumn, int fieldRow, int fieldColumn, int textWidth, int keyLength,
                      bool upperCaseInput, bool numericInput, bool blankAllowed, bool& found,
                      float& tablePosition, std::string& exitKey, std::string& codeText);

}  // namespace hal
