// The utilities PENO runs inside itself; each returns to the menu loop.
#pragma once

namespace hal::peno {

void ZeroKeyCustomerAmounts();
void ZeroCustomerBalance();
void SetGstRegistrationNumber();
void InvoiceNumberGrid();

// A utility of the menu that this installation does not carry: says so on
// row 24 and waits for the space bar.
void UtilityNotInstalled(int titleMessage);

}  // namespace hal::peno
