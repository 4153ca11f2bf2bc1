/*
 * Decides whether a pop-up context can name a customer record, whether a record already read is
 * that customer, and which memo name the context gives.
 */
#include "programs/customers/DASK/popups/popup_context_fields.h"

#include "lib/common/texts.h"
#include "lib/records/customers/customer_files.h"
#include "lib/records/customers/memo_names.h"

namespace hal::popups {

bool NamesCustomerRecord(const windows::PopupContext& context) {
  if (context.ledger != "AR") return false;
  // An empty code is refused here as well as one of blanks.
  if (context.accountCode.find_first_not_of(' ') == std::string::npos) return false;
  if (context.fileNumber < 1 || context.fileNumber > 99) return false;
  // Customers start in record 2.
  return context.recordNumber >= 2 && context.recordNumber <= customers::kLastCustomerRecord;
}

bool IsContextCustomer(const PhoneContext& context, const customers::CustomerRecord& customer) {
  if (customer.IsDeleted()) return false;
  // Fitted to 6 characters like the stored codes, so "CASH" matches "CASH  ".
  const std::string code = Fit(context.accountCode, 6);
  return customer.ShipToCode == code || customer.BillToCode == code;
}

std::optional<std::string> MemoNameOf(const windows::PopupContext& context) {
  if (context.ledger != "AR" && context.ledger != "AP") return std::nullopt;
  return customers::MemoName(context.ledger, context.accountCode);
}

}  // namespace hal::popups
