// The arguments of a customer code prompt over the customer index (ARINDEX
// as file 2, ARCUSTS as file 4): the counts read afresh, the customer's
// name beside the code, the browse window listing code, name and bill-to
// code. The caller sets the field's place, its flags and the code.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "lib/lookup/lookup_field.h"
#include "lib/records/customers/customer_walk.h"

namespace hal::lookup {

struct CustomerBrowseHeadings {
  std::string code, name, billTo, prompt;
};

// `spare` is the argument no procedure reads; it must outlive the call of
// LookupField.
LookupFieldArgs CustomerCodeLookup(int fieldRow, int fieldColumn, int nameColumn,
                                   const CustomerBrowseHeadings& headings, std::vector<std::string>& spare);

// The bill-to range prompts (a first and a last code): the customer the
// field ended on when it is a live bill-to customer; for a blank code the
// first (kForward) or last (kBackward) live bill-to customer the walk finds
// from the field's first positions; nullopt when there is none.
std::optional<customers::WalkedCustomer> LiveBillToOf(const LookupFieldArgs& a,
                                                      customers::WalkDirection blankWalk);

// Where the last code's walks may start: the first code's list positions,
// each less 1 and not below 0.
struct WalkStart {
  int mainFirst = 1;
  int overflowFirst = 1;
};
WalkStart WalkStartAfter(const customers::WalkedCustomer& first);
// Limits the walks of `a` (made by CustomerCodeLookup) to start there, with
// its cursors at the ends of the lists.
void StartWalksAt(LookupFieldArgs& a, const WalkStart& start);

}  // namespace hal::lookup
