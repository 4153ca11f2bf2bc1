/*
 * Applies the rules by which a transaction line is accepted, tied to its item and valued, and
 * keeps count of the lines used on the page. LineBelongs tests the line itself, ItemTest finds its
 * item and the divisor, and ValueLine must fill in quantity, price and discount before TotalLine
 * computes from them. ReportState carries the selection, the open files and the page count; the
 * page change itself is left to its pageHeading callback.
 */
#include "programs/reports/MOLK/kinds345/report_state.h"

#include <algorithm>

#include "lib/common/flags.h"
#include "lib/common/rounding.h"
#include "lib/common/shared_common.h"
#include "lib/index/index_search.h"
#include "lib/lookup/lookup_support.h"
#include "lib/printing/report_channel.h"
#include "lib/records/inventory/inventory_files.h"
#include "platform/runtime/string_functions.h"
#include "programs/reports/shared/escape_check.h"

namespace hal::molk {

void ReportState::Lines(int n) {
  lineCount += n;
  // With a PageLength of 66 the limit is 57: a count of 57 stays on the page, 58 calls the
  // heading. The count is not reset here, so the heading has to do it.
  if (lineCount > Common().PageLength - 9 && pageHeading) pageHeading(*this);
}

void ReportState::RoomForOneLine() {
  // At a limit of 57, a count of 57 already starts a new page here, while Lines would still accept
  // it.
  if (lineCount + 1 > Common().PageLength - 9 && pageHeading) pageHeading(*this);
}

bool ReportState::CancelRequested() {
  if (!reports::EscapeRequested()) return false;
  PrintAt(52, Message(52));
  EndLine();
  // Counted directly and not through Lines, so the cancel line cannot set off another page
  // heading.
  ++lineCount;
  printCancelled = true;
  return true;
}

void PrintAt(int column, std::string_view text) {
  printing::ReportTab(column);
  printing::ReportPrint(text);
}

void EndLine() { printing::ReportPrintLine(); }

void ExpandedOn() {
  printing::ReportPrint(IsSet(Common().CondensedReports) ? Common().CondExpandedOn : Common().ExpandedOn);
}

void ExpandedOff() {
  printing::ReportPrint(IsSet(Common().CondensedReports) ? Common().CondExpandedOff : Common().ExpandedOff);
}

bool PatternMatches(std::string_view pattern, std::string_view field) {
  std::string wanted(pattern), actual(field);
  actual.resize(wanted.size(), ' ');
  for (size_t i = 0; i < wanted.size(); ++i)
    if (wanted[i] == '?') wanted[i] = actual[i];
  return wanted == actual;
}

bool LineBelongs(const records::InventoryBucketRecord& line, const ReportSelection& s, std::string_view from,
                 std::string_view to, bool customerBased) {
  if (customerBased && line.SourceCode == records::kSourceBillOfMaterials) return false;
  // Both ranges include their ends and compare as text, so the bounds need the same layout as the
  // line's fields. A quantity that rounds to 0 at four decimals counts as none.
  return line.IsCounted() && RoundSingle4(line.Quantity) != 0 && line.Division == s.SelectedDivision &&
         line.ItemCode >= s.StartItem && line.ItemCode <= s.EndItem && line.LineDate >= from && line.LineDate <= to;
}

std::optional<int> FindItemInIndex(const ReportState& r, const std::string& itemCode, const std::string& division) {
  // Selling from one division, an item is known by its code alone.
  const bool byCode = Common().SaleDivisionInventory != "N";
  const int keyWidth = byCode ? records::kInventoryItemCodeWidth : records::kInventoryIndexKeyWidth;
  const int key2Width = records::kInventoryIndexKeyWidth - keyWidth;
  const std::string key = byCode ? runtime::Fit(itemCode, keyWidth) : runtime::Fit(itemCode, 12) + division;
  const int file = r.itemIndex->Number();
  bool found = false;
  int position = 0, record = 0;
  // The sorted part of the index is searched first, under the negated file number, and the
  // overflow part next, under the plain one. A hit that names a record below 1 counts as not found
  // in both.
  IndexBinarySearch(keyWidth, key2Width, r.itemCounts.SortedCount, -file, key, found, position, record);
  if (!found || record < 1)
    IndexBinarySearch(keyWidth, key2Width, r.itemCounts.OverflowCount, file, key, found, position, record);
  if (!found || record < 1) return std::nullopt;
  return record;
}

std::optional<ItemHit> ItemTest(const ReportState& r, const records::InventoryBucketRecord& line) {
  const ReportSelection& s = *r.selection;
  ItemHit hit;
  const std::optional<int> record = FindItemInIndex(r, line.ItemCode, line.Division);
  if (record) hit.item = records::ReadInventoryItem(*r.items, *record);
  if (!hit.item) {
    // The hit returned here keeps record number 0, factor 1 and no item, so callers must check the
    // item before reading it.
    if (runtime::RTrim(line.ItemCode) == records::kNonStockCode && s.ProductLinePattern == "???") return hit;
    return std::nullopt;
  }
  if (!PatternMatches(s.ProductLinePattern, hit.item->ProductLine)) return std::nullopt;
  hit.recordNumber = *record;
  // A unit factor below 1, 0 included, becomes 1, so TotalLine never divides by 0 with it.
  hit.factor = MaxDouble(hit.item->UnitFactor, 1);
  return hit;
}

LineValues ValueLine(const records::InventoryBucketRecord& line, float shipped, bool roundDiscount) {
  LineValues v;
  v.shipped = shipped;
  v.price = RoundDouble(line.UnitPrice, 4);
  v.discount = roundDiscount ? RoundSingle4(line.DiscountPercent) : line.DiscountPercent;
  return v;
}

void TotalLine(LineValues& v, const records::InventoryBucketRecord& line, double factor) {
  const double shipped = static_cast<double>(v.shipped);
  // The amount is rounded to cents before the division and again after it. For 3 units at 1.2345
  // less 10 percent, 3.33315 becomes 3.33, and a factor of 12 gives 0.2775, so 0.28.
  v.total = RoundDouble(RoundDouble(shipped * (100 - static_cast<double>(v.discount)) * v.price / 100, 2) / factor, 2);
  v.cost = RoundDouble(shipped * RoundDouble(line.UnitCost, 4) / factor, 2);
}

std::optional<double> Margin(double total, double cost) {
  // A total of 200 and a cost of 150 give 25; a credit of -100 with a cost of -80 gives 20.
  if (total == 0 || cost == 0) return std::nullopt;
  return (total - cost) / total * 100;
}

}  // namespace hal::molk
