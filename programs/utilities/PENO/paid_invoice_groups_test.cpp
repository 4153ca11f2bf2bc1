// The grouping of a customer's chain and the keep test with the cut-off,
// over chains built in memory.
#include "programs/utilities/PENO/paid_invoice_groups.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hal::peno {
namespace {

// The fields a grouping test needs, in the order the case tables list them: type, reference,
// applied-to, date, amount.
struct Posting {
  int type;
  const char* reference;
  const char* appliedTo;
  const char* date;
  double amount;
};

// The postings as records 2 onward, chained in order.
Ledger Chained(const std::vector<Posting>& postings, std::vector<int>& chain) {
  // Two blank elements take the places of records 0 and 1, so the first posting becomes record 2,
  // the lowest number WalkChain accepts.
  Ledger ledger(2);
  chain.clear();
  for (const Posting& p : postings) {
    records::LedgerEntry e;
    e.PostingTypeCode = p.type;
    e.Reference = p.reference;
    e.AppliedTo = p.appliedTo;
    e.PostingDate = p.date;
    e.Amount = p.amount;
    // The size before the push is the number the posting is about to get. NextPosting is not set
    // here: the grouping and marking functions follow the `chain` list, and a test of the links
    // has to set them itself.
    chain.push_back(static_cast<int>(ledger.size()));
    ledger.push_back(e);
  }
  return ledger;
}

struct GroupCase {
  const char* name;
  std::vector<Posting> postings;
  bool dorva;
  std::vector<std::pair<size_t, size_t>> kept;  // chain positions first-last
};

// Groups follow position in the chain, not the reference of a payment. In "two invoices, one paid"
// the payment for 1001 comes after invoice 1002, so it joins that group: 50 - 100 = -50, and both
// groups stay as {0,0} and {1,2}. In the credit case the -40 opens a group at position 1, the +40
// brings it to zero, and just the invoice at position 0 is left.
TEST(PaidInvoiceGroups, GroupsAreKeptUnlessSettledOnOrBeforeTheCutOff) {
  const char* cutOff = "961130";
  const std::vector<GroupCase> cases = {
      {"settled before", {{1, "  1001", "", "961001", 100}, {3, "  1001", "", "961015", -100}}, false, {}},
      {"settled on the cut-off", {{1, "  1001", "", "961001", 100}, {3, "  1001", "", "961130", -100}}, false, {}},
      {"settled after", {{1, "  1001", "", "961001", 100}, {3, "  1001", "", "961201", -100}}, false, {{0, 1}}},
      {"open before", {{1, "  1001", "", "961001", 100}, {3, "  1001", "", "961015", -60}}, false, {{0, 1}}},
      {"cents that sum to zero",
       {{1, "  1001", "", "961001", 0.1}, {3, "  1001", "", "961002", 0.2}, {3, "  1001", "", "961003", -0.3}},
       false,
       {}},
      {"two invoices, one paid",
       {{1, "  1001", "", "961001", 100}, {1, "  1002", "", "961002", 50}, {3, "  1001", "", "961003", -100}},
       false,
       {{0, 0}, {1, 2}}},
      {"a repeated invoice joins its group",
       {{1, "  1001", "", "961001", 100}, {8, "  1001", "", "961002", -100}, {1, "  1003", "", "961003", 7}},
       false,
       {{2, 2}}},
      {"removed postings are passed over inside a stretch",
       {{1, "  1001", "", "961001", 100}, {9, "  1002", "", "961002", 50}, {3, "  1001", "", "961003", -60}},
       false,
       {{0, 2}}},
      {"a credit applied to itself opens a group",
       {{1, "  1001", "", "961001", 100}, {4, "CREDIT", "  1001", "961002", -40}, {3, "  1001", "", "961003", 40}},
       false,
       {{0, 0}}},
      {"a leading payment stays while it is open", {{3, "   PAY", "", "961001", -25}, {1, "  1001", "", "961002", 0}},
       false, {{0, 0}}},
      {"a leading settled run goes", {{3, "   PAY", "", "961001", -25}, {2, "   ADJ", "", "961002", 25}}, false, {}},
      {"DORVA KEL keeps beyond 5.00 whatever the date",
       {{1, "  1001", "", "961201", 5}, {1, "  1002", "", "961001", -5.01}, {1, "  1003", "", "961001", 5.01}},
       true,
       {{1, 1}, {2, 2}}},
      {"DORVA KEL leading run", {{3, "   PAY", "", "961201", -4.99}, {1, "  1001", "", "961001", 6}}, true, {{1, 1}}},
  };
  // The trace puts the case name into a failure message, since all cases share one expectation.
  for (const GroupCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<int> chain;
    const Ledger ledger = Chained(c.postings, chain);
    std::vector<std::pair<size_t, size_t>> kept;
    // Comparing the position pairs as a whole vector also checks the order of the groups and that
    // no extra one was kept.
    for (const InvoiceGroup& g : GroupCustomerInvoices(ledger, chain, cutOff, c.dorva)) kept.push_back({g.first, g.last});
    EXPECT_EQ(kept, c.kept);
  }
}

struct CreditCase {
  const char* name;
  std::vector<Posting> postings;
  // One type per posting, in the order of `postings`, so untouched postings are checked along with
  // the marked ones.
  std::vector<int> types;  // after the marking
};

// In "cancel", -10 + 10 = 0 and the latest credit, 961101, is not after 961130, so both turn to 9;
// the invoice keeps type 1 because its reference is not CREDIT. In "a later credit keeps them" the
// sum up to the cut-off is zero as well, but the credit of 961201 stops the marking.
TEST(PaidInvoiceGroups, UnappliedCreditsThatCancelByTheCutOffAreMarkedRemoved) {
  const std::vector<CreditCase> cases = {
      {"cancel", {{4, "CREDIT", "", "961001", -10}, {4, "CREDIT", "", "961101", 10}, {1, "  1001", "", "961001", 3}},
       {9, 9, 1}},
      {"do not cancel", {{4, "CREDIT", "", "961001", -10}, {4, "CREDIT", "", "961101", 9}}, {4, 4}},
      {"a later credit keeps them", {{4, "CREDIT", "", "961001", -10}, {4, "CREDIT", "", "961101", 10},
                                     {4, "CREDIT", "", "961201", 10}}, {4, 4, 4}},
      {"no credits", {{1, "  1001", "", "961001", 3}}, {1}},
  };
  for (const CreditCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<int> chain;
    Ledger ledger = Chained(c.postings, chain);
    MarkCancellingCredits(ledger, chain, "961130");
    std::vector<int> types;
    for (int r : chain) types.push_back(ledger[static_cast<size_t>(r)].PostingTypeCode);
    EXPECT_EQ(types, c.types);
  }
}

TEST(PaidInvoiceGroups, ABrokenChainIsFound) {
  std::vector<int> chain;
  Ledger ledger = Chained({{1, "1", "", "961001", 1}, {1, "2", "", "961001", 1}}, chain);
  // Links 2 to 3; the walk ends without a fault as long as record 3's own link is still 0.
  ledger[2].NextPosting = 3;
  EXPECT_FALSE(WalkChain(ledger, 2).broken);
  EXPECT_EQ(WalkChain(ledger, 2).records, (std::vector<int>{2, 3}));
  // Back to record 2, which was already visited: a loop.
  ledger[3].NextPosting = 2;
  EXPECT_TRUE(WalkChain(ledger, 2).broken);
  // The ledger holds records 0 to 3, so 4 is the first number beyond its end.
  ledger[3].NextPosting = 4;
  EXPECT_TRUE(WalkChain(ledger, 2).broken);
  // Record 1 exists in the vector but lies below the first posting, so it counts as a fault too.
  ledger[3].NextPosting = 1;
  EXPECT_TRUE(WalkChain(ledger, 2).broken);
}

// The rows cover the turns of the calculation: 970115 goes back over New Year to 961231, 000110
// wraps the year from 00 to 99, and 960301 against 970301 shows February with 29 and 28 days.
TEST(PaidInvoiceGroups, TheDefaultCutOffIsTheLastDayOfTheMonthBefore) {
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"961215", "961130"}, {"970115", "961231"}, {"960301", "960229"}, {"970301", "970228"},
      {"000301", "000228"}, {"920315", "920229"}, {"960801", "960731"}, {"000110", "991231"}, {"960531", "960430"},
  };
  for (const auto& [today, cutOff] : cases) EXPECT_EQ(DefaultCutOff(today), cutOff) << today;
}

}  // namespace
}  // namespace hal::peno
