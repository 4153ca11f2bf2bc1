#include "programs/utilities/SOLV/item_range.h"

#include <cctype>

#include "lib/common/data_file_names.h"
#include "lib/common/shared_common.h"
#include "lib/index/index_walk.h"
#include "lib/lookup/item_lookup_field.h"
#include "platform/files/file_numbers.h"
#include "platform/runtime/string_functions.h"

namespace hal::solv {

namespace {

constexpr int kItemKeyWidth = kItemCodeWidth + kItemDivisionWidth;

// TEMPORARY until the inventory layouts land.
std::string Suffix(const std::string& division) {
  const SharedCommon& c = Common();
  const std::string sale = runtime::Mid(c.InventoryOptions, 2, 2);
  if (c.SaleDivisionInventory == "Y" && sale.size() == 2 && !runtime::IsBlank(sale)) return sale;
  return division;
}

std::optional<std::string> Walk(const ItemFiles& files, bool forward) {
  bool fromMain = false, fromOverflow = false;
  float mainPosition = forward ? 0 : static_cast<float>(files.counts.sortedCount + 1);
  float overflowPosition = forward ? 0 : static_cast<float>(files.counts.overflowCount + 1);
  int record = 0;
  std::string key;
  for (;;) {
    (forward ? IndexNextKey : IndexPrevKey)(kItemKeyWidth, 0, -kItemIndexFileNo, 1, 1, files.counts.sortedCount,
                                            files.counts.overflowCount, fromMain, fromOverflow, mainPosition,
                                            overflowPosition, record, key);
    if (record == 0 && key.empty()) return std::nullopt;
    if (runtime::Mid(key, kItemCodeWidth, kItemDivisionWidth) == files.division)
      return runtime::Fit(key, kItemCodeWidth);
  }
}

}  // namespace

std::optional<ItemFiles> OpenItemFiles(const std::string& division) {
  const std::string suffix = Suffix(division);
  if (suffix.size() != 2 || !std::isalnum(static_cast<unsigned char>(suffix[0])) ||
      !std::isalnum(static_cast<unsigned char>(suffix[1])))
    return std::nullopt;
  files::CloseNumber(kItemIndexFileNo);
  files::CloseNumber(kItemFileNo);
  files::RecordFile& index = files::OpenRecordNumber(kItemIndexFileNo, DataFileName("INDEX" + suffix), 16);
  files::OpenRecordNumber(kItemFileNo, DataFileName("INVENT" + suffix), 256);
  ItemFiles f;
  f.division = suffix;
  if (index.RecordCount() > 0) f.counts = index::DecodeTwoListCounts(index.Read(1));
  return f;
}

std::optional<std::string> FirstItemCode(const ItemFiles& files) { return Walk(files, true); }
std::optional<std::string> LastItemCode(const ItemFiles& files) { return Walk(files, false); }

}  // namespace hal::solv
