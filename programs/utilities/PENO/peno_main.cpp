// PENO0702: the receivables file utilities, started by MENU and WAMI.
#include <cstdio>

#include "lib/frame/frame.h"
#include "lib/rights/check_routine_rights.h"
#include "programs/utilities/PENO/peno_program.h"

int main() {
  hal::frame::StartUp("PENO");
  hal::rights::RequireRoutineRights("PENO");
  hal::peno::StartUpPeno(hal::frame::LoadCatalogue(hal::peno::CatalogueSections()));
  hal::peno::LeavePeno(hal::peno::RunMenuLoop());
}
