// Removing paid invoices: the settled groups of every customer's ledger
// chain are left out of a new ledger that replaces ARBKET together with a
// copy of ARCUSTS holding the new chain heads.
#pragma once

#include <string>

namespace hal::peno {

// The work after the question, up to the closing beeps.
void PurgePaidInvoices(const std::string& cutOff);

// `key` is the key that ended the date entry (Escape: nothing was done).
void RemovePaidInvoices(std::string& key);

}  // namespace hal::peno
