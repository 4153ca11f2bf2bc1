// Heap sort of records kept in place in their store (a file on disk): the
// heap lives in the records themselves, so any number of records can be
// sorted with constant memory.
#pragma once

#include <cstdint>
#include <string>

namespace hal::sorting {

// `Records` gives positions 1 to `count`:
//   std::string Key(int64_t position)    the record's key, read afresh
//   void Swap(int64_t a, int64_t b)      exchange two records
// Sorts ascending by key, compared as byte strings. Equal keys end in no
// defined order.
template <class Records>
void HeapSortRecords(Records& records, int64_t count) {
  // std::string compares through char_traits<char>, byte by byte as
  // unsigned values, whatever the signedness of char.
  auto less = [](const std::string& a, const std::string& b) { return a < b; };
  // Build a max-heap by inserting each record in turn.
  for (int64_t i = 1; i <= count; ++i) {
    int64_t j = i;
    while (j > 1) {
      int64_t parent = j / 2;
      if (less(records.Key(j), records.Key(parent))) break;
      records.Swap(parent, j);
      j = parent;
    }
  }
  // Move the largest record to the end and sift the new root down.
  for (int64_t k = count; k > 1;) {
    records.Swap(1, k);
    --k;
    int64_t j = 1;
    int64_t c = 2;
    while (c <= k) {
      if (c < k && less(records.Key(c), records.Key(c + 1))) ++c;
      if (!less(records.Key(j), records.Key(c))) break;
      records.Swap(j, c);
      j = c;
      c = 2 * j;
    }
  }
}

}  // namespace hal::sorting
