// The first and last bill-to code of a range, as the report programs and
// the tax-rate change ask for them: a customer code prompt over the
// customer index (file 2) and the customer file (file 4), with the help
// line on row 24 and a box for the customer's name on row 23.
// A blank code takes the first (or last) bill-to customer that is not
// deleted, found by walking the index; a typed code must be such a
// customer, and the last one not below the first. Anything else beeps,
// shows the refusal with PressSpace on row 24 and asks again; so does a
// blank code when the index holds no live bill-to at all. Esc always leaves.
#pragma once

#include <string>

#include "lib/lookup/customer_code_lookup.h"

namespace hal::lookup {

enum class RangeEnd { kFirst, kLast };

struct BillToCodeField {
  int row = 0, column = 0;   // where the code is typed
  RangeEnd end = RangeEnd::kFirst;
  std::string help;          // row 24 while the code is typed
  CustomerBrowseHeadings headings;
  std::string refusal;       // "This is not a bill to customer."
  // The lowest list places the lookup and the walk may visit (for the
  // last code: the first code's walkStartAfter).
  WalkStart walkStart;
  std::string notBelow;      // the lowest code a typed last code may be
};

struct TakenBillTo {
  std::string code;          // the bill-to code taken, 6 characters
  bool typed = false;        // typed, not found by the walk of a blank code
  int mainPosition = 0;      // its places in the main and overflow lists
  int overflowPosition = 0;
  WalkStart walkStartAfter;  // where the walks of a last code after it start
};

// `start`: the code the field starts with. Returns the key that ended the
// field (KeyEsc: `taken` untouched).
std::string AskBillToCode(const BillToCodeField& field, const std::string& start, TakenBillTo& taken);

}  // namespace hal::lookup
