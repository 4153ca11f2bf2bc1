/*
 * Finds a key in one list of an index, by halving a sorted list or by scanning from record 2. The
 * IndexBinarySearch and IndexLinearSearch wrappers turn a file number into an OpenIndexFile and
 * pass it to the versions that take a RecordSource. Reads go through CountedRead, one record each.
 * The binary search relies on the list being in CompareKeys order, deleted entries included.
 */
#include "lib/index/index_search.h"

#include "lib/index/index_entry.h"
#include "lib/index/index_file_numbers.h"
#include "platform/runtime/conversions.h"

namespace hal {

namespace index {

void BinarySearch(RecordSource& file, int keyWidth, int key2Width, int listCount, int fileNumber,
                  const std::string& searchKey, bool& found, int& listPosition, int& recordNumber,
                  IndexSearchMode mode) {
  const int width = keyWidth;
  found = false;
  listPosition = 0;
  recordNumber = 0;

  std::string record;
  std::string probedKey;
  // Sets probedKey and recordNumber together, so both describe the entry at the position last
  // read.
  auto readAt = [&](int position) {
    detail::CountedRead(file, ListRecord(fileNumber, position), record);
    probedKey = EntryKey(record, width);
    recordNumber = EntryRecordNumber(record, width, key2Width);
  };

  int low = 1;
  int high = listCount;
  // The middle stays within low and high, and each miss drops it from the range, so the loop ends.
  // An empty list is never read and leaves position 0.
  while (high >= low && !found) {
    // The middle rounded to the nearest whole number, halves to even.
    const int middle = static_cast<int>(runtime::RoundHalfEven((low + high) / 2.0));
    listPosition = middle;
    readAt(middle);
    const int order = CompareKeys(searchKey, probedKey);
    if (order < 0) {
      high = middle - 1;
    } else if (order > 0) {
      low = middle + 1;
    } else {
      found = true;
    }
  }
  if (mode == IndexSearchMode::kProbePlace) return;

  // A deleted entry matched the key; the loop below moves on from it to a live one.
  if (found && recordNumber < 1) found = false;
  if (found) return;
  // Step back to the last live entry below the key.
  while (listPosition > 0 && (CompareKeys(searchKey, probedKey) < 0 || recordNumber < 1)) {
    --listPosition;
    if (listPosition > 0) readAt(listPosition);
  }
  // Position 0 names no entry: give no record number of an entry it does not name.
  if (listPosition == 0) recordNumber = 0;
}

void LinearSearch(RecordSource& file, int keyWidth, int key2Width, int listCount,
                  const std::string& searchKey, bool& found, int& listPosition, int& recordNumber) {
  const int width = keyWidth;
  found = false;
  listPosition = 0;
  recordNumber = 0;
  std::string record;
  for (int i = 1; i <= listCount; ++i) {
    detail::CountedRead(file, i + 1, record);
    if (CompareKeys(EntryKey(record, width), searchKey) == 0) {
      found = true;
      // Entry i lies in record i + 1. The position stays set even when the match turns out to be
      // deleted.
      listPosition = i + 1;
      recordNumber = EntryRecordNumber(record, width, key2Width);
      break;
    }
  }
  if (found && recordNumber < 1) found = false;
}

}  // namespace index

void IndexBinarySearch(int keyWidth, int key2Width, int listCount, int fileNumber,
                       const std::string& searchKey, bool& found, int& listPosition,
                       int& recordNumber, IndexSearchMode mode) {
  // Returns before any output is touched, so the caller's earlier values stand.
  if (fileNumber == 0) return;
  index::OpenIndexFile file(index::FileOf(fileNumber));
  index::BinarySearch(file, keyWidth, key2Width, listCount, fileNumber, searchKey, found,
                      listPosition, recordNumber, mode);
}

void IndexLinearSearch(int keyWidth, int key2Width, int listCount, int fileNumber,
                       const std::string& searchKey, bool& found, int& listPosition,
                       int& recordNumber) {
  if (fileNumber == 0) return;
  index::OpenIndexFile file(index::FileOf(fileNumber));
  index::LinearSearch(file, keyWidth, key2Width, listCount, searchKey, found, listPosition,
                      recordNumber);
}

}  // namespace hal
