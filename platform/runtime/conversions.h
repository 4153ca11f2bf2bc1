// The run time's numeric conversions and integer operators.
// Failures are raised as the run time raised them: DosError with
// Overflow (6), Division by zero (11).
#pragma once

#include <cstdint>
#include <string_view>

namespace hal::runtime {

// VAL: skips leading blanks, then takes an optional sign, digits and one
// decimal point; stops at the first other character. No number gives 0.
double Val(std::string_view text);

// The nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
double RoundHalfEven(double value);
// CINT: RoundHalfEven into a 16-bit integer; outside -32768..32767: Overflow.
int CInt(double value);
// CLNG: RoundHalfEven into a 32-bit integer; outside its range: Overflow.
int32_t CLng(double value);

// INT (the largest whole number not above the value) and FIX (the fraction cut off).
double Int(double value);
double Fix(double value);

// a \ b and a MOD b: both operands are first rounded to whole numbers
// (halves to even); the quotient is truncated towards zero and the
// remainder takes the sign of a. b rounding to 0: Division by zero.
int32_t IntDiv(double a, double b);
int32_t Mod(double a, double b);

}  // namespace hal::runtime
