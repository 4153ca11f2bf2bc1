/*
 * Builds the context with fixed widths, six characters for the customer code and three for the
 * representative, under the ledger code "AR".
 */
#include "programs/customers/DASK/popup_context.h"

#include "lib/common/texts.h"
#include "lib/records/customers/customer_files.h"

namespace hal::dask {

windows::PopupContext PopupContextFor(const std::string& customerCode, const std::string& salesrep,
                                      int recordNumber) {
  return {"AR", Fit(customerCode, 6), Fit(salesrep, 3), customers::kCustomerFile, recordNumber};
}

}  // namespace hal::dask
