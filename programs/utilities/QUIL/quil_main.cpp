// QUIL0702: the sales-manager file utilities, started by MENU and RUMB.
#include "lib/frame/frame.h"
#include "lib/rights/sales_manager_rights.h"
#include "programs/utilities/QUIL/quil_program.h"

int main() {
  hal::frame::StartUp("QUIL");
  hal::rights::RequireSalesManagerRights("QUIL");
  hal::quil::LeaveQuil(hal::quil::RunUtilitiesMenu());
}
