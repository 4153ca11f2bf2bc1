// Integer division rounded to the nearest whole number, halves going to the
// even neighbour: how screen columns and widths computed by halving are
// rounded throughout the module.
#pragma once

namespace hal::setup {

// num / den rounded half to even; den must be positive.
constexpr int DivideRoundHalfEven(int num, int den) {
  int q = num / den;
  int r = num % den;
  if (r < 0) {  // floor division
    r += den;
    --q;
  }
  int twice = 2 * r;
  if (twice > den || (twice == den && (q % 2 != 0))) ++q;
  return q;
}

}  // namespace hal::setup
