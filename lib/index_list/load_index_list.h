// LoadIndexList: reads the list of an index file that starts at record 2
// (the overflow list of a two-list index, or the only list of a one-list
// index) into a text array, without duplicate or deleted keys, sorted.
#pragma once

#include <string>
#include <vector>

namespace hal::index {

// Reads entries 1 to `listCount` (records 2 to `listCount` + 1) of the index
// file open as `fileNumber`, whose entries are key part 1 (`keyWidth`
// bytes), key part 2 (`key2Width` bytes) and a 2-byte record number.
// `list(1)` to `list(listCount)` receive key part 1 followed by the 2-byte
// record number, in ascending key order; element 0 and the elements above
// the new count are left alone. Skipped: entries whose key part 1 is the
// deleted key ("*@" repeated, "*@*@*@" for 6 characters) and entries whose
// key was loaded already (the first one read is kept). Entries with a
// negative record number are loaded like any other. `listCount` comes back
// as the number of elements loaded; when it is 0, `list(1)` is "".
void LoadIndexList(int keyWidth, int key2Width, int fileNumber, int& listCount,
                   std::vector<std::string>& list);

// The deleted key of an index whose key part 1 is `keyWidth` characters.
std::string DeletedIndexKey(int keyWidth);

}  // namespace hal::index
