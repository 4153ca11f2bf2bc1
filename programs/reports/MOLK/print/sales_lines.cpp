/*
 * Decides which transaction lines count, what they are worth and which of them print as one. A
 * line first passes the line test on its own fields, then the item test, whose factor goes into
 * the valuation. Matrix lines are gathered in a BucketGroup, which compares group keys and sums
 * the shipped quantity. Apart from the finder and the group, the functions keep no state.
 */
#include "programs/reports/MOLK/print/sales_lines.h"

#include "lib/common/rounding.h"
#include "lib/records/inventory/inventory_files.h"
#include "platform/runtime/string_functions.h"

namespace hal::molk {

// Dates in YYMMDD form and item codes compare as text, both ends included. Code and range ends
// need the same blank fill, as "BOLT" sorts below "BOLT" followed by blanks.
bool LinePasses(const records::InventoryBucketRecord& line, const ReportSelection& s, const DateWindow& window,
                bool testSalesrep, BillOfMaterials billOfMaterials) {
  return (billOfMaterials == BillOfMaterials::kTaken || line.SourceCode != records::kSourceBillOfMaterials) &&
         line.LineKind > 0 &&
         RoundSingle4(line.Quantity) != 0 && line.Division == s.SelectedDivision && line.ItemCode >= s.StartItem &&
         line.ItemCode <= s.EndItem && line.LineDate >= window.start && line.LineDate <= window.end &&
         (!testSalesrep || CodePatternMatches(s.SalesrepPattern, line.SalesrepCode));
}

ItemTest TestLineItem(const records::InventoryBucketRecord& line, const ReportSelection& s, ItemFinder& finder) {
  ItemTest t;
  const ItemFind find = finder.Find(line.ItemCode, line.Division);
  const records::InventoryItemRecord* item = find.Found() ? finder.Item(find.recordNumber) : nullptr;
  if (item) {
    t.recordNumber = find.recordNumber;
    // The factor is set even when the product line fails, and is held at 1 or more so that
    // ValueLine can divide by it.
    t.factor = MaxDouble(item->UnitFactor, 1);
    t.passes = CodePatternMatches(s.ProductLinePattern, item->ProductLine);
  } else {
    // Without an item there is no product line to compare, so a non-stock code passes only when
    // all product lines are chosen.
    t.passes = IsNonStockCode(line.ItemCode) && s.ProductLinePattern == "???";
  }
  return t;
}

LineValues ValueLine(const records::InventoryBucketRecord& line, float shipped, double factor, DiscountUse use) {
  LineValues v;
  v.shipped = shipped;
  v.factor = factor;
  v.price = RoundDouble(line.UnitPrice, 4);
  v.discount = use == DiscountUse::kRounded ? RoundSingle4(line.DiscountPercent) : line.DiscountPercent;
  // Shipped x (100 - Discount) is a single, then taken with the price.
  const float net = shipped * (100.0f - v.discount);
  // 10 shipped at 12.50 without discount: 1000 x 12.50 / 100 = 125.00; a factor of 12 then makes
  // it 10.42. The total is rounded to cents before and after the division.
  v.lineTotal = RoundDouble(static_cast<double>(net) * v.price / 100, 2);
  v.lineTotal = RoundDouble(v.lineTotal / factor, 2);
  v.lineCost = RoundDouble(static_cast<double>(shipped) * RoundDouble(line.UnitCost, 4) / factor, 2);
  return v;
}

// A total of 125.00 and a cost of 72.50 give 42. A zero total could not be divided by.
std::optional<double> Margin(double total, double cost) {
  if (total == 0 || cost == 0) return std::nullopt;
  return (total - cost) / total * 100;
}

std::string GroupKey(const records::InventoryBucketRecord& line) {
  std::string kind = std::to_string(line.LineKind);
  // Fixed at two characters, "1" becoming "1 ", so that the kind cannot run into the source code
  // after it.
  kind.resize(2, ' ');
  return kind + line.SourceCode + line.CustomerCode + line.ItemCode + line.Division + line.LineDate +
         line.InvoiceNumber + line.LineReference;
}

bool GroupsMatrixLines(const records::InventoryBucketRecord& line, const ReportSelection& s,
                       const std::string& matrixMode) {
  return matrixMode != "N" && s.MatrixDetail == "Y" &&
         runtime::RTrim(line.MatrixAttribute1 + line.MatrixAttribute2) != "";
}

// Replaces whatever the object held. Close only clears the open flag, so line, sum and entries can
// still be read until the next Open.
void BucketGroup::Open(const records::InventoryBucketRecord& line, float shipped, int sign) {
  open_ = true;
  sign_ = sign;
  line_ = line;
  key_ = GroupKey(line);
  shipped_ = shipped;
  entries_.assign(1, MatrixEntry{line.MatrixAttribute1, line.MatrixAttribute2, line.Quantity});
}

bool BucketGroup::Take(const records::InventoryBucketRecord& line) {
  if (!open_ || GroupKey(line) != key_) return false;
  entries_.push_back(MatrixEntry{line.MatrixAttribute1, line.MatrixAttribute2, line.Quantity});
  // With sign -1, 1 shipped and a stored -2 make 3. Rounding at each step keeps single-precision
  // error from building up over a long group.
  shipped_ = RoundSingle4(sign_ < 0 ? shipped_ - line.Quantity : shipped_ + line.Quantity);
  return true;
}

std::string BucketGroup::Bracketed(const MatrixEntry& entry) {
  return "[" + runtime::Trim(entry.attribute1) + "/" + runtime::Trim(entry.attribute2) + "]";
}

}  // namespace hal::molk
