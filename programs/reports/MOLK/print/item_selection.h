// The item side of MOLK's selection (the reports by inventory): the walk
// over the division's item index with its filter, and the test of an
// item's chain of lines.
#pragma once

#include <functional>
#include <string>

#include "lib/records/data_file.h"
#include "lib/records/inventory/inventory_records.h"
#include "programs/reports/MOLK/molk_selection.h"

namespace hal::molk {

// Whether the item reached under the index entry of `entryCode` goes into
// the report: under its own code (or without an alternate code), not
// deleted, with lines, of the product lines and items chosen.
bool SalesItemFilter(const std::string& entryCode, const records::InventoryItemRecord& item,
                     const ReportSelection& s);

// Hands `keep` the record number and record of each item the filter keeps,
// in index order, checking for Escape at each entry; false when Escape
// ended the walk.
bool WalkItems(const records::DataFile& index, const records::InventoryIndexHeader& counts,
               const records::DataFile& items, const ReportSelection& s,
               const std::function<void(int recordNumber, const records::InventoryItemRecord& item)>& keep);

// Whether the item's chain holds a line of the report: a quantity not 0,
// the division, item range and dates chosen, and for a sale to a customer
// a customer of the range. An item of another product line never
// qualifies, unless it is "NON".
bool QualifyItem(const records::InventoryItemRecord& item, const ReportSelection& s, const records::DataFile& lines);

}  // namespace hal::molk
