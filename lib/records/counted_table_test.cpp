/*
 * Checks that rewriting a count leaves the other header bytes alone, and that a count is held to
 * the records really on file. The second test builds small files of 4-byte records, so the header
 * is one record and each row is recognisable by its letter.
 */
#include "lib/records/counted_table.h"

#include <gtest/gtest.h>

#include "platform/core/bytes.h"
#include "platform/files/files_test_support.h"

namespace hal::records {
namespace {

using files::testing::ScratchDrive;

TEST(CountedTable, StoredCountIsReplacedAndTheRestOfTheHeaderKept) {
  std::string header = bytes::MkI(3) + std::string(62, 'k');
  EXPECT_EQ(StoredCount(header), 3);
  std::string rewritten = WithStoredCount(header, 9, 64);
  EXPECT_EQ(StoredCount(rewritten), 9);
  EXPECT_EQ(rewritten.substr(2), header.substr(2));
  EXPECT_EQ(StoredCount(""), 0);  // a missing file is an empty table
  // An empty header is grown to the record length with blanks, and then the count goes over the
  // first two bytes.
  EXPECT_EQ(WithStoredCount("", 2, 6), bytes::MkI(2) + "    ");
  // A long count (the general-ledger transaction files).
  const std::string longHeader = WithStoredCount(std::string(8, 'h'), 70000, 8, CountWidth::kInt32);
  EXPECT_EQ(longHeader, bytes::MkL(70000) + "hhhh");
  EXPECT_EQ(StoredCount(longHeader, CountWidth::kInt32), 70000);
}

TEST(CountedTable, CountIsKeptToTheRecordsOnFile) {
  const struct {
    const char* what;
    bool header;
    int stored;
    // -1 means that no file is put on the drive at all, while 0 without a header puts an empty one
    // there.
    int dataRecords;
    int counted;
    CountWidth width = CountWidth::kInt16;
  } cases[] = {
      {"missing file", false, 0, -1, 0},
      {"empty file", false, 0, 0, 0},
      {"header only, count 0", true, 0, 0, 0},
      {"count as on file", true, 3, 3, 3},
      {"count below the records", true, 2, 4, 2},
      {"count above the records", true, 9, 2, 2},
      {"count above, header only", true, 5, 0, 0},
      {"negative count", true, -4, 2, 0},
      {"long count as on file", true, 3, 3, 3, CountWidth::kInt32},
      {"long count above the records", true, 70000, 2, 2, CountWidth::kInt32},
      {"long count beyond 16 bits", true, 65538, 5, 5, CountWidth::kInt32},
  };
  // The case of 65538 is chosen because its low 16 bits are 2: a reader taking only two bytes
  // would return 2 rows instead of 5.
  for (const auto& c : cases) {
    // A new drive for each case, so that no T.RND from the case before is found.
    ScratchDrive drive;
    std::string bytes;
    if (c.header) bytes = WithStoredCount("", c.stored, 4, c.width);
    // Row 0 is "aaaa", row 1 "bbbb" and so on, which shows below that reading starts behind the
    // header and keeps the order.
    for (int i = 0; i < c.dataRecords; ++i) bytes += std::string(4, static_cast<char>('a' + i));
    if (c.dataRecords >= 0) drive.Put("T.RND", bytes);
    auto file = files::RecordFile::Open("T.RND", 4);
    EXPECT_EQ(CountedRecords(*file, c.width), c.counted) << c.what;
    const std::vector<std::string> rows = CountedRows(*file, c.width);
    // This must stop the test on a mismatch, as the loop below indexes rows up to the expected
    // count.
    ASSERT_EQ(rows.size(), static_cast<size_t>(c.counted)) << c.what;
    for (int i = 0; i < c.counted; ++i)
      EXPECT_EQ(rows[static_cast<size_t>(i)], std::string(4, static_cast<char>('a' + i))) << c.what;
  }
}

}  // namespace
}  // namespace hal::records
