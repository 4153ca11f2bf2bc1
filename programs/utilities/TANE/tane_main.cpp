// TANE0702: the margin figure adjustment, started by PENO.
#include "lib/frame/frame.h"
#include "lib/rights/check_routine_rights.h"
#include "programs/utilities/TANE/tane_program.h"

int main() {
  hal::frame::StartUp("TANE");
  hal::rights::RequireRoutineRights("PENO");
  hal::tane::RunTane(hal::frame::LoadCatalogue(hal::tane::CatalogueSections()));
  hal::tane::LeaveTane();
}
