/*
 * Tests the frame's start-up and exit in two ways. Most tests run in this process with transfers
 * intercepted, so that a chain arrives as an exception carrying the program name and the block,
 * which the test decodes, and the screen and scripted keys are read back afterwards. The tests of
 * an arriving block fork and run the probe program with a block on an inherited descriptor, and
 * compare its exit status and both outputs. The shared block, screen and keys are process-wide, so
 * the fixture resets them before each test.
 */
#include "lib/frame/frame.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "lib/common/shared_common.h"
#include "lib/common/shared_common_codec.h"
#include "platform/keyboard/keyboard.h"
#include "platform/screen/screen.h"
#include "platform/transfer/block_file.h"
#include "platform/transfer/transfer.h"

namespace hal::frame {
namespace {

namespace fs = std::filesystem;

class FrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Common() = SharedCommon{};
    screen::Reset();
    keyboard::ScriptKeys({});
    transfer::InterceptForTests(true);
  }
  void TearDown() override {
    // Interception and the program directory outlive a test, so both are put back here; otherwise
    // the directory set by one test would decide what counts as installed in the next.
    transfer::InterceptForTests(false);
    transfer::SetProgramDirectory("");
  }
  // Runs `leave` and returns the transfer it asked for.
  template <class F>
  transfer::TransferRequested Transfer(F leave) {
    // The exit functions do not return, so the exception is the way back into the test.
    try {
      leave();
    } catch (const transfer::TransferRequested& t) {
      return t;
    }
    // Reached only when `leave` returns normally; the empty transfer lets the caller's own
    // expectations run on.
    ADD_FAILURE() << "no transfer";
    return {};
  }
};

TEST_F(FrameTest, ProgramNamesTakeTheSuffixUnlessWhole) {
  // A code that already ends in the suffix must not get it twice, hence the last case.
  const struct {
    const char* code;
    const char* name;
  } cases[] = {{"MENU", "MENU0702"}, {"DASK", "DASK0702"}, {"HALDOREN", "HALDOREN"},
               {"BRINDOLA", "BRINDOLA"}, {"MENU0702", "MENU0702"}};
  for (const auto& c : cases) EXPECT_EQ(ProgramName(c.code), c.name) << c.code;
}

TEST_F(FrameTest, LeaveShowsMessageSetsCallerAndChainsWithTheBlock) {
  Common().UserLevel = "7";
  Common().ChainParameter = "1";
  // Runs in a child process, so neither the exit nor anything StartUp changes there reaches this
  // one. The default options need a block, and none was handed over.
  EXPECT_EXIT(StartUp("DASK"), ::testing::ExitedWithCode(2), "DASK0702 is started from HALDOREN");
  // With no block needed, StartUp keeps what the test put into Common(), which is why level 7 and
  // parameter 1 are expected in the block handed on.
  StartUp("DASK", {.needsBlock = false, .terminal = false});
  const std::string message = "Returning to accounts receivable menu. Please wait ...";
  auto t = Transfer([&] { Leave("MENU", message); });
  EXPECT_EQ(t.program, "MENU0702");
  EXPECT_FALSE(t.anew);
  SharedCommon handed = DecodeSharedCommon(t.block);
  EXPECT_EQ(handed.CallerCode, "DASK0702");
  EXPECT_EQ(handed.UserLevel, "7");
  EXPECT_EQ(handed.ChainParameter, "1");  // left as it was
  // 79 - 54 = 25 spare columns: 12 blanks (12.5 to the even neighbour).
  EXPECT_EQ(screen::TextAt(24, 13, static_cast<int>(message.size())), message);
  EXPECT_EQ(screen::At(24, 12).ch, ' ');
  // The mask keeps the foreground, the low four bits, so the background is not checked here.
  EXPECT_EQ(screen::At(24, 13).attr & 0x0F, Common().StatusColour);
}

TEST_F(FrameTest, CentringOnRow24) {
  // Halves go to the even neighbour: length 10 leaves 34.5 blanks and length 12 leaves 33.5, and
  // both become 34, so both texts start in column 35.
  const struct {
    size_t length;
    int column;
  } cases[] = {{10, 35}, {12, 35}, {11, 35}, {79, 1}, {0, 40}, {1, 40}};
  for (const auto& c : cases) {
    screen::Reset();
    std::string text(c.length, 'x');
    ShowOnRow24(text);
    // An empty text has no cell to look at; the case only shows that the call returns.
    if (c.length == 0) continue;
    EXPECT_EQ(screen::At(24, c.column).ch, 'x') << c.length;
    EXPECT_EQ(screen::At(24, c.column - 1).ch == 'x', false) << c.length;
    EXPECT_EQ(screen::TextAt(24, c.column, static_cast<int>(c.length)), text) << c.length;
  }
}

TEST_F(FrameTest, ExplicitCallerCodeIsHandedOn) {
  StartUp("TANE", {.needsBlock = false, .terminal = false});
  // The third argument replaces TANE0702, which Leave would otherwise set from the routine code.
  auto t = Transfer([&] { Leave("PENO", "Returning ...", std::string("WAMI0702")); });
  EXPECT_EQ(t.program, "PENO0702");
  EXPECT_EQ(DecodeSharedCommon(t.block).CallerCode, "WAMI0702");
}

