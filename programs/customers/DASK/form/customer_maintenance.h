// Adding, changing and deleting a customer: the three operations the
// customer maintenance program offers once a code has been chosen. They
// move a customer between its record and the form's working values, append
// new records and link new ship-tos into their bill-to's chain, refuse
// deletions that would orphan data, and log deleted codes in ARDELETE when
// the system parameters ask for it.
//
// Locks are whole-file locks, always ARINDEX before ARCUSTS before IVTOP,
// released in reverse order; each file is reopened after its locked writes.
// ActiveCount counts the customers that are live in the index: it goes up
// when a new customer is saved (in the same hold of the index lock, so that
// a merge at another station never counts a customer twice) and down when a
// customer is deleted. A new customer is appended marked deleted, with its
// code's index entry marked deleted too, and becomes live only at its save.
#pragma once

#include <string>

#include "lib/records/customers/ship_to_chain.h"
#include "programs/customers/DASK/form/customer_form.h"

namespace hal::customers {

enum class AddOutcome {
  kSaved,          // the form was saved into the new record, which is now live
  kCancelled,      // the new record and its index entry stay marked deleted
  kAlreadyOnFile,  // another station added the code first: nothing made live
  kBillToGone,     // the new ship-to's bill-to was deleted meanwhile: nothing made live
  kFileFull,       // no record number left: nothing written
  kIndexFull,      // no room in the index: the appended record stays marked deleted
  kIndexDamaged,   // the index counts do not fit the file: nothing written
};

// A new customer form.shipToCode billed to form.billToCode (the same code for
// a new bill-to): appends the record, indexes the code, lets the user fill
// in the form, then saves it or marks it deleted. Refusals are shown on
// row 24. Afterwards the ship-to and bill-to codes of the working values are
// empty and the index is merged when its overflow list is due.
AddOutcome AddCustomer(CustomerForm& form);

enum class UpdateOutcome {
  kSaved,
  kCancelled,  // nothing written
  kGone,       // deleted (or re-added) at another station meanwhile: nothing written
};

// The customer loaded into the form (form.recordNumber, by
// LoadCustomerFields and shown) edited and written back. Under the locks
// the fields other programs keep are taken from the record as it is then.
UpdateOutcome UpdateCustomer(CustomerForm& form);

enum class DeleteOutcome {
  kDeleted,
  kRefused,   // live ship-tos, ledger entries or open orders: nothing changed
  kDeclined,  // the user answered No
  kGone,      // not on file any more
};

// Deletes form.shipToCode after the checks and the user's confirmation.
DeleteOutcome DeleteCustomer(CustomerForm& form);

}  // namespace hal::customers
