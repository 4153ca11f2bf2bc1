/*
 * Opens the order headers and walks their chains for open orders, and appends codes to the log of
 * deleted customers. Reads and writes run as Guard steps with location numbers of their own, and
 * the log is changed only under its lock.
 */
#include "lib/records/customers/order_and_log_files.h"

#include <set>

#include "lib/errors/error_handler.h"
#include "lib/records/counted_table.h"
#include "lib/records/customers/deletion_steps.h"
#include "lib/records/lock_order.h"

namespace hal::customers {

using errors::Guard;
using K = records::FieldKind;

namespace {

bool IsOpenKind(int kind) { return kind == 1 || kind == 2 || kind == 5; }

}  // namespace

const records::Layout<DeletedCustomerRow>& DeletedCustomerLayout() {
  using R = DeletedCustomerRow;
  // Built on the first call, when the constructor also checks the table; later calls return the
  // same object.
  static const records::Layout<R> layout(kDeletedLogLength, {
      {"CustomerCode", 0, 6, K::kText, &R::CustomerCode},
  });
  return layout;
}

records::DataFile OpenOrderHeaders() {
  return records::DataFile::Open(kOrderHeaderSpec, kOrderHeaderFile, steps::kOpenOrderHeaders);
}

records::LockTarget OrderHeaderLockTarget(const records::DataFile& orders) {
  records::LockTarget target = orders.Target();
  target.location = steps::kLockOrderHeaders;
  target.unlockLocation = steps::kUnlockOrderHeaders;
  return target;
}

bool HasOpenOrders(const records::DataFile& orders, int firstOrder) {
  // Record numbers already visited. A chain 3, 7, 3 reads records 3 and 7 and ends when 3 cannot
  // be inserted again, so a loop cannot hang the deletion.
  std::set<int> seen;
  const int64_t onFile = Guard(steps::kReadOrderHeader, [&] { return orders.Records().RecordCount(); });
  // A first order of 0 or below means no chain and gives false without reading a header.
  for (int order = firstOrder; order > 0 && order <= onFile && seen.insert(order).second;) {
    // Two fields of a record the order programs own, read by name.
    const std::string header = Guard(steps::kReadOrderHeader, [&] { return orders.Records().Read(order); });
    if (IsOpenKind(static_cast<int>(records::OrderHeaderLayout().Number(header, "OrderKind")))) return true;
    order = static_cast<int>(records::OrderHeaderLayout().Number(header, "NextOrder"));
  }
  return false;
}

void LogDeletedCustomer(const std::string& code) {
  records::DataFile log = records::DataFile::Open(kDeletedLogSpec, kDeletedLogFile, steps::kOpenDeletedLog);
  records::LockTarget target = log.Target();
  target.location = steps::kOpenDeletedLog;
  target.unlockLocation = steps::kWriteDeletedLog;
  // One guarded step per read and write, so that a step run again after an
  // error repeats only itself; the code is written before the count that
  // takes it in.
  records::WithLocks({target}, [&] {
    files::RecordFile& f = log.Records();
    const std::string first = Guard(steps::kWriteDeletedLog, [&] {
      return f.LengthBytes() == 0 ? std::string() : f.Read(1);
    });
    // A stored count of 2 becomes 3 and the code goes into record 4, behind the header and two
    // codes. An empty file gives count 1 and record 2.
    const int count = (first.empty() ? 0 : records::StoredCount(first)) + 1;
    Guard(steps::kWriteDeletedLog, [&] { f.Write(count + 1, DeletedCustomerLayout().Encode({code})); });
    Guard(steps::kWriteDeletedLog,
          [&] { f.Write(1, records::WithStoredCount(first, count, kDeletedLogLength)); });
  });
  // Closed here so that a failure is reported; the destructor would swallow it.
  log.Close();
}

}  // namespace hal::customers
