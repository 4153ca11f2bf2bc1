// The built-in rights table: for each routine code of the receivables
// module and of a few sibling programs, the user levels allowed to run it.
#pragma once

#include <span>
#include <string_view>

namespace hal::rights {

struct RightsRow {
  std::string_view routine;        // 4 characters ("DULVETOKE" has 9)
  std::string_view allowedLevels;  // level digits, "9" highest
};

// The refusal value, also code and levels of the table's last row.
inline constexpr std::string_view kRefused = "@@@@";

// The rows in table order, the sentinel row ("@@@@", "@@@@") last.
std::span<const RightsRow> RightsTable();

}  // namespace hal::rights
