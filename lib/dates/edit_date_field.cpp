/*
 * Edits a date as working text in the user's order and converts it from and to stored order at
 * entry and exit. EditDateField fills a DateFieldState and hands it to RunTyping or, in
 * kCalendarOnly, to RunCalendarOnly; both accept a date solely through Validate, which also writes
 * FiscalPeriod to the shared block. A cancelled edit puts the starting text back and leaves the
 * caller's date unwritten. Messages and pop-ups may disturb the colours, so the input colour is
 * set again after them.
 */
#include "lib/dates/edit_date_field.h"

#include <algorithm>
#include <cctype>

#include "lib/common/shared_common.h"
#include "lib/dates/date_calendar.h"
#include "lib/dates/date_field_state.h"
#include "lib/dates/date_order.h"
#include "lib/screen_io/messages.h"
#include "lib/screen_io/screen_area.h"
#include "lib/windows/dos_shell_popup.h"
#include "lib/windows/popups.h"
#include "platform/keyboard/keyboard.h"
#include "platform/screen/screen.h"

namespace hal {
namespace {

using dates::DateFieldState;

constexpr int kMessageRow = 25;
const std::string kNotCorrect = "Date is not correct.";
const std::string kOutsideFiscal = "Date is outside the three fiscal periods.";

bool IsExitKey(const SharedCommon& c, const std::string& key) {
  for (const std::string* k : {&c.KeyUp, &c.KeyDown, &c.KeyPgUp, &c.KeyPgDn, &c.KeyHome, &c.KeyInsertLine,
                               &c.KeyDeleteLine, &c.KeyPrevRecord, &c.KeyNextRecord, &c.KeyPrinter,
                               &c.KeySearch, &c.KeySpareExit, &c.KeyEsc, &c.KeyMemo, &c.KeyPhone}) {
    if (key == *k) return true;
  }
  return false;
}

void ShowError(const dates::DateCheck& check) {
  SharedCommon& c = Common();
  const int cursorRow = screen::CursorRow(), cursorCol = screen::CursorCol();
  std::string saved;
  SaveScreenArea(kMessageRow, 1, kMessageRow, screen::kCols, saved);
  screen::PrintAt(kMessageRow, 1, std::string(screen::kCols - 1, ' '));
  // A calendar fault outranks a fiscal one: month 13 is reported as not correct even in a fiscal
  // mode.
  PressSpace(check.calendarOk ? kOutsideFiscal : kNotCorrect, kMessageRow, c.ShadowColour);
  RestoreScreenArea(kMessageRow, 1, saved);
  screen::SetForeground(c.InputColour);
  screen::Locate(cursorRow, cursorCol);
  screen::SetCursorVisible(true);
}

// One validation with its side effect on FiscalPeriod; a failure beeps and
// shows why.
bool Validate(DateFieldState& field) {
  SharedCommon& c = Common();
  const dates::DateCheck check = dates::ValidateDate(field.working, field.mode, c);
  // Stored before the verdict is looked at, so a refused date changes FiscalPeriod too.
  c.FiscalPeriod = check.fiscalPeriod;
  if (check.Valid()) return true;
  screen::Beep();
  ShowError(check);
  return false;
}

// Escape may cancel only a field that no date could satisfy.
bool EscapeCancels(const DateFieldState& field) {
  // Both conditions are needed: kAnyDate can still accept a date without fiscal years, and a
  // demanding mode can once a year is set up.
  return dates::DemandsFiscalYears(field.mode) && dates::NoFiscalYearSetUp(Common());
}

bool IsDigit(const std::string& key) {
  return key.size() == 1 && std::isdigit(static_cast<unsigned char>(key[0]));
}

enum class Outcome { kAccepted, kCancelled };

Outcome RunCalendarOnly(DateFieldState& field) {
  for (;;) {
    const std::string ending = dates::DateCalendar(field);
    // Tested before Validate, which would otherwise beep at the cancel. When it does not cancel,
    // Escape counts as choosing the calendar's date, and a refusal opens the calendar again.
    if (ending == Common().KeyEsc && EscapeCancels(field)) return Outcome::kCancelled;
    if (Validate(field)) return Outcome::kAccepted;
  }
}

// Enter (or a key treated as Enter) and KeyLookup: true when the date has
// been accepted.
bool Confirm(DateFieldState& field, bool lookup, Outcome& outcome) {
  SharedCommon& c = Common();
  // Enter on a half-typed date is ignored without a beep. kDateOrBlank goes on to Validate,
  // because an empty field is an answer there.
  if (!dates::IsComplete(field.working) && field.mode != dates::DateMode::kDateOrBlank) return false;
  if (!Validate(field)) return false;
  if (!lookup) return true;
  // Validate has already turned an empty field into the pattern, so this comparison catches it and
  // the calendar gets a real date to open on.
  if (field.working == dates::BlankPattern(field.format)) {
    field.working = dates::ToEditOrder(c.Today, field.format);
  }
  const std::string ending = dates::DateCalendar(field);
  if (ending == c.KeyEsc && EscapeCancels(field)) {
    outcome = Outcome::kCancelled;
    return true;
  }
  // Checked a second time because the user can page from an accepted date to one outside the
  // fiscal years.
  return Validate(field);
}

Outcome RunTyping(DateFieldState& field) {
  SharedCommon& c = Common();
  ShowField(field);
  PlaceCursor(field);
  Outcome outcome = Outcome::kAccepted;
  for (;;) {
    std::string key = keyboard::WaitKey();
    if (key == "\x1B") key = c.KeyEsc;

    bool enter = key == "\r";
    // Comes before the exit keys, so that Escape can cancel even when returnKeys is false.
    if (key == c.KeyEsc && EscapeCancels(field)) return Outcome::kCancelled;
    if (IsExitKey(c, key)) {
      if (key == c.KeyMemo || key == c.KeyPhone) {
        if (key == c.KeyMemo) {
          windows::OpenMemoPopup();
        } else {
          windows::OpenPhoneLogPopup();
        }
        screen::SetForeground(c.InputColour);
        // An emptied key makes the memo and phone keys end the field as Enter does.
        key.clear();
      }
      if (!field.returnKeys) continue;
      // Kept even if Confirm refuses: PgDn on an incomplete date is handed back once the sixth
      // digit completes it.
      field.key = key;
      enter = true;
    } else if (key == c.KeyRight) {
      // Stops on the last character present: with 95 typed, the cursor goes from 1 to 2 and no
      // further.
      if (static_cast<int>(field.working.size()) > field.position) ++field.position;
    } else if (key == c.KeyLeft) {
      if (field.position > 1) --field.position;
    } else if (key == "\t") {
      field.working.clear();
      ShowField(field);
      field.position = 1;
    } else if (key == "\b") {
      if (field.position > 1) {
        // Steps back first, then blanks, keeping the length: from position 6, 940610 becomes 9406
        // 0 and is incomplete until retyped.
        --field.position;
        const size_t at = static_cast<size_t>(field.position - 1);
        if (field.working.size() > at) field.working[at] = ' ';
        ShowField(field);
      }
    } else if (IsDigit(key)) {
      if (field.position <= 6) {
        const size_t at = static_cast<size_t>(field.position - 1);
        // Tab leaves the text empty, so it has to grow before index `at` can be written.
        if (field.working.size() <= at) field.working.resize(at + 1, ' ');
        field.working[at] = key[0];
        ShowField(field);
        ++field.position;
      }
      // Position 7 is past the sixth digit. A further digit there changes nothing but validates
      // again.
      enter = field.position == 7;
    } else if (key == c.KeyShell) {
      DosShellPopup();
      screen::SetForeground(c.InputColour);
    }

    const bool lookup = key == c.KeyLookup;
    if ((enter || lookup) && Confirm(field, lookup, outcome)) return outcome;
    PlaceCursor(field);
  }
}

}  // namespace

void EditDateField(int row, int col, bool returnKeys, dates::DateMode mode, std::string& key, std::string& date) {
  SharedCommon& c = Common();
  screen::SetForeground(c.InputColour);
  // Trailing blanks go, so a date of spaces counts as empty. This text is also what a cancel
  // restores.
  std::string start = date.substr(0, std::min<size_t>(date.size(), 6));
  const size_t lastNonBlank = start.find_last_not_of(' ');
  start.erase(lastNonBlank == std::string::npos ? 0 : lastNonBlank + 1);

  DateFieldState field;
  field.row = row;
  field.col = col;
  field.returnKeys = returnKeys;
  field.mode = mode;
  field.format = c.DateFormat;
  field.working = dates::ToEditOrder(start, field.format);
  // A filled field starts on its last character: typing 7 on 940610 gives 940617 and confirms at
  // once.
  field.position = field.working == dates::BlankPattern(field.format) ? 1 : 6;

  const Outcome outcome = mode == dates::DateMode::kCalendarOnly ? RunCalendarOnly(field) : RunTyping(field);
  if (outcome == Outcome::kCancelled) {
    field.working = dates::ToEditOrder(start, field.format);
    field.key = c.KeyEsc;
  }

  screen::Color(c.NormalColour, c.BackColour);
  if (mode != dates::DateMode::kCalendarOnly) ShowField(field);
  key = field.key;
  if (outcome == Outcome::kAccepted) date = dates::ToStoredOrder(field.working, field.format);
}

}  // namespace hal
