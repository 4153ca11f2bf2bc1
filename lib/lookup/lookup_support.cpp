/*
 * Holds the index walk and the record and text helpers that the lookup code shares. A walk keeps
 * its bounds, cursors and last key in one object, so successive steps must use the same object.
 * The read helpers answer positions or record numbers below 1 with an empty string, which lets
 * callers pass 0 for "no entry".
 */
#include "lib/lookup/lookup_support.h"

#include <algorithm>

#include "lib/errors/error_handler.h"
#include "lib/index/index_file_numbers.h"
#include "lib/index/index_walk.h"
#include "platform/files/file_numbers.h"
#include "platform/runtime/string_functions.h"

namespace hal::lookup {

void IndexWalk::Next() {
  IndexNextKey(keyWidth, key2Width, fileNumber, mainFirst, overflowFirst, mainLast, overflowLast,
               fromMain, fromOverflow, mainPosition, overflowPosition, recordNumber, key);
}

void IndexWalk::Prev() {
  IndexPrevKey(keyWidth, key2Width, fileNumber, mainFirst, overflowFirst, mainLast, overflowLast,
               fromMain, fromOverflow, mainPosition, overflowPosition, recordNumber, key);
}

void IndexWalk::FromStart() {
  mainPosition = 0;
  overflowPosition = 0;
  key.clear();
}

void IndexWalk::FromEnd() {
  // Half a position beyond the last entry, such as 40.5 for 40 entries, lies after every entry
  // without being the position of one.
  mainPosition = static_cast<float>(mainLast) + 0.5f;
  overflowPosition = static_cast<float>(overflowLast) + 0.5f;
  key.clear();
}

std::string ReadListRecord(int fileNumber, int position) {
  std::string record;
  // CheckCode relies on this guard when a list has no entry below the code and it reads position
  // 0.
  if (fileNumber != 0 && position > 0) {
    index::OpenIndexFile file(index::FileOf(fileNumber));
    // ListRecord gets the file number as passed in, not FileOf's result, because that number
    // selects the list within the index.
    index::detail::CountedRead(file, index::ListRecord(fileNumber, position), record);
  }
  return record;
}

index::IndexEntry ReadListEntry(int fileNumber, int position, int keyWidth, int key2Width) {
  return index::DecodeEntry(ReadListRecord(fileNumber, position), keyWidth, key2Width);
}

std::string ReadDataRecord(int file, int recordNumber) {
  if (file <= 0 || recordNumber < 1) return {};
  return errors::Guard(errors::CurrentStep(),
                       [&] { return files::RecordNumber(file).Read(recordNumber); });
}

std::string FieldText(const std::string& record, int offset, int width) {
  if (width <= 0) return {};
  // The result has exactly the asked width. Offset 3 and width 4 on "ABCDE" give "DE" and two
  // blanks; places before the record's start also stay blank.
  std::string text(static_cast<size_t>(width), ' ');
  for (int i = 0; i < width; ++i) {
    const auto at = static_cast<size_t>(offset + i);
    if (offset + i >= 0 && at < record.size()) text[static_cast<size_t>(i)] = record[at];
  }
  return text;
}

bool FilterPasses(const std::string& filterPattern, const std::string& field) {
  if (filterPattern == "><") return true;
  std::string wanted = filterPattern;
  // Both sides are cut or padded to two characters, so the rest of a longer field is ignored. "A?"
  // becomes "AB" against "AB12" and passes, while "B?" becomes "BB" and fails.
  wanted.resize(2, ' ');
  std::string actual = field;
  actual.resize(2, ' ');
  for (size_t i = 0; i < 2; ++i)
    if (wanted[i] == '?') wanted[i] = actual[i];
  return wanted == actual;
}

bool IsBlank(const std::string& text) { return runtime::IsBlank(text); }

std::string TrimRight(std::string text) { return runtime::RTrim(text); }

std::string Trim(const std::string& text) { return runtime::Trim(text); }

// Padding counts as well: two blank-padded codes can match in their trailing blanks, but only if
// everything before is equal. "C010" and "C012" share 3.
int CommonLeadingRun(const std::string& a, const std::string& b) {
  const size_t most = std::min(a.size(), b.size());
  size_t n = 0;
  while (n < most && a[n] == b[n]) ++n;
  return static_cast<int>(n);
}

float NormalPosition(float position) {
  return position < 0 || position > 999999 ? 0.0f : position;
}

int NormalFirst(int first) { return first < 0 || first > 999999 ? 0 : first; }

// For a count of 40, a last position of 0 or 41 becomes 40 and 12 stays 12; a count of 0 gives 0.
int NormalLast(int last, int count) { return last < 1 || last > count ? count : last; }

}  // namespace hal::lookup
