/*
 * Takes locks on three small scratch files under chosen ranks, then checks which files are locked
 * and which ranks are held. The held ranks are shared between calls, so each TakeLocks is judged
 * against what earlier calls still hold. A HeldLocks has to be released before it goes out of
 * scope, because one left holding ends the program. Fatal errors are intercepted during a test and
 * arrive as errors::FatalEnd, so the failing paths can be checked in the same process.
 */
#include "lib/records/lock_order.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "lib/common/shared_common.h"
#include "lib/errors/error_handler.h"
#include "platform/files/files_test_support.h"

namespace hal::records {
namespace {

using files::testing::ScratchDrive;

class LockOrderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Common() = SharedCommon{};
    errors::ResetForTests();
    errors::InterceptFatalForTests(true);
    // Indexes 0, 1 and 2 of files_ are A.RND, B.RND and C.RND. The rank is chosen per target, so a
    // file's name has no bearing on its place in the order.
    for (const char* name : {"A.RND", "B.RND", "C.RND"}) files_.push_back(files::RecordFile::Open(name, 8));
  }
  void TearDown() override { errors::InterceptFatalForTests(false); }

  // The lock location differs per file, 500 for index 0 and 502 for index 2, and unlockLocation
  // keeps its default.
  LockTarget Target(size_t file, LockRank rank) { return {files_[file].get(), rank, 500 + static_cast<int>(file)}; }

  // Whether another process can take the whole-file lock of file `n`.
  bool OtherProcessCanLock(const char* name) { return files::testing::OtherProcessCanLock(name, 8); }

  ScratchDrive drive_;
  // Declared after drive_ and so destroyed before it: the files close while the scratch drive
  // still exists.
  std::vector<std::unique_ptr<files::RecordFile>> files_;
};

TEST_F(LockOrderTest, OrderHoldsTheKnownFilesAsTheyAreLocked) {
  std::vector<std::string_view> names;
  for (const LockPlace& p : LockOrder()) names.push_back(p.file);
  // find returns end() for a name that is not in the order, so such a name fails as the earlier
  // one of a pair.
  auto before = [&](std::string_view a, std::string_view b) {
    return std::find(names.begin(), names.end(), a) < std::find(names.begin(), names.end(), b);
  };
  // Each set of files that a program holds locked at once, in the order
  // the program takes them.
  const std::vector<std::vector<std::string_view>> sets = {
      {"GLBUDGET", "GLBKET", "ARCUSTS", "ARBKET", "ARPROF"},  // a posting
      {"ARINDEX", "ARINDEX.NEW", "ARCUSTS"},                  // the index merge
      {"ARCUSTS", "IVTOP", "ARDELETE"},                       // deleting a customer
      {"ARCUSTS", "ARPHONE", "ARPHMEMO"},                     // saving a phone call
  };
  // Comparing neighbours is enough: if each file comes before the next, the whole set is in order.
  for (const auto& set : sets)
    for (size_t i = 1; i < set.size(); ++i) EXPECT_TRUE(before(set[i - 1], set[i])) << set[i];
  // Ranks must rise strictly along the list, so that comparing two ranks gives the same answer as
  // comparing two positions.
  for (size_t i = 1; i < LockOrder().size(); ++i)
    EXPECT_LT(LockOrder()[i - 1].rank, LockOrder()[i].rank) << LockOrder()[i].file;
}

TEST_F(LockOrderTest, SetIsTakenInTheOrderWhateverItsListingAndReleasedInReverse) {
  // Listed as ledger, budget, customers, but the held ranks below come out as budget, customers,
  // ledger.
  HeldLocks held = TakeLocks({Target(2, LockRank::kReceivablesLedger), Target(0, LockRank::kLedgerBudget),
                              Target(1, LockRank::kCustomers)});
  EXPECT_EQ(HeldRanks(), (std::vector<LockRank>{LockRank::kLedgerBudget, LockRank::kCustomers,
                                                LockRank::kReceivablesLedger}));
  for (auto& f : files_) EXPECT_TRUE(f->IsLocked());
  // IsLocked is this process's own view; the probe from another process shows that the lock really
  // keeps others out.
  EXPECT_FALSE(OtherProcessCanLock("B.RND"));
  held.Release();
  EXPECT_FALSE(held.Held());
  EXPECT_TRUE(HeldRanks().empty());
  for (auto& f : files_) EXPECT_FALSE(f->IsLocked());
  EXPECT_TRUE(OtherProcessCanLock("B.RND"));
  held.Release();  // twice is harmless
}

