// A two-list index open under a DOS file number, as a handle with its two
// lists: the overflow list (entries from record 2) and the main list
// (entries from record 202), record 1 holding their counts. The owner's
// code names a list, never the signed file number by which the library's
// index procedures address one; the handle gives that number to them.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "lib/index/index_entry.h"

namespace hal::records {

class IndexList {
 public:
  static constexpr IndexList Main(int fileNumber) { return IndexList(fileNumber, true); }
  static constexpr IndexList Overflow(int fileNumber) { return IndexList(fileNumber, false); }

  constexpr bool IsMain() const { return main_; }
  constexpr int FileNumber() const { return fileNumber_; }
  // The list as the index procedures address it: -n the main list, +n the
  // overflow list of open file n.
  constexpr int Addressed() const { return main_ ? -fileNumber_ : fileNumber_; }
  // The record of entry `position` (from 1).
  int64_t Record(int64_t position) const { return index::ListRecord(Addressed(), position); }
  // This list's count.
  constexpr int Count(const index::TwoListCounts& counts) const {
    return main_ ? counts.sortedCount : counts.overflowCount;
  }
  constexpr bool operator==(const IndexList&) const = default;

 private:
  constexpr IndexList(int fileNumber, bool main) : fileNumber_(fileNumber), main_(main) {}
  int fileNumber_;
  bool main_;
};

// Where a binary search of one list stopped (IndexBinarySearch).
struct ListFind {
  bool found = false;
  int position = 0;
  int recordNumber = 0;
};

class TwoListIndex {
 public:
  constexpr TwoListIndex(int fileNumber, int keyWidth) : fileNumber_(fileNumber), keyWidth_(keyWidth) {}

  constexpr int FileNumber() const { return fileNumber_; }
  constexpr int KeyWidth() const { return keyWidth_; }
  constexpr IndexList Main() const { return IndexList::Main(fileNumber_); }
  constexpr IndexList Overflow() const { return IndexList::Overflow(fileNumber_); }
  // Both lists in the order a key is looked up: the main list first.
  constexpr std::array<IndexList, 2> Lists() const { return {Main(), Overflow()}; }
  // The index as its walkers and lookup fields address it.
  constexpr int Walked() const { return Main().Addressed(); }

  // `key` (padded to the key width) in the first `count` entries of `list`:
  // a live entry, or with `deletedToo` also a deleted one, the search then
  // stopping next to where the key belongs.
  ListFind Search(const IndexList& list, int count, const std::string& key,
                  bool deletedToo = false) const;

 private:
  int fileNumber_;
  int keyWidth_;
};

}  // namespace hal::records
