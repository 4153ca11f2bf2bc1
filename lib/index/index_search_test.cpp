#include "lib/index/index_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "lib/index/index_test_fixture.h"

namespace hal::index {
namespace {

using testing::Entry;
using testing::MemoryIndexFile;

struct Result {
  bool found = true;  // cleared by every search that finds nothing
  int position = 99;
  int recordNumber = 99;
};

Result Binary(MemoryIndexFile& file, int keyWidth, int key2Width, int count, int fileNumber,
              const std::string& key, IndexSearchMode mode = IndexSearchMode::kLiveEntry) {
  Result r;
  BinarySearch(file, keyWidth, key2Width, count, fileNumber, key, r.found, r.position,
               r.recordNumber, mode);
  return r;
}

// The customer index: main list with deleted entries first, inside and last;
// an overflow list of its own.
const std::vector<Entry> kMain = {
    {"ADAMS1", -1}, {"BAKER1", 2}, {"CLARK1", 3}, {"DAVIS1", -4},
    {"EVANS1", 5},  {"FROST1", 6}, {"GREEN1", -7},
};
const std::vector<Entry> kOverflow = {{"AARON1", 20}, {"CROSS1", -21}, {"HOLT01", 22}};

TEST(IndexBinarySearch, NormalModeOverBothListsOfCustomerIndex) {
  MemoryIndexFile file = MemoryIndexFile::TwoList(6, 0, kMain, kOverflow);
  struct Case {
    int fileNumber;
    std::string key;
    Result expected;
  };
  const Case cases[] = {
      // present: first live, middle, last live
      {-2, "BAKER1", {true, 2, 2}},
      {-2, "EVANS1", {true, 5, 5}},
      {-2, "FROST1", {true, 6, 6}},
      // absent: the last live entry below the key
      {-2, "CZ    ", {false, 3, 3}},
      {-2, "ZZZZZZ", {false, 6, 6}},
      // below every key, and below every live key: position 0, no record
      {-2, "A     ", {false, 0, 0}},
      {-2, "AZ    ", {false, 0, 0}},
      // equal to a deleted entry: not found, the live entry before it
      {-2, "DAVIS1", {false, 3, 3}},
      {-2, "GREEN1", {false, 6, 6}},
      {-2, "ADAMS1", {false, 0, 0}},
      // overflow list
      {2, "AARON1", {true, 1, 20}},
      {2, "HOLT01", {true, 3, 22}},
      {2, "CROSS1", {false, 1, 20}},
      {2, "BAKER1", {false, 1, 20}},
  };
  for (const Case& c : cases) {
    const Result r = Binary(file, 6, 0, c.fileNumber < 0 ? 7 : 3, c.fileNumber, c.key);
    EXPECT_EQ(r.found, c.expected.found) << c.fileNumber << " " << c.key;
    EXPECT_EQ(r.position, c.expected.position) << c.fileNumber << " " << c.key;
    EXPECT_EQ(r.recordNumber, c.expected.recordNumber) << c.fileNumber << " " << c.key;
  }
}

TEST(IndexBinarySearch, RawModeStopsBesideTheKeysPlace) {
  // Keys A, C, E, G in the main list: records 202 to 205.
  MemoryIndexFile file =
      MemoryIndexFile::TwoList(1, 0, {{"A", 1}, {"C", 2}, {"E", -3}, {"G", 4}}, {});
  struct Case {
    std::string key;
    std::vector<int64_t> probes;
    Result expected;
  };
  const Case cases[] = {
      {"D", {203, 205, 204}, {false, 3, -3}},  // ends on E, after the key's place
      {"B", {203, 202}, {false, 1, 1}},        // ends on A, before it
      {"E", {203, 205, 204}, {true, 3, -3}},  // a deleted entry is found as it is
      {"H", {203, 205}, {false, 4, 4}},
      {" ", {203, 202}, {false, 1, 1}},
  };
  for (const Case& c : cases) {
    file.reads.clear();
    const Result r = Binary(file, 1, 0, 4, -2, c.key, IndexSearchMode::kProbePlace);
    EXPECT_EQ(file.reads, c.probes) << c.key;
    EXPECT_EQ(r.found, c.expected.found) << c.key;
    EXPECT_EQ(r.position, c.expected.position) << c.key;
    EXPECT_EQ(r.recordNumber, c.expected.recordNumber) << c.key;
  }
}

TEST(IndexBinarySearch, EmptyListReadsNothing) {
  MemoryIndexFile file = MemoryIndexFile::TwoList(6, 0, {}, {});
  for (const int fileNumber : {-2, 2}) {
    for (const IndexSearchMode mode : {IndexSearchMode::kLiveEntry, IndexSearchMode::kProbePlace}) {
      const Result r = Binary(file, 6, 0, 0, fileNumber, "BAKER1", mode);
      EXPECT_FALSE(r.found);
      EXPECT_EQ(r.position, 0);
      EXPECT_EQ(r.recordNumber, 0);
    }
  }
  EXPECT_TRUE(file.reads.empty());
}

TEST(IndexBinarySearch, ItemIndexComparesKeyPartOneOnly) {
  // INDEX<division>, 16-byte entries: the 12-character item code with the
  // division as key part 2, or code and division as one 14-character key.
  MemoryIndexFile file = MemoryIndexFile::TwoList(
      12, 2,
      {{"BOLT", 4, "01"}, {"NUT", 9, "02"}, {"SCREW", -3, "01"}, {"WASHER", 12, "03"}}, {});
  const auto pad = [](std::string s, size_t n) { s.resize(n, ' '); return s; };
  Result r = Binary(file, 12, 2, 4, -2, pad("NUT", 12));
  EXPECT_TRUE(r.found);
  EXPECT_EQ(r.position, 2);
  EXPECT_EQ(r.recordNumber, 9);
  r = Binary(file, 12, 2, 4, -2, pad("SCREW", 12));
  EXPECT_FALSE(r.found);
  EXPECT_EQ(r.position, 2);
  EXPECT_EQ(r.recordNumber, 9);

  r = Binary(file, 14, 0, 4, -2, pad("WASHER", 12) + "03");
  EXPECT_TRUE(r.found);
  EXPECT_EQ(r.recordNumber, 12);
  r = Binary(file, 14, 0, 4, -2, pad("WASHER", 12) + "01");
  EXPECT_FALSE(r.found);
  EXPECT_EQ(r.position, 2);  // the entry at 3 is deleted
}

// Against a plain scan, over lists with random keys and deletions: found
// exactly for live keys, else the last live entry below the key; never more
// reads than a binary search needs plus the deleted entries stepped back over.
TEST(IndexBinarySearch, AgreesWithScanOnRandomLists) {
  std::mt19937 random(1234);
  for (int round = 0; round < 60; ++round) {
    const int count = static_cast<int>(random() % 70);
    std::vector<std::string> keys;
    for (int i = 0; i < count; ++i)
      keys.push_back(std::string(1, static_cast<char>('A' + i / 26)) + static_cast<char>('a' + i % 26));
    std::vector<Entry> list;
    for (int i = 0; i < count; ++i)
      list.push_back({keys[static_cast<size_t>(i)], random() % 4 == 0 ? -(i + 1) : i + 1});
    MemoryIndexFile file = MemoryIndexFile::TwoList(2, 0, list, {});

    std::vector<std::string> probes = keys;
    for (const std::string& k : keys) probes.push_back(k.substr(0, 1) + "`");  // between keys
    probes.push_back("");
    probes.push_back("~~");
    for (const std::string& key : probes) {
      int expectedPosition = 0;
      bool expectedFound = false;
      for (int i = 0; i < count; ++i) {
        const Entry& e = list[static_cast<size_t>(i)];
        if (e.recordNumber < 1) continue;
        if (e.key < key) expectedPosition = i + 1;
        if (e.key == key) expectedPosition = i + 1, expectedFound = true;
      }
      file.reads.clear();
      const Result r = Binary(file, 2, 0, count, -5, key);
      EXPECT_EQ(r.found, expectedFound) << "count " << count << " key " << key;
      EXPECT_EQ(r.position, expectedPosition) << "count " << count << " key " << key;
      if (r.position > 0) {
        EXPECT_EQ(r.recordNumber, list[static_cast<size_t>(r.position - 1)].recordNumber);
      } else {
        EXPECT_EQ(r.recordNumber, 0);
      }
      if (expectedFound) {
        EXPECT_LE(file.reads.size(), static_cast<size_t>(std::log2(count) + 1)) << key;
      }
    }
  }
}

TEST(IndexLinearSearch, FirstMatchInFileOrderEndsTheScan) {
  // A one-list index (out of order on purpose: the scan does not rely on it),
  // with a deleted entry ahead of a live one of the same key.
  MemoryIndexFile file = MemoryIndexFile::OneList(
      6, 0, {{"WEST01", 4}, {"EAST01", 8}, {"NORTH1", -2}, {"NORTH1", 9}, {"SOUTH1", 3}});
  struct Case {
    std::string key;
    Result expected;
    size_t reads;
  };
  const Case cases[] = {
      {"WEST01", {true, 2, 4}, 1},  // position is the record within the file
      {"SOUTH1", {true, 6, 3}, 5},
      {"NORTH1", {false, 4, -2}, 3},  // the deleted one ends it
      {"NONE01", {false, 0, 0}, 5},
  };
  for (const Case& c : cases) {
    file.reads.clear();
    Result r;
    LinearSearch(file, 6, 0, 5, c.key, r.found, r.position, r.recordNumber);
    EXPECT_EQ(r.found, c.expected.found) << c.key;
    EXPECT_EQ(r.position, c.expected.position) << c.key;
    EXPECT_EQ(r.recordNumber, c.expected.recordNumber) << c.key;
    EXPECT_EQ(file.reads.size(), c.reads) << c.key;
  }
}

}  // namespace
}  // namespace hal::index