TEST_F(LockOrderTest, TakingOutOfOrderIsAProgrammingError) {
  const struct {
    const char* what;
    LockRank held;
    LockRank taken;
  } cases[] = {
      {"customers, then the index", LockRank::kCustomers, LockRank::kCustomerIndex},
      {"receivables ledger, then the budget", LockRank::kReceivablesLedger, LockRank::kLedgerBudget},
      {"the same place again", LockRank::kCustomers, LockRank::kCustomers},
  };
  for (const auto& c : cases) {
    HeldLocks first = TakeLocks({Target(0, c.held)});
    EXPECT_THROW(TakeLocks({Target(1, c.taken)}), std::logic_error) << c.what;
    // A refused call leaves nothing behind: its file stays unlocked and the earlier lock is still
    // the only one held.
    EXPECT_FALSE(files_[1]->IsLocked()) << c.what;
    EXPECT_EQ(HeldRanks(), std::vector<LockRank>{c.held}) << c.what;
    // Without this the rank would still be held when `first` is destroyed, which ends the program.
    first.Release();
  }
  HeldLocks index = TakeLocks({Target(0, LockRank::kCustomerIndex)});
  HeldLocks customers = TakeLocks({Target(1, LockRank::kCustomers)});  // in order: fine
  customers.Release();
  index.Release();
  // Two targets of one rank are refused within a single call too, not just across two calls.
  EXPECT_THROW(TakeLocks({Target(0, LockRank::kCustomers), Target(1, LockRank::kCustomers)}), std::logic_error);
  EXPECT_FALSE(files_[0]->IsLocked());
}

TEST_F(LockOrderTest, WithLocksReleasesWhenTheBodyFails) {
  // The body sees the lock in force and its result is passed through, hence 1.
  EXPECT_EQ(WithLocks({Target(0, LockRank::kTerms)}, [&] { return files_[0]->IsLocked() ? 1 : 0; }), 1);
  EXPECT_FALSE(files_[0]->IsLocked());
  EXPECT_THROW(WithLocks({Target(0, LockRank::kCustomerIndex), Target(1, LockRank::kCustomers)},
                         [] { throw std::runtime_error("write failed"); }),
               std::runtime_error);
  EXPECT_FALSE(files_[0]->IsLocked());
  EXPECT_FALSE(files_[1]->IsLocked());
  EXPECT_TRUE(HeldRanks().empty());
}

TEST_F(LockOrderTest, LockThatFailsReleasesTheLocksTakenBeforeIt) {
  files_[2]->Close();  // its lock fails fatally (bad file number)
  // The index ranks before the customers, so file 0 is already locked when file 2 fails; the
  // failure has to undo it.
  EXPECT_THROW(TakeLocks({Target(0, LockRank::kCustomerIndex), Target(2, LockRank::kCustomers)}),
               errors::FatalEnd);
  EXPECT_FALSE(files_[0]->IsLocked());
  EXPECT_TRUE(HeldRanks().empty());
}

// A failing unlock is reported at the target's unlock location, and at its
// lock location when it names none.
TEST_F(LockOrderTest, UnlockIsReportedAtItsOwnLocation) {
  const struct {
    int unlockLocation;
    int reported;
  } cases[] = {{0, 500}, {777, 777}};
  // With unlockLocation 0 the error carries 500, the lock location of file 0; with 777 it carries
  // 777.
  for (const auto& c : cases) {
    LockTarget target = Target(0, LockRank::kCustomers);
    target.unlockLocation = c.unlockLocation;
    HeldLocks held = TakeLocks({target});
    files_[0]->Close();  // its unlock fails fatally (bad file number)
    try {
      held.Release();
      ADD_FAILURE() << "the unlock did not fail";
    } catch (const errors::FatalEnd& end) {
      EXPECT_EQ(end.location, c.reported) << c.unlockLocation;
    }
    // The failed unlock still gives up the hold, otherwise the destructor of `held` would end the
    // test program.
    EXPECT_FALSE(held.Held());
    // The next case locks file 0 again and needs it open.
    files_[0] = files::RecordFile::Open("A.RND", 8);
  }
}

TEST_F(LockOrderTest, LocksNeverReleasedEndTheProgram) {
  // The statement runs in a child process, so the lock it abandons does not touch this one. The
  // file locked is A.RND, yet the message says ARCUSTS: the name comes from the rank.
  EXPECT_DEATH(
      {
        HeldLocks held = TakeLocks({Target(0, LockRank::kCustomers)});
      },
      "locks of ARCUSTS never released");
}

}  // namespace
}  // namespace hal::records
