// The general number form: the text the run time's number-to-text
// conversion (STR$, PRINT) gives. As few characters as show the value at
// the precision of its type (7 significant digits for a single, 16 for a
// double), no trailing zeros and no point for whole numbers, no zero before
// the point (.5), a leading blank in place of the sign of a value that is
// not negative, and exponent form only when the fixed form would need more
// digit positions than the precision: 1E-07 and 1234567 stay fixed for a
// single, 1E-08 and 12345678 become " 1E-08" and " 1.234568E+07"; a double
// writes its exponent with D (" 1D+17").
#pragma once

#include <string>

namespace hal::runtime {

std::string Str(float value);
std::string Str(double value);
// Integers: their digits with the blank or "-" in front (" 5", "-32768").
std::string Str(int value);
std::string Str(long value);

}  // namespace hal::runtime
