// The sales history as the posting updates it: records made on the first
// posting of a year, the next year's slot 1, conversion, credits, a full
// file and suffixes that are not two digits.
#include <gtest/gtest.h>

#include <filesystem>

#include "lib/records/ledger/posting_customer.h"
#include "lib/records/lock_order.h"
#include "lib/records/record_limits.h"
#include "lib/records/posting_io.h"
#include "lib/records/sales_history/sales_history.h"
#include "platform/files/files_test_support.h"
#include "platform/core/bytes.h"
#include "lib/records/customers/customer_files_fixture.h"
#include "tools/datagen/datagen.h"

namespace hal::records {
namespace {

using customers::testing::CustomerDataDirectory;
constexpr int kLoc = 700;

TEST(SalesHistoryLayout, SlotsAtTheirOffsets) {
  SalesHistoryRecord r;
  r.ShipToCode = "ACME  ";
  r.BillToCode = "ACME  ";
  r.SlotSales[0] = 1;
  r.SlotCost[0] = 2;
  r.SlotSales[12] = 3;
  r.SlotCost[12] = 4;
  const std::string b = r.Encode();
  ASSERT_EQ(b.size(), 220u);
  EXPECT_EQ(b.substr(0, 12), "ACME  ACME  ");
  EXPECT_EQ(b.substr(12, 16), bytes::MkD(1) + bytes::MkD(2));
  EXPECT_EQ(b.substr(12 + 16 * 12, 16), bytes::MkD(3) + bytes::MkD(4));
  EXPECT_EQ(SalesHistoryRecord::Decode(b).Encode(), b);
}

class SalesHistoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    customerFile.reset();
    datagen::LedgerFixture f;
    f.customers = {datagen::PostingCustomer("ACME"), datagen::PostingCustomer("BAKER")};
    f.chains = {{}, {}};
    // BAKER has a record in year 2 already (the second of ARSALE97).
    f.customers[1].SalesHistoryRec2 = 3;
    datagen::WriteCustomersAndLedger(f);
    SalesHistoryRecord other, baker;
    other.ShipToCode = other.BillToCode = "OTHER ";
    baker.ShipToCode = baker.BillToCode = "BAKER ";
    baker.SlotSales[3] = 100.004;
    baker.SlotCost[3] = 50;
    std::string header(220, 'h');
    bytes::PutI16(header, 0, 2);
    dir.Put("ARSALE97.RND", header + other.Encode() + baker.Encode());
    dir.Put("ARSALE96.RND", "");
    dir.Put("ARSALE98.RND", "");
    customerFile = std::make_unique<DataFile>(OpenPostingCustomerFile(kLoc));
  }
  CustomerRecord Customer(int r) { return ReadPostingCustomer(*customerFile, r); }
  SalesHistoryRecord Stored(const std::string& file, int record) {
    return SalesHistoryRecord::Decode(dir.Contents(file).substr(static_cast<size_t>(record - 1) * 220, 220));
  }
  SalesHistoryUpdate Update(int customer, int ordinal) {
    SalesHistoryUpdate u;
    u.customerRecord = customer;
    u.yearOrdinal = ordinal;
    u.yearSuffix = ordinal == 30 ? "96" : ordinal == 31 ? "97" : "98";
    u.nextYearSuffix = ordinal == 30 ? "97" : "98";
    u.period = 3;
    u.sales = 10.006;
    u.cost = 4.5;
    return u;
  }
  CustomerDataDirectory dir;
  std::unique_ptr<DataFile> customerFile;
};

TEST_F(SalesHistoryTest, TheYearsAPostingReaches) {
  struct Case {
    int customer, ordinal;
    std::vector<const char*> filesAfter;  // the files that exist afterwards
    int rec1, rec2, rec3;
  } cases[] = {
      // Year 3: only ARSALE98, the customer's first record there.
      {2, 32, {"ARSALE98.RND"}, 0, 0, 2},
      // Year 1: ARSALE96 and slot 1 of a new record in ARSALE97.
      {2, 30, {"ARSALE96.RND", "ARSALE97.RND"}, 2, 4, 0},
      // Year 2 for BAKER: its record 3 of ARSALE97, and a new one in ARSALE98.
      {3, 31, {"ARSALE97.RND", "ARSALE98.RND"}, 0, 3, 2},
  };
  for (const Case& c : cases) {
    SetUp();
    SCOPED_TRACE(c.ordinal);
    const SalesHistoryResult r = UpdateSalesHistory(*customerFile, Update(c.customer, c.ordinal), kLoc);
    for (const char* f : c.filesAfter) EXPECT_TRUE(dir.Has(f)) << f;
    const CustomerRecord cust = Customer(c.customer);
    EXPECT_EQ(cust.SalesHistoryRec1, c.rec1);
    EXPECT_EQ(cust.SalesHistoryRec2, c.rec2);
    EXPECT_EQ(cust.SalesHistoryRec3, c.rec3);
    EXPECT_EQ(r.suffixAfter, c.ordinal == 32 ? "98" : c.ordinal == 30 ? "97" : "98");
    customerFile->Close();
  }
}

