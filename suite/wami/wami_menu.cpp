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

std::string Centred(const std::string& text) {
  const int spare = 80 - static_cast<int>(text.size());
  return std::string(static_cast<size_t>(spare > 0 ? spare / 2 : 0), ' ') + text;
}

void Draw() {
  const SharedCommon& c = Common();
  screen::Color(c.NormalColour, c.BackColour);
  for (int row = 1; row <= 25; ++row)
    if (row != 24) screen::PrintAt(row, 1, std::string(row == 25 ? 79 : 80, ' '));
  screen::Color(c.HighlightFore, c.BackColour);
  screen::PrintAt(1, 1, Centred("HALDOREN Point of Sale Utilities " + c.ProgramSuffix));
  screen::Color(c.NormalColour, c.BackColour);
  screen::PrintAt(2, 1, Centred(c.CompanyName));
  screen::Color(c.FrameColour, c.BackColour);
  const std::string line(78, c.DoubleHorizontal.empty() ? '=' : c.DoubleHorizontal[0]);
  screen::PrintAt(3, 2, line);
  screen::PrintAt(22, 2, line);
  screen::Color(c.NormalColour, c.BackColour);
  int row = kFirstEntryRow;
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
  return {program.empty(), program};
}

}  // namespace hal::suite
