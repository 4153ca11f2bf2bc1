/*
 * Runs a month calendar as one blocking call on top of the current screen. DateCalendar saves the
 * area it will cover, has DrawFrame paint the parts that stay the same, then reads keys until
 * Enter or Escape. One ShownMonth carries the month and the highlighted day through that loop:
 * ShowMonth replaces it and repaints every day, while MoveTo changes the day and repaints two
 * cells. CellOfDay alone decides where a day is painted.
 */
#include "lib/dates/date_calendar.h"

#include <algorithm>
#include <array>

#include "lib/common/shared_common.h"
#include "lib/common/texts.h"
#include "lib/dates/date_order.h"
#include "lib/dates/date_validation.h"
#include "lib/dates/month_days.h"
#include "lib/screen_io/messages.h"
#include "lib/screen_io/screen_area.h"
#include "lib/windows/dos_shell_popup.h"
#include "lib/windows/popups.h"
#include "lib/windows/window_frame.h"
#include "platform/keyboard/keyboard.h"
#include "platform/screen/screen.h"

namespace hal::dates {
namespace {

constexpr int kInnerWidth = kCalendarRight - kCalendarLeft - 1;  // 27
// Seven cells of 3 and the six separators between them must fill the inner width: 21 + 6 = 27.
constexpr int kCellWidth = 3;
constexpr int kCellStep = 4;
constexpr int kWeekRows = 6;
constexpr int kShadowColumn = kCalendarRight + 1;
constexpr int kShadowRow = kCalendarBottom + 1;
constexpr int kParkRow = 21, kParkColumn = 76;

const std::array<const char*, 12> kMonthNames = {" January ", "February ", "  March  ", "  April  ",
                                                 "   May   ", "  June   ", "  July   ", " August  ",
                                                 "September", " October ", "November ", "December "};
const std::array<const char*, 7> kDayNames = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
const std::array<std::string, 3> kHelpLines = {std::string("Select date \x18\x19\x1A "),
                                               " Different month <PgUp/Dn>", "  Press <Enter> to confirm"};

struct Colours {
  int lineFore, lineBack, dayFore, dayBack, markFore, markBack;
};
// Without a colour screen the marked day is the plain day reversed, 0 on 7 against 7 on 0. With
// one, the background stays 7 and only the foreground changes, from 4 to 9.
Colours ColoursOf(const SharedCommon& c) {
  if (c.ColourScreen == 0) return {7, 0, 7, 0, 0, 7};
  return {4, 7, 4, 7, 9, 7};
}

// A row of the frame: `first`, cells of `fill` with `between` after all but
// the last, `last`.
std::string LineRow(const std::string& first, const std::string& fill, const std::string& between,
                    const std::string& last) {
  std::string row = first;
  for (int cell = 0; cell < 7; ++cell) {
    row += windows::RepeatText(fill, kCellWidth);
    row += cell < 6 ? between : last;
  }
  return row;
}

void DrawFrame(const SharedCommon& c, const Colours& colours) {
  screen::Color(colours.lineFore, colours.lineBack);
  const std::string& dv = c.DoubleVertical;
  const std::string& sv = c.SingleVertical;
  screen::PrintAt(kCalendarTop, kCalendarLeft,
                  c.DoubleTopLeft + windows::RepeatText(c.DoubleHorizontal, kInnerWidth) + c.DoubleTopRight);
  screen::PrintAt(kCalendarBottom, kCalendarLeft,
                  c.DoubleBottomLeft + windows::RepeatText(c.DoubleHorizontal, kInnerWidth) + c.DoubleBottomRight);
  // The verticals come before the ruled rows, whose joining characters then overwrite them at both
  // edges.
  for (int row = kCalendarTop + 1; row < kCalendarBottom; ++row) {
    screen::PrintAt(row, kCalendarLeft, dv);
    screen::PrintAt(row, kCalendarRight, dv);
  }
  screen::PrintAt(3, kCalendarLeft, LineRow(c.DoubleLeftTee, c.DoubleHorizontal, c.JoinTopTee, c.DoubleRightTee));
  screen::PrintAt(5, kCalendarLeft, LineRow(c.DoubleLeftTee, c.DoubleHorizontal, c.JoinCross, c.DoubleRightTee));
  for (int row = 7; row <= 15; row += 2) {
    screen::PrintAt(row, kCalendarLeft, LineRow(c.JoinLeftTee, c.SingleHorizontal, c.SingleCross, c.JoinRightTee));
  }
  screen::PrintAt(17, kCalendarLeft, LineRow(c.DoubleLeftTee, c.DoubleHorizontal, c.JoinBottomTee, c.DoubleRightTee));
  // Separators of the day-name row and the week rows.
  for (int row = 4; row <= 16; row += 2) {
    for (int cell = 1; cell < 7; ++cell) screen::PrintAt(row, kFirstDayColumn - 1 + cell * kCellStep, sv);
  }

  screen::Color(c.HighlightFore, c.HighlightBack);
  for (size_t d = 0; d < kDayNames.size(); ++d) {
    screen::PrintAt(4, kFirstDayColumn + static_cast<int>(d) * kCellStep, kDayNames[d]);
  }

  screen::Color(c.HighlightFore, 7);
  for (size_t i = 0; i < kHelpLines.size(); ++i) {
    const int row = 18 + static_cast<int>(i);
    screen::PrintAt(row, kCalendarLeft + 1, std::string(kInnerWidth, ' '));
    const int length = static_cast<int>(kHelpLines[i].size());
    screen::PrintAt(row, kCalendarLeft + CentredOffset(28, length), kHelpLines[i]);
  }

  screen::Color(c.ShadowColour, 0);
  const std::string shade(1, windows::kShadowCharacter);
  for (int row = kCalendarTop + 1; row <= kCalendarBottom; ++row) screen::PrintAt(row, kShadowColumn, shade);
  // Prints 78 - 49 = 29 characters, columns 50 to 78, so the row meets the shadow column at the
  // corner.
  screen::PrintAt(kShadowRow, kCalendarLeft + 1, std::string(kShadowColumn - kCalendarLeft, windows::kShadowCharacter));
}

// `day` is the highlighted day and stays within 1 to `days`; the callers of MoveTo check this
// before each move.
struct ShownMonth {
  int yy = 0, mm = 1, days = 31, day = 1;
};

void DrawDay(const ShownMonth& m, int day, bool marked, const Colours& colours) {
  const DayCell cell = CellOfDay(m.yy, m.mm, day);
  if (marked) {
    screen::Color(colours.markFore, colours.markBack);
  } else {
    screen::Color(colours.dayFore, colours.dayBack);
  }
  screen::PrintAt(cell.row, cell.col, FitRight(std::to_string(day), kCellWidth));
}

void DrawMonth(const SharedCommon& c, const ShownMonth& m, const Colours& colours) {
  screen::Color(c.HighlightFore, c.HighlightBack);
  // 6 blanks, the 14 characters of the title and 7 blanks fill all 27 inner columns, so a new
  // title fully covers the old one.
  screen::PrintAt(2, kFirstDayColumn, std::string(6, ' ') + MonthTitle(m.yy, m.mm) + std::string(7, ' '));
  screen::Color(colours.dayFore, colours.dayBack);
  // Blanks all 42 cells, because the month shown before may have used cells that this one leaves
  // empty.
  for (int week = 0; week < kWeekRows; ++week) {
    for (int cell = 0; cell < 7; ++cell) {
      screen::PrintAt(kFirstWeekRow + week * 2, kFirstDayColumn + cell * kCellStep, std::string(kCellWidth, ' '));
    }
  }
  for (int day = 1; day <= m.days; ++day) DrawDay(m, day, day == m.day, colours);
}

// Needs a month from 1 to 12: for others DaysInMonth gives 0, and std::clamp requires an upper
// limit no lower than 1. Because of the clamp a caller can pass 31 to mean the last day, which
// becomes 28 in February 1994.
void ShowMonth(const SharedCommon& c, ShownMonth& m, int yy, int mm, int day, const Colours& colours) {
  m.yy = yy;
  m.mm = mm;
  m.days = DaysInMonth(yy, mm);
  m.day = std::clamp(day, 1, m.days);
  DrawMonth(c, m, colours);
}

// The old day is unmarked while m.day still names it; setting m.day first would leave two days
// marked.
void MoveTo(ShownMonth& m, int day, const Colours& colours) {
  DrawDay(m, m.day, false, colours);
  m.day = day;
  DrawDay(m, m.day, true, colours);
}

}  // namespace

// Counts cells from the Sunday of the first week row. 31 July 1994: the month starts on a Friday
// (5), so the index is 5 + 30 = 35, giving week 5 and weekday 0, or row 16, column 50. The highest
// index is 6 + 30 = 36, so six week rows are enough.
DayCell CellOfDay(int yy, int mm, int day) {
  const int index = FirstWeekday(yy, mm) + day - 1;
  return {kFirstWeekRow + (index / 7) * 2, kFirstDayColumn + (index % 7) * kCellStep};
}

std::string MonthTitle(int yy, int mm) {
  const std::string name = mm >= 1 && mm <= 12 ? kMonthNames[static_cast<size_t>(mm - 1)] : "         ";
  const std::string year = std::to_string(yy % 100);
  return name + " 19" + (year.size() < 2 ? "0" + year : year);
}

std::string DateCalendar(DateFieldState& field) {
  const SharedCommon& c = Common();
  const Colours colours = ColoursOf(c);
  std::string saved;
  // The area reaches to row 22, column 78, so that the shadow is saved along with the frame.
  SaveScreenArea(kCalendarTop, kCalendarLeft, kShadowRow, kShadowColumn, saved);
  DrawFrame(c, colours);

  // A field that holds no real date yet (the menu's date item opens the
  // calendar on whatever the accounting date is) starts on a month that
  // exists.
  const DateNumbers n = NumbersOf(field.working, field.format);
  ShownMonth m;
  // An empty field reads as 0, 0, 0 and opens on 1 January 1900.
  ShowMonth(c, m, std::clamp(n.yy, 0, 99), n.mm >= 1 && n.mm <= 12 ? n.mm : 1, n.dd, colours);

  std::string ending;
  for (;;) {
    // Repeated before each read, so the cursor is hidden and parked again after a popup has run.
    screen::SetCursorVisible(false);
    screen::Locate(kParkRow, kParkColumn);
    const std::string key = keyboard::WaitKey();
    if (key == "\r") break;
    if (key == "\x1B" || key == c.KeyEsc) {
      ending = c.KeyEsc;
      break;
    }
    if (key == c.KeyRight) {
      if (m.day < m.days) MoveTo(m, m.day + 1, colours);
    } else if (key == c.KeyLeft) {
      if (m.day > 1) MoveTo(m, m.day - 1, colours);
    } else if (key == c.KeyUp) {
      if (m.day - 7 >= 1) MoveTo(m, m.day - 7, colours);
    } else if (key == c.KeyDown) {
      // Day and week steps never leave the month: on the 25th of a 31-day month Down would give 32
      // and is ignored.
      if (m.day + 7 <= m.days) MoveTo(m, m.day + 7, colours);
    } else if (key == c.KeyPgDn) {
      if (m.mm < 12) {
        ShowMonth(c, m, m.yy, m.mm + 1, 1, colours);
      } else if (m.yy < 99) {
        // The year stays within 0 to 99, the range of its two digits; at either end the page key
        // does nothing.
        ShowMonth(c, m, m.yy + 1, 1, 1, colours);
      }
    } else if (key == c.KeyPgUp) {
      if (m.mm > 1) {
        ShowMonth(c, m, m.yy, m.mm - 1, 31, colours);
      } else if (m.yy > 0) {
        ShowMonth(c, m, m.yy - 1, 12, 31, colours);
      }
    } else if (key == c.KeyShell) {
      DosShellPopup();
    } else if (key == c.KeyMemo) {
      windows::OpenMemoPopup();
    } else if (key == c.KeyPhone) {
      windows::OpenPhoneLogPopup();
    }
  }

  field.working = EditOrderOf(m.yy, m.mm, m.day, field.format);
  // Comes before ShowField, because a field lying under the calendar would otherwise be
  // overwritten by the old screen contents.
  RestoreScreenArea(kCalendarTop, kCalendarLeft, saved);
  // ShowField prints in the current colour, so the input colour has to be set first.
  screen::Color(c.InputColour, c.BackColour);
  field.position = field.working == BlankPattern(field.format) ? 1 : 6;
  if (field.mode != DateMode::kCalendarOnly) {
    ShowField(field);
    PlaceCursor(field);
  }
  if (field.returnKeys) field.key = ending;
  return ending;
}

}  // namespace hal::dates
