// The one input field for dates: shows the date in the user's DateFormat
// order with dots between the pairs, takes six digits typed in place,
// checks that the date exists, sets FiscalPeriod of the shared block, by
// mode refuses dates outside the fiscal years, and offers the pop-up
// calendar on KeyLookup. It cannot be left until the date is valid, except
// in the case below.
#pragma once

#include <string>

#include "lib/dates/date_validation.h"

namespace hal {

// row, col: the field's first character on the screen.
// returnKeys: when set, the exit keys (KeyUp, KeyDown, KeyPgUp, KeyPgDn,
//   KeyHome, KeyInsertLine, KeyDeleteLine, KeyPrevRecord, KeyNextRecord,
//   KeyPrinter, KeySearch, KeySpareExit, KeyEsc, KeyMemo, KeyPhone) end the
//   field once the date is valid and come back in `key`; else they are ignored.
// mode: DateMode::kAnyDate, kFiscalDate, kDateOrBlank or kCalendarOnly (no
//   typing: the calendar opens at once; fiscal check as DateMode::kFiscalDate).
// key (out): "" for Enter, the sixth digit or the calendar's Enter; else the
//   key that ended the field.
// date (in/out): YYMMDD (in DateMode::kDateOrBlank a blank date comes back as
//   "yymmdd" or "000000").
//
// A mode that demands the fiscal years, while no fiscal year is set up,
// could accept no date: then, and only then, Escape (typed, or ending the
// calendar) leaves the field with `date` as it came in and `key` = KeyEsc,
// whatever returnKeys says. Callers treat that key as a cancel.
void EditDateField(int row, int col, bool returnKeys, dates::DateMode mode, std::string& key, std::string& date);

}  // namespace hal
