// Print pictures: the run time's PRINT USING, as every report formats its
// amounts. One picture formats a list of values; literal text around the
// fields is copied, and the picture starts again from its beginning while
// values remain. After the last value the literal text up to the next field
// (or the end of the picture) is still copied.
//
// Numeric fields:
//   #        a digit position; numbers are right-aligned in the field
//   .        the decimal point; a zero is shown before it when there is room
//   ,        left of the point: thousands separators (and one more position)
//   + lead   the sign (+ or -) in front of the number
//   + trail  the sign after the number;  - trail: "-" for a negative, else " "
//   $$       a dollar sign just left of the number (two positions, one the $)
//   **       leading blanks shown as asterisks (two more positions)
//   **$      both (three more positions, one the $)
//   ^^^^     exponent form E+dd (^^^^^ gives E+ddd)
// Without a sign position a negative number takes one of the digit
// positions for its "-". Amounts are taken to the digits of their type
// (7 for a single, 16 for a double) and rounded half away from zero at the
// picture's decimals. A number that does not fit is shown in full with "%"
// in front.
// Text fields: ! the first character; \  \ as many characters as the field
// is wide (2 + the blanks between), padded with blanks; & the whole text.
// _ shows the next picture character as it is.
// A number in a text field or a text in a numeric field is a Type mismatch
// (DosError 13); values for a picture without fields an Illegal function
// call (5).
#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

namespace hal::runtime {

struct UsingValue {
  enum class Kind { Single, Double, Text };
  Kind kind;
  double number = 0.0;
  std::string text;

  UsingValue(float v) : kind(Kind::Single), number(static_cast<double>(v)) {}
  UsingValue(double v) : kind(Kind::Double), number(v) {}
  // Integers print as the exact whole numbers they are.
  template <std::integral T>
  UsingValue(T v) : kind(Kind::Double), number(static_cast<double>(v)) {}
  UsingValue(std::string v) : kind(Kind::Text), text(std::move(v)) {}
  UsingValue(std::string_view v) : kind(Kind::Text), text(v) {}
  UsingValue(const char* v) : kind(Kind::Text), text(v) {}
};

std::string Using(std::string_view picture, const std::vector<UsingValue>& values);

}  // namespace hal::runtime
