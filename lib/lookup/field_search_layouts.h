// The master-file layouts the field search knows, and how a record's field
// is compared with a search pattern.
#pragma once

#include <string>
#include <vector>

namespace hal::lookup {

// One searchable field of a master record.
struct SearchField {
  std::string label;    // shown in the selection window
  int width;            // shown and compared
  int offset;           // bytes before the field in the master record
  int storedWidth;      // bytes the field takes in the record
  std::string heading;  // column heading of the result list, `width` wide
  char kind;            // 'A' text, 'I' 2-byte integer, 'S' single, 'D' double
};

struct SearchLayout {
  std::string ledger;  // "AP", "AR", "GL", "IN"
  std::string keyHeading;
  std::vector<SearchField> fields;  // field 1 is always shown in the results
};

// The layout chosen by the first two letters of the context; nullptr for
// a ledger without one.
const SearchLayout* SearchLayoutFor(const std::string& contextCode);

// How a pattern selects.
enum class PatternKind {
  kBlank,              // the field is not selected
  kContains,           // no "?": the value contains the pattern
  kOnlyWildcards,      // only "?": always; the field is only shown
  kLeadingWildcards,   // leading "?" only: the rest first occurs after them
  kTrailingWildcards,  // trailing "?" only: the rest's first occurrence is
                       // followed by at least as many characters
  kWildcards,          // any other use of "?": each "?" any one character,
                       // at some position
};

PatternKind PatternKindOf(const std::string& pattern);
bool PatternMatches(const std::string& pattern, const std::string& value);

// The value a pattern is compared with: text without outer blanks in upper
// case; an integer with leading zeros to the field's width; a single or
// double in its number form without the leading blank; then padded with
// blanks or cut to the field's width.
std::string ComparedValue(const SearchField& field, const std::string& record);

}  // namespace hal::lookup
