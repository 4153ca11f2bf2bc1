/*
 * Looks a routine up in a rights table and compares the user's level with the levels of the
 * matching row. The Check functions report through the rights string, and the Require functions
 * turn a refusal into a restart of HALDOREN.
 */
#include "lib/rights/check_routine_rights.h"

#include "lib/common/shared_common.h"
#include "lib/frame/frame.h"
#include "lib/rights/rights_table.h"
#include "lib/screen_io/messages.h"
#include "platform/screen/screen.h"

namespace hal::rights {

void CheckRoutineRights(const std::string& routine, std::string& rights) {
  CheckRightsIn(RightsTable(), routine, rights);
}

void CheckRightsIn(std::span<const RightsRow> table, const std::string& routine, std::string& rights) {
  // Refused is the starting answer, so running off the table or meeting the sentinel needs no
  // further step.
  rights = std::string(kRefused);
  for (const RightsRow& row : table) {
    // Tested before the routine is compared, so a routine named like the sentinel can't match it.
    if (row.routine == kRefused) break;  // the sentinel: not in the table
    if (routine != row.routine) continue;
    const std::string& level = Common().UserLevel;
    // The level must be exactly one character: "98" would otherwise be found as a substring of
    // "98765", and an empty level in any row.
    if (level.size() == 1 && row.allowedLevels.find(level[0]) != std::string_view::npos) {
      rights = std::string(row.allowedLevels);
      return;
    }
    screen::Cls();
    screen::Beep();
    PressSpace("User is not authorized to use this routine.", 12, Common().ShadowColour);
    rights = std::string(kRefused);
    return;
  }
}

void RequireRoutineRights(const std::string& routine) { RequireRightsIn(RightsTable(), routine); }

void RequireRightsIn(std::span<const RightsRow> table, const std::string& routine) {
  std::string rights;
  CheckRightsIn(table, routine, rights);
  if (rights != kRefused) return;
  frame::StartHaldorenAnew();  // closes every file first
}

}  // namespace hal::rights
