/*
 * Computes whether new records still get a number a 2-byte field can hold and whether a suffix can
 * name a file, and turns a "no" into a PostingRefusal.
 */
#include "lib/records/record_limits.h"

#include <cctype>

namespace hal::records {

bool TwoByteRecordsFit(int count, int adding) {
  // The extra 1 is the header record: 32765 counted plus 1 gives 32767 and fits, 32766 plus 1
  // gives 32768 and does not.
  return static_cast<long>(count) + adding + 1 <= kLastTwoByteRecord;
}

void CheckTwoByteAppend(std::string_view file, int count, int adding, std::string_view advice) {
  if (TwoByteRecordsFit(count, adding)) return;
  std::string text = std::string(file) + " is full: it holds " + std::to_string(count) +
                     " records and record numbers end at " + std::to_string(kLastTwoByteRecord) + ".";
  if (!advice.empty()) text += " " + std::string(advice);
  throw PostingRefusal(text);
}

bool IsTwoDigitSuffix(std::string_view suffix) {
  // The size test guards both indexes; the casts matter because isdigit is undefined for negative
  // char values.
  return suffix.size() == 2 && std::isdigit(static_cast<unsigned char>(suffix[0])) &&
         std::isdigit(static_cast<unsigned char>(suffix[1]));
}

std::string SuffixedName(std::string_view base, std::string_view suffix, std::string_view what) {
  if (!IsTwoDigitSuffix(suffix))
    throw PostingRefusal("The " + std::string(what) + " \"" + std::string(suffix) + "\" of " + std::string(base) +
                         " is not two digits: no file is named with it.");
  return std::string(base) + std::string(suffix);
}

}  // namespace hal::records
