// Opening the inventory files of a division, and reading them as the
// reports do: missing files are created empty, counts and record numbers
// that point past the file are passed over.
#include "lib/records/inventory/inventory_files.h"

#include <gtest/gtest.h>

#include "lib/records/customers/customer_files_fixture.h"
#include "platform/core/bytes.h"

namespace hal::records {
namespace {

using customers::testing::CustomerDataDirectory;

constexpr int kLocation = 9001;

TEST(InventorySuffix, OnlyTwoLettersOrDigitsNameAFile) {
  for (const char* good : {"01", "A2", "zz"}) EXPECT_TRUE(DivisionSuffix::Of(good).has_value()) << good;
  for (const char* bad : {"", "1", "  ", "0 ", "..", "/a", "A\\", "012", "?1", "*@"})
    EXPECT_FALSE(DivisionSuffix::Of(bad).has_value()) << bad;
}

TEST(InventorySuffix, TheSaleDivisionWhenSetUpWhateverDivisionIsChosen) {
  struct Case {
    const char* saleDivisionInventory;
    const char* inventoryOptions;
    const char* chosen;
    const char* opened;
  };
  const Case cases[] = {
      {"Y", "  02        S", "01", "02"},  // the sale division wins
      {"Y", "  02", "03", "02"},
      {"Y", "      ", "01", "01"},          // blank: the chosen division
      {"Y", "  ", "01", "01"},              // too short to hold one
      {"N", "  02", "01", "01"},            // not selling from one division
      {"", "  02", "01", "01"},
      {"Y", "  2 ", "01", "2 "},            // half blank still names one (refused as a suffix)
  };
  for (const Case& c : cases) {
    SharedCommon block;
    block.SaleDivisionInventory = c.saleDivisionInventory;
    block.InventoryOptions = c.inventoryOptions;
    EXPECT_EQ(InventoryDivision(c.chosen, block), c.opened) << c.inventoryOptions << "/" << c.chosen;
  }
}

class InventoryFilesTest : public ::testing::Test {
 protected:
  CustomerDataDirectory dir_;
};

TEST_F(InventoryFilesTest, TheDivisionsFilesOpenUnderTheirNumbersAndMissingOnesAreCreatedEmpty) {
  Common().SaleDivisionInventory = "Y";
  Common().InventoryOptions = "  02";
  const auto suffix = DivisionSuffix::Of(InventoryDivision("01", Common()));
  ASSERT_TRUE(suffix);
  DataFile index = OpenInventoryIndex(*suffix, 5, kLocation);
  DataFile items = OpenInventoryFile(*suffix, 6, kLocation);
  DataFile lines = OpenInventoryBucketFile(7, kLocation);
  EXPECT_TRUE(dir_.Has("INDEX02.RND"));
  EXPECT_TRUE(dir_.Has("INVENT02.RND"));
  EXPECT_TRUE(dir_.Has("INBKET.RND"));
  EXPECT_FALSE(dir_.Has("INDEX01.RND"));
  EXPECT_FALSE(dir_.Has("INVENT01.RND"));
  EXPECT_EQ(index.Number(), 5);
  EXPECT_EQ(items.Records().RecordLength(), 256);
  EXPECT_EQ(lines.Records().RecordLength(), 220);
  const InventoryIndexHeader h = ReadInventoryIndexHeader(index);
  EXPECT_EQ(h.OverflowCount, 0);
  EXPECT_EQ(h.SortedCount, 0);
  EXPECT_EQ(lines.Count(), 0);
  EXPECT_FALSE(ReadInventoryItem(items, 1));
  EXPECT_EQ(ReadInventoryIndexEntry(index, true, 1).RecordNumber, 0);
}

TEST_F(InventoryFilesTest, CountsAndRecordNumbersBeyondTheFileArePassedOver) {
  // Header claiming 250 overflow and 9 sorted entries over a file of 3
  // overflow places and 2 sorted entries.
  std::string index;
  bytes::PutI16(index, 0, 250);
  bytes::PutI16(index, 2, 9);
  index.resize(16, ' ');
  auto entry = [](const std::string& code, int record) {
    InventoryIndexEntry e;
    e.ItemCode = code;
    e.Division = "01";
    e.RecordNumber = record;
    return e.Encode();
  };
  index += entry("A", 1) + entry("B", 0) + entry("C", 2);
  for (int i = 3; i < 200; ++i) index += std::string(16, ' ');
  index += entry("D", 1) + entry("E", 9);
  dir_.Put("INDEX01.RND", index);
  InventoryItemRecord item;
  item.ItemCode = "A";
  item.Division = "01";
  dir_.Put("INVENT01.RND", item.Encode() + item.Encode());

  const auto suffix = DivisionSuffix::Of("01");
  DataFile idx = OpenInventoryIndex(*suffix, 5, kLocation);
  DataFile items = OpenInventoryFile(*suffix, 6, kLocation);
  const InventoryIndexHeader h = ReadInventoryIndexHeader(idx);
  EXPECT_EQ(h.OverflowCount, 200);  // the overflow list holds no more
  EXPECT_EQ(h.SortedCount, 2);
  EXPECT_EQ(ReadInventoryIndexEntry(idx, true, 2).Key(), "E           01");
  EXPECT_EQ(ReadInventoryIndexEntry(idx, true, 3).RecordNumber, 0);
  EXPECT_EQ(ReadInventoryIndexEntry(idx, false, 201).RecordNumber, 0);  // not the sorted list's first
  EXPECT_EQ(ReadInventoryIndexEntry(idx, false, 0).RecordNumber, 0);    // not the header
  EXPECT_TRUE(ReadInventoryItem(items, 2));
  for (int record : {0, -3, 3, 9}) EXPECT_FALSE(ReadInventoryItem(items, record)) << record;
}

TEST_F(InventoryFilesTest, ChainsEndAtZeroPastTheFileAndWhenTheyComeRound) {
  // Lines 2-6: the item's chain 2 -> 4 -> 6 -> 0; customer chains 2 -> 6 ->
  // -1, 3 -> 5 -> 3 (round again) and 4 -> 99 (past the file).
  const int links[][2] = {{4, 6}, {0, 5}, {6, 99}, {0, 3}, {0, -1}};
  std::string file = InventoryBucketHeader{5, std::string(216, ' ')}.Encode();
  for (const auto& l : links) {
    InventoryBucketRecord line;
    line.ItemCode = "BOLT";
    line.NextItemLine = l[0];
    line.NextCustomerLine = l[1];
    file += line.Encode();
  }
  dir_.Put("INBKET.RND", file);
  DataFile lines = OpenInventoryBucketFile(7, kLocation);
  auto walk = [&](int head, LineChain chain, size_t stopAfter = 100) {
    std::vector<int> records;
    WalkLineChain(lines, head, chain, [&](int record, const InventoryBucketRecord& line) {
      EXPECT_EQ(line.ItemCode, "BOLT        ");
      records.push_back(record);
      return records.size() < stopAfter;
    });
    return records;
  };
  EXPECT_EQ(walk(2, LineChain::kItem), (std::vector<int>{2, 4, 6}));
  EXPECT_EQ(walk(2, LineChain::kCustomer), (std::vector<int>{2, 6}));
  EXPECT_EQ(walk(3, LineChain::kCustomer).size(), 6u);  // as many as the file holds, then it stops
  EXPECT_EQ(walk(4, LineChain::kCustomer), (std::vector<int>{4}));
  EXPECT_EQ(walk(2, LineChain::kItem, 2), (std::vector<int>{2, 4}));
  for (int head : {1, 0, -4, 7, 1000}) EXPECT_TRUE(walk(head, LineChain::kItem).empty()) << head;
}

}  // namespace
}  // namespace hal::records
