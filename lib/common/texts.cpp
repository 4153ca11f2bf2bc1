/*
 * Builds and checks short texts for screens and forms. Most functions only compute a result from
 * their arguments, but CenterText and ShowAtRowCol also change the screen's current colour, taking
 * it from Common().
 */
#include "lib/common/texts.h"

#include "lib/common/shared_common.h"
#include "platform/runtime/conversions.h"
#include "platform/screen/screen.h"

namespace hal {

std::string CenterText(const std::string& s) {
  screen::SetForeground(Common().StatusColour);
  // Ten characters leave 34.5, rounded to 34; twelve leave 33.5, also 34.
  int blanks = s.size() >= 79 ? 0 : runtime::CInt((79.0 - static_cast<double>(s.size())) / 2.0);
  return std::string(static_cast<size_t>(blanks), ' ') + s;
}

void ShowAtRowCol(int row, int col, const std::string& s) {
  screen::SetForeground(Common().StatusColour);
  // From column 10 the width is 70, which ends at column 79.
  screen::PrintAt(row, col, Fit(s, 80 - col));
  screen::SetForeground(Common().NormalColour);
}

std::string LabelValue(const std::string& label, const std::string& value) {
  return FitRight(label + ":", 19) + value;
}

std::string MaskDots(const std::string& s, bool masked) {
  return masked ? std::string(s.size(), '.') : s;
}

bool IsAllDigits(const std::string& s) {
  size_t first = s.find_first_not_of(' ');
  if (first == std::string::npos) return true;
  size_t last = s.find_last_not_of(' ');
  for (size_t i = first; i <= last; ++i)
    if (s[i] < '0' || s[i] > '9') return false;
  return true;
}

bool IsYes(const std::string& s) { return s == "Y"; }

std::string FormatNineDigits(const std::string& s) {
  // The test avoids substr's exception on short texts: "1234" gives "123-4-".
  auto part = [&](size_t from) { return from < s.size() ? s.substr(from, 3) : std::string(); };
  return part(0) + "-" + part(3) + "-" + part(6);
}

std::string LineFeeds(int a, int b) {
  // Compared first, as a negative difference would become a huge size_t.
  return a > b ? std::string(static_cast<size_t>(a - b), '\n') : std::string();
}

int BodyLines(int n) { return n - runtime::IntDiv(n, 6); }

}  // namespace hal
