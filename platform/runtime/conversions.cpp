/*
 * Converts text and doubles to numbers under the run time's rules. CInt, CLng, IntDiv and Mod
 * share one rounding, RoundHalfEven; the two operators pass both operands through CLng before they
 * divide, so an operand out of range raises Overflow there.
 */
#include "platform/runtime/conversions.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "platform/core/dos_error.h"

namespace hal::runtime {

double Val(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  // The sign is consumed here because from_chars accepts no plus.
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  const size_t start = i;
  bool point = false;
  bool digits = false;
  for (; i < text.size(); ++i) {
    char c = text[i];
    if (c >= '0' && c <= '9') {
      digits = true;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (!digits) return 0.0;
  // The decimal point is always ".", whatever the host's locale says.
  const std::string_view number = text.substr(start, i - start);
  double value = 0.0;
  // On a range error from_chars leaves value untouched and does not say whether the number was too
  // large or too small, so the digits before the point decide below.
  const auto result = std::from_chars(number.data(), number.data() + number.size(), value,
                                      std::chars_format::fixed);
  if (result.ec == std::errc::result_out_of_range) {
    // Too many whole digits for a double, or a fraction too small for one.
    const bool wholeDigits = number.substr(0, number.find('.')).find_first_not_of('0') != std::string_view::npos;
    value = wholeDigits ? std::numeric_limits<double>::infinity() : 0.0;
  }
  return negative ? -value : value;
}

// nearbyint follows the current rounding mode; halves go to even in the default one.
double RoundHalfEven(double value) { return std::nearbyint(value); }

int CInt(double value) {
  double r = RoundHalfEven(value);
  // Tested after rounding: 32767.4 passes as 32767, while 32767.5 becomes 32768 and overflows. The
  // negated form also catches NaN.
  if (!(r >= -32768.0 && r <= 32767.0)) throw DosError(err::kOverflow, "Overflow");
  return static_cast<int>(r);
}

int32_t CLng(double value) {
  double r = RoundHalfEven(value);
  if (!(r >= -2147483648.0 && r <= 2147483647.0)) throw DosError(err::kOverflow, "Overflow");
  return static_cast<int32_t>(r);
}

double Int(double value) { return std::floor(value); }
double Fix(double value) { return std::trunc(value); }

int32_t IntDiv(double a, double b) {
  int64_t x = CLng(a);
  int64_t y = CLng(b);
  if (y == 0) throw DosError(err::kDivisionByZero, "Division by zero");
  int64_t q = x / y;  // truncates towards zero
  if (q > std::numeric_limits<int32_t>::max()) throw DosError(err::kOverflow, "Overflow");
  return static_cast<int32_t>(q);
}

int32_t Mod(double a, double b) {
  int64_t x = CLng(a);
  int64_t y = CLng(b);
  if (y == 0) throw DosError(err::kDivisionByZero, "Division by zero");
  return static_cast<int32_t>(x % y);  // sign of the dividend
}

}  // namespace hal::runtime
