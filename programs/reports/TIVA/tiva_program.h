// TIVA0702, the aged receivables report, on the report frame: after the
// rights check and the catalogue, the exchange rate and the code tables,
// the customer files, the ledger and the locked work file; then the
// parameter screen of fifteen fields, the confirmation, the report and the
// exit.
#pragma once

#include <string>
#include <vector>

#include "lib/catalogue/catalogue.h"
#include "programs/reports/TIVA/aging_report.h"
#include "programs/reports/TIVA/aging_selection.h"

namespace hal::tiva {

// The sections TIVA reads at start-up and the columns it reads of them.
const std::vector<std::string>& CatalogueSections();
int CatalogueColumns();

// Everything after the rights check, to the chain: an empty code table
// starts RUMB, everything else leaves for MENU or QUEB through the frame's
// exit. Does not return.
[[noreturn]] void RunTiva(const catalogue::Catalogue& catalogue);

// What the run took at start-up and on its parameter screen (for tests).
struct TivaRun {
  double exchangeRate = 1.0;
  AgingSelection selection;
  std::string workFileName;  // the DOS name of the work file it made
  AgingReportCounts report;  // of the report printed, if any
};
const TivaRun& LastRun();

}  // namespace hal::tiva
