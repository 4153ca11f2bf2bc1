// Files still open when the process ends are closed by number while the
// file layer is still whole: the last records and text reach the files and
// nothing is touched after it is gone (the sanitizer build shows it).
#include <cstdlib>

#include <gtest/gtest.h>

#include "platform/files/file_numbers.h"
#include "platform/files/files_test_support.h"
#include "platform/files/record_file.h"

namespace hal::files {
namespace {

using testing::RunToTheEnd;
using testing::ScratchDrive;

TEST(ExitCloseTest, FilesOpenAtExitAreClosedWholeAndTheProcessEndsCleanly) {
  ScratchDrive c;
  const auto ending = RunToTheEnd([] {
    RecordFile& locked = OpenRecordNumber(3, "A.RND", 4);
    locked.Lock();
    locked.Write(1, "last");
    OpenTextNumber(7, "MEMO.TXT", TextMode::kOutput).Write("unflushed");
    auto loose = RecordFile::Open("B.RND", 4);  // outside the table, left to leak
    loose->Write(1, "kept");
    loose.release();
    OpenRecordNumber(200, "B.RND", 4);  // a second open of the same file
    std::exit(0);
  });
  EXPECT_EQ(ending.status, 0) << ending.errors;
  EXPECT_EQ(ending.errors, "");
  EXPECT_EQ(c.Contents("A.RND"), "last");
  EXPECT_EQ(c.Contents("MEMO.TXT"), "unflushed");
  EXPECT_EQ(c.Contents("B.RND"), "kept");
}

}  // namespace
}  // namespace hal::files
