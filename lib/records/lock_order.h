// The one order in which the data files are locked, and the routine that
// takes the locks of a set of files in that order.
//
// A program that needs several files locked at once takes them in one call:
//
//   records::HeldLocks held = records::TakeLocks({customers.Target(), index.Target()});
//   ... write ...
//   held.Release();
//
// or lets WithLocks take them, run the body and release them on every path.
// TakeLocks sorts the set by the order below; while a set is held, taking
// the lock of a file that does not come after every file held is a
// programming error (std::logic_error), and so is a set that names one
// place in the order twice. Locks are released in the reverse order by an
// explicit Release (each unlock can ask the user through the error
// handler, which a destructor must not do); a HeldLocks destroyed while it
// still holds its locks ends the program as a programming error.
#pragma once

#include <exception>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/files/record_file.h"

namespace hal::records {

// Places in the lock order, first locked first.
enum class LockRank {
  kTerms,               // ARTERM
  kTypes,               // ARTYPE
  kSalesreps,           // ARSALREP
  kNewSalesreps,        // ARSALREP.NEW, while the salesrep file is rebuilt
  kSpecialPrices,       // ARSPCUST
  kLedgerBudget,        // GLBUDGET
  kLedgerTransactions,  // GLBKET of the period
  kCustomerIndex,       // ARINDEX
  kNewCustomerIndex,    // ARINDEX.NEW, while the index is merged
  kCustomers,           // ARCUSTS
  kReceivablesLedger,   // ARBKET
  kProfit,              // ARPROF of the period
  kSalesHistory,        // ARSALE of a year, while the posting holds the files above
  kOrderHeaders,        // IVTOP, while a customer is deleted
  kDeletedCustomers,    // ARDELETE
  kPhoneCalls,          // ARPHONE
  kPhoneNotes,          // ARPHMEMO
  kInvoiceNumbers,      // ARINVNUM
  kInventoryIndex,      // INDEX of a division (the inventory module's)
  kInventoryItems,      // INVENT of a division
  kInventoryLines,      // INBKET
};

// The file name of each place, in the order (for messages and tests).
struct LockPlace {
  LockRank rank;
  std::string_view file;
};
const std::vector<LockPlace>& LockOrder();

// One file to lock: its record file, its place in the order and the
// error handler's location number of its lock and unlock.
struct LockTarget {
  files::RecordFile* file;
  LockRank rank;
  int location;
  int unlockLocation = 0;  // where the unlock is reported when not at `location`
};

class HeldLocks {
 public:
  HeldLocks() = default;
  HeldLocks(HeldLocks&& other) noexcept : taken_(std::exchange(other.taken_, {})) {}
  HeldLocks& operator=(HeldLocks&&) = delete;
  HeldLocks(const HeldLocks&) = delete;
  HeldLocks& operator=(const HeldLocks&) = delete;
  ~HeldLocks();

  bool Held() const { return !taken_.empty(); }
  // Unlocks the files in the reverse order of their taking, each under the
  // error handler's Guard. Releasing twice is harmless.
  void Release();

 private:
  friend HeldLocks TakeLocks(std::vector<LockTarget> targets);
  std::vector<LockTarget> taken_;
};

// Locks every file of `targets` in the lock order, each under the error
// handler's Guard (a file in use is waited for there). When a lock cannot
// be had and the failure leaves the routine, the locks taken so far are
// released first.
HeldLocks TakeLocks(std::vector<LockTarget> targets);

// Takes the locks, runs `body` and releases them, also when `body` throws.
template <class F>
auto WithLocks(std::vector<LockTarget> targets, F&& body) -> decltype(body()) {
  HeldLocks held = TakeLocks(std::move(targets));
  try {
    if constexpr (std::is_void_v<decltype(body())>) {
      body();
      held.Release();
    } else {
      auto result = body();
      held.Release();
      return result;
    }
  } catch (...) {
    held.Release();
    throw;
  }
}

// The places held now by this process, in the order they were taken.
std::vector<LockRank> HeldRanks();

}  // namespace hal::records
