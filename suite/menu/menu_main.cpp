// MENU: the accounts receivable module menu (stand-in).
#include <cstdio>

#include "lib/common/shared_common.h"
#include "lib/common/shared_common_codec.h"
#include "lib/frame/frame.h"
#include "platform/keyboard/keyboard.h"
#include "platform/transfer/transfer.h"
#include "suite/shared/module_menu.h"
#include "suite/shared/record.h"

int main() {
  using namespace hal;
  frame::StartUp("MENU");
  suite::RecordArrival("MENU0702", Common());
  // A program that left for the master menu.
  if (Common().ChainParameter == "VELMAROS") frame::StartHaldorenAnew();
  suite::MenuChoice choice;
  try {
    choice = suite::RunModuleMenu();
  } catch (const keyboard::ScriptExhausted&) {
    std::fprintf(stderr, "MENU0702: there is no terminal to read keys from\n");
    // Status 2 tells a run that ran out of keys from a normal end.
    return 2;
  }
  if (choice.leave) return frame::EndSession();
  // The block must be filled before ChainTo, as the next program starts from it. Only a choice
  // that carries its own caller code overrides this menu's; otherwise the code is empty here.
  suite::PrepareBlockForStart(choice.chainParameter, choice.callerCode);
  frame::ChainTo(choice.program);
}
