// The customer files' entries in the lock order, and the way every writer
// of the customer index takes its locks: ARINDEX first, a merge that
// stopped during its copy-back finished under that lock, then ARCUSTS
// (opened again by that finishing, so its entry is taken only then).
//
//   WithCustomerFilesLocked([&] { ... write ... });
//   OpenCustomerFile();
//   OpenCustomerIndex();
//
// The locks are released in reverse order on every path; reopening the
// files afterwards, so that other workstations see the writes, is the
// caller's.
#pragma once

#include "lib/records/customers/index_merge.h"
#include "lib/records/lock_order.h"

namespace hal::customers {

// The open files 2 (ARINDEX), 3 (ARINDEX.NEW) and 4 (ARCUSTS), each with
// the location numbers of its lock and unlock.
records::LockTarget CustomerIndexTarget();
records::LockTarget CustomerIndexNewTarget();
records::LockTarget CustomerFileTarget();

// `body` under the lock on ARINDEX alone.
template <class F>
auto WithCustomerIndexLocked(F&& body) -> decltype(body()) {
  return records::WithLocks({CustomerIndexTarget()}, [&] {
    FinishPendingMergeLocked();
    return body();
  });
}

// `body` under the locks on ARINDEX and ARCUSTS.
template <class F>
auto WithCustomerFilesLocked(F&& body) -> decltype(body()) {
  return WithCustomerIndexLocked([&] { return records::WithLocks({CustomerFileTarget()}, body); });
}

}  // namespace hal::customers
