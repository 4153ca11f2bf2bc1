/*
 * Looks items up in an index held in memory and remembers what it finds. A find builds a
 * fixed-width key, tries the remembered finds, then searches the sorted list and, failing that,
 * the overflow list. The record number it returns is what the item read takes, and the records
 * read are remembered as well.
 */
#include "programs/reports/shared/item_finder.h"

#include "lib/index/index_search.h"
#include "lib/records/inventory/inventory_files.h"
#include "platform/runtime/string_functions.h"
#include "programs/reports/shared/loaded_index.h"

namespace hal::reports {

bool CodePatternMatches(const std::string& pattern, const std::string& field) {
  std::string filled;
  for (size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] != '?')
      filled.push_back(pattern[i]);
    else if (i < field.size())
      filled.push_back(field[i]);
  }
  return filled == field;
}

bool IsNonStockCode(const std::string& itemCode) { return runtime::RTrim(itemCode) == records::kNonStockCode; }

// Only a reference to items is kept, so that file must outlive the finder.
ItemFinder::ItemFinder(const records::DataFile& index, const records::InventoryIndexHeader& counts,
                       const records::DataFile& items, bool byCodeAlone)
    : index_(std::make_shared<LoadedIndex>(index.Records(), index.Location())), counts_(counts), items_(items), byCodeAlone_(byCodeAlone) {}

ItemFind ItemFinder::Find(const std::string& itemCode, const std::string& division) {
  std::string key = itemCode;
  key.resize(records::kInventoryItemCodeWidth, ' ');
  if (!byCodeAlone_) {
    std::string d = division;
    d.resize(records::kInventoryDivisionWidth, ' ');
    key += d;
  }
  if (auto it = found_.find(key); it != found_.end()) return it->second;
  // By code alone, what the code leaves of the index key falls to the second width, so the two
  // always add up to the full key.
  const int keyWidth = byCodeAlone_ ? records::kInventoryItemCodeWidth : records::kInventoryIndexKeyWidth;
  const int key2Width = records::kInventoryIndexKeyWidth - keyWidth;
  ItemFind result;
  bool found = false;
  int position = 0, recordNumber = 0;
  // Main list first (the sign of the list's number), then the overflow list.
  index::BinarySearch(*index_, keyWidth, key2Width, counts_.SortedCount, -1, key, found, position, recordNumber);
  if (found && recordNumber >= 1) {
    result.inSorted = true;
  } else {
    found = false;
    recordNumber = 0;
    index::BinarySearch(*index_, keyWidth, key2Width, counts_.OverflowCount, 1, key, found, position, recordNumber);
    result.inOverflow = found && recordNumber >= 1;
  }
  // A miss is not remembered, so asking for it again searches both lists again.
  if (result.inSorted || result.inOverflow) {
    result.recordNumber = recordNumber;
    found_[key] = result;
  }
  return result;
}

const records::InventoryItemRecord* ItemFinder::Item(int recordNumber) {
  auto it = records_.find(recordNumber);
  // An empty result is kept too, so a record beyond the file is asked for only once. The map never
  // moves its elements, so the pointer returned stays valid as long as the finder lives.
  if (it == records_.end()) it = records_.emplace(recordNumber, records::ReadInventoryItem(items_, recordNumber)).first;
  return it->second ? &*it->second : nullptr;
}

}  // namespace hal::reports
