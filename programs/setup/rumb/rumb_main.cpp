// RUMB: terms, customer types and salesreps set-up.
#include "lib/frame/frame.h"
#include "programs/setup/rumb/rumb_program.h"
#include "programs/setup/shared/check_routine_rights.h"

int main() {
  hal::frame::StartUp("RUMB");
  hal::setup::RequireRoutineRights("RUMB");
  hal::rumb::StartRumb();
  hal::rumb::RunMenuLoop();
  hal::rumb::LeaveRumb();
}
