// The first and last bill-to fields of the report programs on their
// parameter screen: the bill-to code prompt of lib/lookup at the field's
// row and answer column (see bill_to_code_field.h for what it takes).
#pragma once

#include <string>

#include "lib/lookup/bill_to_code_field.h"
#include "programs/reports/frame/parameter_fields.h"

namespace hal::reports {

using lookup::RangeEnd;
using BillToAnswer = lookup::TakenBillTo;

struct BillToFieldTexts {
  std::string help;        // row 24 while the code is typed
  std::string shipHeading, nameHeading, billHeading, prompt;  // the browse window
  std::string refusal;     // "This is not a bill to customer."
};

// `start`: the code the field starts with; `mainFirst`, `overflowFirst`:
// the lowest list places the lookup and the walk may visit; `notBelow`: the
// lowest code a typed last code may be. Returns the key that ended the field
// (KeyEsc: `answer` untouched).
std::string AskBillTo(const ParameterScreen& form, int field, RangeEnd end, const BillToFieldTexts& texts,
                      const std::string& start, int mainFirst, int overflowFirst, const std::string& notBelow,
                      BillToAnswer& answer);

}  // namespace hal::reports
