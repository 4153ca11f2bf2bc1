/*
 * Opens, locks, reads and writes the customer file and its index under fixed file numbers. Each
 * direct file operation runs in Guard with its own step, and Guard passes back the value its
 * function returns. A file must be opened under its number before the lock, read and write
 * functions use it. The plain index functions add a check for an unfinished merge to their AsItIs
 * forms.
 */
#include "lib/records/customers/customer_files.h"

#include "lib/common/data_file_names.h"
#include "lib/errors/error_handler.h"
#include "lib/records/file_numbers.h"
#include "platform/files/file_numbers.h"
#include "lib/records/customers/customer_index_steps.h"
#include "lib/records/customers/customer_locks.h"
#include "lib/records/customers/index_merge.h"

namespace hal::customers {

using errors::Guard;

std::string CustomerFileName() { return DataFileName(std::string(kCustomerFileSpec.name)); }
std::string CustomerIndexName() { return DataFileName(std::string(kCustomerIndexSpec.name)); }
std::string CustomerIndexNewName() { return NewFileName(std::string(kCustomerIndexNewSpec.name)); }

void OpenCustomerIndexAsItIs() {
  Guard(steps::kOpenCustomerIndex, [] {
    records::OpenUnderNumber(kCustomerIndexFile, CustomerIndexName(), kCustomerIndexSpec.recordLength);
  });
}

void OpenCustomerIndex() {
  // The index has to be open before the merge check can use it. Code that runs inside that check
  // must call the AsItIs form, or it would come back into the check.
  OpenCustomerIndexAsItIs();
  FinishPendingMerge();
}

void OpenCustomerIndexNew() {
  Guard(steps::kOpenCustomerIndexNew, [] {
    records::OpenUnderNumber(kCustomerIndexNewFile, CustomerIndexNewName(),
                             kCustomerIndexNewSpec.recordLength);
  });
}

void OpenCustomerFile() {
  Guard(steps::kOpenCustomerFile, [] {
    records::OpenUnderNumber(kCustomerFile, CustomerFileName(), kCustomerFileSpec.recordLength);
  });
}

// Bundles the open file, its lock rank and the steps for locking and unlocking, so that a caller
// can take the lock through the target. The target holds a pointer to the file, not the file
// itself.
records::LockTarget CustomerIndexTarget() {
  return {&files::RecordNumber(kCustomerIndexFile), kCustomerIndexSpec.rank, steps::kLockIndex,
          steps::kUnlockIndex};
}
records::LockTarget CustomerIndexNewTarget() {
  // The work file has one step for both locking and unlocking, unlike the other two targets.
  return {&files::RecordNumber(kCustomerIndexNewFile), kCustomerIndexNewSpec.rank,
          steps::kMergeLockNew, steps::kMergeLockNew};
}
records::LockTarget CustomerFileTarget() {
  return {&files::RecordNumber(kCustomerFile), kCustomerFileSpec.rank, steps::kLockCustomerFile,
          steps::kUnlockCustomerFile};
}

void LockCustomerIndexAsItIs() {
  Guard(steps::kLockIndex, [] { files::RecordNumber(kCustomerIndexFile).Lock(); });
}

void LockCustomerIndex() {
  LockCustomerIndexAsItIs();
  // Runs only once the lock is held, and is the Locked form because the caller of this function
  // keeps that lock afterwards.
  FinishPendingMergeLocked();
}
void UnlockCustomerIndex() {
  Guard(steps::kUnlockIndex, [] { files::RecordNumber(kCustomerIndexFile).Unlock(); });
}
void LockCustomerFile() {
  Guard(steps::kLockCustomerFile, [] { files::RecordNumber(kCustomerFile).Lock(); });
}
void UnlockCustomerFile() {
  Guard(steps::kUnlockCustomerFile, [] { files::RecordNumber(kCustomerFile).Unlock(); });
}

CustomerFileHeader ReadCustomerFileHeader() {
  return Guard(steps::kReadCustomerHeader, [] {
    files::RecordFile& f = files::RecordNumber(kCustomerFile);
    // An empty file has no record 1 to decode, so a default header stands for it.
    if (f.LengthBytes() == 0) return CustomerFileHeader{};
    return CustomerFileHeader::Decode(f.Read(1));
  });
}

void WriteCustomerFileHeader(const CustomerFileHeader& header) {
  // Encoded before Guard, so that a retry repeats only the write, with the same bytes.
  const std::string bytes = header.Encode();
  Guard(steps::kWriteCustomerHeader, [&] { files::RecordNumber(kCustomerFile).Write(1, bytes); });
}

CustomerRecord ReadCustomer(int recordNumber) {
  return Guard(steps::kReadCustomer, [&] {
    return CustomerRecord::Decode(files::RecordNumber(kCustomerFile).Read(recordNumber));
  });
}

void WriteCustomer(int recordNumber, const CustomerRecord& customer) {
  const std::string bytes = customer.Encode();
  Guard(steps::kWriteCustomer,
        [&] { files::RecordNumber(kCustomerFile).Write(recordNumber, bytes); });
}

int NextCustomerRecord(const CustomerFileHeader& header) {
  // Record 1 is the header, so with no customers the first goes to record 2. A count of 32765
  // still gives 32767, while 32766 gives 0. A negative count also gives 0, so the header's own
  // record is never handed out.
  const int next = header.RecordCount + 2;
  return next >= 2 && next <= kLastCustomerRecord ? next : 0;
}

}  // namespace hal::customers
