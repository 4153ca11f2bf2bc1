/*
 * Runs the functions that write, sort and rebuild ARSALREP on a test drive and compares the stored
 * records with an expected list, byte for byte. ExpectFile reads the file back from the drive and
 * checks size, header and record order together, so freed records and appended ones are covered as
 * well. The rebuild is also repeated with failures and stops at its changing calls, and the sort
 * keys are checked on their own.
 */
#include "programs/setup/RUMB/salesreps/salesrep_files.h"

#include <gtest/gtest.h>

#include "lib/common/data_file_names.h"
#include "lib/common/shared_common.h"
#include "platform/files/files_test_support.h"
#include "platform/files/record_file.h"
#include "programs/setup/RUMB/rumb_state.h"
#include "programs/setup/RUMB/salesreps/salesrep_test_records.h"
#include "programs/setup/RUMB/types/rumb_editor_fixture.h"

namespace hal::rumb {
namespace {

using records::SalesrepRecord;
using testing::Salesrep;
using testing::SalesrepFile;
using testing::SalesrepRecordAt;

// The 35 bytes of a product-line row.
std::string Row(const std::string& line, float base = 5) {
  // Code (3), name (25) and commission type (1) fill the first 29 bytes, so the row starts at
  // offset 29; the "x" and "2" given here are cut off.
  return Salesrep("x", line, "2", base).Encode().substr(29);
}

SalesrepRecord Written(const std::string& code, const std::string& name, const std::string& type,
                       const std::string& line, float base = 5) {
  return Salesrep(code, line, type, base, name);
}

// Only the code changes: a freed record keeps its name, product line and amounts, and the
// comparisons include those old bytes.
SalesrepRecord Freed(SalesrepRecord r) {
  r.SalesrepCode = "*@*";
  return r;
}

class SalesrepFilesTest : public testing::RumbEditorTest {
 protected:
  std::string File() { return drive_.Contents("ARSALREP.RND"); }
  // Record 1 is the header, so n records need n + 1 record lengths and element i is record i + 2.
  // A wrong size ends this helper before the records are read, but not the test that called it.
  void ExpectFile(const std::vector<SalesrepRecord>& records, const std::string& tail = "header tail") {
    const std::string file = File();
    ASSERT_EQ(file.size(), (records.size() + 1) * records::kSalesrepRecordLength);
    EXPECT_EQ(SalesrepRecordAt(file, 1), SalesrepRecordAt(SalesrepFile(records, tail), 1)) << "header";
    for (size_t i = 0; i < records.size(); ++i)
      EXPECT_EQ(SalesrepRecordAt(file, static_cast<int>(i) + 2), records[i].Encode()) << "record " << i + 2;
  }
};

TEST_F(SalesrepFilesTest, RowsGoIntoTheSalesrepsAndTheFreeRecordsThenAreAppended) {
  const std::vector<SalesrepRecord> start = {
      Salesrep("A01", "L1"), Salesrep("A01", "L2"), Salesrep("B01", "K1"), Salesrep("A01", "L3"),
      Freed(Salesrep("OLD", "Z9")), Salesrep("A01", "L4"), Salesrep("A01", "L5")};
  drive_.Put("ARSALREP.RND", SalesrepFile(start));

  // A01 shrinks from 5 rows to 3: its last two records are freed.
  WriteSalesrepRows("A01", "Ann", "4", {Row("M1", 1), Row("M2", 2), Row("M3", 3)});
  // M1 to M3 take elements 0, 1 and 3, the first A01 records in file order. The free record at 4
  // comes after them and stays untouched.
  std::vector<SalesrepRecord> expected = {
      Written("A01", "Ann", "4", "M1", 1), Written("A01", "Ann", "4", "M2", 2), start[2],
      Written("A01", "Ann", "4", "M3", 3), start[4], Freed(start[5]), Freed(start[6])};
  ExpectFile(expected);
  // The count includes freed records: only four of the seven are live here.
  EXPECT_EQ(Rumb().salesrepCount, 7);

  // C01 takes the three free records in file order, the fourth row is
  // appended; blank and "*@*" product lines are dropped.
  WriteSalesrepRows("C01", "Cy", "6",
                    {Row("N1"), Row("   "), Row("N2"), Row("*@*"), Row("N3"), Row("N4")});
  expected[4] = Written("C01", "Cy", "6", "N1");
  expected[5] = Written("C01", "Cy", "6", "N2");
  expected[6] = Written("C01", "Cy", "6", "N3");
  expected.push_back(Written("C01", "Cy", "6", "N4"));
  ExpectFile(expected);
  EXPECT_EQ(Rumb().salesrepCount, 8);
}

TEST_F(SalesrepFilesTest, FirstRowsOfAnEmptyFileGetABlankHeader) {
  // There is no earlier header whose bytes could be kept, hence the empty tail in the expected
  // file.
  WriteSalesrepRows("E01", "Eve", "1", {NoCommissionRow()});
  SalesrepRecord none = Written("E01", "Eve", "1", "???", 0);
  ExpectFile({none}, "");
}

TEST_F(SalesrepFilesTest, RebuildSortsBySalesrepInTheOrderOfItsKeys) {
  // File order: BBB P2, AAA L01-L05, a free record, AAA L06-L12, BBB P1;
  // the live records are numbered 1 to 14 in that order.
  std::vector<SalesrepRecord> file = {Salesrep("BBB", "P2")};
  // Elements 1 to 5 are L01-L05, 6 is the free record, 7 to 13 are L06-L12 and 14 is BBB P1.
  for (int i = 1; i <= 12; ++i) {
    if (i == 6) file.push_back(Freed(Salesrep("AAA", "L00")));
    file.push_back(Salesrep("AAA", (i < 10 ? "L0" : "L") + std::to_string(i)));
  }
  file.push_back(Salesrep("BBB", "P1"));
  auto aaa = [&](int line) { return file[static_cast<size_t>(line < 6 ? line : line + 1)]; };

  struct Case {
    const char* company;
    std::vector<SalesrepRecord> expected;
  };
  // BBB P2 is live record 1 and BBB P1 is 14, so P2 leads by number, while the product-line order
  // puts P1 first.
  const Case cases[] = {
      // Sequence numbers compare as text: AAA's 10-13 (L09-L12) before 2-9.
      {"HALDOREN LTD",
       {aaa(9), aaa(10), aaa(11), aaa(12), aaa(1), aaa(2), aaa(3), aaa(4), aaa(5), aaa(6), aaa(7),
        aaa(8), file[0], file[14]}},
      {"Q.T.R. Distributors",
       {aaa(1), aaa(2), aaa(3), aaa(4), aaa(5), aaa(6), aaa(7), aaa(8), aaa(9), aaa(10), aaa(11),
        aaa(12), file[14], file[0]}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.company);
    Common().CompanyName = c.company;
    drive_.Put("ARSALREP.RND", SalesrepFile(file));
    ReopenWorkFileEmpty();
    SortAndSaveSalesreps();
    ExpectFile(c.expected);
    EXPECT_FALSE(drive_.Has("ARSALREP.NEW"));
    // The free record is left out of the rebuilt file: 15 records go in, 14 come out.
    EXPECT_EQ(Rumb().salesrepCount, 14);
  }
}

// Every call of the rebuild that changes a file, failed (EIO, ENOSPC) or
// stopped before it: after the next open ARSALREP is wholly the old file or
// wholly the sorted one, no record lost or written twice.
TEST_F(SalesrepFilesTest, EveryChangingCallOfTheRebuildFailedOrStoppedLeavesTheOldOrTheSortedFile) {
  const std::vector<SalesrepRecord> file = {Salesrep("BBB", "P2"), Salesrep("AAA", "L01"),
                                            Freed(Salesrep("AAA", "L00")), Salesrep("AAA", "L02"),
                                            Salesrep("BBB", "P1")};
  Common().CompanyName = "Q.T.R. Distributors";
  const std::string oldBytes = SalesrepFile(file);
  auto setup = [&] {
    drive_.Put("ARSALREP.RND", oldBytes);
    ReopenWorkFileEmpty();
  };
  // One undisturbed run gives the sorted bytes; they must differ from the old ones, or the sweep
  // could not tell the two outcomes apart.
  setup();
  SortAndSaveSalesreps();
  const std::string newBytes = File();
  ASSERT_NE(newBytes, oldBytes);
  const auto count = files::testing::SweepChangingCalls(
      drive_, setup, [] { SortAndSaveSalesreps(); },
      [&] {
        files::RecordFile::Open(DataFileName("ARSALREP"), records::kSalesrepRecordLength)->Close();
        const std::string now = File();
        EXPECT_TRUE(now == oldBytes || now == newBytes) << now.size() << " bytes";
        // Tells the sweep which of the two files was found. Both must turn up in its counts, which
        // shows that it reached points before and after the replacement.
        return now == newBytes;
      });
  EXPECT_GT(count.sawOld, 0);
  EXPECT_GT(count.sawNew, 0);
}

TEST_F(SalesrepFilesTest, SortKeysOfTheTwoOrders) {
  const std::string record = Salesrep("AB", "X?1").Encode();
  // The code is padded to three characters and the rest to five; 12345 just fills them. Without
  // its last dot the company name no longer selects the product-line order.
  EXPECT_EQ(SalesrepSortKey(record, 7, "ACME"), "AB 7    ");
  EXPECT_EQ(SalesrepSortKey(record, 12345, "ACME"), "AB 12345");
  EXPECT_EQ(SalesrepSortKey(record, 7, "Q.T.R."), "AB X?1  ");
  EXPECT_EQ(SalesrepSortKey(record, 7, "Q.T.R"), "AB 7    ");
}

}  // namespace
}  // namespace hal::rumb
