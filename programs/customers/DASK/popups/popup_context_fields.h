// What the phone log and the memo editor take from the pop-up context
// (lib/windows/popups_context.h). DASK sets it while a customer on file is
// on the screen: the account's (bill-to) code, the default representative,
// the customer file's number and the record of the customer on the screen.
#pragma once

#include <optional>
#include <string>

#include "lib/records/customers/customer_record.h"
#include "lib/records/customers/memo_names.h"
#include "lib/windows/popups_context.h"

namespace hal::popups {

// The context the phone log works on, one that NamesCustomerRecord.
using PhoneContext = windows::PopupContext;

// Whether the phone log can work on the context: a customer context ("AR")
// with a code that is not blank, a file number 1 to 99 and a customer
// record (2 onward) that a 2-byte record number can name. The log always
// works on the program's own customer file, whatever the file number.
bool NamesCustomerRecord(const windows::PopupContext& context);

// Whether `customer` is the customer the context names: a live customer
// that is the account itself or one of its ship-tos.
bool IsContextCustomer(const PhoneContext& context, const customers::CustomerRecord& customer);

// The memo's 8-character name: "AR" or "AP" and the 6-character code,
// trailing blanks kept; nothing for another ledger.
std::optional<std::string> MemoNameOf(const windows::PopupContext& context);

using customers::IsSafeMemoName;

}  // namespace hal::popups
