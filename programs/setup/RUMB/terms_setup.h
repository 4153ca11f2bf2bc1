// Menu choice 1 of RUMB: the terms table ARTERM in the code-table grid, one
// term per row (the term code is the row number), saved whole, then the
// question whether to print the terms list.
#pragma once

#include <string>
#include <vector>

#include "lib/catalogue/catalogue.h"
#include "programs/setup/RUMB/code_table_grid_editor.h"

namespace hal::rumb {

inline constexpr GridLimits kTermsLimits{2, 17, 33};

// The grid use of the terms: layout DBG1/DBP1 and the field rules.
GridUse TermsGridUse(const catalogue::Catalogue& cat);

// Loads ARTERM (file 2, locked while read), edits it, saves it, asks
// "Do you wish to print a report" into Rumb().printAnswer and prints the
// terms list on "Y"; closes ARTERM.
void EditTermsGrid();

// Saves the edited rows: rows whose description is blank are dropped, the
// others keep their order (and so are renumbered from 1), at most 33 are
// kept; ARTERM is replaced by them. Returns the rows as saved.
std::vector<std::string> SaveTerms(const std::vector<std::string>& rows);

}  // namespace hal::rumb
