// The customer found on file, shown read-only in the form frame: its text
// fields at their places in the value column, then the request to press
// the space bar.
#pragma once

#include "programs/customers/dask/dask_program.h"
#include "programs/customers/record/customer_record.h"

namespace hal::dask {

void ShowCustomerOnFile(const Session& session, const customers::CustomerRecord& customer);

// Blanks both title-bar codes and the value column.
void ClearCustomerView(const Session& session);

}  // namespace hal::dask
