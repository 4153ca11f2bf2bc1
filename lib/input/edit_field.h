// The one-line input field: shows the value in the input colour, lets the
// user overwrite it, and returns on Enter, when a one-character field is
// filled, or on a navigation key, which it hands back to the caller.
#pragma once

#include <string>

#include "lib/catalogue/catalogue.h"
#include "lib/common/field_modes.h"

namespace hal {

// row, column: first screen cell of the field.
// maxLength: most characters the value may hold.
// upperCase, numeric, yesNo: choose the field's kind: typed letters in
//   upper case; only . - 0-9, a value of 0 starts empty; only the yes and no
//   keys, stored as "Y" and "N" (numeric wins over yesNo).
// masking: kDots shows dots; kScanner stores a scanned code of any length
//   and cuts it to 12 characters on exit.
// exitKeys (in/out): kIgnored ignores the navigation keys (only Enter
//   leaves); kEndInput ends the input with them; kEndInputOrArrows also ends
//   it with the left and right arrows, and kEndInput is written back.
// displayWidth: columns the field takes on screen; 0 draws nothing on entry.
// exitKey (out): "" for Enter, else the key that ended the input.
// text (in/out): the value.
void EditField(int row, int column, int maxLength, bool upperCase, bool numeric, bool yesNo,
               Masking masking, ExitKeys& exitKeys, int displayWidth, std::string& exitKey,
               std::string& text);

// What another editor of the same kind does differently; the default is
// EditField itself.
struct EditFieldVariant {
  // Typed characters accepted in every field, numeric fields included; once
  // the value holds one of them the edit ends as Enter (the character stays).
  std::string_view switchCharacters;
  // No scanner mode and no arrows that end the input; the memo and phone keys end the edit
  // as Enter after their pop-up when exit keys are on, and the phone key
  // leaves PopupContext alone; the field's colours are set on the back
  // colour on entry and on leaving.
  bool plainFlags = false;
  // Runs for the shell key instead of the DOS shell pop-up.
  void (*shell)() = nullptr;
};

void EditField(const EditFieldVariant& variant, int row, int column, int maxLength, bool upperCase,
               bool numeric, bool yesNo, Masking masking, ExitKeys& exitKeys, int displayWidth,
               std::string& exitKey, std::string& text);

// The same with arguments 1-9 from a field line of the catalogue; its
// exitKeys is written back as above.
void EditField(catalogue::FieldLine& field, std::string& exitKey, std::string& text);

}  // namespace hal
