#include "lib/work_files/work_files.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "lib/common/data_file_names.h"
#include "lib/common/shared_common.h"
#include "lib/errors/error_handler.h"
#include "lib/frame/frame.h"
#include "lib/printing/open_report_printer.h"
#include "lib/printing/printer_tables.h"
#include "platform/clock/clock.h"
#include "platform/files/dos_files.h"
#include "platform/files/files_test_support.h"
#include "platform/keyboard/keyboard.h"
#include "platform/screen/screen.h"
#include "platform/screen/terminal.h"
#include "platform/transfer/transfer.h"

namespace hal::work_files {
namespace {

namespace fs = std::filesystem;
using files::testing::Child;
using files::testing::ScratchDrive;

std::vector<std::string> NewFilesIn(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) {
    const std::string name = e.path().filename().string();
    if (name.size() > 4 && name.substr(name.size() - 4) == ".NEW") names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::string FileNameOf(const std::string& dosName) { return dosName.substr(dosName.rfind('\\') + 1); }

class WorkFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Common() = SharedCommon{};
    Common().DataPath = "\\";
  }
  void TearDown() override { DeleteAllWorkFiles(); }
  ScratchDrive drive_;
};

TEST_F(WorkFilesTest, SuffixIsTheMinutesAndSecondsOfTheClock) {
  clock::FakeClock fake;
  fake.secondsSinceMidnight = 13 * 3600 + 7 * 60 + 9;
  clock::ScopedFakeClock scoped(fake);
  EXPECT_EQ(ClockSuffix(), "0709");
}

TEST_F(WorkFilesTest, WhatTheNameHoldsDecidesTheFileTaken) {
  drive_.Put("VICTIM", "keep me");
  const struct {
    const char* what;
    std::function<void(ScratchDrive&)> plant;
    const char* expectedName;
  } cases[] = {
      {"nothing", [](ScratchDrive&) {}, "RUMB1234.NEW"},
      {"a leftover nobody has open", [](ScratchDrive& d) { d.Put("RUMB1234.NEW", std::string(50, 'x')); },
       "RUMB1234.NEW"},
      {"a link planted under the name",
       [](ScratchDrive& d) { fs::create_symlink(d.Host("VICTIM"), d.Host("RUMB1234.NEW")); }, "RUMB1234.NEW"},
      {"a dangling link", [](ScratchDrive& d) { fs::create_symlink(d.Host("NOWHERE"), d.Host("RUMB1234.NEW")); },
       "RUMB1234.NEW"},
  };
  for (const auto& c : cases) {
    c.plant(drive_);
    const WorkFileName made = CreateWorkFile("RUMB", "1234");
    EXPECT_EQ(made.suffix, "1234") << c.what;
    EXPECT_EQ(FileNameOf(made.dosName), c.expectedName) << c.what;
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(drive_.Host("RUMB1234.NEW")))) << c.what;
    EXPECT_EQ(fs::file_size(drive_.Host("RUMB1234.NEW")), 0u) << c.what;
    {
      auto mine = files::RecordFile::Open(made.dosName, 10);
      mine->Write(1, "0123456789");
    }
    EXPECT_EQ(drive_.Contents("VICTIM"), "keep me") << c.what;
    DeleteWorkFile(made.dosName);
    EXPECT_FALSE(fs::exists(fs::symlink_status(drive_.Host("RUMB1234.NEW")))) << c.what;
    EXPECT_TRUE(HeldWorkFiles().empty()) << c.what;
  }
  EXPECT_FALSE(fs::exists(drive_.Host("NOWHERE")));
}

TEST_F(WorkFilesTest, NameOpenElsewhereIsPassedOverAsDosCutsIt) {
  const struct {
    const char* prefix;
    const char* suffix;
    const char* heldName;  // the name another process has open
    const char* expectedSuffix;
    const char* expectedFile;
  } cases[] = {
      {"RUMB", "1234", "RUMB1234.NEW", "1235", "RUMB1235.NEW"},
      {"SPPH", "9999", "SPPH9999.NEW", "0000", "SPPH0000.NEW"},
      // Nine letters: DOS keeps "PENO1123" for 1230 to 1239 alike.
      {"PENO1", "1234", "PENO1123.NEW", "1240", "PENO1124.NEW"},
  };
  for (const auto& c : cases) {
    drive_.Put(c.heldName, "theirs");
    Child other([&](Child& self) {
      auto file = files::RecordFile::Open(c.heldName, 1);
      self.Send('o');
      self.Receive();
    });
    ASSERT_EQ(other.Receive(), 'o');
    const WorkFileName made = CreateWorkFile(c.prefix, c.suffix);
    EXPECT_EQ(made.suffix, c.expectedSuffix) << c.prefix;
    EXPECT_TRUE(drive_.Has(c.expectedFile)) << c.prefix;
    EXPECT_EQ(drive_.Contents(c.heldName), "theirs") << c.prefix;
    other.Send('x');
    EXPECT_EQ(other.Wait(), 0);
    DeleteAllWorkFiles();
    EXPECT_EQ(NewFilesIn(drive_.path()), std::vector<std::string>{c.heldName}) << c.prefix;
    fs::remove(drive_.Host(c.heldName));
  }
}

