// Escape at the Ready prompt of a real program run: the port is never
// opened and the module menu receives the block (its stand-in records it).
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

class ReadyPromptChainTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char dir[] = "/tmp/ready-chain-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    dir_ = dir;
    std::ofstream(dir_ + "/printers.ini") << "LPT1 = file " << dir_ << "/lpt1.out\n";
  }
  void TearDown() override { std::system(("rm -rf " + dir_).c_str()); }
  // Runs the probe in the scratch directory with `keys`; its exit status.
  int Run(const std::vector<std::string>& keys) {
    pid_t pid = fork();
    if (pid == 0) {
      if (chdir(dir_.c_str()) != 0) _exit(90);
      setenv("HALDOREN_RECORD", (dir_ + "/record").c_str(), 1);
      unsetenv("HALDOREN_PRINTERS");
      std::vector<char*> argv{const_cast<char*>(HAL_READY_PROMPT_PROBE)};
      for (const std::string& k : keys) argv.push_back(const_cast<char*>(k.c_str()));
      argv.push_back(nullptr);
      int devnull = open("/dev/null", O_RDWR);
      dup2(devnull, 0);
      dup2(devnull, 2);
      execv(HAL_READY_PROMPT_PROBE, argv.data());
      _exit(91);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string Read(const std::string& name) {
    std::ifstream in(dir_ + "/" + name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  std::string dir_;
};

TEST_F(ReadyPromptChainTest, EscapeChainsTheMenuWithoutOpeningThePort) {
  Run({"x", "ESC"});
  std::string record = Read("record");
  EXPECT_EQ(record.rfind("Program=MENU0702\n", 0), 0u) << record;
  EXPECT_NE(record.find("CallerCode=TIVA0702"), std::string::npos);
  EXPECT_FALSE(std::ifstream(dir_ + "/lpt1.out").good());
}

TEST_F(ReadyPromptChainTest, SpacePrintsOnThePortOfTheSettingsFile) {
  EXPECT_EQ(Run({" "}), 0);
  EXPECT_EQ(Read("lpt1.out"), "printed\r\n");
  EXPECT_EQ(Read("record"), "");
}

}  // namespace
