#include "programs/customers/DASK/popups/popup_context_fields.h"

#include "lib/common/texts.h"
#include "platform/core/dos_error.h"
#include "platform/files/dos_names.h"
#include "lib/records/customers/customer_files.h"

namespace hal::popups {

bool NamesCustomerRecord(const windows::PopupContext& context) {
  if (context.ledger != "AR") return false;
  if (context.accountCode.find_first_not_of(' ') == std::string::npos) return false;
  if (context.fileNumber < 1 || context.fileNumber > 99) return false;
  return context.recordNumber >= 2 && context.recordNumber <= customers::kLastCustomerRecord;
}

bool IsContextCustomer(const PhoneContext& context, const customers::CustomerRecord& customer) {
  if (customer.IsDeleted()) return false;
  const std::string code = Fit(context.accountCode, 6);
  return customer.ShipToCode == code || customer.BillToCode == code;
}

std::optional<std::string> MemoNameOf(const windows::PopupContext& context) {
  if (context.ledger != "AR" && context.ledger != "AP") return std::nullopt;
  return context.ledger + Fit(context.accountCode, 6);
}

bool IsSafeMemoName(const std::string& memoName) {
  for (unsigned char ch : memoName) {
    if (ch < 32 || ch == 127) return false;
    if (ch == '/' || ch == '\\' || ch == ':' || ch == '.') return false;
  }
  if (memoName.find_first_not_of(' ') == std::string::npos) return false;
  try {
    files::NormalComponent(memoName + ".MEO");
  } catch (const DosError&) {
    return false;
  }
  return true;
}

}  // namespace hal::popups
