// MOLK's print routine: the selection walk over the customer or item
// index, the sort of the records kept, the qualifying test of each record
// in key order, the bodies of the report kinds, the closing of the open
// groups, the grand totals and the end of the report on channel 99.
#pragma once

#include <string>

#include "lib/records/data_file.h"
#include "lib/records/inventory/inventory_records.h"
#include "programs/reports/MOLK/molk_selection.h"
#include "programs/reports/frame/catalogue_tables.h"
#include "programs/reports/shared/fiscal_date.h"

namespace hal::molk {

struct SalesReportInput {
  const reports::CatalogueTables* tables = nullptr;
  char reportKind = '1';
  const ReportSelection* selection = nullptr;
  std::string matrixMode = "N";  // "S", "L", "C" or "N"
  // Items are looked up by code alone (the sale division holds the stock).
  bool itemByCodeAlone = false;
  const records::DataFile* itemIndex = nullptr;
  records::InventoryIndexHeader itemCounts;
  const records::DataFile* items = nullptr;
  const records::DataFile* lines = nullptr;  // INBKET
  std::string clockDigits;                   // of the sort work file's name
  reports::FiscalYearTables fiscalYears;     // for the comparison's windows
};

struct SalesReportOutcome {
  bool cancelled = false;
  int pages = 0;
  int entries = 0;    // records kept by the selection walk
  int qualified = 0;  // of them, records with a line of the report
};


// The whole report, from the printer choice to its end. Customer index and
// customer file are open as files 2 and 4.
SalesReportOutcome PrintSalesReport(const SalesReportInput& input);
// The report's lines on the open report channel: from the first heading to
// the end of the last page.
SalesReportOutcome PrintSalesReportLines(const SalesReportInput& input);

}  // namespace hal::molk
