/*
 * Turns a number into display text from its decimal digits instead of printf, so the locale has no
 * say in it. The float and double overloads differ only in the precision and exponent letter they
 * hand to one shared routine. Integers skip the digit step.
 */
#include "platform/runtime/number_form.h"

#include <cmath>
#include <cstdlib>

#include "platform/runtime/decimal_digits.h"

namespace hal::runtime {

namespace {

std::string GeneralForm(double value, int precision, char exponentLetter) {
  std::string sign = std::signbit(value) && value != 0.0 ? "-" : " ";
  if (std::isnan(value)) return " NaN";
  if (std::isinf(value)) return sign + "Inf";
  DecimalDigits d = ToDecimalDigits(value, precision);
  if (d.zero()) return " 0";
  const int n = static_cast<int>(d.digits.size());
  const int e = d.exponent;
  // The first case has its point within or after the digits, the second needs zeros after the
  // point: 1.5E-07 has n = 2 and e = -6, so 8 positions, too many for a single.
  const bool fixed = (e > 0 && e <= precision) || (e <= 0 && n - e <= precision);
  std::string text;
  if (fixed) {
    if (e >= n) {
      text = d.digits + std::string(static_cast<size_t>(e - n), '0');
    } else if (e > 0) {
      text = d.digits.substr(0, static_cast<size_t>(e)) + "." + d.digits.substr(static_cast<size_t>(e));
    } else {
      text = "." + std::string(static_cast<size_t>(-e), '0') + d.digits;
    }
  } else {
    text = d.digits.substr(0, 1);
    if (n > 1) text += "." + d.digits.substr(1);
    // The digits stand for 0.d1d2..., so moving the point behind the first digit lowers the
    // exponent by one.
    int shown = e - 1;
    std::string ex = std::to_string(std::abs(shown));
    if (ex.size() < 2) ex.insert(ex.begin(), '0');
    text += exponentLetter;
    text += shown < 0 ? '-' : '+';
    text += ex;
  }
  return sign + text;
}

}  // namespace

std::string Str(float value) { return GeneralForm(static_cast<double>(value), kSingleDigits, 'E'); }
std::string Str(double value) { return GeneralForm(value, kDoubleDigits, 'D'); }
// A negative number brings its own "-" from to_string.
std::string Str(long value) { return (value < 0 ? "" : " ") + std::to_string(value); }
std::string Str(int value) { return Str(static_cast<long>(value)); }

}  // namespace hal::runtime
