/*
 * Tests the start of HALDOREN and the hand-off back from the menu against real files and
 * processes. Installation supplies a temporary drive C with its settings file; the start tests
 * call PrepareHaldoren in this process and look at Common(), while the hand-off tests chain to
 * MENU0702 in a forked child and read the record the programs leave behind. The drive map belongs
 * to the process, so tests clear it between starts.
 */
#include "suite/haldoren/haldoren.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "lib/common/shared_common_codec.h"
#include "lib/sysparam/sysparam_writer.h"
#include "platform/files/dos_names.h"
#include "platform/files/files_test_support.h"
#include "platform/files/record_file.h"
#include "platform/transfer/transfer.h"

namespace hal::suite {
namespace {

namespace fs = std::filesystem;

// A settings file and an empty data directory on drive C.
class Installation {
 public:
  Installation() {
    // mkdtemp writes the chosen name over the X characters, so the template has to be a writable
    // array.
    char tmpl[] = "/tmp/hal-haldoren-XXXXXX";
    dir_ = mkdtemp(tmpl);
    fs::create_directories(dir_ / "drive" / "DATA");
    // The stream is a temporary, so it is closed at the end of this statement and the settings are
    // on disk before a test reads them.
    std::ofstream(ini()) << "DriveC = " << (dir_ / "drive").string() << "\n"
                         << "DataDrive = C\nDataPath = \\DATA\n"
                         << "UserCode = TESTER\nUserLevel = 5\nToday = 970615\n";
  }
  ~Installation() {
    // The mapping would otherwise outlive the directory and point later tests at a removed path.
    files::ClearDriveMap();
    fs::remove_all(dir_);
  }
  std::string ini() const { return (dir_ / "haldoren.ini").string(); }
  fs::path sysparam() const { return dir_ / "drive" / "DATA" / "SYSPARAM.RND"; }
  std::string path(const char* p) const { return (dir_ / p).string(); }

