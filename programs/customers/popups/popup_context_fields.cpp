/*
 * Checks fixed-column context text and cuts it into fields before a window acts on it.
 * ParsePhoneContext yields the phone log's fields, which IsContextCustomer compares with a
 * customer record; MemoNameOf yields a memo name, and IsSafeMemoName judges whether it can serve
 * as a file name. Malformed text gives an empty result or false.
 */
#include "programs/customers/popups/popup_context_fields.h"

#include <cctype>

#include "platform/core/dos_error.h"
#include "platform/files/dos_names.h"
#include "lib/records/customers/customer_files.h"

namespace hal::popups {

namespace {

// The number in `text` when it is digits with blanks before them, else -1.
int RightAlignedNumber(const std::string& text) {
  size_t i = text.find_first_not_of(' ');
  if (i == std::string::npos) return -1;
  int n = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return -1;
    n = n * 10 + (text[i] - '0');
    // Stops before n can overflow on long input: "99999" passes, "100000" gives -1.
    if (n > 99999) return -1;
  }
  return n;
}

}  // namespace

std::optional<PhoneContext> ParsePhoneContext(const std::string& context) {
  // The last field is 5 characters from index 17, so 22 characters cover all the fixed positions
  // below. "@ARC00123@S01@ 1@   12" gives account C00123, representative S01 and record 12.
  if (context.size() < 22 || context.compare(0, 3, "@AR") != 0) return std::nullopt;
  if (context[9] != '@' || context[13] != '@' || context[16] != '@') return std::nullopt;
  PhoneContext c;
  c.accountCode = context.substr(3, 6);
  if (c.accountCode.find_first_not_of(' ') == std::string::npos) return std::nullopt;
  c.salesrep = context.substr(10, 3);
  const int fileNumber = RightAlignedNumber(context.substr(14, 2));
  if (fileNumber < 1 || fileNumber > 99) return std::nullopt;
  c.recordNumber = RightAlignedNumber(context.substr(17, 5));
  if (c.recordNumber < 2 || c.recordNumber > customers::kLastCustomerRecord)
    return std::nullopt;
  return c;
}

bool IsContextCustomer(const PhoneContext& context, const customers::CustomerRecord& customer) {
  // Tested first, since a match on ShipToCode alone would otherwise accept a deleted record.
  if (customer.IsDeleted()) return false;
  return customer.ShipToCode == context.accountCode || customer.BillToCode == context.accountCode;
}

std::optional<std::string> MemoNameOf(const std::string& context) {
  if (context.size() < 4 || context[0] != '@') return std::nullopt;
  if (context.compare(1, 2, "AR") != 0 && context.compare(1, 2, "AP") != 0) return std::nullopt;
  std::string name = context.substr(1, 8);
  // A short context gives a short substr: "@ARC1" becomes "ARC1" and four blanks.
  name.resize(8, ' ');
  return name;
}

bool IsSafeMemoName(const std::string& memoName) {
  // Unsigned, so that characters above 127 do not turn negative and count as control characters.
  for (unsigned char ch : memoName) {
    if (ch < 32 || ch == 127) return false;
    if (ch == '/' || ch == '\\' || ch == ':' || ch == '.') return false;
  }
  if (memoName.find_first_not_of(' ') == std::string::npos) return false;
  try {
    // Called for its exception alone; the result is dropped.
    files::NormalComponent(memoName + ".MEO");
  } catch (const DosError&) {
    return false;
  }
  return true;
}

}  // namespace hal::popups
