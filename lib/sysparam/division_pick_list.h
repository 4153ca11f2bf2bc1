// The division pick list: one entry per distinct division of the division
// table, the first 31 characters of its first row (2-character code and
// 29-character name), in ascending order of the code. The utilities' and
// the reports' division lists are this one list; beside it the list of a
// division's profit centres.
#pragma once

#include <string>
#include <vector>

#include "lib/common/shared_common.h"

namespace hal::sysparam {

inline constexpr size_t kDivisionEntryWidth = 31;

// From DivisionTable rows 1 to DivisionCount; the first entry is always
// made from row 1, so a table with no divisions gives the one entry of
// row 1 as the block holds it.
std::vector<std::string> DivisionPickList(const SharedCommon& block);

// The profit centres of `division` in DivisionTable rows 1 to
// DivisionCount: the 31 characters from position 40 of each row (code and
// name), distinct by code, in code order.
std::vector<std::string> ProfitCentrePickList(const SharedCommon& block, const std::string& division);

}  // namespace hal::sysparam
