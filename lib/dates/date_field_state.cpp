/*
 * Turns the shared field state into what is on the screen: the dotted text, printed in the current
 * colour, and the cursor column that matches it.
 */
#include "lib/dates/date_field_state.h"

#include "lib/dates/date_order.h"
#include "platform/screen/screen.h"

namespace hal::dates {

// The offsets skip 2 and 5, where the dots stand. Positions outside 1 to 7 are pulled to the
// nearest end.
int ScreenColumn(const DateFieldState& field, int position) {
  static constexpr int kOffsets[] = {0, 1, 3, 4, 6, 7, 8};
  const int index = position < 1 ? 0 : position > 7 ? 6 : position - 1;
  return field.col + kOffsets[index];
}

std::string ShownText(const DateFieldState& field) {
  std::string shown = BlankPattern(field.format);
  for (size_t i = 0; i < shown.size() && i < field.working.size(); ++i) {
    if (field.working[i] != ' ') shown[i] = field.working[i];
  }
  return DotDate(shown);
}

void ShowField(const DateFieldState& field) { screen::PrintAt(field.row, field.col, ShownText(field)); }

void PlaceCursor(const DateFieldState& field) {
  screen::Locate(field.row, ScreenColumn(field, field.position));
  screen::SetCursorVisible(true);
}

}  // namespace hal::dates
