/*
 * Checks the index handle first as pure arithmetic, with no file open, and then against a real
 * index file on a scratch drive. The search cases cover a hit in each list, a key that is in the
 * other list, and a deleted entry with and without deletedToo.
 */
#include "lib/records/two_list_index.h"

#include <gtest/gtest.h>

#include "lib/common/shared_common.h"
#include "lib/errors/error_handler.h"
#include "lib/index/index_test_fixture.h"
#include "platform/files/file_numbers.h"
#include "platform/files/files_test_support.h"

namespace hal::records {
namespace {

using index::testing::MemoryIndexFile;

TEST(TwoListIndex, ListsAddressTheirRecords) {
  constexpr TwoListIndex kIndex(2, 6);
  EXPECT_EQ(kIndex.Main().Addressed(), -2);
  EXPECT_EQ(kIndex.Overflow().Addressed(), 2);
  EXPECT_EQ(kIndex.Walked(), -2);
  EXPECT_EQ(kIndex.Main().Record(1), 202);
  EXPECT_EQ(kIndex.Overflow().Record(1), 2);
  // Overflow entry n is record n + 1, so entry 200 is record 201, the last one before the main
  // list starts at 202.
  EXPECT_EQ(kIndex.Overflow().Record(200), 201);
  EXPECT_EQ(kIndex.Lists()[0], kIndex.Main());
  EXPECT_EQ(kIndex.Lists()[1], kIndex.Overflow());
  // The overflow count comes first in this struct and the main list's second, the reverse of the
  // lookup order.
  const index::TwoListCounts counts{3, 7};
  EXPECT_EQ(kIndex.Main().Count(counts), 7);
  EXPECT_EQ(kIndex.Overflow().Count(counts), 3);
}

TEST(TwoListIndex, SearchesTheListItIsGiven) {
  Common() = SharedCommon{};
  errors::ResetForTests();
  files::testing::ScratchDrive drive;
  // The first list is the main one, in key order, and the second the overflow. BRAVO's negative
  // record number marks it as deleted.
  MemoryIndexFile::TwoList(6, 0, {{"ALFA  ", 2}, {"BRAVO ", -3}, {"DELTA ", 4}}, {{"CHARLY", 5}})
      .WriteTo(drive.Host("IX.RND"));
  // The file written through drive.Host is opened here by its DOS name, with 8-byte records: a
  // 6-byte key and a 2-byte record number.
  files::OpenRecordNumber(7, "C:\\IX.RND", 8);
  constexpr TwoListIndex kIndex(7, 6);
  // A miss does not return zeros: the search for CHARLY stops on ALFA and reports position 1 and
  // record 2, so found must be tested before the other two are used.
  const struct {
    IndexList list;
    int count;
    const char* key;
    bool deletedToo;
    ListFind expected;
  } cases[] = {
      {kIndex.Main(), 3, "DELTA ", false, {true, 3, 4}},
      {kIndex.Main(), 3, "CHARLY", false, {false, 1, 2}},  // in the other list
      {kIndex.Overflow(), 1, "CHARLY", false, {true, 1, 5}},
      {kIndex.Main(), 3, "BRAVO ", false, {false, 1, 2}},  // deleted
      {kIndex.Main(), 3, "BRAVO ", true, {true, 2, -3}},
  };
  for (const auto& c : cases) {
    const ListFind f = kIndex.Search(c.list, c.count, c.key, c.deletedToo);
    EXPECT_EQ(f.found, c.expected.found) << c.key;
    EXPECT_EQ(f.position, c.expected.position) << c.key;
    EXPECT_EQ(f.recordNumber, c.expected.recordNumber) << c.key;
  }
}

}  // namespace
}  // namespace hal::records
