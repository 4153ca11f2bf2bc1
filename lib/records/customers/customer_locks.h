// The customer files' entries in the lock order, and the way every writer
// of the customer index takes its locks: ARINDEX first, a merge that
// stopped during its copy-back finished under that lock, then the files
// after it in the order.
//
//   WithCustomerIndexLocked({CustomerFileTarget()}, [&] { ... write ... });
//   OpenCustomerFile();
//   OpenCustomerIndex();
//
// The locks are released in reverse order on every path; reopening the
// files afterwards, so that other workstations see the writes, is the
// caller's.
#pragma once

#include <utility>
#include <vector>

#include "lib/records/customers/index_merge.h"
#include "lib/records/lock_order.h"

namespace hal::customers {

// The open files 2 (ARINDEX), 3 (ARINDEX.NEW) and 4 (ARCUSTS), each with
// the location numbers of its lock and unlock.
records::LockTarget CustomerIndexTarget();
records::LockTarget CustomerIndexNewTarget();
records::LockTarget CustomerFileTarget();

template <class F>
auto WithCustomerIndexLocked(std::vector<records::LockTarget> more, F&& body) -> decltype(body()) {
  return records::WithLocks({CustomerIndexTarget()}, [&] {
    FinishPendingMergeLocked();
    return records::WithLocks(std::move(more), body);
  });
}

}  // namespace hal::customers
