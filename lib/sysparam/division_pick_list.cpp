/*
 * Derives pick lists from the division table of a shared block without changing the block. Both
 * functions cut rows to fixed-width entries through Entry, keep the first entry found for a
 * two-character code and return the entries in code order. Row 0 of the table is not used.
 */
#include "lib/sysparam/division_pick_list.h"

#include <algorithm>

namespace hal::sysparam {

namespace {

// 0-based: 2 bytes of code, 29 of name and two 4-byte tax rates come first, 2 + 29 + 8 = 39.
constexpr size_t kProfitCentreOffset = 39;

// Pads as well as cuts, so an empty or short row still gives 31 characters and CodeOf can take two
// without a check.
std::string Entry(const std::string& row, size_t offset = 0) {
  std::string entry = offset < row.size() ? row.substr(offset, kDivisionEntryWidth) : std::string();
  entry.resize(kDivisionEntryWidth, ' ');
  return entry;
}

std::string CodeOf(const std::string& entry) { return entry.substr(0, 2); }

}  // namespace

std::vector<std::string> DivisionPickList(const SharedCommon& block) {
  const auto& table = block.DivisionTable;
  std::vector<std::string> list;
  list.push_back(Entry(table.size() > 1 ? table[1] : std::string()));
  bool ascending = true;
  // The table size bounds the loop as well, so a count larger than the table does not index past
  // its end.
  for (int i = 2; i <= block.DivisionCount && static_cast<size_t>(i) < table.size(); ++i) {
    const std::string entry = Entry(table[static_cast<size_t>(i)]);
    const bool listed = std::any_of(list.begin(), list.end(),
                                    [&](const std::string& e) { return CodeOf(e) == CodeOf(entry); });
    if (listed) continue;
    // Codes 03, 01, 02 clear the flag at 01, and one sort at the end follows; rows already in
    // order are never sorted.
    if (CodeOf(entry) < CodeOf(list.back())) ascending = false;
    list.push_back(entry);
  }
  // The codes are distinct by now, so the order by code is the only one.
  if (!ascending)
    std::sort(list.begin(), list.end(),
              [](const std::string& a, const std::string& b) { return CodeOf(a) < CodeOf(b); });
  return list;
}

std::vector<std::string> ProfitCentrePickList(const SharedCommon& block, const std::string& division) {
  const auto& table = block.DivisionTable;
  // Padding the argument the same way as the rows lets "1" match a stored "1 ".
  const std::string wanted = CodeOf(Entry(division));
  std::vector<std::string> list;
  for (int i = 1; i <= block.DivisionCount && static_cast<size_t>(i) < table.size(); ++i) {
    const std::string& row = table[static_cast<size_t>(i)];
    if (CodeOf(Entry(row)) != wanted) continue;
    const std::string entry = Entry(row, kProfitCentreOffset);
    if (std::none_of(list.begin(), list.end(), [&](const std::string& e) { return CodeOf(e) == CodeOf(entry); }))
      list.push_back(entry);
  }
  std::sort(list.begin(), list.end(),
            [](const std::string& a, const std::string& b) { return CodeOf(a) < CodeOf(b); });
  return list;
}

}  // namespace hal::sysparam
