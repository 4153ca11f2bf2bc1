// The customer types and salesrep editors are not part of this build yet:
// their menu choices answer so and return to the menu. The files that
// build them replace this one.
#include "lib/frame/frame.h"
#include "lib/screen_io/messages.h"
#include "programs/setup/rumb/code_table_editors.h"
#include "programs/setup/rumb/rumb_state.h"

namespace hal::rumb {

void EditTypesGrid() {
  PressSpace("Customer types set-up is not installed.", 24, 0);
  Rumb().printAnswer.assign(1, 'N');
}

void EditSalesrep() { PressSpace("Salesrep set-up is not installed.", 24, 0); }

}  // namespace hal::rumb
