/*
 * Rounds by scaling the magnitude, adding a little more than one half, taking the floor, and then
 * putting the sign and scale back. The stored-value functions decode the bytes, limit the decimals
 * and go through RoundDouble, while RoundSingle and RoundSingleWhole repeat the steps in single
 * precision.
 */
#include "lib/common/rounding.h"

#include <cmath>

#include "platform/core/bytes.h"

namespace hal {

namespace {

double Sign(double x) { return x > 0 ? 1.0 : (x < 0 ? -1.0 : 0.0); }
float Sign(float x) { return x > 0 ? 1.0f : (x < 0 ? -1.0f : 0.0f); }

// 10^n as the number 1 followed by n zeros (exact up to 10^22).
double PowerOfTen(int n) {
  double m = 1.0;
  for (int i = 0; i < n; ++i) m *= 10.0;
  return m;
}

// Both stored-value functions pass N through here, so their N of 0 or below means 5 decimals and
// not whole numbers or tens.
int StoredDecimals(int n) { return n < 1 || n > 5 ? 5 : n; }

}  // namespace

double RoundDouble(double x, int n) {
  if (std::fabs(x) < static_cast<double>(kZeroThreshold)) x = 0.0;
  // The sign is taken after the threshold test, so a value treated as 0 also gets sign 0.
  const double s = Sign(x);
  const double h = static_cast<double>(kHalf);
  if (n < 0) {
    // Dividing by a whole power of ten serves a negative N: 1250 with N -2 gives 12.5, then 13,
    // then 1300.
    const double d = PowerOfTen(-n);
    return s * std::floor(std::fabs(x) / d + h) * d;
  }
  const double m = PowerOfTen(n);
  const double scaled = std::fabs(x) * m;
  // Without this return an overflowing product would make the result infinite; 1e300 with N 10
  // comes back unchanged.
  if (!std::isfinite(scaled)) return x;  // more decimals than a double holds
  return s * std::floor(scaled + h) / m;
}

double RoundStoredDouble(std::string_view stored, int n) {
  return RoundDouble(bytes::GetF64(stored, 0), StoredDecimals(n));
}

float RoundStoredSingle(std::string_view stored, int n) {
  return static_cast<float>(RoundDouble(static_cast<double>(bytes::GetF32(stored, 0)), StoredDecimals(n)));
}

float RoundSingle(float x, int n) {
  if (std::fabs(x) < kZeroThreshold) x = 0.0f;
  const auto m = static_cast<float>(PowerOfTen(n));
  return Sign(x) * std::floor(std::fabs(x) * m + kHalf) / m;
}

float RoundSingle4(float x) { return RoundSingle(x, 4); }

float RoundSingleWhole(float x) {
  if (std::fabs(x) < kZeroThreshold) x = 0.0f;
  return Sign(x) * std::floor(std::fabs(x) + kHalf);
}

double MaxDouble(double a, double b) { return a > b ? a : b; }
double MinDouble(double a, double b) { return a <= b ? a : b; }
// The upper end is left out, so ranges that share a limit do not both claim it.
bool InRange(double v, double lo, double hi) { return lo <= v && v < hi; }

}  // namespace hal
