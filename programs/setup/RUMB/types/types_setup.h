// Menu choice 2 of RUMB: the customer types table ARTYPE in the code-table
// grid, one type per row (the type code is the row number). A type's
// pricing base decides which discount fields apply; base "7" takes its
// prices from the special customer pricing table ARSPCUST. Saving cleans up
// the special prices of types that are no longer base "7" and, while any
// type is base "7", hands over to the special customer pricing table BLEV.
#pragma once

#include <string>
#include <vector>

#include "lib/catalogue/catalogue.h"
#include "lib/records/data_file.h"
#include "programs/setup/RUMB/code_table_grid_editor.h"

namespace hal::rumb {

inline constexpr GridLimits kTypesLimits{13, 8, 97};

// A type that was base "7" when the table was loaded.
struct Base7Type {
  int number = 0;            // the type code (row number)
  std::string description;   // 12 characters
};

// The grid use of the customer types: layout DBG2/DBP2 and the field rules.
GridUse TypesGridUse(const catalogue::Catalogue& cat);

// The base-"7" types of `rows`, in row order.
std::vector<Base7Type> Base7Types(const std::vector<std::string>& rows);

// Loads ARTYPE (file 3, locked while read), edits it and saves it; then,
// unless the save chained to BLEV, asks "Do you wish to print a report"
// into Rumb().printAnswer and prints the type list on "Y". Closes ARTYPE.
void EditTypesGrid();

// Saves the edited rows: rows with a blank description are dropped, the
// others keep their order (and so are renumbered), at most 97 are kept;
// ARTYPE is replaced by them. Then the special prices of the types of
// `base7` that are no longer base "7" are deleted or moved to another
// base-"7" type (FixBase7SpecialPrices); ARSPCUST is open as file 7 while
// they are. ARTYPE is opened again into `table`. When any saved type is
// base "7" the program leaves for BLEV and this does not return. Returns
// the rows as saved.
std::vector<std::string> SaveTypes(const std::vector<std::string>& rows, const std::vector<Base7Type>& base7,
                                   records::DataFile& table);

}  // namespace hal::rumb