TEST_F(WorkFilesTest, ANameThisRunHoldsIsPassedOverToo) {
  const WorkFileName first = CreateWorkFile("SPPH", "1530");
  const WorkFileName second = CreateWorkFile("SPPH", "1530");
  EXPECT_EQ(first.suffix, "1530");
  EXPECT_EQ(second.suffix, "1531");
  EXPECT_EQ(HeldWorkFiles(), (std::vector<std::string>{first.dosName, second.dosName}));
  DeleteWorkFile(first.dosName);
  EXPECT_EQ(NewFilesIn(drive_.path()), std::vector<std::string>{"SPPH1531.NEW"});
}

TEST_F(WorkFilesTest, OnlyTheFileItMadeIsDeleted) {
  // A name never made here stays, whatever it holds.
  drive_.Put("RUMB0001.NEW", "someone's");
  DeleteWorkFile(NewFileName("RUMB0001"));
  EXPECT_EQ(drive_.Contents("RUMB0001.NEW"), "someone's");

  // The other station is a process of its own from the start, holding
  // nothing of this one's.
  Child other([&](Child& self) {
    self.Receive();
    const WorkFileName theirs = CreateWorkFile("RUMB", "0002");
    self.Send(theirs.suffix == "0003" ? 'y' : 'n');
    self.Receive();
  });
  // While this run holds its file, the other station does not take it for
  // a leftover.
  CreateWorkFile("RUMB", "0002");
  other.Send('g');
  EXPECT_EQ(other.Receive(), 'y');
  // Theirs is open in the other process: this run's way out leaves it.
  DeleteAllWorkFiles();
  EXPECT_EQ(NewFilesIn(drive_.path()), (std::vector<std::string>{"RUMB0001.NEW", "RUMB0003.NEW"}));
  other.Send('x');
  EXPECT_EQ(other.Wait(), 0);
}

TEST_F(WorkFilesTest, AFileThatTookTheNameMeanwhileIsLeftAlone) {
  const WorkFileName made = CreateWorkFile("RUMB", "0300");
  // Replaced behind the programs' back, outside their file sharing.
  fs::remove(drive_.Host("RUMB0300.NEW"));
  drive_.Put("RUMB0300.NEW", "not ours");
  DeleteWorkFile(made.dosName);
  EXPECT_EQ(drive_.Contents("RUMB0300.NEW"), "not ours");
  EXPECT_TRUE(HeldWorkFiles().empty());
}

TEST_F(WorkFilesTest, DeletedWhileTheProgramStillHasItOpen) {
  const WorkFileName made = CreateWorkFile("SPPH", "0100");
  auto open = files::RecordFile::Open(made.dosName, 79);
  open->Write(2, "call");
  DeleteWorkFile(made.dosName);
  EXPECT_TRUE(NewFilesIn(drive_.path()).empty());
}

TEST_F(WorkFilesTest, RefusedWhileAnotherProcessHasItOpenAndKeptForARetry) {
  Child other([&](Child& self) {
    self.Receive();
    auto file = files::RecordFile::Open(NewFileName("RUMB0200"), 1);
    self.Send('o');
    self.Receive();
  });
  const WorkFileName made = CreateWorkFile("RUMB", "0200");
  other.Send('g');
  ASSERT_EQ(other.Receive(), 'o');
  EXPECT_EQ(files::testing::ErrorCodeOf([&] { DeleteWorkFile(made.dosName); }), err::kPathFileAccess);
  EXPECT_EQ(HeldWorkFiles(), std::vector<std::string>{made.dosName});
  other.Send('x');
  EXPECT_EQ(other.Wait(), 0);
  DeleteWorkFile(made.dosName);
  EXPECT_TRUE(NewFilesIn(drive_.path()).empty());
}

