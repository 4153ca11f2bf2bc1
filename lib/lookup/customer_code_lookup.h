// The arguments of a customer code prompt over the customer index (ARINDEX
// as file 2, ARCUSTS as file 4): the counts read afresh, the customer's
// name beside the code, the browse window listing code, name and bill-to
// code. The caller sets the field's place, its flags and the code.
#pragma once

#include <string>
#include <vector>

#include "lib/lookup/lookup_field.h"

namespace hal::lookup {

struct CustomerBrowseHeadings {
  std::string code, name, billTo, prompt;
};

// `spare` is the argument no procedure reads; it must outlive the call of
// LookupField.
LookupFieldArgs CustomerCodeLookup(int fieldRow, int fieldColumn, int nameColumn,
                                   const CustomerBrowseHeadings& headings, std::vector<std::string>& spare);

}  // namespace hal::lookup
