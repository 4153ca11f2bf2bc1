// The rights check of the sales-manager routines: the same check as the
// receivables one, over the sales-manager module's own table.
#pragma once

#include <span>
#include <string>

#include "lib/rights/rights_table.h"

namespace hal::rights {

// The sales-manager routines in table order, the sentinel row last.
std::span<const RightsRow> SalesManagerRightsTable();

// As CheckRoutineRights, over the sales-manager table.
void CheckSalesManagerRights(const std::string& routine, std::string& rights);

// The start-up step: returns when the user may run `routine`, otherwise
// closes every file and starts HALDOREN anew without the shared block.
void RequireSalesManagerRights(const std::string& routine);

}  // namespace hal::rights
