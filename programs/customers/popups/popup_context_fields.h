// What the phone log and the memo editor read from PopupContext. DASK
// sets it while a customer on file is on the screen: "@AR", the account's
// (bill-to) code in 6, "@", the default representative in 3, "@", the
// customer file's number in 2, "@", and the record of the customer on the
// screen right-aligned in 5. Other programs leave it empty.
#pragma once

#include <optional>
#include <string>

#include "lib/records/customers/customer_record.h"

namespace hal::popups {

struct PhoneContext {
  std::string accountCode;  // 6 characters as in the context
  std::string salesrep;     // 3 characters
  int recordNumber = 0;     // the customer on the screen
};

// The phone log's context, or nothing when it is missing or malformed.
// The file number must be 1 to 99 as written, but the log always works on
// the program's own customer file; the record must be a customer record
// (2 onward) that a 2-byte record number can name.
std::optional<PhoneContext> ParsePhoneContext(const std::string& context);

// Whether `customer` is the customer the context names: a live customer
// that is the account itself or one of its ship-tos.
bool IsContextCustomer(const PhoneContext& context, const customers::CustomerRecord& customer);

// The memo's 8-character name ("AR" or "AP" and the 6-character code,
// trailing blanks kept): characters 2 to 9 of a context that begins with
// "@AR" or "@AP" and has a code after it; nothing otherwise (so that the
// field search window's "@SEARCH" never names a memo).
std::optional<std::string> MemoNameOf(const std::string& context);

// Whether a memo name can name a file of the data directory and nothing
// else: no path or drive separators, no period, no control characters, and
// nothing else a DOS file name refuses.
bool IsSafeMemoName(const std::string& memoName);

}  // namespace hal::popups
