// First use of the customer files: a new installation gets the customers
// CASH and HOUSE, their index entries and the first row of the invoice
// number table.
#pragma once

#include <string>

#include "programs/customers/DASK/code_tables.h"
#include "programs/customers/DASK/dask_messages.h"
#include "lib/records/customers/customer_record.h"

namespace hal::dask {

enum class CustomerFilesState {
  kInUse,          // the index has entries
  kNew,            // empty index, no customers: a new installation
  kAllDeleted,     // empty index, every customer deleted: nothing to set up
  kIndexDamaged,   // counts that do not fit the file, a list out of order, or an
                   // empty index beside live customers (or a rebuild left half-done)
};

// With files 2 (ARINDEX) and 4 (ARCUSTS) open: what the files hold.
CustomerFilesState ExamineCustomerFiles();

// Writes the new installation under the locks on ARINDEX and ARCUSTS,
// after checking again under them that it is still new (another
// workstation may have set it up meanwhile). Returns whether it wrote.
// Then gives ARINVNUM its first row when it holds none.
bool RunFirstUseSetUp(const CodeTables& tables, const Messages& messages);

// The customer records of a new installation.
customers::CustomerRecord NewInstallationCustomer(const std::string& code, const std::string& name,
                                       const CodeTables& tables);

// Markets "B" and "C": asks for the GST registration number on row 24 and
// writes it into the customer file header. Other markets: nothing.
void AskRegistrationNumber(const Messages& messages);

}  // namespace hal::dask
