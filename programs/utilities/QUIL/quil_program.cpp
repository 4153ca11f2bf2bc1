/*
 * Runs the utilities menu and decides which program follows QUIL. RunUtilitiesMenu hands its
 * choice to LeaveQuil as a NextProgram, and LeaveQuil replaces it with QUEB if a report went to
 * the screen. The utilities report that through NoteReportOpened.
 */
#include "programs/utilities/QUIL/quil_program.h"

#include <vector>

#include "lib/common/flags.h"
#include "lib/common/shared_common.h"
#include "lib/errors/error_handler.h"
#include "lib/frame/frame.h"
#include "lib/menu/menu_window.h"
#include "platform/screen/screen.h"
#include "programs/utilities/QUIL/action_codes.h"
#include "programs/utilities/QUIL/quil_steps.h"
#include "programs/utilities/QUIL/remove_deleted_contacts.h"
#include "programs/utilities/QUIL/sales_manager_listing.h"

namespace hal::quil {

namespace {

constexpr char kMenuTitle[] = "Sales Manager Utilities Menu";
const std::vector<std::string>& MenuItems() {
  // Element 0 is blank so that an item's number is its index. The menu is therefore given size() -
  // 1, here 4, as the number of items.
  static const std::vector<std::string> items = {
      "", "Set up action codes", "Display sales manager file contents", "Remove deleted contact records",
      "Return to sales manager menu"};
  return items;
}

constexpr char kToMasterMenu[] = "Loading master menu";
constexpr char kToReceivables[] = "Returning to receivable menu";
constexpr char kToSalesManager[] = "Returning to sales manager menu";
constexpr char kToScreenReport[] = "Loading screen report program";
constexpr char kMasterMenuParameter[] = "VELMAROS";

// Once set it stays set for the run, so a later report to a printer does not cancel an earlier one
// on the screen.
bool gPrintedToScreen = false;

NextProgram Back() {
  return StartedFromRumb() ? NextProgram{"RUMB", kToReceivables} : NextProgram{"MENU", kToSalesManager};
}

}  // namespace

bool StartedFromRumb() { return Common().CallerCode == "RUMB" + Common().ProgramSuffix; }

void NoteReportOpened() {
  if (IsSet(Common().ReportToScreen)) gPrintedToScreen = true;
}
bool PrintedToScreen() { return gPrintedToScreen; }
void ResetRun() { gPrintedToScreen = false; }

NextProgram RunUtilitiesMenu() {
  errors::EnterStep(steps::kMenu);
  const SharedCommon& c = Common();
  screen::Color(c.NormalColour, c.BackColour);
  const std::vector<std::string>& items = MenuItems();
  for (;;) {
    std::string key, choice;
    if (StartedFromRumb()) {
      // Presetting the choice skips the menu, and the return after the editor ends the loop in its
      // first round.
      choice = "1";
    } else {
      screen::Color(c.NormalColour, c.BackColour);
      MenuWindow(static_cast<int>(items.size()) - 1, kMenuTitle, items, key, choice);
    }
    if (choice == "M") {
      Common().ChainParameter = kMasterMenuParameter;
      return {"MENU", kToMasterMenu};
    }
    if (choice == "1") {
      EditActionCodes();
      if (StartedFromRumb()) return {"RUMB", kToReceivables};
    } else if (choice == "2") {
      PrintSalesManagerFiles();
    } else if (choice == "3") {
      RemoveDeletedContacts();
    } else if (choice == "4" || key == c.KeyEsc || key == "\x1B") {
      // A choice or key that matches no branch falls through, and the menu is shown again.
      return Back();
    }
  }
}

void LeaveQuil(const NextProgram& next) {
  errors::EnterStep(steps::kExit);
  // The replaced program's message is dropped along with its code.
  const NextProgram to = PrintedToScreen() ? NextProgram{"QUEB", kToScreenReport} : next;
  frame::Leave(to.code, to.message + ". Please wait ...", "QUIL" + Common().ProgramSuffix);
}

}  // namespace hal::quil
