// The first and last bill-to fields of the report programs on their
// parameter screen: the bill-to code prompt of lib/lookup at the field's
// row and answer column (see bill_to_code_field.h for what it takes).
#pragma once

#include <string>

#include "lib/index/index_entry.h"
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

// A report's first and last bill-to fields together: the range they give
// and what the last field takes from the first.
struct BillToRange {
  std::string first, last;      // 6 characters each
  bool firstTyped = false;      // the last field then starts from the first code
  // Where the last code's walks start: the first code's list places, each
  // less 1 and not below 0 (both 0 while the first field is unanswered).
  lookup::WalkStart walkStart{0, 0};
  // The last code's list places, each plus 1 and not above its list's count.
  int endMain = 0, endOverflow = 0;
};

// The first field, confirmed as `startWith` + the trimmed code + "'.".
// Returns the key that ended the field (KeyEsc: `range` untouched).
std::string AskFirstBillTo(const ParameterScreen& form, int field, const BillToFieldTexts& texts,
                           const std::string& startWith, BillToRange& range);
// The last field, not below the first code; `counts`: of the customer
// index. Confirmed as `stopWith` + the trimmed code + "'.".
std::string AskLastBillTo(const ParameterScreen& form, int field, const BillToFieldTexts& texts,
                          const std::string& stopWith, const index::TwoListCounts& counts, BillToRange& range);

}  // namespace hal::reports
