// TIVA0702: the aged receivables report, started by MENU.
#include "lib/frame/frame.h"
#include "lib/rights/check_routine_rights.h"
#include "programs/reports/TIVA/tiva_program.h"

int main() {
  hal::frame::StartUp("TIVA");
  hal::rights::RequireRoutineRights("TIVA");
  hal::tiva::RunTiva(hal::frame::LoadCatalogue(hal::tiva::CatalogueSections(), hal::tiva::CatalogueColumns()));
}
