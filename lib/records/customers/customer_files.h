// The customer file ARCUSTS and the customer index ARINDEX as the customer
// programs open them: ARINDEX as file 2 (8-byte entries), its merge work file
// ARINDEX.NEW as file 3, ARCUSTS as file 4 (350-byte records). Every file
// operation here runs inside the common error handler, which retries while
// another workstation holds a file locked.
#pragma once

#include <string>

#include "lib/records/customers/customer_record.h"
#include "lib/records/two_list_index.h"

namespace hal::customers {

inline constexpr int kCustomerIndexFile = 2;
inline constexpr int kCustomerIndexNewFile = 3;
inline constexpr int kCustomerFile = 4;
inline constexpr int kCustomerIndexRecordLength = 8;
inline constexpr int kCustomerCodeWidth = 6;
inline constexpr records::FileSpec kCustomerIndexSpec{"ARINDEX", kCustomerIndexRecordLength,
                                                      records::LockRank::kCustomerIndex};
// The merge's work file beside ARINDEX.
inline constexpr records::FileSpec kCustomerIndexNewSpec{"ARINDEX", kCustomerIndexRecordLength,
                                                         records::LockRank::kNewCustomerIndex};
// ARINDEX with its main and overflow lists.
inline constexpr records::TwoListIndex kCustomerIndex{kCustomerIndexFile, kCustomerCodeWidth};

// Record numbers are stored in 2 bytes: the last record a customer or an
// index entry can name.
inline constexpr int kLastCustomerRecord = 32767;

// DOS names of the files in the data directory.
std::string CustomerFileName();       // ARCUSTS.RND
std::string CustomerIndexName();      // ARINDEX.RND
std::string CustomerIndexNewName();   // ARINDEX.NEW

// Each closes its file number and opens the file shared again (a missing
// file is created empty); reopening after locked writes lets other
// workstations see them. Opening ARINDEX first finishes a merge that
// stopped during its copy-back (see index_merge.h), so that no program
// works on a half-copied index.
void OpenCustomerIndex();
// The same without that check: for the merge itself.
void OpenCustomerIndexAsItIs();
void OpenCustomerIndexNew();
void OpenCustomerFile();

// Whole-file locks on the open files. Unlocking makes the writes durable.
// Locks are always taken ARINDEX before ARCUSTS. Locking ARINDEX, too,
// first finishes a stopped merge; the AsItIs form is the merge's own.
void LockCustomerIndex();
void LockCustomerIndexAsItIs();
void UnlockCustomerIndex();
void LockCustomerFile();
void UnlockCustomerFile();

// Record 1 of ARCUSTS (an empty file gives counts 0 and no stored bytes).
CustomerFileHeader ReadCustomerFileHeader();
void WriteCustomerFileHeader(const CustomerFileHeader& header);
// Customer record `recordNumber` (2 onward).
CustomerRecord ReadCustomer(int recordNumber);
void WriteCustomer(int recordNumber, const CustomerRecord& customer);

// The record a new customer goes to (RecordCount + 2), or 0 when that would
// pass the last record a 2-byte record number can name.
int NextCustomerRecord(const CustomerFileHeader& header);

}  // namespace hal::customers
