/*
 * Checks the generated contact files by their bytes, by the counts that the generator returns, and
 * by running the real contact purge over them. The purge test is the strongest: it follows the
 * links between files, so a wrong chain shows as a cut chain or a missing record.
 */
#include "tools/datagen/sales_manager_data.h"

#include <gtest/gtest.h>

#include "lib/errors/error_handler.h"
#include "lib/records/customers/customer_files_fixture.h"
#include "lib/records/sales_manager/sales_manager_records.h"
#include "platform/files/file_numbers.h"
#include "programs/utilities/QUIL/remove_deleted_contacts.h"

namespace hal::datagen {
namespace {

namespace sm = sales_manager;

class SalesManagerDataTest : public ::testing::Test {
 protected:
  void SetUp() override { errors::ResetForTests(); }
  // Runs before the directory member is destroyed, so no file is still open when its directory
  // goes.
  void TearDown() override { files::CloseEveryFile(); }
  customers::testing::CustomerDataDirectory dir;
};

TEST_F(SalesManagerDataTest, OneSeedOneSetOfBytes) {
  SalesManagerSet set;
  set.contacts = 40;
  WriteSalesManagerFiles(set);
  const std::string first = dir.Contents("SMPROSP.RND") + dir.Contents("SMACTHIS.RND") + dir.Contents("SMINDEX.RND");
  WriteSalesManagerFiles(set);
  EXPECT_EQ(dir.Contents("SMPROSP.RND") + dir.Contents("SMACTHIS.RND") + dir.Contents("SMINDEX.RND"), first);
  set.seed = 2;
  WriteSalesManagerFiles(set);
  EXPECT_NE(dir.Contents("SMPROSP.RND") + dir.Contents("SMACTHIS.RND") + dir.Contents("SMINDEX.RND"), first);
}

TEST_F(SalesManagerDataTest, ThePurgeKeepsTheLiveContactsWithTheirWholeHistory) {
  SalesManagerSet set;
  set.contacts = 40;
  const WrittenSalesManager w = WriteSalesManagerFiles(set);
  // Every 5th of 40 contacts is deleted by default, leaving 32; actions are written for deleted
  // contacts too, 40 times 3.
  EXPECT_EQ(w.liveContacts, 32);
  EXPECT_EQ(w.actions, 120);
  dir.Put("ARCUSTS.RND", customers::testing::CustomerFileBytes({customers::testing::Customer("A")}, 1));
  dir.Put("ARINDEX.RND", customers::testing::IndexBytes({}, {{"A", 2}}));
  // Needs the customer file put above. Its one customer gets contact record 2, which is live.
  LinkCustomersToContacts(w);
  const quil::PurgeCounts counts = quil::PurgeDeletedContacts();
  EXPECT_EQ(counts.contacts, 32);
  EXPECT_EQ(counts.actions, 32 * set.actionsEach);
  EXPECT_EQ(counts.products, 32 * set.productsEach);
  EXPECT_EQ(counts.memoLines, 32 * set.memoLinesEach);
  EXPECT_EQ(counts.cutChains, 0);
  EXPECT_EQ(counts.customers, 1);
}

TEST_F(SalesManagerDataTest, HistoryStopsWhereTwoByteLinksEnd) {
  SalesManagerSet set;
  set.contacts = 12000;  // 36,000 actions would pass record 32767
  set.deletedEvery = 0;
  const WrittenSalesManager w = WriteSalesManagerFiles(set);
  // Whole chains only: 32,766 free records hold 10,922 chains of 3, and the later contacts get
  // none.
  EXPECT_EQ(w.actions, (32767 - 1) / 3 * 3);
  EXPECT_LE(w.memoLines, 32766);
}

TEST_F(SalesManagerDataTest, ActionCodesAsThePhoneLogReadsThem) {
  WriteActionCodes(DemoActionCodes());
  const std::string file = dir.Contents("SMACTCOD.RND");
  // The header and four codes of 33 bytes each.
  ASSERT_EQ(file.size(), 5u * 33);
  EXPECT_EQ(file.substr(0, 33), bytes::MkI(4) + std::string(31, ' '));
  EXPECT_EQ(file.substr(33, 12), "CALCall back");
}

}  // namespace
}  // namespace hal::datagen
