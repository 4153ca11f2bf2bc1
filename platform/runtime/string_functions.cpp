/*
 * Cuts, pads and repeats byte strings. The trims are worked out as views, and the functions
 * returning strings copy those views. The fitting functions build on the left and right cuts, so
 * they share the same treatment of widths of 0 or less.
 */
#include "platform/runtime/string_functions.h"

#include <algorithm>

namespace hal::runtime {

// Comparing against a-z directly keeps the result independent of the locale and leaves bytes above
// 127 alone.
std::string UCase(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

std::string_view LTrimView(std::string_view s, std::string_view characters) {
  const size_t first = s.find_first_not_of(characters);
  // When nothing is left, the view returned is a fresh empty one that does not point into s.
  return first == std::string_view::npos ? std::string_view() : s.substr(first);
}

std::string_view RTrimView(std::string_view s, std::string_view characters) {
  const size_t last = s.find_last_not_of(characters);
  return last == std::string_view::npos ? std::string_view() : s.substr(0, last + 1);
}

std::string_view TrimView(std::string_view s, std::string_view characters) {
  return RTrimView(LTrimView(s, characters), characters);
}

bool IsBlank(std::string_view s) { return s.find_first_not_of(' ') == std::string_view::npos; }

std::string LTrim(std::string_view s, std::string_view characters) {
  return std::string(LTrimView(s, characters));
}

std::string RTrim(std::string_view s, std::string_view characters) {
  return std::string(RTrimView(s, characters));
}

std::string Trim(std::string_view s, std::string_view characters) {
  return std::string(TrimView(s, characters));
}

std::string Left(std::string_view s, int n) {
  // The test comes before the cast, because a negative n would turn into a huge size_t and keep
  // the whole text.
  return n <= 0 ? std::string() : std::string(s.substr(0, static_cast<size_t>(n)));
}

std::string Right(std::string_view s, int n) {
  if (n <= 0) return {};
  const size_t keep = std::min(s.size(), static_cast<size_t>(n));
  return std::string(s.substr(s.size() - keep));
}

std::string Mid(std::string_view s, size_t start, size_t length) {
  // A start of 0 would wrap round in start - 1, and substr throws for a position beyond the end.
  if (start < 1 || start > s.size()) return {};
  return std::string(s.substr(start - 1, length));
}

std::string Repeat(std::string_view piece, int times) {
  std::string out;
  if (times > 0) out.reserve(piece.size() * static_cast<size_t>(times));
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

std::string Fit(std::string_view s, int n) {
  std::string out = Left(s, n);
  if (n > 0) out.resize(static_cast<size_t>(n), ' ');
  return out;
}

std::string FitRight(std::string_view s, int n) {
  if (n <= 0) return {};
  // n blanks in front guarantee enough characters to cut from: "ABC" in 5 becomes eight
  // characters, of which the last five are "  ABC".
  return Right(std::string(static_cast<size_t>(n), ' ') + std::string(s), n);
}

std::string LetterSpaced(std::string_view s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (i > 0) out += ' ';
    out += s[i];
  }
  return out;
}

}  // namespace hal::runtime
