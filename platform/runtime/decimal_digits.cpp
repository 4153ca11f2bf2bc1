/*
 * Holds a number as decimal digits with an exponent and rounds and prints from those digits. The
 * value is 0.DIGITS times ten to the exponent, so 12.5 is "125" with exponent 2. ToDecimalDigits
 * makes this form, the Round functions shorten it, and WholeDigits and FractionDigits read off the
 * two sides of the point.
 */
#include "platform/runtime/decimal_digits.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace hal::runtime {

namespace {

void StripTrailingZeros(DecimalDigits& d) {
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  if (d.digits.empty()) d.exponent = 0;
}

// Keeps the first `keep` digits, rounding half away from zero on the next.
DecimalDigits KeepDigits(const DecimalDigits& d, int keep) {
  if (d.zero()) return {};
  if (keep >= static_cast<int>(d.digits.size())) return d;
  // The cut lies left of the first digit by a place or more, so the value is under a tenth of the
  // rounding unit and becomes zero.
  if (keep < 0) return {};
  bool up = d.digits[static_cast<size_t>(keep)] >= '5';
  DecimalDigits r{d.digits.substr(0, static_cast<size_t>(keep)), d.exponent};
  if (up) {
    // With keep at 0 the loop does not run and the carry makes a new digit: 0.5 to no decimals
    // gives "1" with exponent 1. 9.96 to one decimal turns "99" into "100" with exponent 2,
    // stripped to "1", which is 10.
    int i = keep - 1;
    for (; i >= 0; --i) {
      char& c = r.digits[static_cast<size_t>(i)];
      if (c == '9') {
        c = '0';
      } else {
        ++c;
        break;
      }
    }
    if (i < 0) {  // carried past the first digit: 999 -> 1000
      r.digits.insert(r.digits.begin(), '1');
      ++r.exponent;
    }
  }
  StripTrailingZeros(r);
  return r;
}

}  // namespace

DecimalDigits ToDecimalDigits(double value, int precision) {
  // The sign is dropped here, so a caller that needs it must keep it.
  value = std::fabs(value);
  if (value == 0.0 || !std::isfinite(value)) return {};
  // d.ddddde[+-]XX, with "." for the point whatever the host's locale says.
  char buf[64];
  const auto written = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, precision - 1);
  const std::string_view text(buf, static_cast<size_t>(written.ptr - buf));
  const size_t e = text.find('e');
  DecimalDigits d;
  for (char c : text.substr(0, e))
    if (c >= '0' && c <= '9') d.digits.push_back(c);
  const std::string_view exponent = text.substr(e + 1);
  int power = 0;
  // from_chars accepts a minus but no plus, so the plus is skipped.
  std::from_chars(exponent.data() + (exponent.front() == '+' ? 1 : 0), exponent.data() + exponent.size(), power);
  // Scientific form has one digit before the point, this form none, hence one more.
  d.exponent = power + 1;
  StripTrailingZeros(d);
  return d;
}

DecimalDigits RoundDecimals(const DecimalDigits& d, int decimals) {
  return KeepDigits(d, d.exponent + decimals);
}

DecimalDigits RoundSignificant(const DecimalDigits& d, int count) {
  return KeepDigits(d, count);
}

std::string WholeDigits(const DecimalDigits& d) {
  if (d.zero() || d.exponent <= 0) return "";
  std::string s = d.digits.substr(0, static_cast<size_t>(d.exponent));
  // Puts back stripped zeros: "12" with exponent 4 gives "1200".
  s.resize(static_cast<size_t>(d.exponent), '0');
  return s;
}

std::string FractionDigits(const DecimalDigits& d, int decimals) {
  std::string s;
  for (int i = 0; i < decimals; ++i) {
    // Negative for zeros right after the point: 0.05 is "5" with exponent -1, so two decimals give
    // "05".
    int at = d.exponent + i;  // index into digits
    char c = '0';
    if (!d.zero() && at >= 0 && at < static_cast<int>(d.digits.size()))
      c = d.digits[static_cast<size_t>(at)];
    s.push_back(c);
  }
  return s;
}

}  // namespace hal::runtime
