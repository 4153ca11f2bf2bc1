// FURB0702, the customer master listing, on the report frame: after the
// rights check and the catalogue, the code-table lists, the customer files,
// the ledger, three years of sales history and the inventory lines; then
// the parameter screen of eleven fields, for a summarized listing the
// column chooser, the confirmation and the exit.
#pragma once

#include <string>
#include <vector>

#include "lib/catalogue/catalogue.h"
#include "programs/reports/FURB/column_chooser.h"
#include "programs/reports/FURB/listing_selection.h"
#include "programs/reports/frame/code_table_lists.h"

namespace hal::furb {

// The sections FURB reads at start-up (FLDS is only located) and the
// columns it reads of them.
const std::vector<std::string>& CatalogueSections();
int CatalogueColumns();

// Everything after the rights check, to the chain. Does not return.
[[noreturn]] void RunFurb(const catalogue::Catalogue& catalogue);

// What the run took at start-up and on its parameter screen (for tests).
struct FurbRun {
  reports::CodeTableLists lists;
  std::vector<std::string> openSalesFiles;  // the paths of the years opened
  ListingSelection selection;
  SummaryColumns columns;
  bool chooserRan = false;
};
const FurbRun& LastRun();

}  // namespace hal::furb
