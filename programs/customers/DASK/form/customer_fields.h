// The customer record against the form's working values: one for each
// field of the customer layout, under the field's name, holding the
// field's stored bytes; the layout's field table says where each lies.
#pragma once

#include "programs/customers/DASK/form/customer_form.h"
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

// Takes into `w`, from `onDisk`, each form field (and the fax number) that
// still holds its value in `loaded`: what another station changed there
// since the form was loaded is kept, what the user changed is written.
void TakeFieldsChangedElsewhere(const CustomerRecord& onDisk, const WorkingValues& loaded, WorkingValues& w);

// The working values of a new customer `shipTo` billed to `billTo`: the
// first representative, type and term 1, no credit limit, the default tax
// rates of the shared block, statement "2", the market's currency,
// delivery "PPC", zero links and ChangeMark "^"; every other field empty.
void NewCustomerValues(const CustomerForm& form, const std::string& shipTo,
                       const std::string& billTo, WorkingValues& w);

}  // namespace hal::customers
