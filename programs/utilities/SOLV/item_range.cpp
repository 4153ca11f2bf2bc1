/*
 * Opens the item index and item master of a division and finds the division's first or last item.
 * OpenItemFiles has to come first, because its handle carries the list counts that bound the walk
 * and the division text that the keys are compared with. Both searches share Walk, which passes
 * over the entries of other divisions.
 */
#include "programs/utilities/SOLV/item_range.h"

#include "lib/common/shared_common.h"
#include "lib/index/index_walk.h"
#include "lib/records/inventory/inventory_files.h"
#include "platform/runtime/string_functions.h"

namespace hal::solv {

namespace {

using records::kInventoryDivisionWidth;
using records::kInventoryIndexKeyWidth;
using records::kInventoryItemCodeWidth;

std::optional<std::string> Walk(const ItemFiles& files, bool forward) {
  bool fromMain = false, fromOverflow = false;
  // The walk starts just outside the lists: at 0 going forward, at count + 1 going backward, so
  // 120 sorted entries start it at 121 and the last entry is not missed.
  float mainPosition = forward ? 0 : static_cast<float>(files.counts.sortedCount + 1);
  float overflowPosition = forward ? 0 : static_cast<float>(files.counts.overflowCount + 1);
  int record = 0;
  std::string key;
  for (;;) {
    (forward ? IndexNextKey : IndexPrevKey)(kInventoryIndexKeyWidth, 0, -kItemIndexFileNo, 1, 1,
                                            files.counts.sortedCount, files.counts.overflowCount, fromMain,
                                            fromOverflow, mainPosition, overflowPosition, record, key);
    // Record 0 with an empty key marks the end of both lists.
    if (record == 0 && key.empty()) return std::nullopt;
    // The division follows the 12 characters of the item code, so it is compared from character
    // 13.
    if (runtime::Mid(key, kInventoryItemCodeWidth + 1, kInventoryDivisionWidth) == files.division)
      return runtime::Fit(key, kInventoryItemCodeWidth);
  }
}

}  // namespace

std::optional<ItemFiles> OpenItemFiles(const std::string& division, int location) {
  const std::optional<records::DivisionSuffix> suffix =
      records::DivisionSuffix::Of(records::InventoryDivision(division, Common()));
  if (!suffix) return std::nullopt;
  ItemFiles f{records::OpenInventoryIndex(*suffix, kItemIndexFileNo, location),
              records::OpenInventoryFile(*suffix, kItemFileNo, location), suffix->Text(), {}};
  const records::InventoryIndexHeader header = records::ReadInventoryIndexHeader(f.index);
  f.counts = {header.OverflowCount, header.SortedCount};
  return f;
}

std::optional<std::string> FirstItemCode(const ItemFiles& files) { return Walk(files, true); }
std::optional<std::string> LastItemCode(const ItemFiles& files) { return Walk(files, false); }

}  // namespace hal::solv