TEST_F(FrameTest, ProgramNotInstalledIsAnsweredAndBackInMenu) {
  char tmpl[] = "/tmp/hal-frame-XXXXXX";
  fs::path dir = mkdtemp(tmpl);
  // MENU0702 is the only program in the directory, so VOMA counts as not installed while the way
  // back to the menu stays open. The script is never run, because transfers are intercepted.
  std::ofstream(dir / "MENU0702") << "#!/bin/sh\n";
  fs::permissions(dir / "MENU0702", fs::perms::owner_all);
  transfer::SetProgramDirectory(dir.string());
  StartUp("PENO", {.needsBlock = false, .terminal = false});
  // One key for the wait after the message; the check below that none is left shows that it was
  // consumed.
  keyboard::ScriptKeys({" "});
  auto t = Transfer([&] { Leave("VOMA", "Please wait ..."); });
  EXPECT_EQ(t.program, "MENU0702");
  EXPECT_NE(screen::RowText(24).find("VOMA0702 is not installed."), std::string::npos);
  EXPECT_EQ(keyboard::ScriptedKeysLeft(), 0u);
  // The caller stays the program that was really running, not VOMA, which never started.
  EXPECT_EQ(DecodeSharedCommon(t.block).CallerCode, "PENO0702");
  fs::remove_all(dir);
}

TEST_F(FrameTest, StartHaldorenAnewHandsNoBlock) {
  auto t = Transfer([] { StartHaldorenAnew(); });
  EXPECT_EQ(t.program, "HALDOREN");
  EXPECT_TRUE(t.anew);
  EXPECT_TRUE(t.block.empty());
}

struct ProbeRun {
  int status = -1;  // exit status, -1 when it did not exit
  std::string printed, complained;
};

// Starts the probe program as DASK0702 with `sent` in a block memory file,
// sealed or not.
ProbeRun RunStartProbe(const SharedCommon& sent, bool sealed) {
  const std::string block = EncodeSharedCommon(sent);
  // The payload is a four-byte tag, the block length as 32 bits with the low byte first, then the
  // block. A block of 300 bytes (0x12C) gives the length bytes 2C 01 00 00.
  std::string payload = "HXFR";
  for (int shift = 0; shift < 32; shift += 8) payload += static_cast<char>((block.size() >> shift) & 0xFF);
  payload += block;
  char tmpl[] = "/tmp/hal-frame-XXXXXX";
  const fs::path dir = mkdtemp(tmpl);
  const fs::path out = dir / "out", err = dir / "err";
  const pid_t pid = fork();
  if (pid == 0) {
    int fd = -1;
    if (sealed) {
      fd = transfer::MakeSealedBlockFile(payload);
    } else {
      // The file allows sealing but gets no seal, so this run differs from the sealed one in that
      // point alone.
      fd = memfd_create(transfer::kBlockFileName, MFD_ALLOW_SEALING);
      if (fd < 0 || write(fd, payload.data(), payload.size()) != static_cast<ssize_t>(payload.size())) _exit(45);
    }
    // The copy made by dup2 has no close-on-exec flag, so descriptor 5 stays open across execl,
    // where the environment variable names it.
    dup2(fd, 5);
    close(fd);
    setenv("HALDOREN_BLOCK_FD", "5", 1);
    const int o = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int e = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(o, 1);
    dup2(e, 2);
    execl(HAL_FRAME_START_PROBE, "DASK0702", static_cast<char*>(nullptr));
    // Reached only when execl fails. _exit keeps the forked copy of the test program from running
    // its exit handlers, and 44 and 45 stay apart from the status 2 of a refused start.
    _exit(44);
  }
  ProbeRun run;
  int status = 0;
  // A child ended by a signal leaves the status at -1.
  if (waitpid(pid, &status, 0) == pid && WIFEXITED(status)) run.status = WEXITSTATUS(status);
  std::stringstream printed, complained;
  // An empty file puts the stream into a failed state, but str() still gives the empty text that
  // the tests compare with.
  printed << std::ifstream(out).rdbuf();
  complained << std::ifstream(err).rdbuf();
  run.printed = printed.str();
  run.complained = complained.str();
  fs::remove_all(dir);
  return run;
}

// A program started with a block whose memory file is not sealed does not
// run on it: it ends with a message that says why.
TEST_F(FrameTest, UnsealedBlockEndsTheProgram) {
  SharedCommon sent;
  sent.UserCode = "ANNA";
  // The sealed run is the control: the same block is accepted there, so the refusal comes from the
  // missing seal.
  for (const bool sealed : {false, true}) {
    const ProbeRun run = RunStartProbe(sent, sealed);
    if (sealed) {
      EXPECT_EQ(run.status, 0) << run.complained;
      EXPECT_EQ(run.printed, "ran with user ANNA\n");
    } else {
      EXPECT_EQ(run.status, 2);
      EXPECT_EQ(run.printed, "") << "the program ran on the block";
      EXPECT_NE(run.complained.find("DASK0702: the shared block arrived in a memory file that is not sealed"),
                std::string::npos)
          << run.complained;
    }
  }
}

// The pop-up context that arrives in the block is the program's from the
// start; one that names no account leaves it without one.
TEST_F(FrameTest, StartUpTakesThePopupContextOfTheBlock) {
  // The first account is printed with its padding to six characters, which explains the blanks
  // before HOU. Parts that are not sent print as blank or 0.
  const struct {
    const char* sent;
    const char* printed;
  } cases[] = {
      {"@ARACME  @HOU@04@   12", "ran with user ANNA\npop-up context AR ACME   HOU file 4 record 12\n"},
      {"@APSUPP1", "ran with user ANNA\npop-up context AP SUPP1   file 0 record 0\n"},
      {"@SEARCH", "ran with user ANNA\n"},
  };
  for (const auto& c : cases) {
    SharedCommon sent;
    sent.UserCode = "ANNA";
    sent.PopupContext = c.sent;
    const ProbeRun run = RunStartProbe(sent, true);
    EXPECT_EQ(run.status, 0) << run.complained;
    EXPECT_EQ(run.printed, c.printed) << c.sent;
  }
}

}  // namespace
}  // namespace hal::frame
