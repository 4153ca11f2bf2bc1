// Rounding of amounts as the programs read them from the data files:
//   R(x, n): |x| below Z counts as 0; then sign(x) * INT(|x| * 10^n + H) / 10^n
// with the single-precision constants Z = 0.000001 and H = 0.500001, so
// halves go away from zero even when the binary value lies a tiny bit below
// the half (2.675 rounds to 2.68).
#pragma once

#include <string_view>

namespace hal {

// Z and H as singles, and their exact double values.
inline constexpr float kZeroThreshold = 0.000001f;
inline constexpr float kHalf = 0.500001f;
inline constexpr float kHalf4 = 0.50001f;

// R(value of the 8 stored bytes, N), N outside 1-5 taken as 5.
double RoundStoredDouble(std::string_view stored, int n);
// R(value of the 4 stored bytes, N) computed in double, N outside 1-5 taken as 5.
float RoundStoredSingle(std::string_view stored, int n);
// R(X, N); N 0 rounds to a whole number, a negative N to tens, hundreds, ...
double RoundDouble(double x, int n);
// R(X, N) in single precision, N 0 or more (the single-precision rounding
// behind RoundSingle4 and SingleText3).
float RoundSingle(float x, int n);
// R(X, 4) in single precision.
float RoundSingle4(float x);
// X rounded to a whole number in single precision, halves away from zero.
float RoundSingleWhole(float x);

double MaxDouble(double a, double b);
double MinDouble(double a, double b);
// Whether LO <= V < HI.
bool InRange(double v, double lo, double hi);

}  // namespace hal
