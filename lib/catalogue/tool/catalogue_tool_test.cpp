/*
 * Runs the catalogue tool as a separate process and checks its exit status, its messages and the
 * files it leaves. The fixture gives each test a directory of its own holding a copy of the test
 * executable, which plays the program. A test writes a catalogue there, calls Tool, and then looks
 * at errors_ and at the program file.
 */
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "lib/catalogue/catalogue.h"
#include "lib/catalogue/catalogue_test_lines.h"

namespace hal::catalogue {
namespace {

namespace fs = std::filesystem;
using test_lines::Data;
using test_lines::End;
using test_lines::Header;

// A file that cannot be opened gives an empty string, not a failure.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

class CatalogueToolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process number and test name keep tests that run side by side apart; clearing the
    // directory first drops what an earlier run with the same number left.
    dir_ = fs::path(::testing::TempDir()) /
           ("catalogue_tool_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    // A freshly linked program: a copy of this test's own executable.
    fs::copy_file("/proc/self/exe", Program());
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path Program() const { return dir_ / "PROG0702"; }

  // Runs the tool; gives its exit status and leaves its messages in errors_.
  int Tool(const std::string& args) {
    // The line goes through the shell as it stands, so the paths in it must hold no blanks.
    const fs::path err = dir_ / "stderr.txt";
    const std::string command = std::string(HAL_CATALOGUE_TOOL) + " " + args + " 2>" + err.string();
    const int status = std::system(command.c_str());
    errors_ = ReadFile(err);
    // A run that did not exit normally gives -1, which matches none of the tool's own statuses 0,
    // 1 and 2.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  fs::path dir_;
  std::string errors_;
};

const std::string kSound = Header("* MESS: 2") + Data("\"Hello\"", 1) + Data("\"World\"", 2) + End();

TEST_F(CatalogueToolTest, AppendsBehindTheImageAndTheProgramReadsItBack) {
  const fs::path cat = dir_ / "PROG0702.cat";
  WriteFile(cat, kSound);
  const std::string before = ReadFile(Program());
  // Append writes a new file and renames it over the program, so the permissions have to be copied
  // across; without that the linked program could lose its execute bit.
  const auto mode = fs::status(Program()).permissions();

  ASSERT_EQ(Tool("append " + Program().string() + " " + cat.string()), 0) << errors_;
  const std::string after = ReadFile(Program());
  EXPECT_EQ(after, before + kSound);
  EXPECT_EQ(fs::status(Program()).permissions(), mode);
  Catalogue read(std::make_unique<BytesSource>(after), Program().string());
  EXPECT_EQ(read.Texts("MESS"), (std::vector<std::string>{"Hello", "World"}));

  // A second append would put the catalogue where no reader looks.
  EXPECT_EQ(Tool("append " + Program().string() + " " + cat.string()), 1);
  EXPECT_NE(errors_.find("already carries data behind its image"), std::string::npos) << errors_;
  EXPECT_FALSE(fs::exists(Program()));  // removed, so that the build links it again
}

TEST_F(CatalogueToolTest, FaultyCatalogueFailsTheBuildNamingFileAndLine) {
  const fs::path cat = dir_ / "BAD.cat";
  WriteFile(cat, Header("* MESS: 2") + Data("\"ok\"", 1) + Data(std::string(76, 'x'), 2) + "\"short\"\r\n" + End());

  EXPECT_EQ(Tool("check " + cat.string()), 1);
  EXPECT_NE(errors_.find(cat.string() + ":3: error: text passes column 75"), std::string::npos) << errors_;
  EXPECT_NE(errors_.find(cat.string() + ":4: error: line has 7 characters"), std::string::npos) << errors_;
  // "check" is given no program and leaves it alone; "append" below removes it although only the
  // catalogue is at fault.
  EXPECT_TRUE(fs::exists(Program()));

  EXPECT_EQ(Tool("append " + Program().string() + " " + cat.string()), 1);
  EXPECT_NE(errors_.find(cat.string() + ":3:"), std::string::npos) << errors_;
  EXPECT_FALSE(fs::exists(Program()));
}

TEST_F(CatalogueToolTest, ColumnsChooseHowFarTextMayReach) {
  const fs::path cat = dir_ / "WIDE.cat";
  // 76 characters fill the line right up to the line number, so the same file passes at 76 and
  // fails at 75.
  WriteFile(cat, Header("* MESS: 1") + Data(std::string(76, 'x'), 1) + End());
  EXPECT_EQ(Tool("check " + cat.string() + " --columns 76"), 0) << errors_;
  EXPECT_EQ(Tool("check " + cat.string() + " --columns 75"), 1);
  EXPECT_EQ(Tool("check " + cat.string() + " --columns 80"), 2);  // usage
  EXPECT_EQ(Tool("check " + (dir_ / "missing.cat").string()), 1);
}

TEST_F(CatalogueToolTest, RefusesFilesThatAreNotPrograms) {
  const fs::path cat = dir_ / "PROG0702.cat";
  WriteFile(cat, kSound);
  // The catalogue is sound, so the check of its lines passes and the program's first bytes decide.
  WriteFile(Program(), "#!/bin/sh\necho hello\n");
  EXPECT_EQ(Tool("append " + Program().string() + " " + cat.string()), 1);
  EXPECT_NE(errors_.find("neither an ELF nor an MZ program"), std::string::npos) << errors_;
}

}  // namespace
}  // namespace hal::catalogue
