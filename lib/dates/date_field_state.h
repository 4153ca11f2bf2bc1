// What the date field and its calendar share while the field is open.
#pragma once

#include <string>

#include "lib/dates/date_validation.h"

namespace hal::dates {

struct DateFieldState {
  int row = 1, col = 1;  // screen place of the field's first character
  bool returnKeys = false;  // exit keys end the field and come back in `key`
  DateMode mode = DateMode::kAnyDate;
  std::string format;    // DateFormat
  std::string working;   // up to six characters in edit order
  int position = 1;      // cursor position 1-7 (7: after the last digit)
  std::string key;       // the key handed back
};

// Screen column of cursor position 1-7: the pairs are shown with a dot
// between them.
int ScreenColumn(const DateFieldState& field, int position);
// The working text as shown: a position not typed (missing or blank) shows
// the blank pattern's letter, the pairs separated by dots.
std::string ShownText(const DateFieldState& field);
// Shows the field at its place in the current colour.
void ShowField(const DateFieldState& field);
// Puts the visible cursor on the field's current position.
void PlaceCursor(const DateFieldState& field);

}  // namespace hal::dates
