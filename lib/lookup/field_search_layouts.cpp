/*
 * Describes the searchable fields of each ledger's master record and decides whether a record's
 * field fits a pattern. A search picks its layout once with SearchLayoutFor, then for each record
 * passes the text from ComparedValue to PatternMatches, which asks PatternKindOf how the pattern
 * is to be read. Apart from the constant table nothing is kept between calls.
 */
#include "lib/lookup/field_search_layouts.h"

#include <cstdlib>

#include "lib/common/texts.h"
#include "lib/lookup/lookup_support.h"
#include "platform/core/bytes.h"
#include "platform/runtime/number_form.h"
#include "platform/runtime/string_functions.h"

namespace hal::lookup {
namespace {

// Offsets are the bytes before each field (its first byte, counted from 1,
// less one).
const std::vector<SearchLayout>& Layouts() {
  // Built on the first call and never changed, so the pointers SearchLayoutFor gives out stay
  // valid. Shown and stored widths may differ: the AP comment takes 30 bytes but is compared and
  // shown by its first 20 characters after trimming.
  static const std::vector<SearchLayout> layouts = {
      {"AP",
       " Code ",
       {
           {"Name", 30, 6, 30, "           N a m e            ", 'A'},
           {"Address Line 1", 30, 36, 30, " A d d r e s s   L i n e   1  ", 'A'},
           {"Address Line 2", 30, 66, 30, " A d d r e s s   L i n e   2  ", 'A'},
           {"Address Line 3", 30, 96, 30, " A d d r e s s   L i n e   3  ", 'A'},
           {"Postal Code", 14, 126, 14, " Postal Code  ", 'A'},
           {"Phone Number", 14, 140, 14, " Phone Number ", 'A'},
           {"Person Contact", 30, 154, 30, " P e r s o n   C o n t a c t  ", 'A'},
           {"Comment", 20, 195, 30, "    C o m m e n t   ", 'A'},
           {"Fax Number", 14, 247, 14, "  Fax Number  ", 'A'},
       }},
      {"AR",
       " Code ",
       {
           {"Name", 30, 12, 30, "           N a m e            ", 'A'},
           {"Bill To Code", 6, 6, 6, " Bill ", 'A'},
           {"Address Line 1", 30, 42, 30, " A d d r e s s   L i n e   1  ", 'A'},
           {"Address Line 2", 30, 72, 30, " A d d r e s s   L i n e   2  ", 'A'},
           {"Address Line 3", 30, 102, 30, " A d d r e s s   L i n e   3  ", 'A'},
           {"Postal Code", 14, 132, 14, " Postal Code  ", 'A'},
           {"Phone Number", 14, 146, 14, " Phone Number ", 'A'},
           {"Territory", 3, 160, 3, "Ter", 'A'},
           {"Person Contact", 30, 163, 30, " P e r s o n   C o n t a c t  ", 'A'},
           {"Salesrep", 3, 193, 3, "Srp", 'A'},
           {"Type", 2, 196, 2, "Ty", 'I'},
           {"Ship Via", 30, 233, 30, "        S h i p   V i a       ", 'A'},
           {"Comment", 30, 263, 30, "         C o m m e n t        ", 'A'},
           {"Fax Number", 14, 319, 14, "  Fax Number  ", 'A'},
       }},
      {"GL",
       " Code ",
       {
           {"Account Name", 30, 6, 30, "           N a m e            ", 'A'},
       }},
      {"IN",
       "  C o d e   ",
       {
           {"Description", 35, 14, 35, "       D e s c r i p t i o n       ", 'A'},
           {"Product Line", 3, 49, 3, "P.L", 'A'},
           {"Unit of Measure", 2, 52, 2, "UM", 'A'},
           {"Substitute By", 12, 58, 12, " Substitute ", 'A'},
           {"Bin Location", 8, 126, 8, "  Bin   ", 'A'},
           {"Vendor", 6, 134, 6, "Vendor", 'A'},
       }},
  };
  return layouts;
}

bool MatchesAt(const std::string& pattern, const std::string& value, size_t at) {
  if (at + pattern.size() > value.size()) return false;
  for (size_t j = 0; j < pattern.size(); ++j)
    if (pattern[j] != '?' && pattern[j] != value[at + j]) return false;
  return true;
}

}  // namespace

const SearchLayout* SearchLayoutFor(const std::string& contextCode) {
  // A context shorter than two letters is taken whole and so finds no layout.
  const std::string ledger = contextCode.substr(0, 2);
  for (const SearchLayout& layout : Layouts())
    if (layout.ledger == ledger) return &layout;
  return nullptr;
}

PatternKind PatternKindOf(const std::string& pattern) {
  if (pattern.empty()) return PatternKind::kBlank;
  if (pattern.find('?') == std::string::npos) return PatternKind::kContains;
  const size_t lead = pattern.find_first_not_of('?');
  if (lead == std::string::npos) return PatternKind::kOnlyWildcards;
  const size_t trail = pattern.size() - 1 - pattern.find_last_not_of('?');
  const std::string rest = pattern.substr(lead, pattern.size() - lead - trail);
  // A "?" inside the rest, as in "A?B", or wildcards at both ends, as in "?AB?", fall through to
  // the position by position comparison.
  if (rest.find('?') == std::string::npos) {
    if (lead > 0 && trail == 0) return PatternKind::kLeadingWildcards;
    if (trail > 0 && lead == 0) return PatternKind::kTrailingWildcards;
  }
  return PatternKind::kWildcards;
}

bool PatternMatches(const std::string& pattern, const std::string& value) {
  switch (PatternKindOf(pattern)) {
    case PatternKind::kBlank:
    case PatternKind::kOnlyWildcards:
      return true;
    case PatternKind::kContains:
      return value.find(pattern) != std::string::npos;
    case PatternKind::kLeadingWildcards: {
      const size_t lead = pattern.find_first_not_of('?');
      // Only the first occurrence counts: "?AB" fits "XAB", found at 1, but not "ABAB", found at
      // 0. The npos test must stay, as npos would pass the comparison with lead.
      const size_t at = value.find(pattern.substr(lead));
      return at != std::string::npos && at >= lead;
    }
    case PatternKind::kTrailingWildcards: {
      const size_t trail = pattern.size() - 1 - pattern.find_last_not_of('?');
      const std::string rest = pattern.substr(0, pattern.size() - trail);
      const size_t at = value.find(rest);
      return at != std::string::npos && at + rest.size() + trail <= value.size();
    }
    case PatternKind::kWildcards:
      break;
  }
  // Written as a sum because the sizes are unsigned: a difference would wrap round when the
  // pattern is longer than the value.
  for (size_t at = 0; at + pattern.size() <= value.size(); ++at)
    if (MatchesAt(pattern, value, at)) return true;
  return false;
}

std::string ComparedValue(const SearchField& field, const std::string& record) {
  const std::string stored = FieldText(record, field.offset, field.storedWidth);
  std::string value;
  switch (field.kind) {
    case 'I': {
      const int number = bytes::GetI16(stored, 0);
      std::string digits = std::to_string(std::abs(number));
      // The sign takes one place of the width: in a width of 4, 7 becomes "0007" and -7 becomes
      // "-007".
      const int width = field.width - (number < 0 ? 1 : 0);
      if (static_cast<int>(digits.size()) < width)
        digits.insert(0, static_cast<size_t>(width) - digits.size(), '0');
      value = (number < 0 ? "-" : "") + digits;
      break;
    }
    case 'S':
      value = Trim(runtime::Str(bytes::GetF32(FieldText(record, field.offset, 4), 0)));
      break;
    case 'D':
      value = Trim(runtime::Str(bytes::GetF64(FieldText(record, field.offset, 8), 0)));
      break;
    default:
      // Only the record's side is put in upper case here; PatternMatches compares letters as they
      // are, so a pattern with small letters finds no text field.
      value = runtime::UCase(Trim(stored));
  }
  return Fit(value, field.width);
}

}  // namespace hal::lookup
