// The two files the customer deletion reads or writes besides the customer
// files: the order headers IVTOP (opened here as file 5; the record is the
// order module's, records::OrderHeaderLayout), whose chains it checks for
// open orders, and the log of deleted customer codes ARDELETE
// (file 9, 6-byte records: record 1 the count in bytes 1-2, then one code a
// record in order of deletion).
#pragma once

#include <string>

#include "lib/records/data_file.h"
#include "lib/records/field_layout.h"
#include "lib/records/other_modules/other_module_files.h"

namespace hal::customers {

inline constexpr int kOrderHeaderFile = 5;
inline constexpr int kOrderHeaderLength = records::kOrderHeaderLength;
inline constexpr int kDeletedLogFile = 9;
inline constexpr int kDeletedLogLength = 6;

inline constexpr records::FileSpec kOrderHeaderSpec{"IVTOP", kOrderHeaderLength,
                                                    records::LockRank::kOrderHeaders};
inline constexpr records::FileSpec kDeletedLogSpec{"ARDELETE", kDeletedLogLength,
                                                   records::LockRank::kDeletedCustomers};

// A row of ARDELETE: a deleted customer's code.
struct DeletedCustomerRow {
  std::string CustomerCode;
};
const records::Layout<DeletedCustomerRow>& DeletedCustomerLayout();

// IVTOP opened shared as file 5 (created empty when missing), for the
// deletion's locks; closing it frees file 5.
records::DataFile OpenOrderHeaders();
// Its entry for the deletion's locks.
records::LockTarget OrderHeaderLockTarget(const records::DataFile& orders);

// True when the chain of order headers that starts at `firstOrder` holds an
// order of kind 1, 2 or 5 (not yet processed). A chain that runs past the
// end of the file or back on itself ends there.
bool HasOpenOrders(const records::DataFile& orders, int firstOrder);

// Appends `code` to ARDELETE: count + 1 into record 1 (bytes 3-6 kept), the
// code into record count + 1. The file is locked while it is written, so that
// two stations deleting at once both keep their code.
void LogDeletedCustomer(const std::string& code);

}  // namespace hal::customers
