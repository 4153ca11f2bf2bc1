/*
 * Walks a customer's chain of order headers for open orders and appends deleted customer codes to
 * a log. HasOpenOrders reaches the headers through their file number, so it has to run between
 * OpenAndLockOrderHeaders and UnlockAndCloseOrderHeaders. The log needs no such pairing, since one
 * call opens, locks, writes and closes it.
 */
#include "programs/customers/form/order_and_log_files.h"

#include <set>

#include "lib/common/data_file_names.h"
#include "lib/errors/error_handler.h"
#include "platform/core/bytes.h"
#include "platform/files/file_numbers.h"
#include "programs/customers/form/form_steps.h"

namespace hal::customers {

using errors::Guard;

namespace {

// Bytes of an order header that the deletion reads (0-based).
constexpr size_t kOrderKindOffset = 0;
constexpr size_t kNextOrderOffset = 764;

bool IsOpenKind(int kind) { return kind == 1 || kind == 2 || kind == 5; }

}  // namespace

void OpenAndLockOrderHeaders() {
  Guard(steps::kOpenOrderHeaders, [] {
    files::OpenRecordNumber(kOrderHeaderFile, DataFileName("IVTOP"), kOrderHeaderLength);
  });
  Guard(steps::kLockOrderHeaders, [] { files::RecordNumber(kOrderHeaderFile).Lock(); });
}

void UnlockAndCloseOrderHeaders() {
  Guard(steps::kUnlockOrderHeaders, [] {
    // A second call, or one without an open file, does nothing.
    if (!files::IsNumberOpen(kOrderHeaderFile)) return;
    files::RecordNumber(kOrderHeaderFile).Unlock();
    files::CloseNumber(kOrderHeaderFile);
  });
}

bool HasOpenOrders(int firstOrder) {
  std::set<int> seen;
  const int64_t records =
      Guard(steps::kReadOrderHeader, [] { return files::RecordNumber(kOrderHeaderFile).RecordCount(); });
  // There is no increment because the body moves order to the next link; a link of 0 or less, one
  // past the last record or one already in seen ends the walk.
  for (int order = firstOrder; order > 0 && order <= records && seen.insert(order).second;) {
    const std::string header = Guard(steps::kReadOrderHeader, [&] {
      return files::RecordNumber(kOrderHeaderFile).Read(order);
    });
    if (header.size() < kNextOrderOffset + 2) return false;
    if (IsOpenKind(bytes::GetI16(header, kOrderKindOffset))) return true;
    order = bytes::GetI16(header, kNextOrderOffset);
  }
  return false;
}

void LogDeletedCustomer(const std::string& code) {
  Guard(steps::kOpenDeletedLog, [] {
    files::OpenRecordNumber(kDeletedLogFile, DataFileName("ARDELETE"), kDeletedLogLength);
    files::RecordNumber(kDeletedLogFile).Lock();
  });
  Guard(steps::kWriteDeletedLog, [&] {
    files::RecordFile& log = files::RecordNumber(kDeletedLogFile);
    std::string first = log.LengthBytes() == 0 ? std::string(kDeletedLogLength, ' ') : log.Read(1);
    // The record made for an empty log is all spaces, and two spaces would decode as 8224, so the
    // count starts from 0 instead.
    const int count = (log.LengthBytes() == 0 ? 0 : bytes::GetI16(first, 0)) + 1;
    bytes::PutI16(first, 0, count);
    log.Write(1, first);
    std::string entry;
    bytes::PutText(entry, 0, kDeletedLogLength, code);
    // The first code goes to record 2, since record 1 holds the count.
    log.Write(count + 1, entry);
    log.Unlock();
  });
  files::CloseNumber(kDeletedLogFile);
}

}  // namespace hal::customers
