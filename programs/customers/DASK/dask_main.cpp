// DASK0702: the customer maintenance program, started by MENU.
#include <cstdio>

#include "lib/catalogue/program_catalogue.h"
#include "lib/frame/frame.h"
#include "lib/rights/check_routine_rights.h"
#include "lib/windows/popups.h"
#include "programs/customers/DASK/dask_program.h"
#include "programs/customers/DASK/popups/memo_popup.h"
#include "programs/customers/DASK/popups/phone_log_popup.h"

int main() {
  hal::frame::StartUp("DASK");
  // The one program whose memo and phone keys open something.
  hal::windows::SetPopups({&hal::popups::MemoPopup, &hal::popups::PhoneLogPopup});
  hal::rights::RequireRoutineRights("DASK");
  hal::dask::Session session;
  // Only opening the catalogue and the start-up are covered; a CatalogueError thrown later by the
  // selection loop is not caught here.
  try {
    const hal::catalogue::Catalogue& catalogue =
        hal::catalogue::OpenProgramCatalogue(hal::dask::CatalogueSections(), HAL_CATALOGUE_COLUMNS);
    hal::dask::StartUpDask(catalogue, session);
  } catch (const hal::catalogue::CatalogueError& e) {
    // The session is ended before the message is written to standard error.
    const int status = hal::frame::EndSession();
    std::fprintf(stderr, "%s\n", e.what());
    // A failed start never exits with 0: a status of 0 from EndSession becomes 3, any other is
    // passed on.
    return status == 0 ? 3 : status;
  }
  hal::dask::SelectionLoop(session);
  hal::dask::LeaveDask(session);
}
