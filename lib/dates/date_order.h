// The order in which the date field edits a date. Dates are stored as
// YYMMDD (century 19); the field holds the same six characters in the
// user's DateFormat order: "2" month, day, year; "3" day, month, year;
// anything else year, month, day.
#pragma once

#include <string>

namespace hal::dates {

// The letters the field shows for a date not typed yet: "mmddyy",
// "ddmmyy" or "yymmdd".
std::string BlankPattern(const std::string& dateFormat);

// A stored date (up to six characters) in edit order; pairs missing at the
// end of a short date leave the rest of the text to the blank pattern, so
// the result always has six characters.
std::string ToEditOrder(const std::string& stored, const std::string& dateFormat);
// The year, month and day pairs of a working text, as YYMMDD.
std::string ToStoredOrder(const std::string& working, const std::string& dateFormat);
// The working text made of three numbers, two digits each.
std::string EditOrderOf(int yy, int mm, int dd, const std::string& dateFormat);

// The numbers in the year, month and day pairs of a working text (VAL of
// each pair; a pair of letters or blanks is 0).
struct DateNumbers {
  int yy = 0, mm = 0, dd = 0;
};
DateNumbers NumbersOf(const std::string& working, const std::string& dateFormat);

// Six characters c1..c6 as c1c2.c3c4.c5c6, without reordering.
std::string DotDate(const std::string& six);

}  // namespace hal::dates
