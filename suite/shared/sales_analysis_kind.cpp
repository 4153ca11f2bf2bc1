/*
 * Shows the five sales analysis reports in the shared menu frame and waits for a digit or Escape;
 * the digit then becomes the fourth character of the caller code.
 */
#include "suite/shared/sales_analysis_kind.h"

#include <array>

#include "lib/common/shared_common.h"
#include "platform/keyboard/keyboard.h"
#include "platform/keyboard/keycodes.h"
#include "platform/screen/screen.h"
#include "suite/shared/module_menu.h"

namespace hal::suite {

std::optional<char> AskSalesAnalysisKind() {
  static const std::array<const char*, 5> kTitles = {
      "Sales Analysis Summaried by Territory", "Detail Sales Analysis by Customer",
      "Detail Sales Analysis by Inventory", "Inventory Transaction",
      "Sales Analysis with Comparisions by Customer"};
  DrawMenuFrame("Sales Analysis Reports");
  // Index 0 is shown as "1" on row 5 and index 4 as "5" on row 9.
  for (size_t i = 0; i < kTitles.size(); ++i)
    screen::PrintAt(5 + static_cast<int>(i), 20, std::to_string(i + 1) + "  " + kTitles[i]);
  screen::PrintAt(21, 20, "Esc  Return to the accounts receivable menu");
  screen::Color(Common().StatusColour, Common().BackColour);
  screen::PrintAt(25, 2, "Select a report: ");
  screen::Color(Common().NormalColour, Common().BackColour);
  for (;;) {
    screen::Locate(25, 19);
    const std::string key = keyboard::WaitKey();
    if (key == keys::kEsc || key == Common().KeyEsc) return std::nullopt;
    // Longer key strings and other characters fall through and the loop waits again. The upper
    // limit '5' has to match the size of kTitles.
    if (key.size() == 1 && key[0] >= '1' && key[0] <= '5') return key[0];
  }
}

std::string SalesAnalysisCallerCode(char kind) { return std::string("MEN") + kind + Common().ProgramSuffix; }

}  // namespace hal::suite
