// The item files the product prompts read: the item index and the item
// master of the division's inventory files, open as files 5 and 6 for as
// long as the handle lives, and the first and last item of the division in
// code order.
#pragma once

#include <optional>
#include <string>

#include "lib/index/index_entry.h"
#include "lib/records/data_file.h"

namespace hal::solv {

inline constexpr int kItemIndexFileNo = 5;
inline constexpr int kItemFileNo = 6;

struct ItemFiles {
  records::DataFile index;
  records::DataFile items;
  std::string division;  // the division of the items in these files
  index::TwoListCounts counts;
};

// Opens INDEX and INVENT of `division`, or of the sale division when the
// inventory is kept there, and reads the index's counts; nullopt, with
// nothing opened, when that division is not two letters or digits.
std::optional<ItemFiles> OpenItemFiles(const std::string& division, int location);

// The first and the last item code (12 characters) of the division in code
// order; nullopt when the index holds none.
std::optional<std::string> FirstItemCode(const ItemFiles& files);
std::optional<std::string> LastItemCode(const ItemFiles& files);

}  // namespace hal::solv
