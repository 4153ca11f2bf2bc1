// The generator's inventory files as the reports read them: the index's
// two lists in key order, every chain reachable from its head, the
// customers' heads in ARCUSTS, one seed one set of bytes.
#include "tools/datagen/inventory_data.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "lib/index/index_walk.h"

#include "lib/common/texts.h"
#include "lib/records/customers/customer_files.h"
#include "lib/records/customers/customer_files_fixture.h"
#include "lib/records/inventory/inventory_files.h"
#include "tools/datagen/datagen.h"

namespace hal::datagen {
namespace {

using customers::testing::CustomerDataDirectory;
using namespace records;

constexpr int kLocation = 9002;

// Follows one chain from `head` and returns its record numbers in link order. The callback answers
// true for each record, so it never cuts the walk short itself. `byItem` chooses which of the two
// chains through a line is followed, and the same record can turn up in both kinds.
std::vector<int> Chain(const DataFile& lines, int head, bool byItem) {
  std::vector<int> chain;
  WalkLineChain(lines, head, byItem ? LineChain::kItem : LineChain::kCustomer, [&](int record, const auto&) {
    chain.push_back(record);
    return true;
  });
  return chain;
}

// The customers are written before the inventory because this set names no customer codes, and the
// test reads each customer's ItemLineChainHead back from ARCUSTS afterwards.
TEST(InventoryData, ChainsIndexAndCustomersAgree) {
  CustomerDataDirectory dir;
  LedgerFixture customers;
  for (const char* code : {"ACME", "BAKER", "CASH", "DELTA"}) customers.customers.push_back(PostingCustomer(code));
  customers.chains.resize(customers.customers.size());
  WriteCustomersAndLedger(customers);
  InventorySet set;
  set.itemsPerDivision = 60;
  set.overflowEntries = 8;
  set.lines = 600;
  // Each string is a mark and twelve YYMMDD month ends, 1 + 12 * 6 = 73 characters. The check on
  // `years` below expects lines dated in both of these years and in no other.
  set.fiscalYears = {"@950131950228950331950430950531950630950731950831950930951031951130951231",
                     "@960131960229960331960430960531960630960731960831960930961031961130961231"};
  const WrittenInventory w = WriteInventory(set);
  ASSERT_EQ(w.lines, 600);

  DataFile lines = OpenInventoryBucketFile(7, kLocation);
  EXPECT_EQ(lines.Count(), 600);
  std::set<int> kinds, factors;
  std::set<std::string> sources, years;
  int nonStock = 0, matrix = 0, inItemChains = 0;
  for (const WrittenInventory::Division& d : w.divisions) {
    const auto suffix = DivisionSuffix::Of(d.code);
    DataFile index = OpenInventoryIndex(*suffix, 5, kLocation);
    DataFile items = OpenInventoryFile(*suffix, 6, kLocation);
    const InventoryIndexHeader h = ReadInventoryIndexHeader(index);
    EXPECT_EQ(h.OverflowCount, 8);
    EXPECT_GT(h.SortedCount, 52);  // the items and their alternate codes
    // The two lists are checked apart, since each is in order only within itself. `previous`
    // therefore starts empty again for each list, and the strict comparison also rejects a key
    // that occurs twice.
    for (bool main : {true, false}) {
      std::string previous;
      for (int p = 1; p <= (main ? h.SortedCount : h.OverflowCount); ++p) {
        const InventoryIndexEntry e = ReadInventoryIndexEntry(index, main, p);
        EXPECT_LT(previous, e.Key()) << d.code << " " << p;
        previous = e.Key();
        // The sign of an entry's record number is a mark, not part of the number: -17 leads to
        // record 17, which must then hold a deleted item.
        const auto item = ReadInventoryItem(items, e.RecordNumber < 0 ? -e.RecordNumber : e.RecordNumber);
        ASSERT_TRUE(item);
        if (e.RecordNumber < 0) {
          EXPECT_TRUE(item->IsDeleted());
        } else if (e.ItemCode != item->ItemCode) {
          EXPECT_EQ(item->AlternateCode, e.ItemCode);
        }
      }
    }
    for (size_t i = 0; i < d.items.size(); ++i) {
      // Item i of the division stands in record i + 2, so the first is in record 2.
      const auto item = ReadInventoryItem(items, static_cast<int>(i) + 2);
      ASSERT_TRUE(item);
      // Doubling keeps a half through the cast to int: 0.5 becomes 1 and 12 becomes 24. The set
      // {0, 1, 2, 24} expected below thus means factors 0, 0.5, 1 and 12.
      factors.insert(static_cast<int>(item->UnitFactor * 2));
      EXPECT_EQ(Chain(lines, item->FirstBucketLine, true), d.itemChains[i]);
      for (int r : d.itemChains[i]) EXPECT_EQ(ReadInventoryLine(lines, r)->ItemCode, item->ItemCode);
      inItemChains += static_cast<int>(d.itemChains[i].size());
    }
  }
  // ReadCustomer takes only a record number, so the customer file has to be opened before the
  // loop.
  customers::OpenCustomerFile();
  for (size_t c = 0; c < w.customers.size(); ++c) {
    const customers::CustomerRecord customer = customers::ReadCustomer(static_cast<int>(c) + 2);
    EXPECT_EQ(Chain(lines, customer.ItemLineChainHead, false), w.customerChains[c]) << customer.ShipToCode;
    EXPECT_FALSE(w.customerChains[c].empty());
  }
  for (int r = 2; r <= 601; ++r) {
    const InventoryBucketRecord l = *ReadInventoryLine(lines, r);
    kinds.insert(l.LineKind);
    sources.insert(l.SourceCode);
    years.insert(l.LineDate.substr(0, 2));
    // Lines coded NON are counted apart because they belong to no item's chain. Together with the
    // chained lines they must make up all 600.
    nonStock += l.ItemCode == Fit("NON", 12);
    matrix += l.MatrixAttribute1 != std::string(16, ' ');
  }
  EXPECT_EQ(inItemChains + nonStock, 600);  // every stock line is in its item's chain
  EXPECT_GT(nonStock, 0);
  EXPECT_GT(matrix, 0);
  for (int k : {1, 2, 5, 6, 11, 3, 0}) EXPECT_TRUE(kinds.count(k)) << k;
  for (const char* s : {"IV", "PS", "BM", "JC", "  "}) EXPECT_TRUE(sources.count(s)) << s;
  EXPECT_EQ(years, (std::set<std::string>{"95", "96"}));
  EXPECT_EQ(factors, (std::set<int>{0, 1, 2, 24}));
}

TEST(InventoryData, OneSeedOneSetOfBytes) {
  CustomerDataDirectory a, b;
  // Both directories exist at once, so drive C is pointed at the wanted one before each write;
  // otherwise the files would go wherever the map last led. The contents come back as strings, so
  // a later write into the same directory leaves an earlier result intact.
  const auto write = [](CustomerDataDirectory& d, uint32_t seed) {
    files::ClearDriveMap();
    files::SetDriveMap('C', d.path());
    InventorySet set;
    set.seed = seed;
    set.customerCodes = {"ACME", "BAKER"};
    WriteInventory(set);
    return std::vector<std::string>{d.Contents("INVENT01.RND"), d.Contents("INDEX02.RND"), d.Contents("INBKET.RND")};
  };
  const auto first = write(a, 3);
  EXPECT_EQ(first, write(b, 3));
  // Seed 4 overwrites the files of seed 3 in `a`. Only the third file, the lines, is required to
  // differ.
  EXPECT_NE(first[2], write(a, 4)[2]);
}

// Asks for more items and overflow entries than the files can number and expects them cut down,
// while the 250,000 lines are written in full. Items stop at 32,766 because they start in record
// 2, which puts the last in record 32,767, the highest a signed 2-byte number can name.
TEST(InventoryData, TheLargestFilesFitTheirRecordNumbers) {
  CustomerDataDirectory dir;
  InventorySet set;
  set.divisions = {"01"};
  set.itemsPerDivision = 40000;  // more than a 2-byte record number names
  set.overflowEntries = 500;
  set.lines = 250000;
  const WrittenInventory w = WriteInventory(set);
  ASSERT_EQ(w.divisions.size(), 1u);
  EXPECT_EQ(w.divisions[0].items.size(), 32766u);
  DataFile index = OpenInventoryIndex(*DivisionSuffix::Of("01"), 5, kLocation);
  const InventoryIndexHeader h = ReadInventoryIndexHeader(index);
  EXPECT_EQ(h.OverflowCount, 200);
  EXPECT_LE(h.SortedCount, 32767);
  EXPECT_NE(ReadInventoryIndexEntry(index, false, 200).RecordNumber, 0);  // the list is full
  EXPECT_EQ(w.lines, 250000);
  EXPECT_EQ(OpenInventoryBucketFile(7, kLocation).Count(), 250000);
}

// At the largest item count, whatever the overflow list holds, the stored
// counts name every entry on file and a walk of both lists merged, as the
// reports make it, comes to every live item under its own code.
TEST(InventoryData, TheLargestIndexIsWalkedWhole) {
  // A full overflow list, a partly filled one and an empty one.
  for (const int overflow : {200, 6, 0}) {
    SCOPED_TRACE(overflow);
    CustomerDataDirectory dir;
    InventorySet set;
    set.divisions = {"01"};
    set.itemsPerDivision = 32766;
    set.overflowEntries = overflow;
    set.lines = 0;
    const WrittenInventory w = WriteInventory(set);
    const std::vector<std::string>& codes = w.divisions[0].items;
    ASSERT_EQ(codes.size(), 32766u);

    DataFile index = OpenInventoryIndex(*DivisionSuffix::Of("01"), 5, kLocation);
    DataFile items = OpenInventoryFile(*DivisionSuffix::Of("01"), 6, kLocation);
    // Decoded straight from record 1 to see the counts as they are stored; the walk below uses
    // those that ReadInventoryIndexHeader returns.
    const InventoryIndexHeader stored = InventoryIndexHeader::Decode(index.Read(1));
    EXPECT_EQ(stored.OverflowCount, overflow);
    // The header and 200 overflow slots come before the sorted entries however few slots are in
    // use, so a file of 1,201 records holds 1,000 sorted entries.
    EXPECT_EQ(stored.SortedCount, index.Records().RecordCount() - 201);
    const InventoryIndexHeader h = ReadInventoryIndexHeader(index);

    // Indexed by record number. Items occupy records 2 to codes.size() + 1, hence the two extra
    // places.
    std::vector<int> found(codes.size() + 2, 0);
    bool fromMain = false, fromOverflow = false;
    float mainPosition = 0, overflowPosition = 0;
    int recordNumber = 0;
    // The flags, positions, record number and key carry the walk's place from one IndexNextKey
    // call to the next, so they must outlive the loop body and not be reset in it.
    std::string key(kInventoryIndexKeyWidth, ' '), previous;
    for (;;) {
      IndexNextKey(kInventoryIndexKeyWidth, 0, -index.Number(), 1, 1, h.SortedCount, h.OverflowCount, fromMain,
                   fromOverflow, mainPosition, overflowPosition, recordNumber, key);
      if (recordNumber == 0 && key.empty()) break;
      // Strict order over the merged walk shows both that the two lists are interleaved properly
      // and that no key comes up twice.
      ASSERT_LT(previous, key);
      previous = key;
      if (recordNumber <= 0) continue;
      const auto item = ReadInventoryItem(items, recordNumber);
      ASSERT_TRUE(item) << recordNumber;
      // An item met under its alternate code is not counted. An item in record 5 with an alternate
      // code is reached twice, yet found[5] ends at 1.
      if (key.substr(0, kInventoryItemCodeWidth) == item->ItemCode) ++found[static_cast<size_t>(recordNumber)];
    }
    int live = 0;
    std::vector<std::string> missed;  // live items the walk came to other than once
    for (size_t i = 0; i < codes.size(); ++i) {
      if (codes[i] == kDeletedItemCode) continue;
      ++live;
      if (found[i + 2] != 1) missed.push_back(codes[i]);
    }
    EXPECT_GT(live, 31000);
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(missed.empty()) << missed.size() << " items, the first " << missed.front();
  }
}

}  // namespace
}  // namespace hal::datagen
