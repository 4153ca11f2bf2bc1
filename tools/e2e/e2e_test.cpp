/*
 * Runs HALDOREN in a tmux terminal and follows one round trip: menu, sample program, menu again,
 * then a choice whose program is not installed. The fixture builds a scratch directory that the
 * command line and environment point the programs at. The test first checks what the screen shows.
 * After the exit it reads record.txt, where the order of the entries proves who started whom.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tools/e2e/tmux_session.h"

namespace hal::e2e {
namespace {

namespace fs = std::filesystem;

// An installation of its own: HALDOREN and MENU from the build, the sample
// program installed as FURB0702, a settings file and an empty data drive.
class Installation {
 public:
  Installation() {
    // mkdtemp replaces the X's in place, so the template must be a writable array.
    char tmpl[] = "/tmp/hal-e2e-XXXXXX";
    dir_ = mkdtemp(tmpl);
    fs::create_directories(dir_ / "bin");
    fs::create_directories(dir_ / "drive" / "DATA");
    fs::create_symlink(fs::path(HAL_PROGRAM_DIR) / "HALDOREN", dir_ / "bin" / "HALDOREN");
    fs::create_symlink(fs::path(HAL_PROGRAM_DIR) / "MENU0702", dir_ / "bin" / "MENU0702");
    fs::create_symlink(HAL_SAMPLE_PROGRAM, dir_ / "bin" / "FURB0702");
    // The temporary stream closes at the end of this statement, so the settings are on disk before
    // a program can read them.
    std::ofstream(dir_ / "haldoren.ini") << "DriveC = " << (dir_ / "drive").string() << "\n"
                                         << "DataDrive = C\nDataPath = \\DATA\n"
                                         << "CompanyName = End-to-end Trading\n"
                                         << "UserCode = TESTER\nUserLevel = 9\nToday = 970615\n";
  }
  // Removes the links in bin/ but not the programs they point to.
  ~Installation() { fs::remove_all(dir_); }
  std::string path(const char* p) const { return (dir_ / p).string(); }
  std::string Record() const {
    std::ifstream in(dir_ / "record.txt");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

 private:
  fs::path dir_;
};

TEST(EndToEnd, MenuStartsAProgramAndItReturns) {
  // Declared before the session, so it is destroyed after it: the programs are gone before their
  // directory is removed.
  Installation inst;
  TmuxSession s(ShellQuote(inst.path("bin/HALDOREN")) + " --settings " + ShellQuote(inst.path("haldoren.ini")),
                inst.path(""),
                {{"HAL_PROGRAM_DIR", inst.path("bin")}, {"HALDOREN_RECORD", inst.path("record.txt")}});
  ASSERT_TRUE(s.WaitFor("Customer file maintenance")) << s.ScreenText();
  EXPECT_TRUE(s.WaitFor("End-to-end Trading"));
  s.TypeText("4");
  // The sample program clears the screen before it prints this line, so the menu text awaited next
  // cannot be left over from the first menu.
  ASSERT_TRUE(s.WaitFor("Sample program FURB0702 for TESTER")) << s.ScreenText();
  s.SendKeys("Enter");
  ASSERT_TRUE(s.WaitFor("Customer file maintenance")) << s.ScreenText();
  // Index 23 is the 24th row, as rows count from 0.
  EXPECT_NE(s.Screen()[23].find("Returning to accounts receivable menu. Please wait ..."), std::string::npos)
      << s.ScreenText();
  s.TypeText("2");
  EXPECT_TRUE(s.WaitFor("TIVA0702 is not installed.")) << s.ScreenText();
  s.SendKeys("Escape");
  EXPECT_TRUE(s.WaitForExit());

  const std::string record = inst.Record();
  // rfind with position 0 matches only at the very start, so this entry must be the first one.
  EXPECT_EQ(record.rfind("Program=HALDOREN\nBlock=none\n", 0), 0u);
  auto first = record.find("Program=MENU0702\n");
  // Searching from first + 1 skips the entry already found; the later searches start at `second`
  // to look at the return to the menu.
  auto second = record.find("Program=MENU0702\n", first + 1);
  ASSERT_NE(second, std::string::npos) << record;
  EXPECT_NE(record.find("CallerCode=HALDOREN\n", first), std::string::npos);
  EXPECT_NE(record.find("CallerCode=FURB0702\n", second), std::string::npos);
  EXPECT_NE(record.find("UserLevel=9\n", second), std::string::npos);
}

}  // namespace
}  // namespace hal::e2e
