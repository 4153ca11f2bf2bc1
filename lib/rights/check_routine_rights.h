// The user-rights check at the start of every program reserved to users of
// certain levels: the signed-on user's level (SharedCommon::UserLevel)
// against the built-in rights table.
#pragma once

#include <span>
#include <string>

#include "lib/rights/rights_table.h"

namespace hal::rights {

// Sets `rights` to the allowed levels of `routine` when the user may run it,
// otherwise to "@@@@". A routine that is in the table but not allowed to the
// user clears the screen, beeps and shows "User is not authorized to use
// this routine." until the space bar is pressed; a routine that is not in
// the table (codes compare exactly, case and blanks included) is refused
// without a message.
void CheckRoutineRights(const std::string& routine, std::string& rights);

// The same check over another table of the same form (its sentinel row
// last): the sales-manager routines have a table of their own.
void CheckRightsIn(std::span<const RightsRow> table, const std::string& routine, std::string& rights);

// A program's start-up step, right after installing the error handler:
// returns when the user may run `routine`; otherwise closes every file and
// starts HALDOREN anew without the shared block (does not return).
void RequireRoutineRights(const std::string& routine);
// The start-up step over another table.
void RequireRightsIn(std::span<const RightsRow> table, const std::string& routine);

}  // namespace hal::rights
