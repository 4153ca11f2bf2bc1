// The rules MOLK's report bodies share over the inventory transaction
// lines: the code patterns of the selection, the look-up of a line's item,
// the line test, the item test, the valuation of a line and the grouping
// of matrix lines.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "lib/records/data_file.h"
#include "lib/records/inventory/inventory_records.h"
#include "programs/reports/MOLK/molk_selection.h"
#include "programs/reports/shared/item_finder.h"

namespace hal::molk {

using reports::CodePatternMatches;
using reports::IsNonStockCode;
using reports::ItemFind;
using reports::ItemFinder;

// The line test of the customer-based kinds, `window` the dates the body
// reports on; kind 2 also tests the salesrep.
struct DateWindow {
  std::string start, end;  // YYMMDD
};
// The inventory kinds take the bill-of-materials lines too.
enum class BillOfMaterials { kLeftOut, kTaken };
bool LinePasses(const records::InventoryBucketRecord& line, const ReportSelection& s, const DateWindow& window,
                bool testSalesrep, BillOfMaterials billOfMaterials = BillOfMaterials::kLeftOut);

// The item test: whether the line stays, and the factor its amounts are
// divided by (the item's UnitFactor, 1 below 1 or without an item).
struct ItemTest {
  bool passes = false;
  double factor = 1;
  int recordNumber = 0;  // of the item, 0 when not in the index
};
ItemTest TestLineItem(const records::InventoryBucketRecord& line, const ReportSelection& s, ItemFinder& finder);

enum class DiscountUse { kRounded, kStored };

struct LineValues {
  float shipped = 0;
  double price = 0;
  float discount = 0;
  double lineTotal = 0;
  double lineCost = 0;
  double factor = 1;
};
// Price and discount of `line`; total and cost over `shipped`, the line's
// quantity in the body's sign (grouped lines included).
LineValues ValueLine(const records::InventoryBucketRecord& line, float shipped, double factor, DiscountUse use);
// (total - cost) / total x 100, none unless both are not 0.
std::optional<double> Margin(double total, double cost);

// Matrix lines: the lines that follow one another in a chain with one
// group key print as one line with the sum of their quantities and one
// bracketed line per attribute pair.
std::string GroupKey(const records::InventoryBucketRecord& line);
bool GroupsMatrixLines(const records::InventoryBucketRecord& line, const ReportSelection& s,
                       const std::string& matrixMode);

struct MatrixEntry {
  std::string attribute1, attribute2;
  float quantity = 0;  // as stored
};

class BucketGroup {
 public:
  // Opens the group of `line`, `shipped` its quantity in the body's sign
  // (`sign` -1 for shipped as -Quantity, +1 for Quantity).
  void Open(const records::InventoryBucketRecord& line, float shipped, int sign);
  bool IsOpen() const { return open_; }
  // Adds `line` when it has the group's key; false when it starts another.
  bool Take(const records::InventoryBucketRecord& line);
  void Close() { open_ = false; }

  const records::InventoryBucketRecord& Line() const { return line_; }
  float Shipped() const { return shipped_; }
  const std::vector<MatrixEntry>& Entries() const { return entries_; }
  // "[" attribute 1 "/" attribute 2 "]", each without outer blanks.
  static std::string Bracketed(const MatrixEntry& entry);

 private:
  bool open_ = false;
  int sign_ = -1;
  records::InventoryBucketRecord line_;
  std::string key_;
  float shipped_ = 0;
  std::vector<MatrixEntry> entries_;
};

}  // namespace hal::molk
