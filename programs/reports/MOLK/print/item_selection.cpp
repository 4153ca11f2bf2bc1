/*
 * Chooses the items for the reports by inventory in two separate steps. The walk merges the sorted
 * and overflow lists of the index, reads each live entry's record and applies the filter to it.
 * The second step follows one item's chain of lines until a line fits the selection; the walk does
 * not call it.
 */
#include "programs/reports/MOLK/print/item_selection.h"

#include "lib/common/rounding.h"
#include "lib/index/index_walk.h"
#include "lib/records/inventory/inventory_files.h"
#include "platform/runtime/string_functions.h"
#include "programs/reports/MOLK/print/sales_lines.h"
#include "programs/reports/shared/escape_check.h"

namespace hal::molk {

bool SalesItemFilter(const std::string& entryCode, const records::InventoryItemRecord& item,
                     const ReportSelection& s) {
  // An item with an alternate code can be reached under two entries and is kept only under its
  // own. Without an alternate code every entry counts, so two entries to one record hand it over
  // twice.
  return (entryCode == item.ItemCode || runtime::RTrim(item.AlternateCode).empty()) && !item.IsDeleted() &&
         item.FirstBucketLine > 0 && CodePatternMatches(s.ProductLinePattern, item.ProductLine) &&
         item.ItemCode >= s.StartItem && item.ItemCode <= s.EndItem;
}

bool WalkItems(const records::DataFile& index, const records::InventoryIndexHeader& counts,
               const records::DataFile& items, const ReportSelection& s,
               const std::function<void(int recordNumber, const records::InventoryItemRecord& item)>& keep) {
  // IndexNextKey carries its place from call to call in these variables, so they must outlive the
  // loop body.
  bool fromMain = false, fromOverflow = false;
  int recordNumber = 0;
  float mainPosition = 0, overflowPosition = 0;
  std::string key(records::kInventoryIndexKeyWidth, ' ');
  for (;;) {
    if (reports::EscapeRequested()) return false;
    IndexNextKey(records::kInventoryIndexKeyWidth, 0, -index.Number(), 1, 1, counts.SortedCount, counts.OverflowCount,
                 fromMain, fromOverflow, mainPosition, overflowPosition, recordNumber, key);
    // The end is record 0 together with an empty key. It must be tested first, as the next line
    // would take it for a deleted entry and loop on.
    if (recordNumber == 0 && key.empty()) return true;
    if (recordNumber <= 0) continue;
    const std::optional<records::InventoryItemRecord> item = records::ReadInventoryItem(items, recordNumber);
    if (!item) continue;  // beyond the item file
    if (SalesItemFilter(key.substr(0, records::kInventoryItemCodeWidth), *item, s)) keep(recordNumber, *item);
  }
}

bool QualifyItem(const records::InventoryItemRecord& item, const ReportSelection& s, const records::DataFile& lines) {
  if (!CodePatternMatches(s.ProductLinePattern, item.ProductLine) && !IsNonStockCode(item.ItemCode)) return false;
  bool qualifies = false;
  records::WalkLineChain(lines, item.FirstBucketLine, records::LineChain::kItem,
                         [&](int, const records::InventoryBucketRecord& line) {
                           // The customer range binds only invoices and point of sale lines that
                           // name a customer; an adjustment passes whatever its customer.
                           const bool customerSale = !runtime::RTrim(line.CustomerCode).empty() &&
                                                     (line.SourceCode == records::kSourceInvoicing ||
                                                      line.SourceCode == records::kSourcePointOfSale);
                           // Set afresh for each line, so the walk has to stop at the first hit or
                           // a later line could undo it. An empty chain leaves it false.
                           qualifies = RoundSingle4(line.Quantity) != 0 && line.Division == s.SelectedDivision &&
                                       line.ItemCode >= s.StartItem && line.ItemCode <= s.EndItem &&
                                       line.LineDate >= s.StartDate && line.LineDate <= s.EndDate &&
                                       (!customerSale ||
                                        (line.CustomerCode >= s.StartShipTo && line.CustomerCode <= s.EndShipTo));
                           return !qualifies;
                         });
  return qualifies;
}

}  // namespace hal::molk
