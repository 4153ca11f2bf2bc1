// DASK, the customer maintenance program: start-up after the rights check,
// the first use of the customer files, the selection of a bill-to and a
// ship-to code, and the exit with the index merge when it is due.
#pragma once

#include <string>
#include <vector>

#include "lib/catalogue/catalogue.h"
#include "programs/customers/DASK/code_tables.h"
#include "programs/customers/DASK/dask_messages.h"
#include "programs/customers/DASK/form/customer_form.h"

namespace hal::dask {

// What the program keeps for its whole run.
struct Session {
  Messages messages;
  CodeTables tables;
  bool deletedLog = false;     // record 200 of SYSPARAM begins with "@YY"
  bool firstUseRan = false;
  // The form layout (section DFBG: titles, labels; DFPM: the field lines).
  std::vector<std::string> titles{""};
  std::vector<std::string> labels{""};
  int gridRow = 2;
  int splitColumn = 38;
  std::vector<catalogue::FieldLine> fields;
  std::vector<int> titleColumns;  // where the bill-to and ship-to codes go
  // The code prompts' walk state, kept between both prompts.
  bool fromMain = false, fromOverflow = false;
  float mainPosition = 0, overflowPosition = 0;
  int recordNumber = 0;
  // The customer form with the customer being worked on.
  customers::CustomerForm form;
};

// The catalogue sections DASK reads.
std::vector<std::string> CatalogueSections();

// Start-up from step "clear the screen" on: SYSPARAM, the code tables (a
// missing one chains to RUMB), the customer files with the repair of an
// interrupted merge and the first use, the form layout and the frame.
// A damaged index ends the program back in MENU.
void StartUpDask(const catalogue::Catalogue& catalogue, Session& session);

// The selection loop; returns when the user leaves it.
void SelectionLoop(Session& session);

// Merges the index when due, shows the leaving message and chains to MENU.
[[noreturn]] void LeaveDask(Session& session);

// Shows a code in the title bar (item 1 the bill-to, 2 the ship-to).
void ShowTitleCode(const Session& session, int item, const std::string& code);

}  // namespace hal::dask
