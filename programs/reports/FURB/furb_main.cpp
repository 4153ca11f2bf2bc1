// FURB0702: the customer master listing, started by MENU.
#include "lib/frame/frame.h"
#include "lib/rights/check_routine_rights.h"
#include "programs/reports/FURB/furb_program.h"

int main() {
  hal::frame::StartUp("FURB");
  hal::rights::RequireRoutineRights("FURB");
  hal::furb::RunFurb(hal::frame::LoadCatalogue(hal::furb::CatalogueSections(), hal::furb::CatalogueColumns()));
}
