// Stepping through a two-list index in key order, one key per call, with
// the main and the overflow list merged and deleted entries passed over.
// The walk keeps no state of its own: the caller holds one cursor per list
// (the entry last returned from it, as a whole number in a single), the key
// last returned and the two counts, and hands them back on every call. Two
// calls with the same arguments give the same result, and a walk may resume
// from any cursors (for instance positions found by IndexBinarySearch).
// Turning round with the same cursors starts each list one entry beyond
// its cursor in the new direction, so an entry that a cursor stands on but
// that was not the key last returned is passed over; callers that turn
// round set the cursors from a search first (a cursor of x.5 counts as x
// forward and as x + 1 backward).
//
// Forward from the first key: both cursors 0 and currentKey blank.
// Backward from the last key: each cursor its count + 1, currentKey blank.
// A call that returns recordNumber 0 and currentKey "" has reached the end.
//
// fileNumber -n: the two-list index open as file n (main list from record
// 202, overflow list from record 2); +n: both lists from record 2 (a
// one-list index is walked by giving its count as one of mainLast and
// overflowLast and 0 as the other); 0: no file, the call returns the end.
//
// Each call reads the next entry of each list that has one left (a deleted
// entry passed over costs one read); the list whose entry is not returned
// gives it back and reads it again on the next call. Nothing is cached.
//
// fromMain / fromOverflow: which list the key returned came from; at most
// one is set. A list's flag also stays set when it held a live entry
// that was not returned because it was not beyond currentKey (a key out of
// order, passed over).
#pragma once

#include <string>

#include "lib/index/index_records.h"

namespace hal {

void IndexNextKey(int keyWidth, int key2Width, int fileNumber, int mainFirst, int overflowFirst,
                  int mainLast, int overflowLast, bool& fromMain, bool& fromOverflow,
                  float& mainPosition, float& overflowPosition, int& recordNumber,
                  std::string& currentKey);

void IndexPrevKey(int keyWidth, int key2Width, int fileNumber, int mainFirst, int overflowFirst,
                  int mainLast, int overflowLast, bool& fromMain, bool& fromOverflow,
                  float& mainPosition, float& overflowPosition, int& recordNumber,
                  std::string& currentKey);

namespace index {
// The same over an index file given directly; the sign of fileNumber
// places the main list, and 0 reads nothing.
void NextKey(RecordSource& file, int keyWidth, int key2Width, int fileNumber, int mainFirst,
             int overflowFirst, int mainLast, int overflowLast, bool& fromMain, bool& fromOverflow,
             float& mainPosition, float& overflowPosition, int& recordNumber,
             std::string& currentKey);
void PrevKey(RecordSource& file, int keyWidth, int key2Width, int fileNumber, int mainFirst,
             int overflowFirst, int mainLast, int overflowLast, bool& fromMain, bool& fromOverflow,
             float& mainPosition, float& overflowPosition, int& recordNumber,
             std::string& currentKey);
}  // namespace index

}  // namespace hal
