// The first and last bill-to fields of the report programs: a customer code
// prompt over the customer index (file 2) and the customer file (file 4).
// A blank code takes the first (or last) bill-to customer that is not
// deleted, found by walking the index; a typed code must be such a
// customer, and the last one not below the first. Anything else beeps,
// shows the refusal with PressSpace on row 24 and asks again; so does a
// blank code when the index holds no live bill-to at all. Esc always leaves.
#pragma once

#include <string>

#include "programs/reports/frame/parameter_fields.h"

namespace hal::reports {

enum class RangeEnd { kFirst, kLast };

struct BillToFieldTexts {
  std::string help;        // row 24 while the code is typed
  std::string shipHeading, nameHeading, billHeading, prompt;  // the browse window
  std::string refusal;     // "This is not a bill to customer."
};

struct BillToAnswer {
  std::string code;        // the bill-to code taken, 6 characters
  bool typed = false;      // typed, not found by the walk of a blank code
  int mainPosition = 0;    // its places in the main and overflow lists
  int overflowPosition = 0;
};

// `start`: the code the field starts with; `mainFirst`, `overflowFirst`:
// the lowest list places the lookup and the walk may visit; `notBelow`: the
// lowest code a typed last code may be. Returns the key that ended the field
// (KeyEsc: `answer` untouched).
std::string AskBillTo(const ParameterScreen& form, int field, RangeEnd end, const BillToFieldTexts& texts,
                      const std::string& start, int mainFirst, int overflowFirst, const std::string& notBelow,
                      BillToAnswer& answer);

}  // namespace hal::reports
