/*
 * Runs the point-of-sale utilities menu with the module menu's frame and key loop, adding only its
 * own entries, texts and caller code. The same entry list feeds both the drawing and the key loop,
 * so what is shown and what can be picked agree.
 */
#include "suite/wami/wami_menu.h"

#include <cctype>

#include "lib/common/shared_common.h"
#include "lib/frame/frame.h"
#include "platform/keyboard/keyboard.h"
#include "platform/keyboard/keycodes.h"
#include "platform/screen/screen.h"
#include "platform/transfer/transfer.h"

namespace hal::suite {

namespace {

constexpr int kFirstEntryRow = 6;

void Draw() {
  const SharedCommon& c = Common();
  DrawMenuFrame("HALDOREN Point of Sale Utilities " + c.ProgramSuffix);
  int row = kFirstEntryRow;
  // Three entries fill rows 6 to 8. There is room for 14, as a fifteenth would land on the Escape
  // line of row 20.
  for (const auto& e : WamiMenuEntries()) screen::PrintAt(row++, 20, std::string(1, e.key) + "  " + e.caption);
  screen::PrintAt(20, 20, "Esc  Return to the accounts receivable menu");
  screen::Color(c.StatusColour, c.BackColour);
  screen::PrintAt(25, 2, "Select a utility: ");
  screen::SetCursorVisible(true);
}

}  // namespace

const std::vector<WamiEntry>& WamiMenuEntries() {
  static const std::vector<WamiEntry> entries = {
      {'1', "RUMB", "Salesreps and commissions set-up"},
      {'2', "PENO", "Reset the next invoice numbers"},
      {'3', "SOLV", "Special price adjustment"},
  };
  return entries;
}

void PrepareBlockForWamiStart() {
  Common().ChainParameter = "";
  Common().CallerCode = "WAMI" + Common().ProgramSuffix;
}

WamiChoice RunWamiMenu() {
  Draw();
  const std::string program = ReadMenuChoice(WamiMenuEntries());
  // ReadMenuChoice reports Escape as an empty name, which is what sets `leave`.
  return {program.empty(), program};
}

}  // namespace hal::suite
