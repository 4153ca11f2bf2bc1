/*
 * Rounds a number, turns it into text, drops the leading blank and cuts the result to the field's
 * width. DoubleText, SingleText and IntText format the magnitude and add the sign themselves,
 * while SingleText3 leaves both rounding and sign to RoundSingle.
 */
#include "lib/common/number_texts.h"

#include <cmath>
#include <cstdlib>

#include "lib/common/rounding.h"
#include "platform/runtime/number_form.h"
#include "platform/runtime/string_functions.h"

namespace hal {

namespace {

std::string WithoutLeadingBlank(std::string s) {
  if (!s.empty() && s.front() == ' ') s.erase(0, 1);
  return s;
}

}  // namespace

std::string DoubleText(double x, int w) {
  double magnitude = std::floor(std::fabs(x) * 100000.0 + static_cast<double>(kHalf)) / 100000.0;
  std::string text = WithoutLeadingBlank(runtime::Str(magnitude));
  // The sign is decided by the unrounded X and counts towards W: -1234.5 with W 3 gives "-12".
  return runtime::Left((x < 0 ? "-" : "") + text, w);
}

std::string SingleText(float x, int w) {
  float magnitude = std::floor(std::fabs(x) * 10000.0f + kHalf4) / 10000.0f;
  std::string text = WithoutLeadingBlank(runtime::Str(magnitude));
  return runtime::Left((x < 0 ? "-" : "") + text, w);
}

std::string SingleText3(float x) {
  // RoundSingle turns values under its zero threshold into plain 0, so a tiny negative gives "0"
  // here and not "-0".
  return WithoutLeadingBlank(runtime::Str(RoundSingle(x, 3)));
}

std::string IntText(int n, int w) {
  std::string text = std::to_string(std::labs(static_cast<long>(n)));
  return runtime::Left((n < 0 ? "-" : "") + text, w);
}

}  // namespace hal
