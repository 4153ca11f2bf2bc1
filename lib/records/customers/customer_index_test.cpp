// Finding, adding and deleting customer index entries, on files written
// from their byte layouts.
#include "lib/records/customers/customer_index.h"

#include <gtest/gtest.h>

#include "lib/errors/error_handler.h"
#include "platform/files/file_numbers.h"
#include "lib/records/customers/customer_files.h"
#include "lib/records/customers/customer_files_fixture.h"

namespace hal::customers {
namespace {

using testing::CustomerDataDirectory;
using testing::Entry;
using testing::IndexBytes;
using testing::IndexRecord;

// Bill-tos ACME (with ship-tos ACME01, ACME02), BETA, a deleted DEAD, in
// the main list; new codes CASH, ZED and a deleted OLD in the overflow list.
const std::vector<Entry> kMain = {{"ACME", 2}, {"ACME01", 3}, {"ACME02", 4},
                                  {"BETA", 5}, {"DEAD", -6}};
// A negative record number marks a deleted entry, and its absolute value is still the customer's
// record. Each list is in code order by itself.
const std::vector<Entry> kOverflow = {{"CASH", 7}, {"OLD", -8}, {"ZED", 9}};

class CustomerIndexTest : public ::testing::Test {
 protected:
  // The n-th customer goes into record n + 1, so this order must match the record numbers in kMain
  // and kOverflow: ACME is in record 2 and ZED, the eighth, in record 9. Six of the eight are
  // active, DEAD and OLD being deleted.
  void SetUp() override {
    errors::ResetForTests();
    std::vector<CustomerRecord> customers = {
        testing::Customer("ACME"),         testing::Customer("ACME01", "ACME"),
        testing::Customer("ACME02", "ACME"), testing::Customer("BETA"),
        testing::Customer("DEAD", "*@*@*@"), testing::Customer("CASH"),
        testing::Customer("OLD", "*@*@*@"),  testing::Customer("ZED")};
    dir.Put("ARCUSTS.RND", testing::CustomerFileBytes(customers, 6));
    dir.Put("ARINDEX.RND", IndexBytes(kOverflow, kMain, "KEPT"));
    OpenCustomerIndex();
    OpenCustomerFile();
  }
  // Returns the index file's bytes as they stand on disk. The files are closed before the read and
  // opened again after it, so a test can go on with lookups; a test that holds the index lock
  // releases it before calling this.
  std::string Index() {
    files::CloseEveryFile();
    std::string bytes = dir.Contents("ARINDEX.RND");
    OpenCustomerIndex();
    OpenCustomerFile();
    return bytes;
  }
  CustomerDataDirectory dir;
};

// Positions count from 1 within the entry's own list, so CASH is at 1 in the overflow list
// although main entries sort before it. The padded "ZED   " must find the same entry as a bare
// code would. AAAAAA and ZZZZZZ fall before the first and after the last entry of both lists, the
// two ends of the search.
TEST_F(CustomerIndexTest, FindsLiveEntriesInBothListsAndNotDeletedOnes) {
  const struct {
    const char* code;
    bool inMain, inOverflow;
    int record, position;
  } cases[] = {
      {"ACME", true, false, 2, 1},   {"ACME01", true, false, 3, 2}, {"BETA", true, false, 5, 4},
      {"CASH", false, true, 7, 1},   {"ZED   ", false, true, 9, 3}, {"DEAD", false, false, 0, 0},
      {"OLD", false, false, 0, 0},   {"NOBODY", false, false, 0, 0}, {"AAAAAA", false, false, 0, 0},
      {"ZZZZZZ", false, false, 0, 0},
  };
  for (const auto& c : cases) {
    IndexFind f = FindShipTo(c.code);
    EXPECT_EQ(f.inMain, c.inMain) << c.code;
    EXPECT_EQ(f.inOverflow, c.inOverflow) << c.code;
    EXPECT_EQ(f.recordNumber, c.record) << c.code;
    if (f.Found()) {
      EXPECT_EQ(f.position, c.position) << c.code;
    }
  }
}

// A ship-to code yields the ship-to's own record, whose BillToCode then names ACME, padded to six
// characters. The ASSERT ends the test before an empty result could be dereferenced.
TEST_F(CustomerIndexTest, FindBillToReadsTheCustomer) {
  BillToFind ship = FindBillTo("ACME02");
  ASSERT_TRUE(ship.customer);
  EXPECT_EQ(ship.customer->ShipToCode, "ACME02");
  EXPECT_EQ(ship.customer->BillToCode, "ACME  ");
  EXPECT_FALSE(FindBillTo("DEAD").customer);
}

// An index of no bytes has no header to take counts from, and a removed one has to be opened anew;
// both must behave as two empty lists. Each change to the file is made while it is closed.
TEST_F(CustomerIndexTest, EmptyOrMissingIndexFindsNothing) {
  files::CloseEveryFile();
  dir.Put("ARINDEX.RND", "");
  OpenCustomerIndex();
  EXPECT_FALSE(FindShipTo("ACME").Found());
  EXPECT_EQ(ReadIndexCounts().overflowCount, 0);
  files::CloseEveryFile();
  std::filesystem::remove(dir.Host("ARINDEX.RND"));
  OpenCustomerIndex();
  EXPECT_FALSE(FindShipTo("ACME").Found());
}

TEST_F(CustomerIndexTest, NewCodeGoesIntoTheOverflowListInOrder) {
  EXPECT_EQ(AddIndexEntry("BOB", 10), AddResult::kAdded);
  const std::string file = Index();
  // Both counts are two bytes, low byte first: the overflow count goes from 3 to 4 and the main
  // count stays 5. The length 8 is given because the text contains zero bytes, which would
  // otherwise end it.
  EXPECT_EQ(file.substr(0, 8), std::string("\x04\x00\x05\x00KEPT", 8));  // bytes 5-8 kept
  // BOB sorts before CASH, so the three older entries each move one record on. The deleted OLD
  // moves with them and still counts. Record 1 is the header, so overflow position 1 is record 2.
  const std::vector<Entry> expected = {{"BOB", 10}, {"CASH", 7}, {"OLD", -8}, {"ZED", 9}};
  for (size_t i = 0; i < expected.size(); ++i)
    EXPECT_EQ(IndexRecord(file, static_cast<int>(i) + 2), testing::EntryBytes(expected[i])) << i;
  EXPECT_EQ(FindShipTo("BOB").recordNumber, 10);
  EXPECT_EQ(LastOverflowCount(), 4);
}

TEST_F(CustomerIndexTest, DeletedCodeAddedAgainReusesItsEntry) {
  // The overflow list occupies records 2 to 201 and the main list starts at 202. DEAD, fifth in
  // the main list, is therefore in record 202 + 4 = 206, and OLD, second in the overflow list, is
  // in record 3.
  const struct {
    const char* code;
    int record;  // of the entry in the index file
  } cases[] = {{"DEAD", 206}, {"OLD", 3}};
  // Record 9 is the last one in use, so 10 is the next free record. The reused entry takes this
  // new number and does not return to its old record.
  int next = 10;
  for (const auto& c : cases) {
    const std::string before = Index();
    EXPECT_EQ(AddIndexEntry(c.code, next), AddResult::kReused) << c.code;
    const std::string after = Index();
    EXPECT_EQ(after.substr(0, 8), before.substr(0, 8)) << "counts unchanged for " << c.code;
    EXPECT_EQ(IndexRecord(after, c.record), testing::EntryBytes({c.code, next})) << c.code;
    EXPECT_EQ(FindShipTo(c.code).recordNumber, next) << c.code;
    ++next;
  }
}

// Each refused add must leave the whole file byte for byte as it was, header counts included. The
// last two expectations test the other side of the limit: 32767 is still accepted.
TEST_F(CustomerIndexTest, RefusedAddsWriteNothing) {
  const struct {
    const char* code;
    int record;
    AddResult result;
  } cases[] = {
      {"ACME01", 10, AddResult::kAlreadyLive},  // another station added it meanwhile
      {"CASH", 10, AddResult::kAlreadyLive},
      {"BOB", 32768, AddResult::kRecordOutOfRange},  // would wrap to -32768
      {"BOB", 0, AddResult::kRecordOutOfRange},
  };
  const std::string before = Index();
  for (const auto& c : cases) {
    EXPECT_EQ(AddIndexEntry(c.code, c.record), c.result) << c.code << " " << c.record;
    EXPECT_EQ(Index(), before) << c.code;
  }
  EXPECT_EQ(AddIndexEntry("BOB", kLastCustomerRecord), AddResult::kAdded);
  EXPECT_EQ(FindShipTo("BOB").recordNumber, 32767);
}

// 200 entries fill records 2 to 201. ZZZ sorts after all of them, so one more entry would land in
// record 202 and overwrite ACME, the first entry of the main list.
TEST_F(CustomerIndexTest, FullOverflowListIsNeverWrittenPast) {
  std::vector<Entry> overflow;
  for (int i = 0; i < 200; ++i) overflow.push_back({"N" + std::to_string(1000 + i), 10 + i});
  files::CloseEveryFile();
  dir.Put("ARINDEX.RND", IndexBytes(overflow, kMain));
  OpenCustomerIndex();
  const std::string before = Index();
  EXPECT_EQ(AddIndexEntry("ZZZ", 300), AddResult::kOverflowFull);
  EXPECT_EQ(Index(), before);
  EXPECT_EQ(FindShipTo("ACME").recordNumber, 2);  // the main list's first entry intact
}

// Only the sign of the record number changes, 3 to -3 for ACME01, so no entry moves and the code
// can be reused later. The deletes run under the index lock, which is released before Index closes
// the files.
TEST_F(CustomerIndexTest, DeleteNegatesTheEntryInPlace) {
  LockCustomerIndex();
  EXPECT_TRUE(DeleteIndexEntry("ACME01"));
  EXPECT_TRUE(DeleteIndexEntry("ZED"));
  EXPECT_FALSE(DeleteIndexEntry("DEAD"));  // already deleted
  EXPECT_FALSE(DeleteIndexEntry("NOBODY"));
  UnlockCustomerIndex();
  const std::string file = Index();
  EXPECT_EQ(IndexRecord(file, 203), testing::EntryBytes({"ACME01", -3}));
  EXPECT_EQ(IndexRecord(file, 4), testing::EntryBytes({"ZED", -9}));
  EXPECT_FALSE(FindShipTo("ACME01").Found());
  EXPECT_EQ(AddIndexEntry("ZED", 12), AddResult::kReused);
}

// The next record is the count plus 2, since the header takes record 1: 32765 customers end at
// record 32766 and leave 32767 free. A result of 0 means there is no record to give, either
// because the file is full or because the count is negative.
TEST(CustomerRecordNumbers, NextRecordStopsAtTheTwoByteLimit) {
  const struct {
    int recordCount;
    int next;
  } cases[] = {{0, 2}, {2, 4}, {32765, 32767}, {32766, 0}, {-1, 0}};
  for (const auto& c : cases) {
    CustomerFileHeader h;
    h.RecordCount = c.recordCount;
    EXPECT_EQ(NextCustomerRecord(h), c.next) << c.recordCount;
  }
}

}  // namespace
}  // namespace hal::customers
