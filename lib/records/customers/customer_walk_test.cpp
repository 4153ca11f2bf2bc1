// The first and the last customer passing a test, walked over an index
// written from its byte layout.
#include "lib/records/customers/customer_walk.h"

#include <gtest/gtest.h>

#include "lib/errors/error_handler.h"
#include "platform/files/file_numbers.h"
#include "lib/records/customers/customer_files.h"
#include "lib/records/customers/customer_files_fixture.h"
#include "lib/records/customers/customer_index.h"

namespace hal::customers {
namespace {

using testing::CustomerDataDirectory;
using testing::Entry;

// Main list: a ship-to AAA01 of BBB, the bill-to BBB, CCC naming record 1
// (the header) and a deleted entry DEAD. Overflow list: AAA whose record is
// marked deleted, the bill-to ZZZ, its ship-to ZZZ01 and ZZZ99 naming a
// record past the last customer.
const std::vector<Entry> kMain = {{"AAA01", 2}, {"BBB", 3}, {"CCC", 1}, {"DEAD", -4}};
const std::vector<Entry> kOverflow = {{"AAA", 5}, {"ZZZ", 6}, {"ZZZ01", 7}, {"ZZZ99", 99}};

class CustomerWalkTest : public ::testing::Test {
 protected:
  void Write(const std::vector<Entry>& overflow, const std::vector<Entry>& main,
             const std::vector<CustomerRecord>& customers) {
    errors::ResetForTests();
    files::CloseEveryFile();
    dir.Put("ARCUSTS.RND", testing::CustomerFileBytes(customers, 4));
    dir.Put("ARINDEX.RND", testing::IndexBytes(overflow, main));
    OpenCustomerIndex();
    OpenCustomerFile();
  }
  void SetUp() override {
    Write(kOverflow, kMain,
          {testing::Customer("AAA01", "BBB"), testing::Customer("BBB"),
           testing::Customer("DEAD", "*@*@*@"), testing::Customer("AAA", "*@*@*@"),
           testing::Customer("ZZZ"), testing::Customer("ZZZ01", "ZZZ")});
  }
  CustomerWalkRange Range(int mainFirst = 1, int overflowFirst = 1) {
    return {mainFirst, overflowFirst, ReadIndexCounts()};
  }
  CustomerDataDirectory dir;
};

TEST_F(CustomerWalkTest, FindsTheFirstAndLastPassingCustomerBetweenTheGivenPositions) {
  const struct {
    const char* what;
    bool forward;
    bool liveBillTo;  // otherwise: not deleted
    int mainFirst, overflowFirst;
    const char* code;  // "" when none passes
    int record;
  } cases[] = {
      {"first bill-to past a deleted record and a ship-to", true, true, 1, 1, "BBB   ", 3},
      {"last bill-to before a ship-to and a record past the end", false, true, 1, 1, "ZZZ   ", 6},
      {"first customer not deleted", true, false, 1, 1, "AAA01 ", 2},
      {"last customer not deleted", false, false, 1, 1, "ZZZ01 ", 7},
      {"forward from later positions of both lists", true, false, 3, 2, "ZZZ   ", 6},
      {"no bill-to from later positions, forward", true, true, 3, 3, "", 0},
      {"no bill-to from later positions, backward", false, true, 3, 3, "", 0},
      {"backward stops at the first position", false, true, 2, 3, "BBB   ", 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const CustomerTest test = c.liveBillTo ? CustomerTest(IsLiveBillTo) : CustomerTest(IsNotDeleted);
    const auto found = c.forward ? FirstCustomerWhere(Range(c.mainFirst, c.overflowFirst), test)
                                 : LastCustomerWhere(Range(c.mainFirst, c.overflowFirst), test);
    ASSERT_EQ(found.has_value(), *c.code != '\0');
    if (!found) continue;
    EXPECT_EQ(found->code, c.code);
    EXPECT_EQ(found->recordNumber, c.record);
    EXPECT_EQ(found->customer.ShipToCode, c.code);
  }
}

// A test nothing passes: every customer record named is read once, in code
// order, never the header, never past the last customer, and the walk ends.
TEST_F(CustomerWalkTest, WalksToTheEndOfBothListsReadingEachCustomerOnce) {
  for (const bool forward : {true, false}) {
    SCOPED_TRACE(forward ? "forward" : "backward");
    std::vector<std::string> seen;
    const CustomerTest none = [&](const CustomerRecord& c) {
      seen.push_back(c.ShipToCode);
      return false;
    };
    const auto found = forward ? FirstCustomerWhere(Range(), none) : LastCustomerWhere(Range(), none);
    EXPECT_FALSE(found.has_value());
    std::vector<std::string> expected = {"AAA   ", "AAA01 ", "BBB   ", "ZZZ   ", "ZZZ01 "};
    if (!forward) std::reverse(expected.begin(), expected.end());
    EXPECT_EQ(seen, expected);
  }
}

TEST_F(CustomerWalkTest, AnIndexWithoutABillToOrWithoutEntriesEnds) {
  Write({{"SHIP02", 3}}, {{"SHIP01", 2}, {"GONE", -4}},
        {testing::Customer("SHIP01", "BILL"), testing::Customer("SHIP02", "BILL"),
         testing::Customer("GONE", "*@*@*@")});
  EXPECT_FALSE(FirstCustomerWhere(Range(), IsLiveBillTo).has_value());
  EXPECT_FALSE(LastCustomerWhere(Range(), IsLiveBillTo).has_value());

  files::CloseEveryFile();
  dir.Put("ARCUSTS.RND", "");
  dir.Put("ARINDEX.RND", "");
  OpenCustomerIndex();
  OpenCustomerFile();
  EXPECT_FALSE(FirstCustomerWhere(Range(), IsNotDeleted).has_value());
  EXPECT_FALSE(LastCustomerWhere(Range(), IsNotDeleted).has_value());
}

}  // namespace
}  // namespace hal::customers
