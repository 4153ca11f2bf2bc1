// VOMA0702: the customer tax-rate change, started by PENO.
#include "lib/frame/frame.h"
#include "lib/rights/check_routine_rights.h"
#include "programs/utilities/VOMA/voma_program.h"

int main() {
  hal::frame::StartUp("VOMA");
  hal::rights::RequireRoutineRights("VOMA");
  hal::voma::LeaveVoma(hal::voma::RunVoma(hal::frame::LoadCatalogue(hal::voma::CatalogueSections())));
}