// Two stations asking for the same suffix at the same moment, over and
// over: each gets a file of its own under a name of its own, a link planted under the name is never
// written through, and nothing is left once both have ended.
TEST_F(WorkFilesTest, TwoStationsAskingAtOnceGetTwoFiles) {
  drive_.Put("TARGET", "precious");
  constexpr int kRounds = 40;
  for (int round = 0; round < kRounds; ++round) {
    if (round % 2 == 1) fs::create_symlink(drive_.Host("TARGET"), drive_.Host("SPPH4242.NEW"));
    int go[2];
    ASSERT_EQ(pipe(go), 0);
    std::vector<std::unique_ptr<Child>> stations;
    for (int s = 0; s < 2; ++s) {
      stations.push_back(std::make_unique<Child>([&](Child& self) {
        char c;
        if (read(go[0], &c, 1) != 1) throw std::runtime_error("no start");
        const WorkFileName made = CreateWorkFile("SPPH", "4242");
        auto file = files::RecordFile::Open(made.dosName, 8);
        file->Write(1, std::string(8, static_cast<char>('A' + s)));
        // The suffix's last digit: 4242 or one of the next few.
        self.Send(made.suffix.substr(0, 3) == "424" ? made.suffix[3] : '?');
        self.Receive();
        const std::string back = file->Read(1);
        file->Close();
        // exit, not _exit: the way out deletes the work file.
        std::exit(back == std::string(8, static_cast<char>('A' + s)) ? 0 : 4);
      }));
    }
    ASSERT_EQ(write(go[1], "gg", 2), 2);
    const char a = stations[0]->Receive(), b = stations[1]->Receive();
    // Two names of their own. Both may pass 4242 over when each finds it
    // made and not yet held by the other at the same moment.
    EXPECT_NE(a, b) << "round " << round;
    EXPECT_TRUE(a >= '2' && a <= '5' && b >= '2' && b <= '5') << "round " << round << ": " << a << b;
    for (auto& s : stations) s->Send('x');
    for (auto& s : stations) EXPECT_EQ(s->Wait(), 0) << "round " << round << ": a file shared";
    close(go[0]);
    close(go[1]);
    EXPECT_TRUE(NewFilesIn(drive_.path()).empty()) << "round " << round;
    EXPECT_EQ(drive_.Contents("TARGET"), "precious") << "round " << round;
  }
}

// Each way out of a program, in a child process started as the program:
// the work file is there while it runs and gone once it has left.
class WaysOutTest : public WorkFilesTest {
 protected:
  void SetUp() override {
    WorkFilesTest::SetUp();
    char tmpl[] = "/tmp/hal-ways-out-XXXXXX";
    programs_ = mkdtemp(tmpl);
    for (const char* p : {"MENU0702", "HALDOREN"}) {
      std::ofstream(programs_ / p) << "#!/bin/sh\nexit 0\n";
      fs::permissions(programs_ / p, fs::perms::owner_all);
    }
  }
  void TearDown() override {
    fs::remove_all(programs_);
    WorkFilesTest::TearDown();
  }
  // Runs `leave` in a program made in a child process, after it made its
  // work file; the child's exit status. `made` tells whether the file was
  // there before the way out.
  int RunProgram(const std::function<void()>& leave, bool& made) {
    int report[2];
    if (pipe(report) != 0) abort();
    const pid_t pid = fork();
    if (pid == 0) {
      close(report[0]);
      frame::StartOptions options;
      options.needsBlock = false;
      options.terminal = false;
      frame::StartUp("RUMB", options);
      files::SetDriveMap('C', drive_.path());
      files::SetCurrentDrive('C');
      Common().DataPath = "\\";
      Common().ProgramSuffix = "0702";
      transfer::SetProgramDirectory(programs_.string());
      screen::Reset();
      const WorkFileName w = CreateWorkFile("RUMB", "0815");
      auto held = files::RecordFile::Open(w.dosName, 10);  // the program's own open
      held->Write(1, "0123456789");
      const char there = files::FileExists(w.dosName) ? '1' : '0';
      if (write(report[1], &there, 1) != 1) _exit(98);
      // On a thread of its own, as in a program's main: what escapes ends
      // the program without unwinding.
      std::thread program(leave);
      program.join();
      _exit(99);  // a way out that came back
    }
    close(report[1]);
    char there = 0;
    made = read(report[0], &there, 1) == 1 && there == '1';
    close(report[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  fs::path programs_;
};

TEST_F(WaysOutTest, EveryWayOutDeletesTheWorkFile) {
  const struct {
    const char* way;
    std::function<void()> leave;
    int status;
  } cases[] = {
      {"normal exit", [] { std::exit(0); }, 0},
      {"leaving through the frame", [] { frame::Leave("MENU", "Returning. Please wait ..."); }, 0},
      {"a chain", [] { frame::ChainTo("MENU"); }, 0},
      {"ending the session", [] { std::exit(frame::EndSession()); }, 0},
      {"a fatal error", [] { errors::Guard(120, [] { throw DosError(61, "disk full"); }); },
       errors::kFatalExitStatus},
      {"a hang-up", [] { throw terminal::TerminalGone(); }, errors::kFatalExitStatus},
      {"No to the error handler's wait",
       [] {
         keyboard::ScriptKeys({"N"});
         errors::Guard(130, [] { throw DosError(err::kDeviceFault, "printer"); });
       },
       0},
      {"Esc at the printer selection's prompt",
       [] {
         keyboard::ScriptKeys({"\x1B"});
         printing::SetFormPrinter(Common().FormPrinters, 1, {5, 1});
         int spare = 1, form = -1, row = 24;
         printing::OpenReportPrinter(spare, printing::ReportPrinterMode::kReadyPrompt, form, row);
       },
       0},
  };
  for (const auto& c : cases) {
    bool made = false;
    EXPECT_EQ(RunProgram(c.leave, made), c.status) << c.way;
    EXPECT_TRUE(made) << c.way;
    EXPECT_TRUE(NewFilesIn(drive_.path()).empty()) << c.way;
    for (const auto& f : NewFilesIn(drive_.path())) fs::remove(drive_.Host(f));
  }
}

}  // namespace
}  // namespace hal::work_files
