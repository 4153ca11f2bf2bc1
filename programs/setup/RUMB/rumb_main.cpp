// RUMB: terms, customer types and salesreps set-up.
#include "lib/frame/frame.h"
#include "programs/setup/RUMB/rumb_program.h"
#include "lib/rights/check_routine_rights.h"

int main() {
  hal::frame::StartUp("RUMB");
  hal::rights::RequireRoutineRights("RUMB");
  hal::rumb::StartRumb();
  hal::rumb::RunMenuLoop();
  hal::rumb::LeaveRumb();
}
