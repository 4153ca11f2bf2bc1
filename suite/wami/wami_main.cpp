// WAMI: the point-of-sale utilities menu (stand-in).
#include <cstdio>

#include "lib/common/shared_common.h"
#include "lib/frame/frame.h"
#include "platform/keyboard/keyboard.h"
#include "suite/shared/record.h"
#include "suite/wami/wami_menu.h"

// Records the block as it was received, runs the utilities menu, then chains to the program picked
// or leaves for MENU after Escape. Recording comes before PrepareBlockForWamiStart, which
// overwrites two of the recorded fields. Running out of scripted keys ends with status 2.
int main() {
  using namespace hal;
  frame::StartUp("WAMI");
  suite::RecordArrival("WAMI0702", Common());
  suite::WamiChoice choice;
  try {
    choice = suite::RunWamiMenu();
  } catch (const keyboard::ScriptExhausted&) {
    std::fprintf(stderr, "WAMI0702: there is no terminal to read keys from\n");
    return 2;
  }
  if (choice.leave) {
    frame::Leave("MENU", "Returning to accounts receivable menu. Please wait ...", "WAMI" + Common().ProgramSuffix);
  }
  suite::PrepareBlockForWamiStart();
  frame::ChainTo(choice.program);
}
