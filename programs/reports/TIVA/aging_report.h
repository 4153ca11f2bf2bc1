// TIVA's print routine: the bill-to customers of the chosen range in code
// order, selected by the filters, each with its open items aged into four
// columns on one line of a 132-column report under its page heading; a
// total and a percentage line at the end. Esc between customers cancels it.
#pragma once

#include <string>
#include <vector>

#include "lib/records/customers/customer_record.h"
#include "lib/records/data_file.h"
#include "programs/reports/TIVA/aging.h"
#include "programs/reports/TIVA/aging_selection.h"
#include "programs/reports/TIVA/open_items.h"
#include "programs/reports/frame/catalogue_tables.h"

namespace hal::tiva {

struct AgingReportInput {
  const reports::CatalogueTables* tables;
  const AgingSelection* selection;
  const std::vector<std::string>* termsData;  // the numbered TermsDataTable
  OpenItemsSource items;
  const records::DataFile* workFile;
};

// The filters of the selection: territory pattern, type, terms, salesrep
// and currency ("P" counts as "B").
bool AgingCustomerFilter(const customers::CustomerRecord& customer, const AgingSelection& selection);

// The terms text of a customer line: "Due" and the due day, "Net" and the
// net days, or "C.O.D." (also for a term code outside the table).
std::string TermsText(const std::vector<std::string>& termsData, int termCode);

// What the last report counted (for tests and measurements).
struct AgingReportCounts {
  int customersSelected = 0;
  int linesPrinted = 0;
  bool cancelled = false;
};

// Opens the report channel itself (PageLength 66 first) and closes nothing;
// the caller's exit closes all files.
AgingReportCounts PrintAgingReport(const AgingReportInput& input);

// The report without the printer selection, on the channel already open.
AgingReportCounts PrintAgingReportLines(const AgingReportInput& input);

}  // namespace hal::tiva
