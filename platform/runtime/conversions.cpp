#include "platform/runtime/conversions.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "platform/core/dos_error.h"

namespace hal::runtime {

double Val(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  std::string number;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) number.push_back(text[i++]);
  bool point = false;
  bool digits = false;
  for (; i < text.size(); ++i) {
    char c = text[i];
    if (c >= '0' && c <= '9') {
      number.push_back(c);
      digits = true;
    } else if (c == '.' && !point) {
      number.push_back(c);
      point = true;
    } else {
      break;
    }
  }
  if (!digits) return 0.0;
  return std::strtod(number.c_str(), nullptr);
}

double RoundHalfEven(double value) { return std::nearbyint(value); }

int CInt(double value) {
  double r = RoundHalfEven(value);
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
