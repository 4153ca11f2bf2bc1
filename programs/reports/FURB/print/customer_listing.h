// FURB's print run: the customer index walked in code order, the customers
// of the bill-to range that pass the filters, printed in bill-to order
// (each bill-to followed by its ship-to chain) or sorted by ship-to, ZIP,
// ship via or territory through batches of 300 written as sorted runs to a
// work file and merged with the last batch. Esc between customers cancels.
#pragma once

#include <cstdint>
#include <string>

#include "lib/records/customers/customer_record.h"
#include "programs/reports/FURB/column_chooser.h"
#include "programs/reports/FURB/furb_files.h"
#include "programs/reports/FURB/listing_selection.h"
#include "programs/reports/frame/catalogue_tables.h"
#include "programs/reports/frame/code_table_lists.h"
#include "programs/reports/shared/run_sort.h"

namespace hal::furb {

inline constexpr int kSortBatch = 300;
inline constexpr int kSortWorkFileNumber = 9;

// The selection's code filters (and not deleted).
bool ListingCustomerFilter(const customers::CustomerRecord& customer, const ListingSelection& selection);

// The sort key of a sorted order, SortKeyLength characters: the ship-to
// code, or the ZIP code, the ship via (its first 5 characters for the
// client of IsPeltonGard) or the territory followed by the ship-to code.
std::string ListingSortKey(const customers::CustomerRecord& customer, const ListingSelection& selection,
                           const std::string& companyName);
// A sort entry: the key, two reserved bytes and the customer's record
// number in two bytes.
std::string ListingSortEntry(const std::string& key, int recordNumber);

struct CustomerListingInput {
  const reports::CatalogueTables* tables = nullptr;
  const ListingSelection* selection = nullptr;
  const SummaryColumns* columns = nullptr;
  const reports::CodeTableLists* lists = nullptr;
  const FurbFiles* files = nullptr;
  std::string clockDigits;  // of the start-up: names the work file
};

// What the last run did (for tests and measurements).
struct CustomerListingCounts {
  int customersPrinted = 0;
  bool cancelled = false;
  int runs = 0;
  int64_t entries = 0;
  int64_t workFileReads = 0;
};

// On the report channel already open; the work file is deleted at the end.
CustomerListingCounts PrintCustomerListingLines(const CustomerListingInput& input);
// The whole run: the report channel opened with the Ready prompt on row 23,
// the condensed strings for a wide page, the listing, the end of the report.
CustomerListingCounts PrintCustomerListing(const CustomerListingInput& input);

}  // namespace hal::furb
