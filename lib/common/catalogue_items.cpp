/*
 * Cuts items out of catalogue lines, finds bracketed options in prompts and works out an MZ
 * image's length. The functions share no state.
 */
#include "lib/common/catalogue_items.h"

#include "platform/core/bytes.h"
#include "platform/files/binary_file.h"

namespace hal {

std::string GetField(const std::string& line, int n) {
  std::string item = line;
  // When no semicolon is left a step removes nothing, which is how the last item comes back for a
  // larger n.
  for (int skip = 1; skip < n; ++skip) {
    size_t semicolon = item.find(';');
    if (semicolon != std::string::npos) item.erase(0, semicolon + 1);
  }
  size_t semicolon = item.find(';');
  if (semicolon != std::string::npos) item.erase(semicolon);
  size_t first = item.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  // Blanks go before quotes, so blanks inside the quotes survive.
  item = item.substr(first, item.find_last_not_of(' ') - first + 1);
  if (!item.empty() && item.front() == '"') item.erase(0, 1);
  if (!item.empty() && item.back() == '"') item.pop_back();
  return item;
}

int FindOption(const std::string& prompt, const std::string& c, int k) {
  const bool byColumn = c == "@" || c == "*";
  int counted = 0;
  // 0-based i: the "[" at column i + 1, its letter at i + 1 (column i + 2).
  for (size_t i = 0; i + 2 < prompt.size(); ++i) {
    if (prompt[i] != '[') continue;
    if (c != "*" && prompt[i + 2] != ']') continue;
    ++counted;
    // In "[Ab] or [C]" the second "[" has index 8, so its letter is at column 10.
    if (byColumn && counted == k) return static_cast<int>(i) + 2;
    if (prompt.compare(i + 1, 1, c) == 0) return counted;
  }
  return 0;
}

int32_t ExeImageSize(std::string_view header) {
  // Unsigned, so that 40000 pages do not turn negative.
  const int32_t lastPageBytes = static_cast<uint16_t>(bytes::GetI16(header, 2));
  const int32_t pages = static_cast<uint16_t>(bytes::GetI16(header, 4));
  return pages * 512 + lastPageBytes - (lastPageBytes != 0 ? 512 : 0);
}

int32_t ExeImageSize(files::BinaryFile& file) { return ExeImageSize(file.Read(6)); }

}  // namespace hal
