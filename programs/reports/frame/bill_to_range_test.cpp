// A report's first and last bill-to fields over a fixture customer index:
// the range they give, the last field starting from a typed first code,
// and the last code's places bounded by the lists' counts.
#include "programs/reports/frame/bill_to_field.h"

#include <gtest/gtest.h>

#include "lib/errors/error_handler.h"
#include "lib/lookup/lookup_test_fixture.h"
#include "lib/records/customers/customer_files.h"
#include "lib/records/customers/customer_files_fixture.h"
#include "platform/files/file_numbers.h"
#include "platform/screen/screen.h"

namespace hal::reports {
namespace {

namespace fixture = customers::testing;
namespace k = hal::keys;
using lookup::testing::Typed;
using lookup::testing::WatchedKeys;

class BillToRangeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    errors::ResetForTests();
    screen::Reset();
    // Records 2-6: a ship-to AAA01 of BBB, the bill-tos BBB, CCC and DDD,
    // and DDD's ship-to DDD01 in the overflow list.
    dir_.Put("ARCUSTS.RND",
             fixture::CustomerFileBytes({fixture::Customer("AAA01", "BBB"), fixture::Customer("BBB"),
                                         fixture::Customer("CCC"), fixture::Customer("DDD"),
                                         fixture::Customer("DDD01", "DDD")},
                                        5));
    dir_.Put("ARINDEX.RND",
             fixture::IndexBytes({{"DDD01", 6}}, {{"AAA01", 2}, {"BBB", 3}, {"CCC", 4}, {"DDD", 5}}));
    customers::OpenCustomerIndex();
    customers::OpenCustomerFile();
    tables_.prompts = {"Please specify bill to code to start", "Please specify bill to code to stop"};
  }
  void TearDown() override { files::CloseEveryFile(); }

  std::string First(const std::vector<std::string>& keys) {
    WatchedKeys watched(keys);
    const std::string key = AskFirstBillTo(form_, 1, texts_, "Start with bill to '", range_);
    EXPECT_EQ(watched.KeysLeft(), 0u);
    return key;
  }
  std::string Last(const std::vector<std::string>& keys) {
    WatchedKeys watched(keys);
    const std::string key = AskLastBillTo(form_, 2, texts_, "Stop with bill to '", counts_, range_);
    EXPECT_EQ(watched.KeysLeft(), 0u);
    seen_ = watched.screens;
    return key;
  }

  fixture::CustomerDataDirectory dir_;
  CatalogueTables tables_;
  ParameterScreen form_{tables_};
  BillToFieldTexts texts_{"Help.", "Ship", "Name", "Bill", "Enter bill to", "This is not a bill to customer."};
  index::TwoListCounts counts_{1, 4};
  BillToRange range_;
  std::vector<lookup::testing::Screen> seen_;
};

TEST_F(BillToRangeTest, ATypedFirstCodeStartsTheLastFieldAndBoundsItBelow) {
  First(Typed("CCC", {k::kEnter}));
  EXPECT_EQ(range_.first, "CCC   ");
  EXPECT_TRUE(range_.firstTyped);
  EXPECT_EQ(range_.walkStart.mainFirst, 2);  // CCC is third in the main list
  EXPECT_EQ(screen::TextAt(form_.ScreenRow(1), 5, 25), "Start with bill to 'CCC'.");

  // Below the first: refused with the field's refusal, then Esc.
  EXPECT_EQ(Last({k::kTab, "B", "B", "B", k::kEnter, k::kSpace, k::kEsc}), Common().KeyEsc);
  EXPECT_EQ(range_.last, "");
  bool refused = false;
  for (const auto& s : seen_) refused = refused || s[23].find("This is not a bill to customer.") != std::string::npos;
  EXPECT_TRUE(refused);

  // Enter alone takes the first code it starts with.
  Last({k::kEnter});
  EXPECT_EQ(range_.last, "CCC   ");
  EXPECT_EQ(range_.endMain, 4);
  EXPECT_EQ(screen::TextAt(form_.ScreenRow(2), 5, 24), "Stop with bill to 'CCC'.");
}

TEST_F(BillToRangeTest, BlankCodesTakeTheFirstAndLastBillTosWithinTheCounts) {
  First({k::kEnter});
  EXPECT_EQ(range_.first, "BBB   ");
  EXPECT_FALSE(range_.firstTyped);
  EXPECT_EQ(range_.walkStart.mainFirst, 1);
  Last({k::kEnter});
  EXPECT_EQ(range_.last, "DDD   ");
  EXPECT_EQ(range_.endMain, 4);  // DDD is last of the four: not past the count
  EXPECT_LE(range_.endOverflow, 1);
}

TEST_F(BillToRangeTest, EscLeavesTheRangeAsItWas) {
  range_.first = "BBB   ";
  range_.walkStart = {1, 0};
  EXPECT_EQ(First({k::kEsc}), Common().KeyEsc);
  EXPECT_EQ(range_.first, "BBB   ");
  EXPECT_EQ(range_.walkStart.mainFirst, 1);
  EXPECT_EQ(range_.walkStart.overflowFirst, 0);
}

}  // namespace
}  // namespace hal::reports