 private:
  fs::path dir_;
};

TEST(HaldorenStartTest, NewDataDirectoryGetsSysparamAndTheBlockIsFilledFromIt) {
  Installation inst;
  HaldorenStart start = PrepareHaldoren({"--settings", inst.ini()});
  ASSERT_TRUE(start.errors.empty()) << start.errors.front();
  EXPECT_EQ(start.program, "MENU0702");
  ASSERT_TRUE(fs::exists(inst.sysparam()));
  // SYSPARAM consists of 73-byte records, so a remainder would mean a partly written one.
  EXPECT_EQ(fs::file_size(inst.sysparam()) % 73, 0u);
  const SharedCommon& c = Common();
  EXPECT_EQ(c.DivisionCount, 1);
  EXPECT_EQ(c.DivisionTable[1].substr(0, 2), "01");
  EXPECT_EQ(c.DivisionTable[1].size(), 73u);
  EXPECT_EQ(c.Today, "970615");
  // The accounting date's calendar year is fiscal year 1.
  EXPECT_EQ(c.FiscalYear1.substr(0, 7), "@970131");
  EXPECT_EQ(c.FiscalYear2, "");
  // 970615 is later than the fifth period end, 970531, and not later than the sixth, 970630.
  EXPECT_EQ(c.TodayPeriod, 6);
  EXPECT_EQ(c.UserLevel, "5");
  EXPECT_EQ(c.CallerCode, "HALDOREN");
  EXPECT_EQ(c.ChainParameter, "");

  // An installation's own SYSPARAM is read, never overwritten.
  sysparam::SysparamSetup own = sysparam::StandaloneSetup();
  own.FiscalYears[0] = sysparam::CalendarFiscalYear(1996);
  own.FiscalYears[1] = sysparam::CalendarFiscalYear(1997);
  // Added to the one division of the stand-alone set-up this makes two, which tells this file
  // apart from a newly created one.
  own.Divisions.push_back({"01", "DIVISION 01", 0.0f, 0.0f, "02", "PROFIT CENTRE 02"});
  // The DOS name is resolved through the drive map left by the first start, so the file must be
  // written before the map is cleared.
  sysparam::WriteSysparam("C:\\DATA\\SYSPARAM.RND", own);
  files::ClearDriveMap();
  start = PrepareHaldoren({"--settings", inst.ini()});
  ASSERT_TRUE(start.errors.empty()) << start.errors.front();
  EXPECT_EQ(Common().DivisionCount, 2);
  EXPECT_EQ(Common().FiscalYear1.substr(0, 7), "@960131");
  EXPECT_EQ(Common().FiscalYear2.substr(0, 7), "@970131");
  EXPECT_EQ(Common().FiscalYear3, "");
  EXPECT_EQ(Common().TodayPeriod, 18);  // June of the second fiscal year
}

// Another workstation holding SYSPARAM locked for a moment (creating or
// reading it at the same start) is waited for, not reported as an error.
TEST(HaldorenStartTest, SysparamHeldByAnotherWorkstationForAMomentIsWaitedFor) {
  Installation inst;
  // The child plays the other workstation. It takes the lock, reports 'L', and keeps the lock
  // until it is told 'R'; the parent must not start before the 'L', or it could get through
  // without meeting the lock.
  files::testing::Child other([&](files::testing::Child& self) {
    files::SetDriveMap('C', inst.sysparam().parent_path().parent_path().string());
    auto f = files::RecordFile::Open("C:\\DATA\\SYSPARAM.RND", 73);
    f->Lock();
    self.Send('L');
    if (self.Receive() != 'R') return;
    f->Unlock();
    self.Send('U');
  });
  ASSERT_EQ(other.Receive(), 'L');
  HaldorenStart start;
  {
    files::testing::ReleaseAtFirstWait wait(other);
    start = PrepareHaldoren({"--settings", inst.ini()});
    // Without this check the test would also pass if the start had never been held up at all.
    EXPECT_TRUE(wait.Released()) << "the start never met the other workstation's lock";
  }
  EXPECT_EQ(other.Wait(), 0);
  ASSERT_TRUE(start.errors.empty()) << start.errors.front();
  EXPECT_EQ(Common().DivisionCount, 1);
}

// Names are accepted in lower case and with or without the suffix. HALDOREN itself, unknown names,
// paths and a second name are refused.
TEST(HaldorenStartTest, ProgramNamedOnTheCommandLine) {
  struct Case {
    std::vector<std::string> args;
    const char* program;  // "" when refused
  };
  const Case cases[] = {
      {{}, "MENU0702"},
      {{"rumb"}, "RUMB0702"},
      {{"RUMB0702"}, "RUMB0702"},
      {{"DASK"}, "DASK0702"},
      {{"HALDOREN"}, ""},
      {{"XYZ"}, ""},
      {{"../../bin/sh"}, ""},
      {{"RUMB", "DASK"}, ""},
  };
  Installation inst;
  for (const Case& c : cases) {
    std::vector<std::string> args{"--settings", inst.ini()};
    args.insert(args.end(), c.args.begin(), c.args.end());
    // The first two arguments are the settings option and its file, so the case's own argument is
    // at index 2.
    SCOPED_TRACE(args.size() > 2 ? args[2] : "(none)");
    files::ClearDriveMap();
    HaldorenStart start = PrepareHaldoren(args);
    // An empty expected name has the terminating zero as its first character and marks a refusal.
    if (*c.program) {
      EXPECT_TRUE(start.errors.empty());
      EXPECT_EQ(start.program, c.program);
    } else {
      EXPECT_FALSE(start.errors.empty());
    }
  }
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Chains to the real MENU0702 with `block` in a child process, without a
// terminal; returns what the stand-ins recorded on arrival.
std::string RunMenuWith(const SharedCommon& block, const Installation& inst) {
  const std::string record = inst.path("record.txt");
  // The chain runs in a child so that the test process itself is neither replaced nor has its
  // environment and standard streams changed.
  pid_t pid = fork();
  if (pid == 0) {
    int null = open("/dev/null", O_RDWR);
    dup2(null, 0);
    dup2(null, 1);
    dup2(null, 2);
    setenv("HAL_PROGRAM_DIR", HAL_PROGRAM_DIR, 1);
    setenv("HALDOREN_RECORD", record.c_str(), 1);
    // HALDOREN, once started, finds no settings and ends.
    setenv("HALDOREN_SETTINGS", inst.path("missing.ini").c_str(), 1);
    try {
      transfer::Chain("MENU0702", EncodeSharedCommon(block));
    } catch (...) {
    }
    // Reached only when Chain threw or returned. _exit skips the test framework's clean-up in the
    // child, and 99 tells the parent that the menu did not start.
    _exit(99);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_NE(WEXITSTATUS(status), 99) << "MENU0702 was not started";
  return ReadAll(record);
}

TEST(MenuHandOffTest, MasterMenuRequestStartsHaldorenAnewWithoutTheBlock) {
  Installation inst;
  SharedCommon block;
  block.UserCode = "TESTER";
  block.CallerCode = "PENO0702";
  block.ChainParameter = "VELMAROS";
  const std::string record = RunMenuWith(block, inst);
  // The later searches begin at this position, so they prove the order as well: the menu must have
  // been recorded before HALDOREN.
  const auto menu = record.find("Program=MENU0702\n");
  ASSERT_NE(menu, std::string::npos) << record;
  EXPECT_NE(record.find("\nChainParameter=VELMAROS\n", menu), std::string::npos) << record;
  // "Block=none" directly after the program line shows that HALDOREN received no shared block from
  // the menu.
  EXPECT_NE(record.find("Program=HALDOREN\nBlock=none\n", menu), std::string::npos) << record;
}

TEST(MenuHandOffTest, OtherChainParametersStayInTheMenu) {
  Installation inst;
  SharedCommon block;
  block.UserCode = "TESTER";
  block.ChainParameter = "1";
  const std::string record = RunMenuWith(block, inst);
  EXPECT_NE(record.find("Program=MENU0702\n"), std::string::npos) << record;
  EXPECT_EQ(record.find("Program=HALDOREN"), std::string::npos) << record;
}

}  // namespace
}  // namespace hal::suite
