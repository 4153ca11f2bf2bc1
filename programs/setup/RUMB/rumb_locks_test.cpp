// RUMB's locks: every step that locks a data file takes its locks through
// the one lock order, and the salesrep code step holds ARSALREP that way
// while the user picks the code.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>

#include "lib/records/code_tables/code_table_records.h"
#include "lib/records/lock_order.h"
#include "platform/files/file_numbers.h"
#include "platform/files/files_test_support.h"
#include "programs/setup/RUMB/code_table_files.h"
#include "programs/setup/RUMB/salesreps/salesrep_files.h"
#include "programs/setup/RUMB/salesreps/salesrep_screen.h"
#include "programs/setup/RUMB/salesreps/salesrep_test_records.h"
#include "programs/setup/RUMB/terms_setup.h"
#include "programs/setup/RUMB/types/rumb_editor_fixture.h"
#include "programs/setup/RUMB/types/special_price_cleanup.h"
#include "programs/setup/RUMB/types/types_setup.h"

namespace hal::rumb {
namespace {

using records::LockRank;
using testing::kEsc;

// Puts one valid copy of each of the four tables on the scratch drive before every test, so a step
// that writes although it should be refused shows up as changed bytes.
class RumbLocksTest : public testing::RumbEditorTest {
 protected:
  void SetUp() override {
    RumbEditorTest::SetUp();
    records::TermsRecord term;
    term.Description = "Net 30";
    term.NetDays = 30;
    drive_.Put("ARTERM.RND", Table({term.Encode()}, records::kTermsRecordLength));
    records::CustomerTypeRecord type;
    type.Description = "Retail";
    type.PricingBase = "7";
    drive_.Put("ARTYPE.RND", Table({type.Encode()}, records::kTypeRecordLength));
    // The codes stand out of order, B01 before A01, so a rebuild that got as far as replacing the
    // file would show in the comparison.
    drive_.Put("ARSALREP.RND", testing::SalesrepFile({testing::Salesrep("B01", "K1"), testing::Salesrep("A01", "L1")}));
    records::SpecialPriceRecord price;
    // This row carries the same ship-to code and the same bill-to key of type 1 that the sweeping
    // case below passes to RekeyTypeRows, which gives the sweep a row to find.
    price.ShipToCode = std::string(records::kTypeRowShipTo);
    price.BillToCode = records::TypeRowBillTo(1);
    drive_.Put("ARSPCUST.RND", Table({price.Encode()}, records::kSpecialPriceRecordLength));
  }

  // Record 1 is a blank header holding the count, and row n of the input becomes record n + 1.
  // Rows are joined without padding, so each must already be exactly recordLength bytes long.
  static std::string Table(const std::vector<std::string>& rows, int recordLength) {
    std::string bytes = records::WithStoredCount(std::string(static_cast<size_t>(recordLength), ' '),
                                                 static_cast<int>(rows.size()), recordLength);
    for (const std::string& r : rows) bytes += r;
    return bytes;
  }

  // Joins names and contents into one string, so a single comparison covers all four files and a
  // failure shows which of them changed.
  std::string Files() const {
    std::string all;
    for (const char* name : {"ARTERM.RND", "ARTYPE.RND", "ARSALREP.RND", "ARSPCUST.RND"})
      all += std::string(name) + "=" + drive_.Contents(name) + ";";
    return all;
  }
};

// Run while this station holds a file that comes last in the order, each
// step is refused as a programming error before it locks or writes.
TEST_F(RumbLocksTest, EveryLockingStepTakesItsLocksThroughTheOneOrder) {
  const std::string row = testing::Salesrep("C01", "M1").Encode().substr(28, kSalesrepRowLength);
  const struct {
    const char* step;
    std::function<void()> run;
  } cases[] = {
      {"loading the terms", [] { EditTermsGrid(); }},
      {"saving the terms", [] { SaveTerms({records::TermsRecord{"New", 0, 0, 30, 0}.Encode()}); }},
      {"loading the types", [] { EditTypesGrid(); }},
      {"sweeping the special prices",
       [] {
         const records::DataFile prices = OpenSpecialPriceFile(1);
         RekeyTypeRows(prices, records::TypeRowBillTo(1), std::string(records::kDeletedCode6), 1);
       }},
      {"writing a salesrep's rows", [&] { WriteSalesrepRows("C01", "Cy", "2", {row}); }},
      {"rebuilding the salesrep file", [] { SortAndSaveSalesreps(); }},
      {"the salesrep code step",
       [] {
         SalesrepScreen s;
         s.fields = catalogue::ProgramCatalogue().FieldLines("DTPM");
         AskSalesrepCode(s);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.step);
    const std::string before = Files();
    // HELD.RND is not among the files that Files() compares, so holding it cannot disturb the
    // before and after check.
    auto last = files::RecordFile::Open("HELD.RND", 8);
    records::HeldLocks held = records::TakeLocks({{last.get(), LockRank::kInvoiceNumbers, 1}});
    EXPECT_THROW(c.run(), std::logic_error);
    // The refusal must leave the outer lock as it was: no rank added, none released.
    EXPECT_EQ(records::HeldRanks(), std::vector<LockRank>{LockRank::kInvoiceNumbers});
    held.Release();
    EXPECT_EQ(Files(), before);
    // Asked from another process after the outer lock is gone, so a refused step that left
    // ARSALREP locked is caught here.
    EXPECT_TRUE(files::testing::OtherProcessCanLock("ARSALREP.RND", records::kSalesrepRecordLength));
  }
}

// Keys that note, when the first is asked for, which places this station
// holds in the lock order and whether another station can lock ARSALREP.
class NotingKeys : public keyboard::KeySource {
 public:
  explicit NotingKeys(std::function<void()> note) : note_(std::move(note)) {}
  // Every request is answered with Escape, so the step ends as soon as the note is taken. The flag
  // is set before the callback and limits it to the first request; a later one would overwrite
  // what was seen while the user was being asked.
  std::optional<std::string> Poll(int) override {
    if (!noted_) {
      noted_ = true;
      note_();
    }
    return kEsc;
  }

 private:
  std::function<void()> note_;
  bool noted_ = false;
};

TEST_F(RumbLocksTest, SalesrepCodeStepHoldsArsalrepThroughTheOrderWhileTheUserTypes) {
  std::vector<LockRank> held;
  // Starts as true, and held starts empty, so a step that never asks for a key fails the checks
  // instead of passing unnoticed.
  bool otherCouldLock = true;
  NotingKeys keys([&] {
    held = records::HeldRanks();
    otherCouldLock = files::testing::OtherProcessCanLock("ARSALREP.RND", records::kSalesrepRecordLength);
  });
  // The key source is a local of this test and is passed by pointer, so it has to be unset again
  // before the test returns.
  keyboard::SetKeySource(&keys);
  SalesrepScreen s;
  s.fields = catalogue::ProgramCatalogue().FieldLines("DTPM");
  AskSalesrepCode(s);
  keyboard::SetKeySource(nullptr);
  EXPECT_TRUE(s.quit);
  EXPECT_EQ(held, std::vector<LockRank>{LockRank::kSalesreps});
  EXPECT_FALSE(otherCouldLock);
  // Leaving by Escape must undo everything the step took: its place in the order, the file number
  // and the lock that other stations see.
  EXPECT_TRUE(records::HeldRanks().empty());
  EXPECT_FALSE(files::IsNumberOpen(kSalesrepFileNo));
  EXPECT_TRUE(files::testing::OtherProcessCanLock("ARSALREP.RND", records::kSalesrepRecordLength));
}

}  // namespace
}  // namespace hal::rumb
