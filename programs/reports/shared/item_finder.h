// The reports' look-up of an item in the item index of a division, in its
// two forms (by code and division, or by code alone when the sale division
// holds the stock), and the code patterns of the report selections.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "lib/records/data_file.h"
#include "lib/records/inventory/inventory_records.h"

namespace hal::reports {

class LoadedIndex;

// A pattern of n characters matches a field when the pattern, each "?"
// taking the field's character at its position, equals the field.
bool CodePatternMatches(const std::string& pattern, const std::string& field);

// Whether a code is "NON", trailing blanks ignored.
bool IsNonStockCode(const std::string& itemCode);

struct ItemFind {
  bool inSorted = false;
  bool inOverflow = false;
  int recordNumber = 0;  // 0 when not found
  bool Found() const { return recordNumber > 0; }
};

// The division's item index and item file. An item is looked up by code and
// division, or by its code alone when the sale division holds the stock.
// The reports never write the item files, so the index is read once, in
// blocks, when the finder is made, and each item found and each item
// record read is kept for the rest of the run.
class ItemFinder {
 public:
  ItemFinder(const records::DataFile& index, const records::InventoryIndexHeader& counts,
             const records::DataFile& items, bool byCodeAlone);

  ItemFind Find(const std::string& itemCode, const std::string& division);
  // Item record `recordNumber`, none beyond the file.
  const records::InventoryItemRecord* Item(int recordNumber);

 private:
  std::shared_ptr<LoadedIndex> index_;
  records::InventoryIndexHeader counts_;
  const records::DataFile& items_;
  bool byCodeAlone_;
  std::map<std::string, ItemFind> found_;
  std::map<int, std::optional<records::InventoryItemRecord>> records_;
};

}  // namespace hal::reports
