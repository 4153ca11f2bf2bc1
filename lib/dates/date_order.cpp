/*
 * Converts dates between stored order and the user's edit order by moving whole two-character
 * pairs. PlacesFor holds the order for each format; ToEditOrder writes pairs to those places, and
 * ToStoredOrder and NumbersOf read from them, so the directions agree as long as they share it.
 */
#include "lib/dates/date_order.h"

#include <array>

#include "platform/runtime/conversions.h"

namespace hal::dates {
namespace {

// Where the year, month and day pairs sit in the working text (0, 1, 2 for
// the first, second and third pair).
struct PairPlaces {
  int year, month, day;
};

PairPlaces PlacesFor(const std::string& dateFormat) {
  if (dateFormat == "2") return {2, 0, 1};
  if (dateFormat == "3") return {2, 1, 0};
  return {0, 1, 2};
}

// The check keeps substr from throwing on a short text; a half-filled pair comes back as one
// character, so place 1 of "940" is "0".
std::string Pair(const std::string& text, int place) {
  const size_t start = static_cast<size_t>(place) * 2;
  return start < text.size() ? text.substr(start, 2) : "";
}

// Drops the sign and keeps the last two digits: 5 gives "05", 1994 gives "94".
std::string TwoDigits(int n) {
  std::string s = std::to_string(n < 0 ? -n : n);
  return s.size() < 2 ? "0" + s : s.substr(s.size() - 2);
}

}  // namespace

std::string BlankPattern(const std::string& dateFormat) {
  if (dateFormat == "2") return "mmddyy";
  if (dateFormat == "3") return "ddmmyy";
  return "yymmdd";
}

std::string ToEditOrder(const std::string& stored, const std::string& dateFormat) {
  const PairPlaces at = PlacesFor(dateFormat);
  // Only three pairs are read, so text after the sixth character is ignored.
  std::array<std::string, 3> pairs;
  pairs[static_cast<size_t>(at.year)] = Pair(stored, 0);
  pairs[static_cast<size_t>(at.month)] = Pair(stored, 1);
  pairs[static_cast<size_t>(at.day)] = Pair(stored, 2);
  std::string working = pairs[0] + pairs[1] + pairs[2];
  const std::string pattern = BlankPattern(dateFormat);
  if (working.size() < pattern.size()) working += pattern.substr(working.size());
  return working.substr(0, pattern.size());
}

std::string ToStoredOrder(const std::string& working, const std::string& dateFormat) {
  const PairPlaces at = PlacesFor(dateFormat);
  return Pair(working, at.year) + Pair(working, at.month) + Pair(working, at.day);
}

std::string EditOrderOf(int yy, int mm, int dd, const std::string& dateFormat) {
  return ToEditOrder(TwoDigits(yy) + TwoDigits(mm) + TwoDigits(dd), dateFormat);
}

DateNumbers NumbersOf(const std::string& working, const std::string& dateFormat) {
  const PairPlaces at = PlacesFor(dateFormat);
  auto value = [&](int place) { return static_cast<int>(runtime::Val(Pair(working, place))); };
  return {value(at.year), value(at.month), value(at.day)};
}

std::string DotDate(const std::string& six) {
  std::string padded = six;
  // Padding to six makes the substr calls valid for short text: "12" becomes "12.  .  ".
  padded.resize(6, ' ');
  return padded.substr(0, 2) + "." + padded.substr(2, 2) + "." + padded.substr(4, 2);
}

}  // namespace hal::dates
