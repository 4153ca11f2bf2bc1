// SOLV beside another station: a write of ARSPCUST made while SOLV adjusts
// waits for SOLV's lock and is then written, so that neither price is lost.
#include <gtest/gtest.h>

#include "lib/common/texts.h"
#include "lib/errors/error_handler.h"
#include "lib/records/customers/customer_files_fixture.h"
#include "lib/records/lock_order.h"
#include "platform/clock/clock.h"
#include "platform/files/file_numbers.h"
#include "platform/files/files_test_support.h"
#include "programs/utilities/SOLV/solv_test_fixture.h"

namespace hal::solv {
namespace {

using records::SpecialPriceRecord;

TEST(SolvStationsTest, AnotherStationsWriteWaitsForTheAdjustmentAndIsThenWritten) {
  customers::testing::CustomerDataDirectory dir;
  errors::ResetForTests();
  datagen::WriteSpecialPrices({testing::Price("BBB", "BBB", "01", "01", "123", 10), testing::Price("CCC", "CCC", "01", "01", "123", 20),
                              testing::Price("DDD", "DDD", "01", "01", "123", 30)});
  // The other station: when told, it raises CCC's price by 100 under the
  // whole-file lock. At its first wait for the lock it says so ('w') and
  // goes on waiting until SOLV is done ('R').
  files::testing::Child other([](files::testing::Child& self) {
    files::CloseEveryFile();
    records::DataFile prices = records::DataFile::Open(records::kSpecialPriceFile, kSpecialPriceFileNo, 1);
    if (self.Receive() != 'g') return;
    clock::FakeClock fake;
    bool waited = false;
    fake.onSleep = [&] {
      if (waited) return;
      waited = true;
      self.Send('w');
      self.Receive();
    };
    clock::ScopedFakeClock use(fake);
    records::WithLocks({prices.Target()}, [&] {
      SpecialPriceRecord r = SpecialPriceRecord::Decode(prices.Read(3));
      r.SpecialPrice += 100;
      prices.Write(3, r.Encode());
    });
    prices.Close();
    EXPECT_TRUE(waited);
  });
  const PriceSelection all = testing::All();
  records::DataFile prices = OpenSpecialPriceFile(1);
  bool otherWaited = false;
  int shown = 0;
  AdjustSpecialPrices(all, prices, [&](const AdjustedRow&) {
    if (++shown != 1) return;
    other.Send('g');
    otherWaited = other.Receive() == 'w';
  });
  prices.Close();
  other.Send('R');
  EXPECT_EQ(other.Wait(), 0);
  EXPECT_TRUE(otherWaited) << "the other station's lock was not refused while SOLV adjusted";
  const std::string file = dir.Contents("ARSPCUST.RND");
  ASSERT_EQ(file.size(), 4u * 70);
  EXPECT_EQ(SpecialPriceRecord::Decode(file.substr(70, 70)).SpecialPrice, 11);
  EXPECT_EQ(SpecialPriceRecord::Decode(file.substr(140, 70)).SpecialPrice, 121);
  EXPECT_EQ(SpecialPriceRecord::Decode(file.substr(210, 70)).SpecialPrice, 31);
}

}  // namespace
}  // namespace hal::solv
