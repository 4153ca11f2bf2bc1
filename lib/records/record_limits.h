// The limits a posting checks before it names or appends to a file: record
// numbers held in 2 bytes, and the two-digit period and year suffixes of the
// per-period and per-year files. A posting that would pass one is refused
// with a PostingRefusal whose text tells the user why; nothing is written.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace hal::records {

// The last record a 2-byte record number or count can name.
inline constexpr int kLastTwoByteRecord = 32767;

class PostingRefusal : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Whether `adding` records appended to a counted table holding `count`
// (the n-th in record n + 1) all lie at or below record 32767.
bool TwoByteRecordsFit(int count, int adding);
// Refuses the append when they do not: "`file` is full: ..." followed by
// `advice` when it is not empty.
void CheckTwoByteAppend(std::string_view file, int count, int adding, std::string_view advice = "");

// Whether `suffix` is exactly two digits.
bool IsTwoDigitSuffix(std::string_view suffix);
// `base` + `suffix` when the suffix is two digits; otherwise refused before
// any file is named ("period suffix" or "year suffix" as `what`).
std::string SuffixedName(std::string_view base, std::string_view suffix, std::string_view what);

}  // namespace hal::records
