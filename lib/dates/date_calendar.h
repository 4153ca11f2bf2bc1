// The pop-up month calendar of the date field: opens in the upper right
// corner on the month of the field's date, moves a highlighted day with the
// cursor keys and the month with page up and page down, and writes the
// chosen day back into the field's working text.
#pragma once

#include <string>

#include "lib/dates/date_field_state.h"

namespace hal::dates {

// Fixed geometry (1-based rows and columns).
inline constexpr int kCalendarTop = 1, kCalendarBottom = 21;
inline constexpr int kCalendarLeft = 49, kCalendarRight = 77;
inline constexpr int kFirstWeekRow = 6;
inline constexpr int kFirstDayColumn = 50;

// The place of a day's 3-character cell: week rows 6, 8, ..., 16, columns
// 50, 54, ..., 74 from Sunday to Saturday.
struct DayCell {
  int row = 0, col = 0;
};
DayCell CellOfDay(int yy, int mm, int day);

// The title of a month: its name centred in nine, " 19" and the year.
std::string MonthTitle(int yy, int mm);

// Runs the calendar on the field's working text. Enter and Escape both take
// the highlighted day. Gives back the key that ended it: "" for Enter,
// KeyEsc for Escape; with the field's returnKeys set that key is also the
// field's key. The field's cursor goes to position 6.
std::string DateCalendar(DateFieldState& field);

}  // namespace hal::dates
