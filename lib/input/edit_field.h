// The one-line input field: shows the value in the input colour, lets the
// user overwrite it, and returns on Enter, when a one-character field is
// filled, or on a navigation key, which it hands back to the caller.
#pragma once

#include <string>

#include "lib/catalogue/catalogue.h"

namespace hal {

// Masked value that turns on scanner mode (bar-code readers).
inline constexpr int kScannerMode = -9;
// ExitKeys value that makes the left and right arrows end the input too.
inline constexpr int kArrowsEndInput = -2;

// row, column: first screen cell of the field.
// maxLength: most characters the value may hold.
// upperCase, numeric, yesNo: flags (not 0 = on) choosing the field's kind:
//   typed letters in upper case; only . - 0-9, a value of 0 starts empty;
//   only the yes and no keys, stored as "Y" and "N".
// masked (in/out): not 0 shows dots; kScannerMode stores a scanned code of
//   any length and cuts it to 12 characters on exit; it is given back.
// exitKeys (in/out): 0 ignores the navigation keys (only Enter leaves);
//   not 0 ends the input with them; kArrowsEndInput also ends it with the
//   left and right arrows, and -1 is written back.
// displayWidth: columns the field takes on screen; 0 draws nothing on entry.
// exitKey (out): "" for Enter, else the key that ended the input.
// text (in/out): the value.
void EditField(int row, int column, int maxLength, int upperCase, int numeric, int yesNo,
               int& masked, int& exitKeys, int displayWidth, std::string& exitKey,
               std::string& text);

// What another editor of the same kind does differently; the default is
// EditField itself.
struct EditFieldVariant {
  // Typed characters accepted in every field, numeric fields included; once
  // the value holds one of them the edit ends as Enter (the character stays).
  std::string_view switchCharacters;
  // The masked and exit-keys flags carry no special values (no scanner
  // mode, arrows never end the input); the memo and phone keys end the edit
  // as Enter after their pop-up when exit keys are on, and the phone key
  // leaves PopupContext alone; the field's colours are set on the back
  // colour on entry and on leaving.
  bool plainFlags = false;
  // Runs for the shell key instead of the DOS shell pop-up.
  void (*shell)() = nullptr;
};

void EditField(const EditFieldVariant& variant, int row, int column, int maxLength, int upperCase,
               int numeric, int yesNo, int& masked, int& exitKeys, int displayWidth,
               std::string& exitKey, std::string& text);

// The same with arguments 1-9 from a field line of the catalogue; its
// masked and exitKeys are written back as above.
void EditField(catalogue::FieldLine& field, std::string& exitKey, std::string& text);

}  // namespace hal
