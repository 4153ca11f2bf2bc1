#include "bench/scratch_directory.h"

#include <sys/resource.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// Each case: a benchmark child makes its scratch directory with a few
// files in it, then ends in its own way; the parent sees how it ended and
// whether anything was left.
TEST(ScratchDirectory, RemovedHoweverTheProgramEnds) {
  enum class End { Return, Exit, Abort, Signal };
  const struct {
    const char* what;
    End end;
    int code;  // exit status, or the signal
  } cases[] = {
      {"return from main", End::Return, 0}, {"exit(3)", End::Exit, 3},
      {"abort", End::Abort, SIGABRT},       {"interrupt", End::Signal, SIGINT},
      {"termination", End::Signal, SIGTERM}, {"hang-up", End::Signal, SIGHUP},
      {"quit", End::Signal, SIGQUIT},
  };
  char base[] = "/tmp/hal_scratch_test_XXXXXX";
  ASSERT_NE(mkdtemp(base), nullptr);
  for (const auto& c : cases) {
    int report[2];
    ASSERT_EQ(pipe(report), 0);
    const pid_t pid = fork();
    if (pid == 0) {
      close(report[0]);
      const rlimit noCore{0, 0};
      setrlimit(RLIMIT_CORE, &noCore);  // abort and quit leave no core file
      setenv("TMPDIR", base, 1);
      const std::string dir = hal::bench::ScratchDirectory();
      if (hal::bench::ScratchDirectory() != dir) _exit(90);  // one per program
      for (int n = 0; n < 300; ++n) std::ofstream(dir + "/FILE" + std::to_string(n) + ".RND") << std::string(64, 'x');
      if (write(report[1], dir.data(), dir.size()) != static_cast<ssize_t>(dir.size())) _exit(91);
      close(report[1]);
      switch (c.end) {
        case End::Return: std::exit(0);  // as main returning does
        case End::Exit: std::exit(c.code);
        case End::Abort: std::abort();
        case End::Signal: pause(); _exit(92);
      }
    }
    close(report[1]);
    std::string dir;
    char buffer[512];
    for (ssize_t n; (n = read(report[0], buffer, sizeof buffer)) > 0;) dir.append(buffer, static_cast<size_t>(n));
    close(report[0]);
    if (c.end == End::Signal) kill(pid, c.code);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid) << c.what;
    if (c.end == End::Return || c.end == End::Exit) {
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == c.code) << c.what << ": status " << status;
    } else {
      EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == c.code) << c.what << ": status " << status;
    }
    EXPECT_TRUE(dir.starts_with(std::string(base) + "/hal_bench_")) << c.what << ": " << dir;
    EXPECT_FALSE(fs::exists(dir)) << c.what << ": " << dir << " was left behind";
  }
  EXPECT_TRUE(fs::is_empty(base));
  fs::remove_all(base);
}

}  // namespace
