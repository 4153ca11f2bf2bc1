// A code picked from an in-memory list (types, terms, salesreps) on the
// parameter screen of a report program: the list's meaning box on row 23
// and ArrayLookupField over the list. A list of one entry is taken without
// a question, and an empty list takes no input and gives "all".
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "programs/reports/frame/parameter_fields.h"

namespace hal::reports {

struct TableCodeField {
  const std::vector<std::string>* list;  // 1-based: element 0 unused
  int boxColumn;   // the meaning box on row 23: "[" at this column
  int boxInside;   // blanks inside the box
  int codeWidth;   // 2 or 3
  std::string help;  // row 24 while the code is typed
};

struct TableCodeAnswer {
  int place = 0;  // the entry picked; 0 for "all" (a blank code or an empty list)
};

// The key that ended the input, or nullopt when the list holds one entry
// or none (no input taken). Esc comes back as KeyEsc with `answer` untouched.
std::optional<std::string> AskTableCode(const ParameterScreen& form, int field, const TableCodeField& spec,
                                        TableCodeAnswer& answer);

// A filter on a code from such a list (a type, a term, a salesrep): the
// code picked, or "><" for all, with the entry's name shown in the field's
// confirmation: `one` + name + "'.", or `all`.
enum class NameTrim { kTrailing, kBoth };  // which blanks around the name go
struct CodeFilterTexts {
  std::string all, one;
  NameTrim trim;
};
struct CodeFilter {
  std::string code;  // the entry's code, "><" for all
  std::string name;  // the entry's text after the code, "" for all
};
// As AskTableCode; `filter` is untouched on Esc.
std::optional<std::string> AskCodeFilter(const ParameterScreen& form, int field, const TableCodeField& spec,
                                         const CodeFilterTexts& texts, CodeFilter& filter);

}  // namespace hal::reports