TEST_F(SalesHistoryTest, ANewRecordHoldsOnlyThePostedSlot) {
  UpdateSalesHistory(*customerFile, Update(2, 30), kLoc);
  const SalesHistoryRecord thisYear = Stored("ARSALE96.RND", 2);
  EXPECT_EQ(thisYear.ShipToCode, "ACME  ");
  EXPECT_EQ(thisYear.BillToCode, "ACME  ");
  for (size_t s = 0; s < 13; ++s) {
    EXPECT_DOUBLE_EQ(thisYear.SlotSales[s], s == 3 ? 10.01 : 0) << s;
    EXPECT_DOUBLE_EQ(thisYear.SlotCost[s], s == 3 ? 4.5 : 0) << s;
  }
  const SalesHistoryRecord nextYear = Stored("ARSALE97.RND", 4);
  for (size_t s = 0; s < 13; ++s) EXPECT_DOUBLE_EQ(nextYear.SlotSales[s], s == 0 ? 10.01 : 0) << s;
  // ARSALE97's header counts the new record and keeps its other bytes.
  const std::string header = dir.Contents("ARSALE97.RND").substr(0, 220);
  EXPECT_EQ(bytes::GetI16(header, 0), 3);
  EXPECT_EQ(header.substr(2), std::string(218, 'h'));
  // The other customer's record is untouched.
  EXPECT_EQ(Stored("ARSALE97.RND", 2).ShipToCode, "OTHER ");
}

TEST_F(SalesHistoryTest, AmountsAddConvertAndSubtract) {
  struct Case {
    double rate;
    bool credit;
    double sales, cost;  // slot 4 of BAKER's year-2 record afterwards
  } cases[] = {
      {1, false, 100.00 + 10.01, 54.5},
      {1.5, false, 100.00 + 15.01, 54.5},   // sales converted, costs not
      {1, true, 100.00 - 10.01, 45.5},      // "CREDIT" subtracts
  };
  for (const Case& c : cases) {
    SetUp();
    SalesHistoryUpdate u = Update(3, 32);
    u.yearSuffix = "97";  // BAKER's record 3 of ARSALE97, as a year-3 file
    u.yearOrdinal = 31;
    u.nextYearSuffix = "98";
    u.exchangeRate = c.rate;
    u.credit = c.credit;
    UpdateSalesHistory(*customerFile, u, kLoc);
    const SalesHistoryRecord r = Stored("ARSALE97.RND", 3);
    EXPECT_DOUBLE_EQ(r.SlotSales[3], c.sales) << c.rate << c.credit;
    EXPECT_DOUBLE_EQ(r.SlotCost[3], c.cost) << c.rate << c.credit;
    customerFile->Close();
  }
}

TEST_F(SalesHistoryTest, AFullFileIsRefusedBeforeAnythingIsWritten) {
  std::string full = dir.Contents("ARSALE97.RND");
  full.resize(32767u * 220u, ' ');
  bytes::PutI16(full, 0, 32766);
  dir.Put("ARSALE98.RND", full);
  const std::string customersBefore = dir.Contents("ARCUSTS.RND");
  EXPECT_FALSE(SalesHistoryFits(*customerFile, Update(2, 32), kLoc));
  EXPECT_TRUE(SalesHistoryFits(*customerFile, Update(2, 30), kLoc));  // years 1 and 2 do not reach ARSALE98
  EXPECT_THROW(UpdateSalesHistory(*customerFile, Update(2, 32), kLoc), PostingRefusal);
  EXPECT_EQ(dir.Contents("ARSALE98.RND"), full);
  EXPECT_EQ(dir.Contents("ARCUSTS.RND"), customersBefore);
}

