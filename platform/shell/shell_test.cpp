#include "platform/shell/shell.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <charconv>
#include <cstdlib>
#include <functional>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/screen/terminal.h"

#include "platform/shell/own_terminal_test_support.h"

namespace hal::shell {
namespace {

namespace fs = std::filesystem;

class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    old_ = fs::current_path();
    dir_ = fs::temp_directory_path() / ("hal_shell_" + std::to_string(getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    fs::current_path(dir_);
    const char* shell = std::getenv("SHELL");
    oldShell_ = shell ? shell : "";
    hadShell_ = shell != nullptr;
  }
  void TearDown() override {
    if (hadShell_) {
      setenv("SHELL", oldShell_.c_str(), 1);
    } else {
      unsetenv("SHELL");
    }
    fs::current_path(old_);
    fs::remove_all(dir_);
  }
  static void WriteFile(const std::string& name, const std::string& content) {
    std::ofstream(name, std::ios::binary) << content;
  }

  // Runs the interactive prompt with `typed` as what the user types, on a
  // terminal of its own; the prompt's exit status, or -99 when that could
  // not be had.
  static int TypeIntoShell(const std::string& typed) {
    const auto status = hal::testing::InOwnTerminal([&] {
      int fds[2];
      if (pipe(fds) != 0) return std::string("no pipe");
      if (write(fds[1], typed.data(), typed.size()) != static_cast<ssize_t>(typed.size())) return std::string("short write");
      close(fds[1]);
      dup2(fds[0], 0);
      close(fds[0]);
      return std::to_string(RunInteractiveShell());
    });
    int value = -99;
    if (!status) return value;
    const auto [end, ec] = std::from_chars(status->data(), status->data() + status->size(), value);
    if (ec != std::errc() || end != status->data() + status->size()) ADD_FAILURE() << *status;
    return value;
  }

  fs::path old_, dir_;
  std::string oldShell_;
  bool hadShell_ = false;
};

TEST_F(ShellTest, BatchFileRunsAsAShellScript) {
  WriteFile("HALSHEL1.BAT", "echo ran > out.txt\nexit 3\n");
  EXPECT_EQ(RunBatchFile("HALSHEL1.BAT"), 3);
  std::ifstream in("out.txt");
  std::string line;
  std::getline(in, line);
  EXPECT_EQ(line, "ran");
}

TEST_F(ShellTest, NameOfTheBatchFileIsNeverACommandLine) {
  // Names that a command line would split, expand or read as an option.
  for (const std::string& name : {std::string("a;touch injected"), std::string("-c"), std::string("$(touch injected)"),
                                  std::string("two words")}) {
    SCOPED_TRACE(name);
    WriteFile(name, "echo ok > ran.txt\n");
    EXPECT_EQ(RunBatchFile(name), 0);
    EXPECT_TRUE(fs::exists("ran.txt"));
    EXPECT_FALSE(fs::exists("injected"));
    fs::remove("ran.txt");
    fs::remove(name);
  }
  EXPECT_NE(RunBatchFile("MISSING.BAT"), 0);
}

TEST_F(ShellTest, PromptLeavesWithExitInEitherCase) {
  std::vector<std::string> shells{"/bin/sh"};
  for (const char* candidate : {"/bin/bash", "/bin/dash", "/usr/bin/zsh", "/bin/zsh", "/usr/bin/fish"}) {
    if (access(candidate, X_OK) == 0) shells.push_back(candidate);
  }
  shells.push_back("/no/such/shell");  // falls back to /bin/sh
  for (const std::string& shell : shells) {
    SCOPED_TRACE(shell);
    setenv("SHELL", shell.c_str(), 1);
    EXPECT_EQ(TypeIntoShell("EXIT 7\necho late > after.txt\n"), 7);
    EXPECT_FALSE(fs::exists("after.txt")) << "EXIT left the prompt at once";
    EXPECT_EQ(TypeIntoShell("exit 5\n"), 5);
    EXPECT_EQ(TypeIntoShell("echo here > typed.txt\nEXIT\n"), 0);
    EXPECT_TRUE(fs::exists("typed.txt")) << "commands typed before EXIT ran";
    fs::remove("typed.txt");
  }
}

// The prompt tests run as a job of whoever runs them: in a process group of
// their own on the caller's terminal, as a test runner started from a shell
// runs them. The prompt must neither stop that job nor take the terminal.
TEST_F(ShellTest, PromptLeavesTheCallersTerminalAlone) {
  setenv("SHELL", "/bin/sh", 1);
  const auto seen = hal::testing::InOwnTerminal([] {
    const pid_t job = fork();
    if (job == 0) {
      setpgid(0, 0);
      _exit(TypeIntoShell("EXIT 3\n"));
    }
    setpgid(job, job);
    int status = 0;
    waitpid(job, &status, WUNTRACED);
    std::string what = WIFSTOPPED(status)   ? "job stopped"
                       : WIFEXITED(status) ? "exit " + std::to_string(WEXITSTATUS(status))
                                           : "job killed";
    if (WIFSTOPPED(status)) {
      killpg(job, SIGKILL);
      waitpid(job, &status, 0);
    }
    return what + (tcgetpgrp(0) == getpgrp() ? ", terminal kept" : ", terminal taken");
  });
  EXPECT_EQ(seen, "exit 3, terminal kept");
}

TEST_F(ShellTest, StartUpFilesAreRemovedAfterwards) {
  const fs::path tmp = dir_ / "tmp";
  fs::create_directories(tmp);
  setenv("TMPDIR", tmp.c_str(), 1);
  setenv("SHELL", "/bin/sh", 1);
  EXPECT_EQ(TypeIntoShell("EXIT 2\n"), 2);
  unsetenv("TMPDIR");
  EXPECT_TRUE(fs::is_empty(tmp));
}

// The descriptors a child had, as `ls -l /proc/self/fd/` listed them into
// `file`: number -> what it is open on.
std::map<int, std::string> ListedDescriptors(const std::string& file) {
  std::map<int, std::string> fds;
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    const size_t arrow = line.find(" -> ");
    if (arrow == std::string::npos) continue;
    const size_t number = line.rfind(' ', arrow - 1);
    fds[std::stoi(line.substr(number + 1, arrow - number - 1))] = line.substr(arrow + 4);
  }
  return fds;
}

// A child started through the shell gets its standard three descriptors
// and nothing else of the program's: not the terminal's copies, not a file
// the program opened (the listing's own directory aside).
TEST_F(ShellTest, AChildGetsOnlyTheStandardThreeDescriptors) {
  int master = -1, slave = -1;
  ASSERT_EQ(openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
  terminal::Options options;
  options.inputFd = options.outputFd = slave;
  options.termType = "xterm-256color";
  ASSERT_TRUE(terminal::Start(options));
  const int plain = open("/dev/null", O_RDONLY);  // not close-on-exec
  ASSERT_GE(plain, 0);
  setenv("SHELL", "/bin/sh", 1);

  const struct {
    const char* what;
    std::function<int()> run;
  } cases[] = {
      {"a batch file",
       [] {
         WriteFile("FDS.BAT", "exec ls -l /proc/self/fd/ > fds.txt\n");
         return RunBatchFile("FDS.BAT");
       }},
      {"the command prompt", [] { return TypeIntoShell("exec ls -l /proc/self/fd/ > fds.txt\n"); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove("fds.txt");
    EXPECT_EQ(c.run(), 0);
    const std::map<int, std::string> fds = ListedDescriptors("fds.txt");
    EXPECT_EQ(fds.count(0) + fds.count(1) + fds.count(2), 3u);
    for (const auto& [fd, target] : fds) {
      if (fd <= 2) continue;
      EXPECT_EQ(target.rfind("/proc/", 0), 0u) << "descriptor " << fd << " on " << target << " reached the child";
    }
  }
  terminal::Stop();
  close(plain);
  close(slave);
  close(master);
}

}  // namespace
}  // namespace hal::shell
