// Open items from small ledger chains, and the spill beyond 1000 items to
// the work file.
#include "programs/reports/TIVA/open_items.h"

#include <gtest/gtest.h>

#include "lib/records/customers/customer_files_fixture.h"
#include "lib/records/ledger/ledger_entry.h"
#include "platform/core/bytes.h"
#include "platform/files/file_numbers.h"
#include "programs/reports/TIVA/tiva_test_ledger.h"

namespace hal::tiva {
namespace {

using records::LedgerEntry;
using testing_ledger::Posting;

// Record numbers start at 2 for the first posting of a chain, because record 1 of the ledger is
// its header.
struct Expected {
  double amount;
  int record;
};

// Each chain is collected and then summed, so a case checks the netting, the filters and the
// balance together. In the deposits case records 2 and 3 share an AppliedTo and give -75, while
// record 4 starts the item of -10. Filtered items are expected with amount 0 and not as absent, so
// the numbering of the others does not shift. The rate of 1.25 is also set where the currencies
// match, which would show up a conversion made by mistake.
TEST(OpenItemsTest, ChainsGiveTheirItems) {
  customers::testing::CustomerDataDirectory dir;
  const struct {
    const char* what;
    std::vector<LedgerEntry> chain;  // records 2 onward, linked in this order
    std::string market = "U";
    double rate = 1.25;
    std::string division = "><";
    std::string kind = "B";
    std::vector<Expected> items;
    double balance;
  } cases[] = {
      {"an invoice and its payment", {Posting(1, "1001", 100), Posting(2, "1001", -40)}, "U", 1.25, "><", "B",
       {{60, 2}}, 60},
      {"a payment after the report date is ignored",
       {Posting(1, "1001", 100), Posting(2, "1001", -40, "920421")}, "U", 1.25, "><", "B", {{100, 2}}, 100},
      {"a payment of another reference is not counted", {Posting(1, "1001", 100), Posting(2, "1002", -40)}, "U",
       1.25, "><", "B", {{100, 2}}, 100},
      {"deposits on one AppliedTo form one item, another starts one",
       {Posting(7, "CREDIT", -50, "920101", "1001"), Posting(7, "CREDIT", -25, "920102", "1001"),
        Posting(7, "CREDIT", -10, "920103", "1002")},
       "U", 1.25, "><", "B", {{-75, 2}, {-10, 4}}, -85},
      {"a returned cheque with a new reference starts an item",
       {Posting(1, "1001", 100), Posting(8, "1002", 30)}, "U", 1.25, "><", "B", {{100, 2}, {30, 3}}, 130},
      {"a returned cheque with the current reference is netted",
       {Posting(1, "1001", 100), Posting(2, "1001", -100), Posting(8, "1001", 100)}, "U", 1.25, "><", "B",
       {{100, 2}}, 100},
      {"items netting to 0.00 leave no items", {Posting(1, "1001", 100), Posting(7, "CREDIT", -100, "920101", "")},
       "U", 1.25, "><", "B", {}, 0},
      {"a division chosen zeroes the items of other divisions",
       {Posting(1, "1001", 100, "920101", "", "01"), Posting(1, "1002", 50, "920101", "", "02")}, "U", 1.25, "02",
       "B", {{0, 2}, {50, 3}}, 50},
      {"receivables only zeroes deposits",
       {Posting(1, "1001", 100), Posting(7, "CREDIT", -30, "920101", "")}, "U", 1.25, "><", "R",
       {{100, 2}, {0, 3}}, 100},
      {"deposits only zeroes the rest",
       {Posting(1, "1001", 100), Posting(7, "CREDIT", -30, "920101", "")}, "U", 1.25, "><", "D",
       {{0, 2}, {-30, 3}}, -30},
      {"market C converts a U posting by the rate",
       {Posting(1, "1001", 100), Posting(2, "1001", -20.01)}, "C", 1.25, "><", "B", {{99.99, 2}}, 99.99},
      {"market F converts every posting", {Posting(1, "1001", 100, "920101", "", "01", "U")}, "F", 1.25, "><", "B",
       {{125, 2}}, 125},
      {"pounds stored as P count as B",
       {Posting(1, "1001", 100, "920101", "", "01", "P")}, "B", 1.25, "><", "B", {{100, 2}}, 100},
      {"removed postings and other bill-tos are passed over",
       {Posting(1, "1001", 100), Posting(9, "1001", -100), Posting(2, "1001", -10, "920101", "", "01", "U", "CCC")},
       "U", 1.25, "><", "B", {{100, 2}}, 100},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testing_ledger::Ledger ledger(dir, c.chain);
    AgingSelection s;
    s.reportDate = "920420";
    s.divisionFilter = c.division;
    s.receivablesOrDeposits = c.kind;
    // No work file is needed, as these chains hold at most three postings and never get near item
    // 1001.
    AgingItems items(nullptr);
    CollectOpenItems(ledger.customer, s, {&ledger.file, ledger.Count(), c.rate, c.market}, items);
    // The balance is taken before the count is checked because it may set the count to 0, which
    // the case netting to 0.00 expects.
    const double balance = CustomerBalance(items);
    EXPECT_NEAR(balance, c.balance, 0.0001);
    // A wrong count has to end the test here, or the loop below would index past the end of the
    // expected items.
    ASSERT_EQ(items.Count(), static_cast<int>(c.items.size()));
    for (int n = 1; n <= items.Count(); ++n) {
      EXPECT_NEAR(items.Get(n).amount, c.items[static_cast<size_t>(n - 1)].amount, 0.0001) << n;
      EXPECT_EQ(items.Get(n).recordNumber, c.items[static_cast<size_t>(n - 1)].record) << n;
    }
  }
}

// A chain that comes back into itself or leaves the entries ends there,
// each posting counted once.
TEST(OpenItemsTest, ADamagedChainEndsWhereItLeavesTheEntries) {
  customers::testing::CustomerDataDirectory dir;
  const struct {
    const char* what;
    int firstLink, secondLink;
    double balance;
  } cases[] = {{"a link back", 3, 2, 60}, {"a link beyond the file", 99, 0, 100}, {"a link to the header", 1, 0, 100}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<LedgerEntry> chain = {Posting(1, "1001", 100), Posting(2, "1001", -40)};
    // Place 0 in the vector is record 2 and place 1 is record 3, so a link's value is the vector
    // place plus 2.
    chain[0].NextPosting = c.firstLink;
    chain[1].NextPosting = c.secondLink;
    testing_ledger::Ledger ledger(dir, chain, true);
    AgingSelection s;
    s.reportDate = "920420";
    s.divisionFilter = "><";
    AgingItems items(nullptr);
    CollectOpenItems(ledger.customer, s, {&ledger.file, ledger.Count(), 1.0, "U"}, items);
    EXPECT_NEAR(CustomerBalance(items), c.balance, 0.0001);
  }
}

// 1,500 invoices, half of them in another division: items beyond 1000 live
// in the work file and come out as the ones in memory do.
TEST(OpenItemsTest, ItemsBeyondAThousandSpillToTheWorkFileUnchanged) {
  customers::testing::CustomerDataDirectory dir;
  std::vector<LedgerEntry> chain;
  // Amounts run from 1 to 7 and repeat while the divisions alternate, so an item stored one place
  // off would show a wrong amount. Each invoice starts its own item.
  for (int i = 0; i < 1500; ++i)
    chain.push_back(Posting(1, std::to_string(10000 + i), 1 + i % 7, "920101", "", i % 2 ? "02" : "01"));
  testing_ledger::Ledger ledger(dir, chain);
  const records::FileSpec spec{"TIVA", kAgingItemLength, records::LockRank::kReceivablesLedger};
  records::DataFile work = records::DataFile::Open(spec, "C:\\TIVA0001.NEW", 6, 0);
  AgingSelection s;
  s.reportDate = "920420";
  s.receivablesOrDeposits = "B";
  for (const char* division : {"><", "02"}) {
    SCOPED_TRACE(division);
    s.divisionFilter = division;
    // A new list starts with a count of 0, so the records left in the work file by the first round
    // are written again before they are read.
    AgingItems items(&work);
    CollectOpenItems(ledger.customer, s, {&ledger.file, ledger.Count(), 1.0, "U"}, items);
    // The count stays 1500 for division 02 too: its filter zeroes 750 items and removes none.
    ASSERT_EQ(items.Count(), 1500);
    double expected = 0;
    for (int n = 1; n <= 1500; ++n) {
      const int i = n - 1;
      // Item n comes from i = n - 1, and an even i belongs to division 01, which the second round
      // sets to 0. Item 1 has i = 0 and amount 1 in the first round, 0 in the second.
      const double amount = std::string(division) == "02" && i % 2 == 0 ? 0 : 1 + i % 7;
      expected += amount;
      // Whole amounts are exact as doubles, so they can be compared for equality even after
      // passing through the work file's bytes.
      EXPECT_EQ(items.Get(n).amount, amount) << n;
      // Item 1 was started by record 2 and item 1500 by record 1501.
      EXPECT_EQ(items.Get(n).recordNumber, n + 1) << n;
    }
    EXPECT_NEAR(CustomerBalance(items), expected, 0.0001);
  }
  // The file is addressed by item number, so it reaches 1500 records although the first 1000 items
  // are kept in memory.
  EXPECT_EQ(work.Records().RecordCount(), 1500);  // records 1001-1500 written
  work.Close();
}

}  // namespace
}  // namespace hal::tiva
