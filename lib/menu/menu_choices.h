// The menu window's own choices besides the items: the accounting date
// ("D") and the division and profit centre being worked on ("P"), with the
// help line that follows them.
#pragma once

#include <string>

#include "lib/common/shared_common.h"

namespace hal::menu {

inline constexpr int kHelpRow = 24;

// "(M)aster menu.  (D)ate.  ", with the profit centre and division part
// when there is more than one division.
std::string HelpLine(const SharedCommon& block);
// The help line centred on row 24 in StatusColour.
void ShowHelpLine();
// 79 blanks from column 1 in NormalColour on BackColour.
void BlankRow(int row);

// Asks for the accounting date on row 24 with the calendar; Today and
// TodayPeriod take the date given back (kept when the field was cancelled),
// and a company heading on row 2 shows the new date.
void ChangeAccountingDate();

// Whether row 22 shows CurrentDivisionName at its right end; read before
// the window's shadow covers the row.
bool DivisionNameShown();
// Asks for the division and, when it has several, the profit centre; sets
// CurrentDivision, CurrentDivisionName, the default tax rates and
// CurrentProfitCentre.
void ChangeDivision(bool divisionNameShown);

// A stored tax rate rounded to 4 decimals, halves up with exactly 0.5 (no
// bias below the half); computed in double, kept as a single.
float RoundRateAtExactHalf(float rate);

}  // namespace hal::menu
