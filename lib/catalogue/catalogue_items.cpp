// Stand-ins until the common functions land in lib/common: GetField,
// ExeImageSize and the run time's numeric value of a text. Replace by calls to them.
#include "lib/catalogue/catalogue_items.h"

#include <cstdlib>

#include "platform/core/bytes.h"

namespace hal::catalogue {

// Semicolons split the line even inside quotes. Blanks are trimmed before one quote is taken off
// each end, so blanks within the quotes stay. An item of blanks alone gives "".
std::string Item(const std::string& line, int n) {
  std::string s = line;
  for (int i = 1; i < n; ++i) {
    const size_t semi = s.find(';');
    if (semi == std::string::npos) break;
    s = s.substr(semi + 1);
  }
  if (const size_t semi = s.find(';'); semi != std::string::npos) s = s.substr(0, semi);
  const size_t first = s.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  s = s.substr(first, s.find_last_not_of(' ') - first + 1);
  if (!s.empty() && s.front() == '"') s.erase(0, 1);
  if (!s.empty() && s.back() == '"') s.pop_back();
  return s;
}

// Only an optional sign, digits and one point reach strtod, so it never sees an exponent or
// hexadecimal form: "12E3" gives 12, and text without digits gives 0.
double NumericValue(const std::string& text) {
  size_t i = text.find_first_not_of(' ');
  if (i == std::string::npos) return 0;
  size_t end = i;
  if (end < text.size() && (text[end] == '-' || text[end] == '+')) ++end;
  bool point = false;
  while (end < text.size() && ((text[end] >= '0' && text[end] <= '9') || (text[end] == '.' && !point))) {
    point = point || text[end] == '.';
    ++end;
  }
  return std::strtod(text.substr(i, end - i).c_str(), nullptr);
}

// Word 2 holds the bytes used in the last 512-byte page, 0 meaning a full one: 2 pages with 488
// give 1024 + 488 - 512 = 1000.
int32_t MzImageSize(const std::string& header) {
  const int32_t lastPageBytes = static_cast<uint16_t>(bytes::GetI16(header, 2));
  const int32_t pages = static_cast<uint16_t>(bytes::GetI16(header, 4));
  return pages * 512 + lastPageBytes - (lastPageBytes != 0 ? 512 : 0);
}

}  // namespace hal::catalogue
