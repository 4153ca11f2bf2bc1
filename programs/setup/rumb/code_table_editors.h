// The editors of RUMB's menu choices 2 and 3: customer types (ARTYPE) and
// salesreps with their product-line commissions (ARSALREP). Each runs on
// the code-table grid editor and returns to the menu loop; EditTypesGrid
// sets Rumb().printAnswer with its own print question.
#pragma once

namespace hal::rumb {

void EditTypesGrid();
void EditSalesrep();

}  // namespace hal::rumb
