/*
 * Formats values by walking a picture from left to right. At each position the parser either
 * recognises a field or leaves the character to be copied as literal text. A recognised field is
 * described by a small record, which the formatter combines with the next value before the walk
 * resumes just after the field. Numbers are rounded as decimal digits first, and only then get
 * sign, dollar, fill or overflow mark. The walk wraps to the start of the picture while values
 * remain.
 */
#include "platform/runtime/print_using.h"

#include <cmath>
#include <cstdlib>
#include <optional>

#include "platform/core/dos_error.h"
#include "platform/runtime/decimal_digits.h"

namespace hal::runtime {

namespace {

enum class FieldKind { FirstChar, FixedText, WholeText, Number };

struct Field {
  FieldKind kind = FieldKind::Number;
  size_t end = 0;          // picture index after the field
  int textWidth = 0;       // \  \ fields
  bool leadingSign = false;
  bool trailingSign = false;   // trailing +
  bool trailingMinus = false;  // trailing -
  bool asterisks = false;
  bool dollar = false;
  bool commas = false;
  bool point = false;
  int left = 0;            // positions left of the point ($, * and , included)
  int right = 0;           // digits after the point
  int carets = 0;          // 0, 4 or 5
};

// An index equal to the picture's length is allowed and matches nothing; a larger one would make
// substr throw.
bool At(std::string_view p, size_t i, std::string_view s) { return p.substr(i, s.size()) == s; }

// A numeric field starts with #, .#, $$, ** or a + before one of these.
bool StartsNumber(std::string_view p, size_t i) {
  if (i >= p.size()) return false;
  if (p[i] == '#') return true;
  if (At(p, i, ".#") || At(p, i, "$$") || At(p, i, "**")) return true;
  return false;
}

// Needs i inside the picture. An empty result means that the character at i is literal text, so
// every field returned has an end beyond i and the walk moves on.
std::optional<Field> ParseField(std::string_view p, size_t i) {
  Field f;
  char c = p[i];
  if (c == '!') {
    f.kind = FieldKind::FirstChar;
    f.end = i + 1;
    return f;
  }
  if (c == '&') {
    f.kind = FieldKind::WholeText;
    f.end = i + 1;
    return f;
  }
  if (c == '\\') {
    size_t j = i + 1;
    while (j < p.size() && p[j] == ' ') ++j;
    if (j < p.size() && p[j] == '\\') {
      f.kind = FieldKind::FixedText;
      f.textWidth = static_cast<int>(j - i + 1);
      f.end = j + 1;
      return f;
    }
    return std::nullopt;
  }
  size_t j = i;
  // A + not followed by the start of a number stays literal text.
  if (c == '+' && StartsNumber(p, i + 1)) {
    f.leadingSign = true;
    ++j;
  } else if (!StartsNumber(p, i)) {
    return std::nullopt;
  }
  // The longest prefix is tried first, otherwise **$ would be taken as ** and its $ left outside
  // the field.
  if (At(p, j, "**$")) {
    f.asterisks = f.dollar = true;
    f.left += 3;
    j += 3;
  } else if (At(p, j, "**")) {
    f.asterisks = true;
    f.left += 2;
    j += 2;
  } else if (At(p, j, "$$")) {
    f.dollar = true;
    f.left += 2;
    j += 2;
  }
  // A comma anywhere in this run switches on grouping for the whole number and still adds a
  // position to the width.
  while (j < p.size() && (p[j] == '#' || p[j] == ',')) {
    if (p[j] == ',') f.commas = true;
    ++f.left;
    ++j;
  }
  if (j < p.size() && p[j] == '.') {
    f.point = true;
    ++j;
    while (j < p.size() && p[j] == '#') {
      ++f.right;
      ++j;
    }
  }
  // Five carets are tested before four, or the fifth would be left over as literal text.
  if (At(p, j, "^^^^^")) {
    f.carets = 5;
    j += 5;
  } else if (At(p, j, "^^^^")) {
    f.carets = 4;
    j += 4;
  }
  // With a leading sign in the field, a + or - behind it is literal text.
  if (!f.leadingSign && j < p.size()) {
    if (p[j] == '+') {
      f.trailingSign = true;
      ++j;
    } else if (p[j] == '-') {
      f.trailingMinus = true;
      ++j;
    }
  }
  f.end = j;
  return f;
}

std::string WithCommas(const std::string& whole) {
  std::string out;
  const size_t n = whole.size();
  for (size_t k = 0; k < n; ++k) {
    // A comma goes in wherever the count of digits still to come is a multiple of three: 1234567
    // gets one before the 2 and one before the 5.
    if (k > 0 && (n - k) % 3 == 0) out.push_back(',');
    out.push_back(whole[k]);
  }
  return out;
}

std::string ExponentText(int exponent, int width) {
  std::string digits = std::to_string(std::abs(exponent));
  while (static_cast<int>(digits.size()) < width) digits.insert(digits.begin(), '0');
  return std::string("E") + (exponent < 0 ? '-' : '+') + digits;
}

std::string FormatNumber(const Field& f, const UsingValue& v) {
  const int precision = v.kind == UsingValue::Kind::Single ? kSingleDigits : kDoubleDigits;
  const bool explicitSign = f.leadingSign || f.trailingSign || f.trailingMinus;
  // The trailing sign is left out of the width, because it is appended after padding and overflow
  // are settled.
  const int width = (f.leadingSign ? 1 : 0) + f.left + (f.point ? 1 : 0) + f.right + f.carets;
  DecimalDigits digits = ToDecimalDigits(v.number, precision);

  std::string number;  // the digits with point, commas and exponent
  if (f.carets > 0) {
    // One position goes to the $, and one is kept for the sign when the picture has no sign of its
    // own. ##.##^^^^ therefore has one digit before the point, and 234.56 becomes " 2.35E+02".
    int leftDigits = f.left - (f.dollar ? 1 : 0) - (explicitSign ? 0 : 1);
    if (leftDigits < 0) leftDigits = 0;
    int significant = leftDigits + f.right;
    // A picture such as #^^^^ has its only position reserved for the sign, yet one digit must be
    // shown.
    if (significant == 0) significant = leftDigits = 1;
    digits = RoundSignificant(digits, significant);
    std::string all = digits.digits;
    // The digits carry no trailing zeros, and zero has none at all, so the places are filled up
    // here.
    all.resize(static_cast<size_t>(significant), '0');
    // Moving the point behind leftDigits digits lowers the exponent by that many: 234.56 has
    // exponent 3, and one leading digit gives E+02.
    int exponent = digits.zero() ? 0 : digits.exponent - leftDigits;
    number = all.substr(0, static_cast<size_t>(leftDigits));
    if (f.point) number += "." + all.substr(static_cast<size_t>(leftDigits));
    // The E and its sign use two of the carets, the rest are exponent digits.
    number += ExponentText(exponent, f.carets - 2);
  } else {
    digits = RoundDecimals(digits, f.right);
    std::string whole = WholeDigits(digits);
    if (f.commas) whole = WithCommas(whole);
    number = whole;
    if (f.point) number += "." + FractionDigits(digits, f.right);
    // A value that rounds to zero has no whole digits, so a picture without a point would
    // otherwise show nothing.
    if (whole.empty() && !f.point) number = "0";
  }

  // The sign goes by the value as shown, so no amount prints as -0.00.
  const bool negative = v.number < 0 && !digits.zero();
  std::string front;
  if (f.leadingSign) front = negative ? "-" : "+";
  else if (!explicitSign && negative) front = "-";
  if (f.dollar) front += "$";

  std::string body = front + number;
  // A zero before the point of a value below 1, where the field has room.
  if (f.carets == 0 && f.point && number[0] == '.' && static_cast<int>(body.size()) + 1 <= width)
    body = front + "0" + number;

  std::string out;
  // The test counts the sign and $ but not the optional zero, which was added only if it fitted.
  // -1.5 in #.## makes five characters for a width of four and comes out as %-1.50.
  if (static_cast<int>(body.size()) > width) {
    out = "%" + body;
  } else {
    out = std::string(static_cast<size_t>(width) - body.size(), f.asterisks ? '*' : ' ') + body;
  }
  if (f.trailingSign) out += negative ? "-" : "+";
  if (f.trailingMinus) out += negative ? "-" : " ";
  return out;
}

std::string FormatField(const Field& f, const UsingValue& v) {
  const bool isText = v.kind == UsingValue::Kind::Text;
  // The two sides are equal in just the two wrong pairings: a numeric field with a text, or a text
  // field with a number.
  if ((f.kind == FieldKind::Number) == isText) throw DosError(err::kTypeMismatch, "Type mismatch");
  switch (f.kind) {
    case FieldKind::FirstChar:
      return v.text.empty() ? std::string(" ") : v.text.substr(0, 1);
    case FieldKind::FixedText: {
      std::string s = v.text.substr(0, static_cast<size_t>(f.textWidth));
      s.resize(static_cast<size_t>(f.textWidth), ' ');
      return s;
    }
    case FieldKind::WholeText:
      return v.text;
    case FieldKind::Number:
      break;
  }
  return FormatNumber(f, v);
}

}  // namespace

std::string Using(std::string_view picture, const std::vector<UsingValue>& values) {
  std::string out;
  size_t next = 0;  // next value
  bool anyField = false;
  size_t i = 0;
  while (true) {
    if (i >= picture.size()) {
      // A pass over the picture that found no field uses up no value, so starting again would
      // never end; anyField sends that case to the error below.
      if (next < values.size() && anyField) {
        i = 0;
        continue;
      }
      if (next < values.size()) throw DosError(err::kIllegalFunctionCall, "Illegal function call");
      break;
    }
    if (picture[i] == '_') {
      // An underscore at the very end has nothing to escape and is shown itself. The index may
      // then pass the end by one, which the >= test above allows for.
      out.push_back(i + 1 < picture.size() ? picture[i + 1] : '_');
      i += 2;
      continue;
    }
    std::optional<Field> field = ParseField(picture, i);
    if (!field) {
      out.push_back(picture[i]);
      ++i;
      continue;
    }
    // With the values used up, the output ends at this field, before any text behind it.
    if (next >= values.size()) break;
    anyField = true;
    out += FormatField(*field, values[next++]);
    i = field->end;
  }
  return out;
}

}  // namespace hal::runtime