// The room check names the full file, the posting's year first, and makes
// no file that is missing.
TEST_F(SalesHistoryTest, TheRoomCheckNamesTheFullFileAndMakesNone) {
  std::string full = dir.Contents("ARSALE97.RND");
  full.resize(32767u * 220u, ' ');
  bytes::PutI16(full, 0, 32766);
  dir.Put("ARSALE98.RND", full);
  std::filesystem::remove(dir.Host("ARSALE96.RND"));
  EXPECT_EQ(FullSalesHistoryFile(*customerFile, Update(2, 31), kLoc), "ARSALE98");
  EXPECT_EQ(FullSalesHistoryFile(*customerFile, Update(2, 32), kLoc), "ARSALE98");
  EXPECT_EQ(FullSalesHistoryFile(*customerFile, Update(2, 30), kLoc), "");
  EXPECT_FALSE(dir.Has("ARSALE96.RND"));
  dir.Put("ARSALE97.RND", full);
  EXPECT_EQ(FullSalesHistoryFile(*customerFile, Update(2, 31), kLoc), "ARSALE97");
}

// The writes that make a customer's first record of a year, stopped after
// each in turn: the customer never names a record that does not hold its
// codes, and the next posting adds into a record of its own.
int stopAfter = 0;
void StopAtWrite(uint64_t writeNumber) {
  if (static_cast<int>(writeNumber) == stopAfter) _exit(0);
}

TEST_F(SalesHistoryTest, AStopWhileARecordIsMadeLeavesNoCustomerPointingAtNothing) {
  for (int k = 1; k <= 3; ++k) {
    SCOPED_TRACE("stopped after write " + std::to_string(k));
    SetUp();
    customerFile->Close();
    files::CloseEveryFile();
    files::testing::Child child([&](files::testing::Child&) {
      DataFile customers = OpenPostingCustomerFile(kLoc);
      stopAfter = k;
      SetPostingWriteHookForTesting(&StopAtWrite);
      UpdateSalesHistory(customers, Update(2, 32), kLoc);
      SetPostingWriteHookForTesting(nullptr);
      customers.Close();
    });
    ASSERT_EQ(child.Wait(), 0);
    customerFile = std::make_unique<DataFile>(OpenPostingCustomerFile(kLoc));
    const auto named = [&] {
      const int field = Customer(2).SalesHistoryRec3;
      if (field == 0) return;
      const std::string file = dir.Contents("ARSALE98.RND");
      ASSERT_GE(file.size(), 220u);
      ASSERT_GE(field, 2);
      ASSERT_LE(field, bytes::GetI16(file, 0) + 1);
      ASSERT_GE(file.size(), static_cast<size_t>(field) * 220u);
      EXPECT_EQ(Stored("ARSALE98.RND", field).ShipToCode, "ACME  ");
    };
    named();
    UpdateSalesHistory(*customerFile, Update(2, 32), kLoc);
    named();
    const int field = Customer(2).SalesHistoryRec3;
    ASSERT_NE(field, 0);
    EXPECT_DOUBLE_EQ(Stored("ARSALE98.RND", field).SlotSales[3], k == 3 ? 20.02 : 10.01);
    customerFile->Close();
  }
}

TEST_F(SalesHistoryTest, ItsLockComesAfterThePostingsFiles) {
  // Taken while the posting holds ARCUSTS, ARBKET and ARPROF, and released
  // before them.
  static constexpr FileSpec kProfit{"ARPROF14", 106, LockRank::kProfit};
  DataFile ledger = DataFile::Open(kLedgerFile, kNoFileNumber, kLoc);
  DataFile profit = DataFile::Open(kProfit, kNoFileNumber, kLoc);
  WithLocks({customerFile->Target(), ledger.Target(), profit.Target()}, [&] {
    UpdateSalesHistory(*customerFile, Update(2, 32), kLoc);
    EXPECT_EQ(HeldRanks(), (std::vector<LockRank>{LockRank::kCustomers, LockRank::kReceivablesLedger,
                                                  LockRank::kProfit}));
  });
  EXPECT_EQ(Customer(2).SalesHistoryRec3, 2);
  ledger.Close();
  profit.Close();
}

TEST_F(SalesHistoryTest, SuffixesThatAreNotTwoDigitsNameNoFile) {
  for (const char* suffix : {"9", "", "960", "9x"}) {
    SalesHistoryUpdate u = Update(2, 32);
    u.yearSuffix = suffix;
    EXPECT_THROW(UpdateSalesHistory(*customerFile, u, kLoc), PostingRefusal) << suffix;
    EXPECT_THROW(OpenSalesFile(suffix, kLoc), PostingRefusal) << suffix;
  }
  EXPECT_FALSE(dir.Has("ARSALE.RND"));
  EXPECT_FALSE(dir.Has("ARSALE9.RND"));
  EXPECT_EQ(Customer(2).SalesHistoryRec3, 0);
}

}  // namespace
}  // namespace hal::records
