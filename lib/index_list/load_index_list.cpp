#include "lib/index_list/load_index_list.h"

#include <algorithm>

#include "lib/index/index_entry.h"
#include "lib/index/index_file_numbers.h"
#include "lib/input/array_heap_sort.h"

namespace hal::index {

std::string DeletedIndexKey(int keyWidth) {
  std::string key;
  for (int i = 0; i < keyWidth; ++i) key += i % 2 == 0 ? '*' : '@';
  return key;
}

void LoadIndexList(int keyWidth, int key2Width, int fileNumber, int& listCount,
                   std::vector<std::string>& list) {
  const std::string deleted = DeletedIndexKey(keyWidth);
  const int wanted = listCount;
  if (list.size() < 2) list.resize(2);
  if (wanted < 1) {  // nothing to read: no entry is taken from beyond the list
    listCount = 0;
    list[1] = "";
    return;
  }

  // Reads go through the common error handler, reported at the caller's step.
  index::OpenIndexFile source(index::FileOf(fileNumber));
  std::string record;
  // Entry i as an element: key part 1 and the record number.
  auto readElement = [&](int i) {
    source.ReadRecord(index::ListRecord(fileNumber, i), record);
    index::IndexEntry entry = index::DecodeEntry(record, keyWidth, key2Width);
    entry.key2.clear();
    return index::EncodeEntry(entry, keyWidth, 0);
  };
  auto keyOf = [&](const std::string& element) { return index::EntryKey(element, keyWidth); };

  int i = 1;
  std::string first = readElement(i);
  while (i < wanted && keyOf(first) == deleted) first = readElement(++i);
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
    bool seen = std::any_of(list.begin() + 1, list.begin() + loaded + 1,
                            [&](const std::string& e) { return keyOf(e) == key; });
    if (seen) continue;
    if (index::CompareKeys(key, keyOf(list[static_cast<size_t>(loaded)])) < 0) sorted = false;
    list[static_cast<size_t>(++loaded)] = element;
  }
  listCount = loaded;
  if (!sorted) ArrayHeapSort(1, keyWidth, listCount, list);
}

}  // namespace hal::index
