// The customer record against the form's working values w(1..40):
//   w(1)..w(15)   record fields 1-15 (ShipToCode .. StateTaxStatus)
//   w(16)         StateTaxRate
//   w(17)..w(37)  record fields 16-36 (CityTaxStatus .. ReservedLong; w(34) FaxNumber)
//   w(39)         PhoneChainHead
//   w(40)         ChangeMark
// Each working value holds the field's stored bytes.
#pragma once

#include "programs/customers/form/customer_form.h"
#include "lib/records/customers/customer_record.h"

namespace hal::customers {

// Record to working values; the telephone and fax numbers trimmed and
// right-aligned in 14.
void LoadCustomerFields(const CustomerRecord& customer, WorkingValues& w);

// Working values to a record; the telephone and fax numbers trimmed and
// right-aligned, then ChangeMark "@" unless it is "^".
CustomerRecord StoreCustomerFields(const WorkingValues& w);

// Takes into `w` the fields the form does not edit, from `onDisk`: Balance,
// the nine 2-byte fields ReservedWord to SalesHistoryRec3, ContactLink,
// ItemLineChainHead, ReservedLong and PhoneChainHead. Other programs
// (postings, the phone log, the utilities) keep them.
void TakeFieldsKeptByOthers(const CustomerRecord& onDisk, WorkingValues& w);

// The working values of a new customer `shipTo` billed to `billTo`: the
// first representative, type and term 1, no credit limit, the default tax
// rates of the shared block, statement "2", the market's currency,
// delivery "PPC", zero links and ChangeMark "^"; every other field empty.
void NewCustomerValues(const CustomerForm& form, const std::string& shipTo,
                       const std::string& billTo, WorkingValues& w);

}  // namespace hal::customers
