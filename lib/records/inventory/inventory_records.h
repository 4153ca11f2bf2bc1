// The inventory module's files as the receivables programs read them: the
// item master INVENT<division> (256 bytes), the item index INDEX<division>
// (16 bytes, a two-list index) and the transaction lines INBKET (220 bytes,
// record 1 a header with a 4-byte count). The files belong to the
// inventory module: every byte this system does not name is declared as
// carried bytes, so that a record decoded and encoded again keeps them all.
#pragma once

#include <string>
#include <string_view>

#include "lib/records/counted_table.h"
#include "lib/records/data_file.h"
#include "lib/records/field_layout.h"

namespace hal::records {

inline constexpr int kInventoryItemLength = 256;
inline constexpr int kInventoryIndexLength = 16;
inline constexpr int kInventoryBucketLength = 220;
inline constexpr int kInventoryItemCodeWidth = 12;
inline constexpr int kInventoryDivisionWidth = 2;
// The key of an index entry: the item code and its division.
inline constexpr int kInventoryIndexKeyWidth = kInventoryItemCodeWidth + kInventoryDivisionWidth;

inline constexpr FileSpec kInventoryIndexFile{"INDEX", kInventoryIndexLength, LockRank::kInventoryIndex};
inline constexpr FileSpec kInventoryItemFile{"INVENT", kInventoryItemLength, LockRank::kInventoryItems};
inline constexpr FileSpec kInventoryBucketFile{"INBKET", kInventoryBucketLength, LockRank::kInventoryLines,
                                               CountWidth::kInt32};

// The item code of a deleted item, and of a non-stock line without an item.
inline constexpr std::string_view kDeletedItemCode = "*@*@*@*@*@*@";
inline constexpr std::string_view kNonStockCode = "NON";

// The item master's record. Fields named FieldNN are the inventory
// module's, carried as stored (NN is the field's place in the record).
struct InventoryItemRecord {
  std::string ItemCode;  // "*@*@*@*@*@*@" = deleted
  std::string Division;
  std::string ItemDescription;
  std::string ProductLine;
  std::string Field05, Field06, Field07;
  double ListPrice = 0;
  std::string Field09, Field10, Field11, Field12, Field13, Field14, Field15, Field16;
  std::string BinLocation;
  std::string Field18;
  std::string AlternateCode;  // blank, or the code the item is kept under
  std::string Field20, Field21, Field22, Field23;
  double StockCostA = 0;
  std::string Field25, Field26, Field27, Field28, Field29, Field30, Field31;
  float StockQuantityA = 0;
  double StockCostB = 0;
  float StockQuantityB = 0;
  std::string Field35, Field36, Field37, Field38, Field39;
  double UnitFactor = 0;  // amounts and costs of the item's lines are divided by it
  std::string Field41, Field42, Field43, Field44, Field45, Field46;
  int FirstBucketLine = 0;  // INBKET record of the item's first line, 0 when none
  std::string Field48;
  std::string Tail;  // bytes 251-256

  bool IsDeleted() const { return ItemCode == kDeletedItemCode; }
  // The quantity on hand now.
  double QuantityOnHand() const { return static_cast<double>(StockQuantityA) + StockQuantityB; }
  // The divisor of the item's amounts: the unit factor, 1 below 1.
  double AmountDivisor() const { return UnitFactor < 1 ? 1 : UnitFactor; }
  static InventoryItemRecord Decode(std::string_view bytes);
  std::string Encode() const;
};
const Layout<InventoryItemRecord>& InventoryItemLayout();

// Record 1 of the item index: the counts of its two lists.
struct InventoryIndexHeader {
  int OverflowCount = 0;  // entries in records 2-201
  int SortedCount = 0;    // entries from record 202
  std::string Kept;       // bytes 5-16
  static InventoryIndexHeader Decode(std::string_view bytes);
  std::string Encode() const;
};
const Layout<InventoryIndexHeader>& InventoryIndexHeaderLayout();

struct InventoryIndexEntry {
  std::string ItemCode;
  std::string Division;
  int RecordNumber = 0;  // of the item in INVENT; 0 or below = passed over

  std::string Key() const { return ItemCode + Division; }
  bool IsLive() const { return RecordNumber >= 1; }
  static InventoryIndexEntry Decode(std::string_view bytes);
  std::string Encode() const;
};
const Layout<InventoryIndexEntry>& InventoryIndexEntryLayout();

// Line kinds and source codes the reports tell apart.
inline constexpr std::string_view kSourceInvoicing = "IV";
inline constexpr std::string_view kSourcePointOfSale = "PS";
inline constexpr std::string_view kSourceBillOfMaterials = "BM";

// One inventory transaction line, in two chains: the item's (NextItemLine)
// and the customer's (NextCustomerLine).
struct InventoryBucketRecord {
  std::string ItemCode;  // "NON" for a non-stock line
  std::string Division;
  int LineKind = 0;
  std::string SourceCode;
  std::string CustomerCode;  // ship-to code, blank when none
  std::string LineCustomerName;
  std::string LineDate;  // YYMMDD
  float Quantity = 0;    // negative = stock leaving
  double UnitPrice = 0;
  float DiscountPercent = 0;
  double UnitCost = 0;
  std::string Field12, Field13, Field14;
  std::string MatrixAttribute1;
  std::string MatrixAttribute2;
  std::string LineDescription;
  std::string InvoiceNumber;
  std::string LineReference;
  std::string Field20, Field21, Field22;
  std::string SalesrepCode;
  int NextItemLine = 0;      // 0 or below ends the item's chain
  int NextCustomerLine = 0;  // 0 or below ends the customer's chain
  std::string Field26, Field27;
  std::string Tail;  // bytes 218-220

  // Kinds 1 and 2 are sales; kinds 1, 5, 6 and 11 are totalled as shipped.
  bool IsCounted() const { return LineKind > 0; }
  bool IsSale() const { return LineKind == 1 || LineKind == 2; }
  bool IsShipped() const { return LineKind == 1 || LineKind == 5 || LineKind == 6 || LineKind == 11; }
  static InventoryBucketRecord Decode(std::string_view bytes);
  std::string Encode() const;
};
const Layout<InventoryBucketRecord>& InventoryBucketLayout();

// Record 1 of INBKET: the count of lines in its first four bytes.
struct InventoryBucketHeader {
  int LineCount = 0;
  std::string Kept;  // bytes 5-220
  static InventoryBucketHeader Decode(std::string_view bytes);
  std::string Encode() const;
};
const Layout<InventoryBucketHeader>& InventoryBucketHeaderLayout();

}  // namespace hal::records
