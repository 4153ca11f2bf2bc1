// The two files the customer deletion reads or writes besides the customer
// files: the order headers IVTOP (file 5, 780-byte records), whose chains it
// checks for open orders, and the log of deleted customer codes ARDELETE
// (file 9, 6-byte records: record 1 the count in bytes 1-2, then one code a
// record in order of deletion).
#pragma once

#include <string>

namespace hal::customers {

inline constexpr int kOrderHeaderFile = 5;
inline constexpr int kOrderHeaderLength = 780;
inline constexpr int kDeletedLogFile = 9;
inline constexpr int kDeletedLogLength = 6;

// Opens IVTOP shared as file 5 (created empty when missing) and locks it.
void OpenAndLockOrderHeaders();
// Unlocks and closes file 5.
void UnlockAndCloseOrderHeaders();

// True when the chain of order headers that starts at `firstOrder` holds an
// order of kind 1, 2 or 5 (not yet processed). A chain that runs past the
// end of the file or back on itself ends there.
bool HasOpenOrders(int firstOrder);

// Appends `code` to ARDELETE: count + 1 into record 1 (bytes 3-6 kept), the
// code into record count + 1. The file is locked while it is written, so that
// two stations deleting at once both keep their code.
void LogDeletedCustomer(const std::string& code);

}  // namespace hal::customers
