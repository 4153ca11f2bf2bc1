// The item files the product prompts read: the item index and the item
// master of the division's inventory suffix, open as files 5 and 6, and the
// first and last item of the division in code order.
#pragma once

#include <optional>
#include <string>

#include "lib/index/index_entry.h"

namespace hal::solv {

inline constexpr int kItemIndexFileNo = 5;
inline constexpr int kItemFileNo = 6;

struct ItemFiles {
  std::string division;  // the division whose items are wanted
  index::TwoListCounts counts;
};

// Opens INDEX and INVENT of the inventory suffix of `division` (the sale
// division when the block says the inventory is kept there) and reads the
// index's counts; nullopt, with nothing opened, when that suffix is not two
// letters or digits.
std::optional<ItemFiles> OpenItemFiles(const std::string& division);

// The first and the last item code (12 characters) of the division in code
// order; nullopt when the index holds none.
std::optional<std::string> FirstItemCode(const ItemFiles& files);
std::optional<std::string> LastItemCode(const ItemFiles& files);

}  // namespace hal::solv
