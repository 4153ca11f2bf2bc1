/*
 * Tests DataFile handles on a scratch drive: counted reads and writes, the protection of numbers
 * in use, handles without a number, and the location reported with a failure. Each test starts
 * from fresh shared data and a reset error handler.
 */
#include "lib/records/data_file.h"

#include <gtest/gtest.h>

#include "lib/common/shared_common.h"
#include "lib/errors/error_handler.h"
#include "lib/records/counted_table.h"
#include "lib/records/file_numbers.h"
#include "platform/files/file_numbers.h"
#include "platform/files/files_test_support.h"

namespace hal::records {
namespace {

using files::testing::ScratchDrive;

constexpr FileSpec kOne{"ONE", 4, LockRank::kTerms};
constexpr FileSpec kTwo{"TWO", 4, LockRank::kTypes};

class DataFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Common() = SharedCommon{};
    Common().DataDrive = "C";
    errors::ResetForTests();
  }
  ScratchDrive drive_;
};

TEST_F(DataFileTest, NumberedHandleCountsReadsWritesAndFreesItsNumber) {
  // The 4-byte header counts 2 rows though three follow, so the checks below show that Count and
  // Rows leave out "cccc".
  drive_.Put("ONE.RND", WithStoredCount("", 2, 4) + "aaaabbbbcccc");
  DataFile one = DataFile::Open(kOne, 2, 100);
  EXPECT_TRUE(files::IsNumberOpen(2));
  EXPECT_EQ(one.Count(), 2);
  EXPECT_EQ(one.Rows(), (std::vector<std::string>{"aaaa", "bbbb"}));
  // Record 1 is the header, so record 3 is the second row and "bbbb" is replaced.
  one.Write(3, "dddd");
  EXPECT_EQ(one.Read(3), "dddd");
  one.Close();
  EXPECT_FALSE(files::IsNumberOpen(2));
  one.Close();  // twice is harmless
}

TEST_F(DataFileTest, NumberStillOpenForAnotherFileIsAProgrammingError) {
  DataFile one = DataFile::Open(kOne, 2, 100);
  EXPECT_THROW(DataFile::Open(kTwo, 2, 101), std::logic_error);
  // The failed open must leave number 2 with its first file.
  EXPECT_TRUE(files::IsNumberOpen(2));
  EXPECT_NE(files::RecordNumber(2).HostFilePath().find("ONE.RND"), std::string::npos);
  // A file opened the plain way is protected the same.
  files::OpenRecordNumber(5, "C:TWO.RND", 4);
  EXPECT_THROW(OpenUnderNumber(5, "C:ONE.RND", 4), std::logic_error);
  // The same file under its own number is reopened.
  DataFile again = DataFile::Open(kOne, 2, 100);
  EXPECT_TRUE(files::IsNumberOpen(2));
  // The new file is opened under number 3 first; the move assignment then closes number 2 and
  // takes the new file over.
  one = DataFile::Open(kTwo, 3, 101);  // the moved-over handle closed number 2
  EXPECT_FALSE(files::IsNumberOpen(2));
  EXPECT_TRUE(files::IsNumberOpen(3));
}

TEST_F(DataFileTest, HandleWithoutNumberHoldsItsFileAlone) {
  DataFile owned = DataFile::Open(kTwo, kNoFileNumber, 100);
  for (int n = files::kFirstFileNumber; n <= files::kLastFileNumber; ++n) ASSERT_FALSE(files::IsNumberOpen(n));
  owned.Write(2, "xxxx");
  owned.Close();
  // Writing record 2 of an empty file leaves record 1 as four zero bytes.
  EXPECT_EQ(drive_.Contents("TWO.RND"), std::string(4, '\0') + "xxxx");
  EXPECT_EQ(files::testing::ErrorCodeOf([&] { owned.Records(); }), err::kBadFileNumber);
}

TEST_F(DataFileTest, FailureIsReportedAtTheHandlesLocation) {
  // Lets the fatal end arrive as a FatalEnd exception that the test can catch.
  errors::InterceptFatalForTests(true);
  DataFile one = DataFile::Open(kOne, 2, 4321);
  try {
    // Record numbers start at 1, so 0 fails inside Guard, which passes on the location given to
    // Open.
    one.Read(0);  // bad record number: fatal
    FAIL() << "no failure";
  } catch (const errors::FatalEnd& e) {
    EXPECT_EQ(e.code, err::kBadRecordNumber);
    EXPECT_EQ(e.location, 4321);
  }
  errors::InterceptFatalForTests(false);
}

}  // namespace
}  // namespace hal::records
