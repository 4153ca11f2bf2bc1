#include "lib/input/array_heap_sort.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace hal {
namespace {

// MID$(text, start, length) as a view: empty when start lies past the end.
std::string_view SortKey(const std::string& text, int start, int length) {
  if (start < 1 || length <= 0) return {};
  size_t from = static_cast<size_t>(start - 1);
  if (from >= text.size()) return {};
  return std::string_view(text).substr(from, static_cast<size_t>(length));
}

}  // namespace

void ArrayHeapSort(int sortStart, int sortLength, int elementCount, std::vector<std::string>& items) {
  if (items.empty()) return;
  const int count = std::min(elementCount, static_cast<int>(items.size()) - 1);
  auto key = [&](int i) { return SortKey(items[static_cast<size_t>(i)], sortStart, sortLength); };
  auto swapItems = [&](int a, int b) { std::swap(items[static_cast<size_t>(a)], items[static_cast<size_t>(b)]); };

  // Build the heap: each element moves up past every parent whose key is
  // not above its own.
  for (int i = 1; i <= count; ++i) {
    for (int j = i; j > 1;) {
      int parent = j / 2;
      if (key(parent) > key(j)) break;
      swapItems(parent, j);
      j = parent;
    }
  }
  // Take the largest off the top, then let the new top sink in the rest.
  for (int last = count; last >= 2; --last) {
    swapItems(1, last);
    const int end = last - 1;
    for (int j = 1;;) {
      int child = 2 * j;
      if (child > end) break;
      if (child + 1 <= end && key(child + 1) > key(child)) ++child;
      if (!(key(j) < key(child))) break;
      swapItems(j, child);
      j = child;
    }
  }
}

}  // namespace hal
