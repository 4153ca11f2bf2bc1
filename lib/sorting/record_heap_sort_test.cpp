#include "lib/sorting/record_heap_sort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace hal::sorting {
namespace {

// Records in memory, keyed on their first byte only; the rest tells equal
// keys apart so that a lost or duplicated record shows.
struct MemoryRecords {
  std::vector<std::string> rows;  // position p at rows[p - 1]
  int64_t keyReads = 0;
  std::string Key(int64_t p) {
    ++keyReads;
    return rows.at(static_cast<size_t>(p - 1)).substr(0, 1);
  }
  void Swap(int64_t a, int64_t b) {
    std::swap(rows.at(static_cast<size_t>(a - 1)), rows.at(static_cast<size_t>(b - 1)));
  }
};

TEST(RecordHeapSortTest, SortsEverySizeKeepingEachRecordOnce) {
  std::mt19937 random(7);
  for (int count : {0, 1, 2, 3, 4, 7, 10, 255, 256, 3001}) {
    for (int alphabet : {2, 26, 200}) {  // many, some and few equal keys
      MemoryRecords records;
      for (int i = 0; i < count; ++i) {
        char key = static_cast<char>(0x30 + static_cast<int>(random() % static_cast<unsigned>(alphabet)));
        records.rows.push_back(std::string(1, key) + std::to_string(i));
      }
      std::vector<std::string> expected = records.rows;
      HeapSortRecords(records, count);

      std::vector<std::string> keys, expectedKeys;
      for (auto& r : records.rows) keys.push_back(r.substr(0, 1));
      std::sort(expected.begin(), expected.end());
      for (auto& r : expected) expectedKeys.push_back(r.substr(0, 1));
      EXPECT_EQ(keys, expectedKeys) << count << " records, " << alphabet << " keys";
      std::vector<std::string> sortedRows = records.rows;
      std::sort(sortedRows.begin(), sortedRows.end());
      EXPECT_EQ(sortedRows, expected) << "a record was lost or duplicated";
    }
  }
}

TEST(RecordHeapSortTest, KeysCompareAsUnsignedBytes) {
  MemoryRecords records{{"\xC9", "A", "\x7F", "\x80", " "}};
  HeapSortRecords(records, 5);
  EXPECT_EQ(records.rows, (std::vector<std::string>{" ", "A", "\x7F", "\x80", "\xC9"}));
}

}  // namespace
}  // namespace hal::sorting
