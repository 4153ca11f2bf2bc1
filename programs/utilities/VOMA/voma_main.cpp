// VOMA0702: the customer tax-rate change, started by PENO.
#include "lib/common/shared_common.h"
#include "lib/frame/frame.h"
#include "lib/rights/check_routine_rights.h"
#include "programs/utilities/VOMA/voma_program.h"

int main() {
  hal::frame::StartUp("VOMA");
  hal::rights::RequireRoutineRights("VOMA");
  const std::string leaving =
      hal::voma::RunVoma(hal::frame::LoadCatalogue(hal::voma::CatalogueSections()));
  hal::frame::Leave("PENO", leaving);
}
