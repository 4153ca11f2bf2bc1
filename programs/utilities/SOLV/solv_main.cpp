// SOLV0702: the special price adjustment, started by MENU or by WAMI.
#include "lib/frame/frame.h"
#include "programs/utilities/SOLV/solv_program.h"

int main() {
  hal::frame::StartUp("SOLV");
  hal::solv::RequireSolvRights();
  hal::solv::LeaveSolv(hal::solv::RunSolv(hal::frame::LoadCatalogue(hal::solv::CatalogueSections())));
}
