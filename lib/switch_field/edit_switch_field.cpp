#include "lib/switch_field/edit_switch_field.h"

#include <vector>

#include "lib/input/edit_field.h"
#include "platform/screen/screen.h"
#include "platform/shell/shell.h"

namespace hal {

void EditSwitchField(int row, int column, int maxLength, bool upperCase, bool numeric, bool yesNo,
                     bool masked, bool exitKeys, int displayWidth, const std::string& switchCharacters,
                     std::string& exitKey, std::string& text) {
  EditFieldVariant variant;
  variant.switchCharacters = switchCharacters;
  variant.plainFlags = true;
  variant.shell = &SwitchFieldShell;
  ExitKeys ends = exitKeys ? ExitKeys::kEndInput : ExitKeys::kIgnored;
  EditField(variant, row, column, maxLength, upperCase, numeric, yesNo, masked ? Masking::kDots : Masking::kShown,
            ends, displayWidth, exitKey, text);
}

void SwitchFieldShell() {
  const int cursorRow = screen::CursorRow(), cursorCol = screen::CursorCol();
  const bool cursorShown = screen::CursorVisible();
  const int fore = screen::Foreground(), back = screen::Background();
  // Every cell with its own attribute: put back as it was, whatever the
  // colour mode of the screen.
  std::vector<screen::Cell> cells;
  cells.reserve(static_cast<size_t>(screen::kRows * screen::kCols));
  for (int r = 1; r <= screen::kRows; ++r) {
    for (int col = 1; col <= screen::kCols; ++col) cells.push_back(screen::At(r, col));
  }
  screen::Color(7, 0);
  screen::Cls();
  screen::SetCursorVisible(true);
  screen::PrintAt(1, 1, kSwitchShellLine);
  screen::Refresh();
  // The prompt runs on the terminal itself: the line is shown there too.
  shell::RunInteractiveShell(kSwitchShellLine);
  size_t i = 0;
  for (int r = 1; r <= screen::kRows; ++r) {
    for (int col = 1; col <= screen::kCols; ++col) screen::Put(r, col, cells[i++]);
  }
  screen::Color(fore, back);
  screen::Locate(cursorRow, cursorCol);
  screen::SetCursorVisible(cursorShown);
  screen::Refresh();
}

}  // namespace hal
