// The utilities PENO runs inside itself; each returns to the menu loop.
#pragma once

namespace hal::peno {

void ZeroKeyCustomerAmounts();
void ZeroCustomerBalance();
void SetGstRegistrationNumber();
void InvoiceNumberGrid();

}  // namespace hal::peno
