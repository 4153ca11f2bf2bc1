/*
 * Runs the writer, the reader and the demo tool against real files on a scratch drive. The fixture
 * points the global Common() block at the DATA directory there, so that ReadSystemParameters
 * without a name finds the file the tests write. Most checks use the division count to tell which
 * setup is on disk.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "lib/common/shared_common.h"
#include "lib/sysparam/demo_sysparam.h"
#include "lib/sysparam/system_parameters.h"
#include "platform/core/dos_error.h"  // used by the scratch drive helper
#include "platform/files/files_test_support.h"

namespace hal::sysparam {
namespace {

namespace fs = std::filesystem;

class SysparamFile : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = drive_.path();
    fs::create_directory(dir_ / "DATA");
    // Common() is shared by the whole process, so it is copied before the change and put back in
    // TearDown to keep later tests unaffected.
    saved_ = Common();
    Common().DataDrive = "C";
    Common().DataPath = "\\DATA";
  }
  void TearDown() override { Common() = saved_; }
  files::testing::ScratchDrive drive_;
  fs::path dir_;
  SharedCommon saved_;
};

TEST_F(SysparamFile, WrittenFileIsReadThroughTheDataDirectory) {
  WriteSysparam("C:\\DATA\\SYSPARAM.RND", DemoSetup());
  // All 200 records are written, blank ones included, which gives 14600 bytes.
  EXPECT_EQ(fs::file_size(dir_ / "DATA" / "SYSPARAM.RND"), 200u * 73u);
  SystemParameters p = ReadSystemParameters();
  EXPECT_EQ(p.DivisionCount, 3);
  EXPECT_TRUE(p.DeletedLog);
  // Index 1 is fiscal year 1997; the raw record starts with the marker and the January period end.
  EXPECT_EQ(p.FiscalYears[1].substr(0, 7), "@970131");
}

TEST_F(SysparamFile, MissingFileReadsEmptyAndIsCreatedOnce) {
  SystemParameters empty = ReadSystemParameters();
  EXPECT_EQ(empty.DivisionCount, 0);
  EXPECT_TRUE(empty.FiscalYears[0].empty());
  EXPECT_FALSE(empty.DeletedLog);

  // The stand-alone setup has one division and the demo three, so a count that stays at 1 proves
  // that the later calls kept the file.
  EXPECT_TRUE(CreateSysparamIfMissing("C:\\DATA\\SYSPARAM.RND", StandaloneSetup()));
  EXPECT_FALSE(CreateSysparamIfMissing("C:\\DATA\\SYSPARAM.RND", DemoSetup()));
  EXPECT_EQ(ReadSystemParameters().DivisionCount, 1);
  EXPECT_FALSE(WriteDemoSysparam("C:\\DATA\\SYSPARAM.RND", false));
  EXPECT_EQ(ReadSystemParameters().DivisionCount, 1);
  EXPECT_TRUE(WriteDemoSysparam("C:\\DATA\\SYSPARAM.RND", true));
  EXPECT_EQ(ReadSystemParameters().DivisionCount, 3);
}

TEST_F(SysparamFile, DemoToolWritesIntoTheGivenDirectory) {
  const std::string tool = MAKE_DEMO_DATA_PATH;
  const std::string target = (dir_ / "DATA").string();
  ASSERT_EQ(std::system(("'" + tool + "' '" + target + "' > /dev/null").c_str()), 0);
  EXPECT_EQ(ReadSystemParameters().DivisionCount, 3);
  // Without a directory the tool prints its usage text and returns 2.
  EXPECT_NE(std::system(("'" + tool + "' > /dev/null 2>&1").c_str()), 0);
}

}  // namespace
}  // namespace hal::sysparam
