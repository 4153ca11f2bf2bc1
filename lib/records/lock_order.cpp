/*
 * Takes and releases sets of file locks in one fixed order, so that two stations cannot each wait
 * for a file the other holds. TakeLocks checks a whole set against the ranks this process already
 * holds, then locks file by file and hands the result to a HeldLocks. The process-wide list of
 * ranks grows with each lock and shrinks with each unlock, so it must stay in step with the
 * HeldLocks objects.
 */
#include "lib/records/lock_order.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "lib/errors/error_handler.h"

namespace hal::records {
namespace {

std::vector<LockRank>& Held() {
  static std::vector<LockRank> held;
  return held;
}

std::string NameOf(LockRank rank) {
  for (const LockPlace& p : LockOrder())
    if (p.rank == rank) return std::string(p.file);
  return "file " + std::to_string(static_cast<int>(rank));
}

void Unlock(const LockTarget& t) {
  auto& held = Held();
  auto it = std::find(held.begin(), held.end(), t.rank);
  // The rank goes before the unlock is tried, so a failed unlock does not leave it listed and
  // block later sets.
  if (it != held.end()) held.erase(it);
  errors::Guard(t.unlockLocation != 0 ? t.unlockLocation : t.location, [&] { t.file->Unlock(); });
}

}  // namespace

const std::vector<LockPlace>& LockOrder() {
  static const std::vector<LockPlace> order = {
      {LockRank::kTerms, "ARTERM"},
      {LockRank::kTypes, "ARTYPE"},
      {LockRank::kSalesreps, "ARSALREP"},
      {LockRank::kNewSalesreps, "ARSALREP.NEW"},
      {LockRank::kSpecialPrices, "ARSPCUST"},
      {LockRank::kLedgerBudget, "GLBUDGET"},
      {LockRank::kLedgerTransactions, "GLBKET"},
      {LockRank::kCustomerIndex, "ARINDEX"},
      {LockRank::kNewCustomerIndex, "ARINDEX.NEW"},
      {LockRank::kCustomers, "ARCUSTS"},
      {LockRank::kReceivablesLedger, "ARBKET"},
      {LockRank::kProfit, "ARPROF"},
      {LockRank::kSalesHistory, "ARSALE"},
      {LockRank::kOrderHeaders, "IVTOP"},
      {LockRank::kDeletedCustomers, "ARDELETE"},
      {LockRank::kPhoneCalls, "ARPHONE"},
      {LockRank::kPhoneNotes, "ARPHMEMO"},
      {LockRank::kInvoiceNumbers, "ARINVNUM"},
      {LockRank::kInventoryIndex, "INDEX"},
      {LockRank::kInventoryItems, "INVENT"},
      {LockRank::kInventoryLines, "INBKET"},
  };
  return order;
}

std::vector<LockRank> HeldRanks() { return Held(); }

HeldLocks TakeLocks(std::vector<LockTarget> targets) {
  std::sort(targets.begin(), targets.end(),
            [](const LockTarget& a, const LockTarget& b) { return a.rank < b.rank; });
  // Sorting puts equal ranks side by side, so comparing neighbours finds every duplicate. This
  // check and the next run before the first lock, so a refused set has locked nothing.
  for (size_t i = 1; i < targets.size(); ++i)
    if (targets[i].rank == targets[i - 1].rank)
      throw std::logic_error("lock order: " + NameOf(targets[i].rank) + " named twice in one set");
  const auto& held = Held();
  if (!targets.empty() && !held.empty()) {
    const LockRank last = *std::max_element(held.begin(), held.end());
    // The set is sorted, so its first rank speaks for all. With ARCUSTS held, ARBKET may follow,
    // but ARINDEX or ARCUSTS again is refused.
    if (targets.front().rank <= last)
      throw std::logic_error("lock order: " + NameOf(targets.front().rank) + " taken while " +
                             NameOf(last) + " is held");
  }
  HeldLocks locks;
  try {
    for (const LockTarget& t : targets) {
      errors::Guard(t.location, [&] { t.file->Lock(); });
      // Noted only once the lock is had, so a failure releases just the files really locked.
      locks.taken_.push_back(t);
      Held().push_back(t.rank);
    }
  } catch (...) {
    // Must empty the set before the exception leaves, or the destructor of `locks` would abort the
    // program.
    locks.Release();
    throw;
  }
  return locks;
}

void HeldLocks::Release() {
  // Every lock is released even when one unlock fails; the first failure
  // is passed on afterwards.
  std::exception_ptr failure;
  while (!taken_.empty()) {
    const LockTarget t = taken_.back();
    // Removed before the unlock, so the loop ends even when unlocking throws, and a second Release
    // finds nothing to do.
    taken_.pop_back();
    try {
      Unlock(t);
    } catch (...) {
      if (!failure) failure = std::current_exception();
    }
  }
  if (failure) std::rethrow_exception(failure);
}

HeldLocks::~HeldLocks() {
  // A released or moved-from object is empty and passes quietly.
  if (taken_.empty()) return;
  std::string files;
  for (const LockTarget& t : taken_) files += " " + NameOf(t.rank);
  std::fprintf(stderr, "programming error: locks of%s never released\n", files.c_str());
  std::abort();
}

}  // namespace hal::records
