// Finding a key in one list of an index file (addressing in index_entry.h).
// A file number of 0 leaves every output as it was. Each probe or step is
// one record read; read failures go to the common error handler, which
// retries a locked file or ends the program.
//
// A key is looked up in a two-list index with two calls: the main list
// first (file number -n, the sorted count), then, only when that fails,
// the overflow list (file number n, the overflow count).
#pragma once

#include <string>

#include "lib/index/index_records.h"

namespace hal {

enum class IndexSearchMode {
  kLiveEntry,   // find a live entry with the key, or the last live one below it
  kProbePlace,  // stop at the last entry probed: beside the key's place
};

// Binary search of the list addressed by fileNumber, listCount entries long,
// for an entry whose key part 1 equals searchKey (callers pad it to the key
// width with blanks).
//
// kLiveEntry: found for a live entry with the key, and listPosition /
// recordNumber name it. Otherwise not found and listPosition is the last live
// entry whose key is below searchKey, or 0 when there is none (recordNumber
// is then 0).
//
// kProbePlace: the search stops at the last entry probed, which lies next to
// the place where searchKey belongs, on either side of it; found also for a
// deleted entry with the key (recordNumber below 1). Used to find where a
// new key goes.
void IndexBinarySearch(int keyWidth, int key2Width, int listCount, int fileNumber,
                       const std::string& searchKey, bool& found, int& listPosition,
                       int& recordNumber, IndexSearchMode mode = IndexSearchMode::kLiveEntry);

// Scans the list from record 2 of open file |fileNumber| in file order and
// stops at the first entry whose key part 1 equals searchKey, even when it is
// deleted (it is then not found). listPosition is the record number of that
// entry within the index file (entry number + 1), 0 when none matched.
void IndexLinearSearch(int keyWidth, int key2Width, int listCount, int fileNumber,
                       const std::string& searchKey, bool& found, int& listPosition,
                       int& recordNumber);

namespace index {
// The same over an index file given directly; fileNumber only addresses the
// list (its sign) and must not be 0.
void BinarySearch(RecordSource& file, int keyWidth, int key2Width, int listCount, int fileNumber,
                  const std::string& searchKey, bool& found, int& listPosition, int& recordNumber,
                  IndexSearchMode mode = IndexSearchMode::kLiveEntry);
void LinearSearch(RecordSource& file, int keyWidth, int key2Width, int listCount,
                  const std::string& searchKey, bool& found, int& listPosition, int& recordNumber);
}  // namespace index

}  // namespace hal
