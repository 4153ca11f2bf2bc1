// The inventory layouts against records written byte by byte at the places
// the inventory module stores its fields: every named field decodes, and a
// decoded record encodes back to the same bytes, the unnamed ones included.
#include "lib/records/inventory/inventory_records.h"

#include <gtest/gtest.h>

#include "platform/core/bytes.h"
#include "lib/common/texts.h"

namespace hal::records {
namespace {

// `length` bytes that no field of the record would hold by chance.
std::string Pattern(size_t length) {
  std::string b(length, '\0');
  // 37 has no factor in common with the prime 251, so 251 bytes pass before a value repeats, and
  // none is zero: offset 0 gives 12, offset 1 gives 49. Neighbouring bytes differ, so a carried
  // field that is blanked or shifted changes the record.
  for (size_t i = 0; i < length; ++i) b[i] = static_cast<char>((i * 37 + 11) % 251 + 1);
  return b;
}

TEST(InventoryRecords, ItemFieldsLieWhereTheInventoryModuleStoresThem) {
  // The named fields are written over the pattern; the offsets left alone keep it and stand for
  // the carried bytes.
  std::string r = Pattern(kInventoryItemLength);
  bytes::PutText(r, 0, 12, "BOLT-10MM");
  bytes::PutText(r, 12, 2, "01");
  bytes::PutText(r, 14, 35, "Hex bolt 10 mm");
  bytes::PutText(r, 49, 3, "HWD");
  bytes::PutF64(r, 70, 12.75);
  bytes::PutText(r, 126, 8, "A-12");
  bytes::PutText(r, 140, 12, "BOLT10");
  bytes::PutF64(r, 164, 3.5);
  bytes::PutF32(r, 187, 40);
  bytes::PutF64(r, 191, 3.25);
  bytes::PutF32(r, 199, -2.5f);
  bytes::PutF64(r, 215, 0.5);
  // Too large for two bytes, so the test fails if the link is read at that width.
  bytes::PutI32(r, 242, 70001);

  const InventoryItemRecord item = InventoryItemRecord::Decode(r);
  EXPECT_EQ(item.ItemCode, "BOLT-10MM   ");
  EXPECT_EQ(item.Division, "01");
  EXPECT_EQ(item.ItemDescription, Fit("Hex bolt 10 mm", 35));
  EXPECT_EQ(item.ProductLine, "HWD");
  EXPECT_EQ(item.ListPrice, 12.75);
  EXPECT_EQ(item.BinLocation, "A-12    ");
  EXPECT_EQ(item.AlternateCode, "BOLT10      ");
  EXPECT_EQ(item.StockCostA, 3.5);
  EXPECT_EQ(item.StockQuantityA, 40.0f);
  EXPECT_EQ(item.StockCostB, 3.25);
  EXPECT_EQ(item.StockQuantityB, -2.5f);
  // 40 + (-2.5): the second quantity is signed and lowers the stock on hand.
  EXPECT_EQ(item.QuantityOnHand(), 37.5);
  EXPECT_EQ(item.UnitFactor, 0.5);
  EXPECT_EQ(item.AmountDivisor(), 1.0);  // a factor below 1 divides by 1
  EXPECT_EQ(item.FirstBucketLine, 70001);
  // Compares all 256 bytes, which covers the carried fields that no check above names.
  EXPECT_EQ(item.Encode(), r);

  InventoryItemRecord deleted;
  deleted.ItemCode = std::string(kDeletedItemCode);
  // A factor of 1 or more is used as it stands, the other branch from the 0.5 above.
  deleted.UnitFactor = 12;
  EXPECT_TRUE(deleted.IsDeleted());
  EXPECT_EQ(deleted.AmountDivisor(), 12.0);
  EXPECT_FALSE(item.IsDeleted());
}

TEST(InventoryRecords, IndexHeaderAndEntryAreSixteenBytes) {
  std::string h = Pattern(kInventoryIndexLength);
  bytes::PutI16(h, 0, 3);
  bytes::PutI16(h, 2, 250);
  const InventoryIndexHeader header = InventoryIndexHeader::Decode(h);
  EXPECT_EQ(header.OverflowCount, 3);
  EXPECT_EQ(header.SortedCount, 250);
  EXPECT_EQ(header.Encode(), h);

  // No pattern is needed here: the three fields fill all 16 bytes and leave nothing carried.
  std::string e;
  bytes::PutText(e, 0, 12, "WASHER");
  bytes::PutText(e, 12, 2, "02");
  // A negative number proves the field is read as signed: taken as unsigned, the same two bytes
  // would be 65529 and the entry would count as live.
  bytes::PutI16(e, 14, -7);
  const InventoryIndexEntry entry = InventoryIndexEntry::Decode(e);
  EXPECT_EQ(entry.Key(), "WASHER      02");
  EXPECT_EQ(entry.RecordNumber, -7);
  EXPECT_FALSE(entry.IsLive());
  EXPECT_EQ(entry.Encode(), e);
}

TEST(InventoryRecords, LineFieldsLieWhereTheInventoryModuleStoresThem) {
  std::string r = Pattern(kInventoryBucketLength);
  bytes::PutText(r, 0, 12, "NON");
  bytes::PutText(r, 12, 2, "02");
  bytes::PutI16(r, 14, 11);
  bytes::PutText(r, 16, 2, "PS");
  bytes::PutText(r, 18, 6, "ACME");
  bytes::PutText(r, 24, 30, "Acme Hardware");
  bytes::PutText(r, 54, 6, "960314");
  bytes::PutF32(r, 60, -12);
  bytes::PutF64(r, 64, 1.99);
  bytes::PutF32(r, 72, 7.5f);
  bytes::PutF64(r, 76, 0.8);
  bytes::PutText(r, 104, 16, "LARGE");
  bytes::PutText(r, 120, 16, "RED");
  bytes::PutText(r, 136, 35, "Non-stock service");
  // The number is right-aligned, so its leading blanks must survive decoding as trailing ones do.
  bytes::PutText(r, 171, 6, "  1234");
  bytes::PutText(r, 177, 7, "REF0001");
  bytes::PutText(r, 200, 3, "ALB");
  bytes::PutI32(r, 203, 250001);
  // A negative link has to come back unchanged, since 0 or below ends the chain.
  bytes::PutI32(r, 207, -1);

  const InventoryBucketRecord line = InventoryBucketRecord::Decode(r);
  EXPECT_EQ(line.ItemCode, Fit("NON", 12));
  EXPECT_EQ(line.Division, "02");
  EXPECT_EQ(line.LineKind, 11);
  EXPECT_EQ(line.SourceCode, "PS");
  EXPECT_EQ(line.CustomerCode, "ACME  ");
  EXPECT_EQ(line.LineCustomerName, Fit("Acme Hardware", 30));
  EXPECT_EQ(line.LineDate, "960314");
  EXPECT_EQ(line.Quantity, -12.0f);
  EXPECT_EQ(line.UnitPrice, 1.99);
  EXPECT_EQ(line.DiscountPercent, 7.5f);
  EXPECT_EQ(line.UnitCost, 0.8);
  EXPECT_EQ(line.MatrixAttribute1, Fit("LARGE", 16));
  EXPECT_EQ(line.MatrixAttribute2, Fit("RED", 16));
  EXPECT_EQ(line.LineDescription, Fit("Non-stock service", 35));
  EXPECT_EQ(line.InvoiceNumber, "  1234");
  EXPECT_EQ(line.LineReference, "REF0001");
  EXPECT_EQ(line.SalesrepCode, "ALB");
  EXPECT_EQ(line.NextItemLine, 250001);
  EXPECT_EQ(line.NextCustomerLine, -1);
  EXPECT_EQ(line.Encode(), r);

  std::string h = Pattern(kInventoryBucketLength);
  bytes::PutI32(h, 0, 250000);
  const InventoryBucketHeader header = InventoryBucketHeader::Decode(h);
  EXPECT_EQ(header.LineCount, 250000);
  EXPECT_EQ(header.Encode(), h);
  // Reads the count a second way, by the width in the file's spec. 250000 does not fit in two
  // bytes, so a spec with the narrower width would fail here.
  EXPECT_EQ(StoredCount(h, kInventoryBucketFile.countWidth), 250000);
}

TEST(InventoryRecords, LineKindsAsTheReportsCountThem) {
  struct Case {
    int kind;
    bool counted, sale, shipped;
  };
  // The rows take both sides of each border: -1 and 0 are not counted, 2 is a sale but not
  // shipped, 5, 6 and 11 are shipped but no sale, and 3 and 12 are only counted.
  const Case cases[] = {
      {-1, false, false, false}, {0, false, false, false}, {1, true, true, true},   {2, true, true, false},
      {3, true, false, false},   {5, true, false, true},   {6, true, false, true},  {11, true, false, true},
      {12, true, false, false},
  };
  for (const Case& c : cases) {
    InventoryBucketRecord line;
    line.LineKind = c.kind;
    // The kind is printed on failure, because the loop goes on and the line number alone would not
    // tell which row failed.
    EXPECT_EQ(line.IsCounted(), c.counted) << c.kind;
    EXPECT_EQ(line.IsSale(), c.sale) << c.kind;
    EXPECT_EQ(line.IsShipped(), c.shipped) << c.kind;
  }
}

}  // namespace
}  // namespace hal::records
