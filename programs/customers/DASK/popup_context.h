// The pop-up context that the phone-call log and the memo editor work on
// while DASK shows a customer on file: the customer ledger, the account's
// code, the default representative, the customer file (file 4) and the
// record of the customer on the screen.
#pragma once

#include <string>

#include "lib/windows/popups_context.h"

namespace hal::dask {

windows::PopupContext PopupContextFor(const std::string& customerCode, const std::string& salesrep,
                                      int recordNumber);

}  // namespace hal::dask
