/*
 * Opens files by number on a scratch drive, calls CloseAllFiles and checks which numbers are still
 * open, then whether a closed file's lock is free for another user. CloseMode lives in the shared
 * block, so SetUp resets it for each test.
 */
#include "lib/errors/close_all_files.h"

#include <gtest/gtest.h>

#include "lib/common/shared_common.h"
#include "platform/core/dos_error.h"
#include "platform/files/file_numbers.h"
#include "platform/files/files_test_support.h"

namespace hal {
namespace {

class CloseAllFilesTest : public ::testing::Test {
 protected:
  void SetUp() override { Common() = SharedCommon{}; }
  void OpenNumbers(const std::vector<int>& numbers) {
    for (int n : numbers) files::OpenRecordNumber(n, "C:F" + std::to_string(n) + ".RND", 8);
  }
  files::testing::ScratchDrive drive_;
};

TEST_F(CloseAllFilesTest, ModeNKeepsFiftyToNinetyEight) {
  Common().CloseMode = "N";
  // The numbers sit on both sides of the limits: 49 and 50, 98 and 99, 99 and 100.
  OpenNumbers({1, 2, 49, 50, 77, 98, 99, 100, 255});
  CloseAllFiles();
  for (int n : {1, 2, 49, 99}) EXPECT_FALSE(files::IsNumberOpen(n)) << n;
  for (int n : {50, 77, 98}) EXPECT_TRUE(files::IsNumberOpen(n)) << n;
  // Numbers above 99 are not among those closed one by one.
  for (int n : {100, 255}) EXPECT_TRUE(files::IsNumberOpen(n)) << n;
}

TEST_F(CloseAllFilesTest, OtherModesCloseEverything) {
  // The comparison with "N" is exact, so a small n closes everything, as an empty mode does.
  for (const std::string mode : {"", "Y", "n", " "}) {
    Common().CloseMode = mode;
    OpenNumbers({1, 49, 50, 98, 99, 200});
    CloseAllFiles();
    for (int n : {1, 49, 50, 98, 99, 200}) EXPECT_FALSE(files::IsNumberOpen(n)) << "mode '" << mode << "' " << n;
  }
}

TEST_F(CloseAllFilesTest, ClosingReleasesTheLock) {
  Common().CloseMode = "N";
  // File 4 is among those closed one by one; the child reports L only after getting the lock
  // itself.
  files::OpenRecordNumber(4, "C:ARCUSTS.RND", 350).Lock();
  CloseAllFiles();
  files::testing::Child other([](files::testing::Child& self) {
    files::RecordFile& f = files::OpenRecordNumber(4, "C:ARCUSTS.RND", 350);
    f.Lock();
    self.Send('L');
  });
  EXPECT_EQ(other.Receive(), 'L');
  EXPECT_EQ(other.Wait(), 0);
}

}  // namespace
}  // namespace hal
