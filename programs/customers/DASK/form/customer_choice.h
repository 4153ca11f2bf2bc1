// The customer maintenance program's two steps for one chosen customer: a
// customer on file is shown and then updated, deleted or left as it is; a
// code not on file is added.
#pragma once

#include <string>

#include "programs/customers/DASK/form/customer_maintenance.h"
#include "lib/records/customers/customer_record.h"

namespace hal::customers {

// Shows `customer` (record `recordNumber`, a ship-to of form.billToCode or
// the bill-to itself) in the form and asks "Do you wish to": update it,
// delete it, or no change.
void WorkOnCustomerOnFile(CustomerForm& form, const CustomerRecord& customer, int recordNumber);

// Adds `shipTo` billed to `billTo` (the same code for a new bill-to); a new
// ship-to starts from its bill-to's values.
AddOutcome AddNewCustomer(CustomerForm& form, const std::string& billTo,
                          const std::string& shipTo);

}  // namespace hal::customers
