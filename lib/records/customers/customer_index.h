// The customer index ARINDEX (open as file 2): a two-list index of
// 6-character customer codes and their ARCUSTS record numbers. Record 1
// holds the overflow and sorted counts (bytes 5-8 are kept by every
// rewrite), records 2 to 201 the sorted overflow list, records 202 onward
// the sorted main list. A deleted customer's entry keeps its code and place
// with its record number negated; every code occurs at most once.
#pragma once

#include <optional>
#include <string>

#include "lib/index/index_entry.h"
#include "lib/records/customers/customer_record.h"

namespace hal::customers {

// The overflow list is merged into the main list once it holds this many.
inline constexpr int kMergeThreshold = 100;

// The counts of record 1, read afresh; an empty file counts as both 0.
index::TwoListCounts ReadIndexCounts();

// Whether the counts can describe ARINDEX as it is: the overflow list
// within its 200 slots, both counts not negative, and both lists within the
// records on file. Counts that do not are a damaged index, and nothing may be
// written from them.
bool IndexCountsFit(const index::TwoListCounts& counts);
// The counts fit and each list is in strict code order (every code once).
// Reads the whole index.
bool IndexIsSound();

// Where a code was found: the list and the entry's position within it.
struct IndexFind {
  bool inMain = false;       // found live in the main list
  bool inOverflow = false;   // found live in the overflow list
  int recordNumber = 0;      // its ARCUSTS record (0 when not found)
  int position = 0;          // its position in that list
  index::TwoListCounts counts;  // the counts the search ran over
  bool Found() const { return inMain || inOverflow; }
};

// Looks `code` up (padded or cut to 6) without a lock: the main list, then
// the overflow list. A deleted entry counts as not found. Should another
// workstation change the counts while the search runs, it searches again.
IndexFind FindShipTo(const std::string& code);

// The same, and the found customer's record read from ARCUSTS (file 4).
struct BillToFind {
  IndexFind place;
  std::optional<CustomerRecord> customer;
};
BillToFind FindBillTo(const std::string& code);

enum class AddResult {
  kAdded,           // a new entry in the overflow list
  kReused,          // the code's deleted entry now names the new record
  kAlreadyLive,     // another workstation added the code meanwhile: nothing written
  kRecordOutOfRange,  // the record number does not fit 2 bytes: nothing written
  kOverflowFull,    // 200 overflow entries: merge first, nothing written
  kIndexDamaged,    // the counts do not fit the file: nothing written
};

// Adds `code` for ARCUSTS record `recordNumber` under the lock on ARINDEX,
// searching again under the lock; then unlocks and reopens the index.
// The customer record has been appended (and ARCUSTS unlocked) before.
AddResult AddIndexEntry(const std::string& code, int recordNumber);
// The same with the record number stored negated: the code's place taken
// for a customer that is not live yet (a deleted entry to the finds, and
// reused by the add that makes it live).
AddResult ReserveIndexEntry(const std::string& code, int recordNumber);
// The add of AddIndexEntry with the lock on ARINDEX held by the caller, who
// also unlocks and reopens.
AddResult AddIndexEntryLocked(const std::string& code, int recordNumber);

// Negates the record number of `code`'s live entry, searching for it again.
// The caller holds the lock on ARINDEX. Returns whether an entry was marked.
bool DeleteIndexEntry(const std::string& code);

// At start-up, under the locks on ARINDEX and ARCUSTS: finishes what a
// save stopped part-way left. A save keeps ActiveCount equal to the live
// entries once it is done; when they differ, every live entry whose record
// is not a live customer of its code is marked deleted, and ActiveCount
// becomes the number of live entries. Returns whether it changed anything.
bool RepairInterruptedSaves();

// At start-up, before the index is checked: an entry that an insertion
// into the overflow list, stopped part-way, left twice side by side is
// left there once. Returns whether there was one.
bool RepairRepeatedOverflowEntry();

// The overflow count last read by a find, add or merge of this program.
int LastOverflowCount();

}  // namespace hal::customers
