/*
 * Reads an index file's entries into a list in memory, leaving out deleted keys and repeats, and
 * sorts the list when the kept keys did not arrive in ascending order. Each element is key part 1
 * followed by the entry's two-byte record number, and elements count from 1. listCount goes in as
 * the number of entries to read and comes out as the number kept.
 */
#include "programs/customers/shared/load_index_list.h"

#include <algorithm>

#include "lib/input/array_heap_sort.h"
#include "platform/files/file_numbers.h"

namespace hal::customers {

std::string DeletedIndexKey(int keyWidth) {
  std::string key;
  for (int i = 0; i < keyWidth; ++i) key += i % 2 == 0 ? '*' : '@';
  return key;
}

void LoadIndexList(int keyWidth, int key2Width, int fileNumber, int& listCount,
                   std::vector<std::string>& list) {
  const size_t width = static_cast<size_t>(std::max(keyWidth, 0));
  // Key part 2 is skipped: with widths 6 and 30 the record number is taken from offset 36.
  const size_t numberAt = width + static_cast<size_t>(std::max(key2Width, 0));
  const std::string deleted = DeletedIndexKey(keyWidth);
  const int wanted = listCount;
  if (list.size() < 2) list.resize(2);
  if (wanted < 1) {  // nothing to read: no entry is taken from beyond the list
    listCount = 0;
    list[1] = "";
    return;
  }

  files::RecordFile& index = files::RecordNumber(fileNumber);
  std::string record;
  // Key part 1 and the record number of entry i (record i + 1).
  auto readElement = [&](int i) {
    index.ReadInto(static_cast<int64_t>(i) + 1, record);
    // Zero padding keeps the substr calls within a record read short.
    record.resize(numberAt + 2, '\0');
    return record.substr(0, width) + record.substr(numberAt, 2);
  };
  auto keyOf = [&](const std::string& element) { return element.substr(0, width); };

  // Leading deleted entries are passed over first, so that list[1] holds a live key for the
  // comparisons below.
  int i = 1;
  std::string first = readElement(i);
  while (i < wanted && keyOf(first) == deleted) first = readElement(++i);
  // Still deleted here means that the last entry was reached without finding a live one.
  if (keyOf(first) == deleted) {
    listCount = 0;
    list[1] = "";
    return;
  }
  if (list.size() < static_cast<size_t>(wanted) + 1) list.resize(static_cast<size_t>(wanted) + 1);
  list[1] = first;
  int loaded = 1;
  bool sorted = true;
  for (++i; i <= wanted; ++i) {
    std::string element = readElement(i);
    std::string key = keyOf(element);
    if (key == deleted) continue;
    // Of entries with equal keys the first stays, with its record number.
    bool seen = std::any_of(list.begin() + 1, list.begin() + loaded + 1,
                            [&](const std::string& e) { return keyOf(e) == key; });
    if (seen) continue;
    // Comparing with the last kept key is enough to notice a break in the order.
    if (key < keyOf(list[static_cast<size_t>(loaded)])) sorted = false;
    list[static_cast<size_t>(++loaded)] = element;
  }
  listCount = loaded;
  if (!sorted) ArrayHeapSort(1, keyWidth, listCount, list);
}

}  // namespace hal::customers
