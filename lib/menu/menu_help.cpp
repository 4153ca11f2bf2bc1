/*
 * Builds the help line from the shared settings and paints or blanks whole rows, leaving the
 * normal colours set.
 */
#include "lib/common/texts.h"
#include "lib/menu/menu_choices.h"
#include "platform/screen/screen.h"

namespace hal::menu {

std::string HelpLine(const SharedCommon& block) {
  std::string line = "(M)aster menu.  (D)ate.  ";
  if (block.DivisionCount > 1) {
    line += std::string("(P)rofit ") + (block.MarketCode == "C" ? "centre" : "center") + " and divsion.  ";
  }
  return line;
}

void ShowHelpLine() {
  const SharedCommon& c = Common();
  screen::Color(c.StatusColour, c.BackColour);
  // The padding to 79 columns overwrites a question left on the row.
  screen::PrintAt(kHelpRow, 1, Fit(CenterText(HelpLine(c)), 79));
  screen::Color(c.NormalColour, c.BackColour);
}

// ChangeDivision and ChangeAccountingDate print their questions in the colours set here.
void BlankRow(int row) {
  const SharedCommon& c = Common();
  screen::Color(c.NormalColour, c.BackColour);
  screen::PrintAt(row, 1, std::string(79, ' '));
}

}  // namespace hal::menu
