/*
 * Checks the ".RND" and ".NEW" names built from the shared block's drive and path, which each row
 * sets before both functions are called.
 */
#include "lib/common/data_file_names.h"

#include <gtest/gtest.h>

#include "lib/common/shared_common.h"

namespace hal {
namespace {

TEST(DataFileNames, DriveAndPathRule) {
  struct Case {
    const char *drive, *path, *name, *rnd, *newName;
  };
  const Case cases[] = {
      {"C", "\\ACCT", "ARCUSTS", "C:\\ACCT\\ARCUSTS.RND", "C:\\ACCT\\ARCUSTS.NEW"},
      {"", "", "ARCUSTS", "ARCUSTS.RND", "ARCUSTS.NEW"},
      {"C", "\\ACCT\\", "ARPROF07", "C:\\ACCT\\ARPROF07.RND", "C:\\ACCT\\ARPROF07.NEW"},
      {"", "DATA", "SYSPARAM", "DATA\\SYSPARAM.RND", "DATA\\SYSPARAM.NEW"},
      {"D", "", "ARINDEX", "D:ARINDEX.RND", "D:ARINDEX.NEW"},
      // A path of blanks is used as it is, without a "\".
      {"", "  ", "ARBKET", "  ARBKET.RND", "  ARBKET.NEW"},
  };
  // Common() hands out one block for the whole process, so the test works on it directly and puts
  // this copy back at the end; otherwise later tests would start with the last row's path.
  const SharedCommon saved = Common();
  for (const Case& c : cases) {
    Common().DataDrive = c.drive;
    Common().DataPath = c.path;
    EXPECT_EQ(DataFileName(c.name), c.rnd);
    EXPECT_EQ(NewFileName(c.name), c.newName);
  }
  Common() = saved;
}

}  // namespace
}  // namespace hal
