// Short texts of numbers for the field editor, in the general number form
// without its leading blank. The width W only cuts; it never pads.
#pragma once

#include <string>

namespace hal {

// |X| rounded to 5 decimals, "-" in front when X < 0 (so a tiny negative
// gives "-0"), cut to its first W characters.
std::string DoubleText(double x, int w);
// The same in single precision with 4 decimals.
std::string SingleText(float x, int w);
// X rounded to 3 decimals (single precision); a negative keeps its "-".
std::string SingleText3(float x);
// The digits of |N|, "-" in front when N < 0, cut to W characters.
std::string IntText(int n, int w);

}  // namespace hal
