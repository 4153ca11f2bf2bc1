/*
 * Ties the shared table-driven checks to a private table: one entry point reports its result
 * through a string, the other is a gate called at start-up.
 */
#include "lib/rights/sales_manager_rights.h"

#include <array>

#include "lib/rights/check_routine_rights.h"

namespace hal::rights {
namespace {

// Levels are listed digit by digit: "98" admits levels 9 and 8.
constexpr std::array<RightsRow, 10> kRows{{
    {"VUKE", "98"},
    {"DAJO", "987654321"},
    {"NEKI", "98"},
    {"BOLI", "987654321"},
    {"GUVE", "987654321"},
    {"LAVO", "987654321"},
    {"WEDI", "987654321"},
    {"RIKA", "987654321"},
    {"QUIL", "98"},
    {kRefused, kRefused},
}};

}  // namespace

std::span<const RightsRow> SalesManagerRightsTable() { return kRows; }

void CheckSalesManagerRights(const std::string& routine, std::string& rights) {
  CheckRightsIn(kRows, routine, rights);
}

void RequireSalesManagerRights(const std::string& routine) { RequireRightsIn(kRows, routine); }

}  // namespace hal::rights
