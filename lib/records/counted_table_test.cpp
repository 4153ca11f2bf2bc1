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
  EXPECT_EQ(WithStoredCount("", 2, 6), bytes::MkI(2) + "    ");
}

TEST(CountedTable, CountIsKeptToTheRecordsOnFile) {
  const struct {
    const char* what;
    bool header;
    int stored;
    int dataRecords;
    int counted;
  } cases[] = {
      {"missing file", false, 0, -1, 0},
      {"empty file", false, 0, 0, 0},
      {"header only, count 0", true, 0, 0, 0},
      {"count as on file", true, 3, 3, 3},
      {"count below the records", true, 2, 4, 2},
      {"count above the records", true, 9, 2, 2},
      {"count above, header only", true, 5, 0, 0},
      {"negative count", true, -4, 2, 0},
  };
  for (const auto& c : cases) {
    ScratchDrive drive;
    std::string bytes;
    if (c.header) bytes = WithStoredCount("", c.stored, 4);
    for (int i = 0; i < c.dataRecords; ++i) bytes += std::string(4, static_cast<char>('a' + i));
    if (c.dataRecords >= 0) drive.Put("T.RND", bytes);
    auto file = files::RecordFile::Open("T.RND", 4);
    EXPECT_EQ(CountedRecords(*file), c.counted) << c.what;
    const std::vector<std::string> rows = CountedRows(*file);
    ASSERT_EQ(rows.size(), static_cast<size_t>(c.counted)) << c.what;
    for (int i = 0; i < c.counted; ++i)
      EXPECT_EQ(rows[static_cast<size_t>(i)], std::string(4, static_cast<char>('a' + i))) << c.what;
  }
}

}  // namespace
}  // namespace hal::records
