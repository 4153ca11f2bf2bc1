/*
 * Turns the fixed-length records of the inventory files into structs and back, with one table per
 * record type. A table row gives a field's name, zero-based offset, width, stored kind and the
 * struct member it fills. A type's Decode and Encode both go through the same table, so they use
 * the same positions. The rows run end to end from offset 0 to the record length; the carried
 * bytes have rows too, which lets a decoded record encode back with them intact.
 */
#include "lib/records/inventory/inventory_records.h"

namespace hal::records {

using K = FieldKind;

// Offsets here count from 0 while the struct's comments count bytes from 1: Tail at offset 250,
// width 6, is bytes 251-256. Each row starts where the one above ends (BinLocation 126 + 8 = 134,
// the offset of Field18), so a changed width moves every row below it.
const Layout<InventoryItemRecord>& InventoryItemLayout() {
  using R = InventoryItemRecord;
  // A function-local static is built on the first call, once even if several threads arrive
  // together, and the reference returned stays valid until the program exits.
  static const Layout<R> layout(kInventoryItemLength, {
      {"ItemCode", 0, 12, K::kText, &R::ItemCode},
      {"Division", 12, 2, K::kText, &R::Division},
      {"ItemDescription", 14, 35, K::kText, &R::ItemDescription},
      {"ProductLine", 49, 3, K::kText, &R::ProductLine},
      {"Field05", 52, 2, K::kBytes, &R::Field05},
      {"Field06", 54, 4, K::kBytes, &R::Field06},
      {"Field07", 58, 12, K::kBytes, &R::Field07},
      {"ListPrice", 70, 8, K::kDouble, &R::ListPrice},
      {"Field09", 78, 8, K::kBytes, &R::Field09},
      {"Field10", 86, 4, K::kBytes, &R::Field10},
      {"Field11", 90, 8, K::kBytes, &R::Field11},
      {"Field12", 98, 4, K::kBytes, &R::Field12},
      {"Field13", 102, 8, K::kBytes, &R::Field13},
      {"Field14", 110, 4, K::kBytes, &R::Field14},
      {"Field15", 114, 8, K::kBytes, &R::Field15},
      {"Field16", 122, 4, K::kBytes, &R::Field16},
      {"BinLocation", 126, 8, K::kText, &R::BinLocation},
      {"Field18", 134, 6, K::kBytes, &R::Field18},
      {"AlternateCode", 140, 12, K::kText, &R::AlternateCode},
      {"Field20", 152, 2, K::kBytes, &R::Field20},
      {"Field21", 154, 4, K::kBytes, &R::Field21},
      {"Field22", 158, 4, K::kBytes, &R::Field22},
      {"Field23", 162, 2, K::kBytes, &R::Field23},
      {"StockCostA", 164, 8, K::kDouble, &R::StockCostA},
      {"Field25", 172, 1, K::kBytes, &R::Field25},
      {"Field26", 173, 1, K::kBytes, &R::Field26},
      {"Field27", 174, 1, K::kBytes, &R::Field27},
      {"Field28", 175, 2, K::kBytes, &R::Field28},
      {"Field29", 177, 2, K::kBytes, &R::Field29},
      {"Field30", 179, 4, K::kBytes, &R::Field30},
      {"Field31", 183, 4, K::kBytes, &R::Field31},
      {"StockQuantityA", 187, 4, K::kSingle, &R::StockQuantityA},
      {"StockCostB", 191, 8, K::kDouble, &R::StockCostB},
      {"StockQuantityB", 199, 4, K::kSingle, &R::StockQuantityB},
      {"Field35", 203, 2, K::kBytes, &R::Field35},
      {"Field36", 205, 4, K::kBytes, &R::Field36},
      {"Field37", 209, 1, K::kBytes, &R::Field37},
      {"Field38", 210, 1, K::kBytes, &R::Field38},
      {"Field39", 211, 4, K::kBytes, &R::Field39},
      {"UnitFactor", 215, 8, K::kDouble, &R::UnitFactor},
      {"Field41", 223, 2, K::kBytes, &R::Field41},
      {"Field42", 225, 2, K::kBytes, &R::Field42},
      {"Field43", 227, 2, K::kBytes, &R::Field43},
      {"Field44", 229, 8, K::kBytes, &R::Field44},
      {"Field45", 237, 1, K::kBytes, &R::Field45},
      {"Field46", 238, 4, K::kBytes, &R::Field46},
      {"FirstBucketLine", 242, 4, K::kInt32, &R::FirstBucketLine},
      {"Field48", 246, 4, K::kBytes, &R::Field48},
      {"Tail", 250, 6, K::kBytes, &R::Tail},
  });
  return layout;
}

// Text comes back at its full stored width with its blanks, so a comparison needs the padded
// value. The deleted mark is itself 12 characters long, which is why IsDeleted can compare it
// directly.
InventoryItemRecord InventoryItemRecord::Decode(std::string_view bytes) { return InventoryItemLayout().Decode(bytes); }
std::string InventoryItemRecord::Encode() const { return InventoryItemLayout().Encode(*this); }

const Layout<InventoryIndexHeader>& InventoryIndexHeaderLayout() {
  using R = InventoryIndexHeader;
  // Header and entries share the 16-byte length and no field marks which is which: the caller must
  // choose this layout for record 1 and the entry layout for the others.
  static const Layout<R> layout(kInventoryIndexLength, {
      {"OverflowCount", 0, 2, K::kInt16, &R::OverflowCount},
      {"SortedCount", 2, 2, K::kInt16, &R::SortedCount},
      {"Kept", 4, 12, K::kBytes, &R::Kept},
  });
  return layout;
}

InventoryIndexHeader InventoryIndexHeader::Decode(std::string_view bytes) {
  return InventoryIndexHeaderLayout().Decode(bytes);
}
std::string InventoryIndexHeader::Encode() const { return InventoryIndexHeaderLayout().Encode(*this); }

const Layout<InventoryIndexEntry>& InventoryIndexEntryLayout() {
  using R = InventoryIndexEntry;
  // RecordNumber is a signed two-byte value, so an entry can point no further than item record
  // 32767. Code and division lie side by side, so the first 14 bytes are the text that Key()
  // returns.
  static const Layout<R> layout(kInventoryIndexLength, {
      {"ItemCode", 0, 12, K::kText, &R::ItemCode},
      {"Division", 12, 2, K::kText, &R::Division},
      {"RecordNumber", 14, 2, K::kInt16, &R::RecordNumber},
  });
  return layout;
}

InventoryIndexEntry InventoryIndexEntry::Decode(std::string_view bytes) {
  return InventoryIndexEntryLayout().Decode(bytes);
}
std::string InventoryIndexEntry::Encode() const { return InventoryIndexEntryLayout().Encode(*this); }

const Layout<InventoryBucketRecord>& InventoryBucketLayout() {
  using R = InventoryBucketRecord;
  // The links are four bytes wide because line numbers pass 32767. They start at 203 and 207,
  // which are not multiples of 4, so a plain struct with default alignment could not be laid over
  // these bytes.
  static const Layout<R> layout(kInventoryBucketLength, {
      {"ItemCode", 0, 12, K::kText, &R::ItemCode},
      {"Division", 12, 2, K::kText, &R::Division},
      {"LineKind", 14, 2, K::kInt16, &R::LineKind},
      {"SourceCode", 16, 2, K::kText, &R::SourceCode},
      {"CustomerCode", 18, 6, K::kText, &R::CustomerCode},
      {"LineCustomerName", 24, 30, K::kText, &R::LineCustomerName},
      {"LineDate", 54, 6, K::kDateText, &R::LineDate},
      {"Quantity", 60, 4, K::kSingle, &R::Quantity},
      {"UnitPrice", 64, 8, K::kDouble, &R::UnitPrice},
      {"DiscountPercent", 72, 4, K::kSingle, &R::DiscountPercent},
      {"UnitCost", 76, 8, K::kDouble, &R::UnitCost},
      {"Field12", 84, 8, K::kBytes, &R::Field12},
      {"Field13", 92, 4, K::kBytes, &R::Field13},
      {"Field14", 96, 8, K::kBytes, &R::Field14},
      {"MatrixAttribute1", 104, 16, K::kText, &R::MatrixAttribute1},
      {"MatrixAttribute2", 120, 16, K::kText, &R::MatrixAttribute2},
      {"LineDescription", 136, 35, K::kText, &R::LineDescription},
      {"InvoiceNumber", 171, 6, K::kText, &R::InvoiceNumber},
      {"LineReference", 177, 7, K::kText, &R::LineReference},
      {"Field20", 184, 6, K::kBytes, &R::Field20},
      {"Field21", 190, 6, K::kBytes, &R::Field21},
      {"Field22", 196, 4, K::kBytes, &R::Field22},
      {"SalesrepCode", 200, 3, K::kText, &R::SalesrepCode},
      {"NextItemLine", 203, 4, K::kInt32, &R::NextItemLine},
      {"NextCustomerLine", 207, 4, K::kInt32, &R::NextCustomerLine},
      {"Field26", 211, 4, K::kBytes, &R::Field26},
      {"Field27", 215, 2, K::kBytes, &R::Field27},
      {"Tail", 217, 3, K::kBytes, &R::Tail},
  });
  return layout;
}

InventoryBucketRecord InventoryBucketRecord::Decode(std::string_view bytes) {
  return InventoryBucketLayout().Decode(bytes);
}
std::string InventoryBucketRecord::Encode() const { return InventoryBucketLayout().Encode(*this); }

const Layout<InventoryBucketHeader>& InventoryBucketHeaderLayout() {
  using R = InventoryBucketHeader;
  // The count takes four bytes here, against two in the item index. kInventoryBucketFile states
  // the same width as CountWidth::kInt32, and the two have to agree.
  static const Layout<R> layout(kInventoryBucketLength, {
      {"LineCount", 0, 4, K::kInt32, &R::LineCount},
      {"Kept", 4, 216, K::kBytes, &R::Kept},
  });
  return layout;
}

// Meant for record 1 alone: given a line's bytes, it would take the first four characters of the
// item code for the count.
InventoryBucketHeader InventoryBucketHeader::Decode(std::string_view bytes) {
  return InventoryBucketHeaderLayout().Decode(bytes);
}
std::string InventoryBucketHeader::Encode() const { return InventoryBucketHeaderLayout().Encode(*this); }

}  // namespace hal::records
