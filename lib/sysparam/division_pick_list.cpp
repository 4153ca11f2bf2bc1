#include "lib/sysparam/division_pick_list.h"

#include <algorithm>

namespace hal::sysparam {

namespace {

std::string Entry(const std::string& row) {
  std::string entry = row.substr(0, std::min(row.size(), kDivisionEntryWidth));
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
  for (int i = 2; i <= block.DivisionCount && static_cast<size_t>(i) < table.size(); ++i) {
    const std::string entry = Entry(table[static_cast<size_t>(i)]);
    const bool listed = std::any_of(list.begin(), list.end(),
                                    [&](const std::string& e) { return CodeOf(e) == CodeOf(entry); });
    if (listed) continue;
    if (CodeOf(entry) < CodeOf(list.back())) ascending = false;
    list.push_back(entry);
  }
  // The codes are distinct by now, so the order by code is the only one.
  if (!ascending)
    std::sort(list.begin(), list.end(),
              [](const std::string& a, const std::string& b) { return CodeOf(a) < CodeOf(b); });
  return list;
}

}  // namespace hal::sysparam
