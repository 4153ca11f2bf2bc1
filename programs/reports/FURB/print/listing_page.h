// What the customer listing prints for each page and each customer: the
// page heading with its column heads, the detailed block (the customer's
// address block beside its bill-to's) and the summarized line of the
// chosen columns with the historical sales from the customer's inventory
// lines.
#pragma once

#include <string>
#include <vector>

#include "lib/records/customers/customer_record.h"
#include "lib/records/data_file.h"
#include "programs/reports/FURB/column_chooser.h"
#include "programs/reports/FURB/listing_selection.h"
#include "programs/reports/FURB/print/activity.h"
#include "programs/reports/frame/catalogue_tables.h"
#include "programs/reports/frame/code_table_lists.h"

namespace hal::furb {

// Everything the page routines read, and the page state they advance.
struct ListingPrint {
  const reports::CatalogueTables* tables = nullptr;
  const ListingSelection* selection = nullptr;
  const SummaryColumns* columns = nullptr;
  const reports::CodeTableLists* lists = nullptr;
  const records::DataFile* inventoryLines = nullptr;  // INBKET, for historical sales
  ActivityWindow window;
  std::string company;  // without trailing blanks
  int page = 0;
  int lineCount = 0;
  int customersPrinted = 0;

  bool NarrowPage() const { return selection->summarizedListing && columns->narrowPage; }
  int Width() const { return NarrowPage() ? 80 : 132; }
  bool SortedOrder() const { return selection->sortOrder != ListingSortOrder::kBillTo; }
};

// The lines of a customer's address block, at most seven of at most 30
// characters, those without content left out: the name, the three address
// lines, ZIP code and telephone, the contact (the ship via for the client
// of IsPeltonGard) with the fax, the comment.
std::vector<std::string> BlockLines(const customers::CustomerRecord& customer, const std::string& companyName);

// Characters 3-14 of entry `code` of a numbered code list; "" for a code
// outside 1 to the list's count.
std::string CodeDescription(const std::vector<std::string>& list, int code);

// The customer's sales from the date on: each line of kind 1 or 2 of its
// inventory-line chain dated on or after `fromDate` adds -quantity x price
// x (100 - discount) / 100. The chain ends where it loops or leaves INBKET.
double HistoricalSales(const records::DataFile& lines, int chainHead, const std::string& fromDate);

// Starts a page: the form feed, the company and page number, the title,
// the subtitle, the column heads and the rule.
void PrintListingHeading(ListingPrint& p);
void PrintListingColumnHeads(ListingPrint& p);

// The customer's detailed block, beside `billTo`'s block when given (a
// ship-to in a sorted order). A block is never split by a page break.
void PrintDetailBlock(ListingPrint& p, const customers::CustomerRecord& customer,
                      const customers::CustomerRecord* billTo);

// The customer's summarized line in the chosen columns.
void PrintListingSummaryLine(ListingPrint& p, const customers::CustomerRecord& customer);

}  // namespace hal::furb
