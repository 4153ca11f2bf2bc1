// MOLK0702: the sales analysis, started by MENU with the report kind in
// CallerCode.
#include "lib/frame/frame.h"
#include "programs/reports/MOLK/molk_program.h"

int main() {
  hal::frame::StartUp("MOLK");
  static hal::molk::MolkSession session;
  hal::molk::RunMolk(hal::frame::LoadCatalogue(hal::molk::CatalogueSections(), 76), session);
  hal::molk::LeaveMolk(session);
}
