// Decimal digits of a binary number at the precision of its type, the form
// in which the run time shows and rounds numbers: the value is first taken
// to 7 (single) or 16 (double) significant digits, and every later rounding
// works on those digits, so that 1.005 rounds to 1.01 as it reads.
#pragma once

#include <string>

namespace hal::runtime {

inline constexpr int kSingleDigits = 7;
inline constexpr int kDoubleDigits = 16;

// value = 0.d1 d2 d3 ... x 10^exponent; no trailing zeros in `digits`;
// zero has no digits.
struct DecimalDigits {
  std::string digits;
  int exponent = 0;
  bool zero() const { return digits.empty(); }
};

// |value| rounded to `precision` significant digits (value must be finite).
DecimalDigits ToDecimalDigits(double value, int precision);

// Rounded to `decimals` places after the point, halves away from zero.
// `decimals` may be negative (tens, hundreds, ...).
DecimalDigits RoundDecimals(const DecimalDigits& d, int decimals);

// Rounded to `count` significant digits (1 or more), halves away from zero.
DecimalDigits RoundSignificant(const DecimalDigits& d, int count);

// The digits of the whole part ("" for a value below 1) and exactly
// `decimals` digits of the fraction, zero-filled.
std::string WholeDigits(const DecimalDigits& d);
std::string FractionDigits(const DecimalDigits& d, int decimals);

}  // namespace hal::runtime
