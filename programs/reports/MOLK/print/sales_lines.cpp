#include "programs/reports/MOLK/print/sales_lines.h"

#include "lib/common/rounding.h"
#include "lib/index/index_search.h"
#include "lib/records/inventory/inventory_files.h"
#include "platform/runtime/string_functions.h"

namespace hal::molk {

bool CodePatternMatches(const std::string& pattern, const std::string& field) {
  std::string filled;
  for (size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] != '?')
      filled.push_back(pattern[i]);
    else if (i < field.size())
      filled.push_back(field[i]);
  }
  return filled == field;
}

bool IsNonStockCode(const std::string& itemCode) { return runtime::RTrim(itemCode) == records::kNonStockCode; }

ItemFinder::ItemFinder(const records::DataFile& index, const records::InventoryIndexHeader& counts,
                       const records::DataFile& items, bool byCodeAlone)
    : index_(index), counts_(counts), items_(items), byCodeAlone_(byCodeAlone) {}

ItemFind ItemFinder::Find(const std::string& itemCode, const std::string& division) {
  std::string key = itemCode;
  key.resize(records::kInventoryItemCodeWidth, ' ');
  if (!byCodeAlone_) {
    std::string d = division;
    d.resize(records::kInventoryDivisionWidth, ' ');
    key += d;
  }
  if (auto it = found_.find(key); it != found_.end()) return it->second;
  const int keyWidth = byCodeAlone_ ? records::kInventoryItemCodeWidth : records::kInventoryIndexKeyWidth;
  const int key2Width = records::kInventoryIndexKeyWidth - keyWidth;
  ItemFind result;
  bool found = false;
  int position = 0, recordNumber = 0;
  IndexBinarySearch(keyWidth, key2Width, counts_.SortedCount, -index_.Number(), key, found, position, recordNumber);
  if (found && recordNumber >= 1) {
    result.inSorted = true;
  } else {
    found = false;
    recordNumber = 0;
    IndexBinarySearch(keyWidth, key2Width, counts_.OverflowCount, index_.Number(), key, found, position,
                      recordNumber);
    result.inOverflow = found && recordNumber >= 1;
  }
  if (result.inSorted || result.inOverflow) {
    result.recordNumber = recordNumber;
    found_[key] = result;
  }
  return result;
}

const records::InventoryItemRecord* ItemFinder::Item(int recordNumber) {
  auto it = records_.find(recordNumber);
  if (it == records_.end()) it = records_.emplace(recordNumber, records::ReadInventoryItem(items_, recordNumber)).first;
  return it->second ? &*it->second : nullptr;
}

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
    t.factor = MaxDouble(item->UnitFactor, 1);
    t.passes = CodePatternMatches(s.ProductLinePattern, item->ProductLine);
  } else {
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
  v.lineTotal = RoundDouble(static_cast<double>(net) * v.price / 100, 2);
  v.lineTotal = RoundDouble(v.lineTotal / factor, 2);
  v.lineCost = RoundDouble(static_cast<double>(shipped) * RoundDouble(line.UnitCost, 4) / factor, 2);
  return v;
}

std::optional<double> Margin(double total, double cost) {
  if (total == 0 || cost == 0) return std::nullopt;
  return (total - cost) / total * 100;
}

std::string GroupKey(const records::InventoryBucketRecord& line) {
  std::string kind = std::to_string(line.LineKind);
  kind.resize(2, ' ');
  return kind + line.SourceCode + line.CustomerCode + line.ItemCode + line.Division + line.LineDate +
         line.InvoiceNumber + line.LineReference;
}

bool GroupsMatrixLines(const records::InventoryBucketRecord& line, const ReportSelection& s,
                       const std::string& matrixMode) {
  return matrixMode != "N" && s.MatrixDetail == "Y" &&
         runtime::RTrim(line.MatrixAttribute1 + line.MatrixAttribute2) != "";
}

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
  shipped_ = RoundSingle4(sign_ < 0 ? shipped_ - line.Quantity : shipped_ + line.Quantity);
  return true;
}

std::string BucketGroup::Bracketed(const MatrixEntry& entry) {
  return "[" + runtime::Trim(entry.attribute1) + "/" + runtime::Trim(entry.attribute2) + "]";
}

}  // namespace hal::molk
