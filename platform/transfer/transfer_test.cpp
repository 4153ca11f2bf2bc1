/*
 * Tests which program names can be started, what a started program receives, and which blocks are
 * refused. Name checks run in the test process with interception on, where a transfer becomes an
 * exception. Real transfers run in a forked child, because a successful exec replaces the process:
 * the child starts the probe through a link in a temporary program directory, the probe writes
 * key=value lines to a file there, and the parent reads them after the child has ended. The
 * refusal tests set up the descriptor and the environment variable by hand and exec the probe
 * directly, without Chain.
 */
#include "platform/transfer/transfer.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/core/dos_error.h"
#include "platform/screen/screen.h"
#include "platform/transfer/block_file.h"

namespace hal::transfer {
namespace {

namespace fs = std::filesystem;

// A program directory holding the probe under the given program names.
class ProgramDir {
 public:
  explicit ProgramDir(std::initializer_list<const char*> names) {
    char tmpl[] = "/tmp/hal-transfer-XXXXXX";
    // mkdtemp replaces the X's in place, so the template has to be a writable array.
    dir_ = mkdtemp(tmpl);
    // Each name is a link to the one probe binary, which reports the name it was started under
    // from argv[0].
    for (const char* n : names) fs::create_symlink(HAL_TRANSFER_PROBE, dir_ / n);
  }
  ~ProgramDir() { fs::remove_all(dir_); }
  std::string path() const { return dir_.string(); }
  std::string out() const { return (dir_ / "probe.out").string(); }

 private:
  fs::path dir_;
};

// Splits each line at its first '=', so a value may itself contain one. Repeated "arg" lines are
// joined under "args", each followed by a space: the single argument RUMB gives "RUMB ". A missing
// file gives an empty map, and looking up a key in it yields "".
std::map<std::string, std::string> ReadProbe(const std::string& path) {
  std::map<std::string, std::string> values;
  std::ifstream f(path);
  std::string line;
  while (std::getline(f, line)) {
    auto eq = line.find('=');
    if (eq == std::string::npos) continue;
    std::string key = line.substr(0, eq);
    if (key == "arg") values["args"] += line.substr(eq + 1) + " ";
    else values[key] = line.substr(eq + 1);
  }
  return values;
}

// Has to give the same form as the probe's own Hex, since the two results are compared as text:
// byte 0x4A becomes "4a".
std::string Hex(const std::string& s) {
  static const char h[] = "0123456789abcdef";
  std::string out;
  for (unsigned char c : s) {
    out += h[c >> 4];
    out += h[c & 15];
  }
  return out;
}

// Runs `body` in a child process and waits for it; returns its exit status.
template <class F>
int InChild(F body) {
  // When `body` execs the probe, the status returned is the probe's own, 0 on success. The other
  // codes tell how the child failed: 41 not installed, 42 any other exception, 43 a body that
  // returned. Catching everything and leaving by _exit keeps the child from unwinding into the
  // test, where ~ProgramDir would delete the directory the parent still uses.
  pid_t pid = fork();
  if (pid == 0) {
    try {
      body();
    } catch (const ProgramNotInstalled&) {
      _exit(41);
    } catch (...) {
      _exit(42);
    }
    _exit(43);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  // A child ended by a signal has no exit status and gives -1, which no test takes for success.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(ProgramNames, OnlyTheKnownProgramsCanBeStarted) {
  const struct {
    const char* name;
    bool known;
  } cases[] = {
      {"MENU0702", true},  {"HALDOREN", true},   {"RUMB0702", true},  {"TRUSNEL", true},
      {"FIPE0702", true},  {"menu0702", false},  {"MENU0702 ", false}, {"MENU", false},
      {"", false},         {"../MENU0702", false}, {"/bin/sh", false},  {"MENU0702;sh", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsKnownProgram(c.name), c.known) << c.name;
  EXPECT_EQ(KnownPrograms().size(), 31u);

  // With interception on, a name wrongly let through throws TransferRequested instead of replacing
  // the test process.
  InterceptForTests(true);
  for (const auto& c : cases) {
    if (c.known) continue;
    try {
      Chain(c.name, "block");
      ADD_FAILURE() << c.name << " was started";
    } catch (const DosError& e) {
      EXPECT_EQ(e.code(), err::kBadFileName);
    }
    EXPECT_THROW(StartAnew(c.name), DosError) << c.name;
  }
  InterceptForTests(false);
}

TEST(ProgramNames, InterceptedTransferShowsWhatWouldStart) {
  InterceptForTests(true);
  try {
    // The length is passed explicitly so that the zero byte belongs to the block; a plain literal
    // would end before it.
    Chain("MENU0702", std::string("blk\0", 4));
    FAIL();
  } catch (const TransferRequested& t) {
    EXPECT_EQ(t.program, "MENU0702");
    EXPECT_EQ(t.block, std::string("blk\0", 4));
    EXPECT_FALSE(t.anew);
  }
  try {
    StartAnew("HALDOREN", {"RUMB"});
    FAIL();
  } catch (const TransferRequested& t) {
    EXPECT_TRUE(t.anew);
    EXPECT_EQ(t.args, std::vector<std::string>{"RUMB"});
  }
  // With a program directory set, a program missing from it is not installed.
  ProgramDir dir{"MENU0702"};
  SetProgramDirectory(dir.path());
  EXPECT_THROW(Chain("RUMB0702", ""), ProgramNotInstalled);
  EXPECT_THROW(Chain("MENU0702", ""), TransferRequested);
  SetProgramDirectory("");
  InterceptForTests(false);
}

TEST(ProgramTransfer, ChainHandsOnBlockAndScreenAndNothingElse) {
  ProgramDir dir{"MENU0702"};
  std::string block = "HSCB";
  // Adds every byte value once, zero included, for a block of 4 + 256 = 260 bytes.
  for (int i = 0; i < 256; ++i) block += static_cast<char>(i);
  int status = InChild([&] {
    setenv("HAL_TRANSFER_PROBE_OUT", dir.out().c_str(), 1);
    SetProgramDirectory(dir.path());
    screen::Reset();
    screen::PrintAt(1, 3, "Returning to accounts receivable menu.");
    screen::Locate(24, 7);
    Chain("MENU0702", block);
  });
  ASSERT_EQ(status, 0);
  auto got = ReadProbe(dir.out());
  EXPECT_EQ(got["block"], Hex(block));
  EXPECT_EQ(got["memory_files"], "0") << "the block's descriptor must be closed before main";
  EXPECT_EQ(got["fd_variable"], "unset");
  // Printing from column 3 leaves two blanks before the 38 characters of text, hence 40.
  EXPECT_EQ(got["row1"].substr(0, 40), "  Returning to accounts receivable menu.");
  EXPECT_EQ(got["cursor"], "24,7");
  EXPECT_EQ(fs::path(got["program"]).filename(), "MENU0702");
}

TEST(ProgramTransfer, StartAnewPassesArgumentsButNoBlock) {
  ProgramDir dir{"HALDOREN"};
  int status = InChild([&] {
    setenv("HAL_TRANSFER_PROBE_OUT", dir.out().c_str(), 1);
    setenv("HALDOREN_BLOCK_FD", "7", 1);  // a stale variable is not handed on
    SetProgramDirectory(dir.path());
    StartAnew("HALDOREN", {"RUMB"});
  });
  ASSERT_EQ(status, 0);
  auto got = ReadProbe(dir.out());
  EXPECT_EQ(got["block"], "none");
  EXPECT_EQ(got["args"], "RUMB ");
  EXPECT_EQ(got["fd_variable"], "unset");
}

TEST(ProgramTransfer, ProgramThatIsNotInstalledLeavesNothingBehind) {
  ProgramDir dir{"MENU0702"};
  SetProgramDirectory(dir.path());
  EXPECT_FALSE(IsInstalled("RUMB0702"));
  EXPECT_TRUE(IsInstalled("MENU0702"));
  // No child is needed: the exception comes before any exec, and the check on the variable below
  // then looks at this process's own environment.
  EXPECT_THROW(Chain("RUMB0702", "block"), ProgramNotInstalled);
  EXPECT_THROW(StartAnew("HALDOREN"), ProgramNotInstalled);
  EXPECT_EQ(std::getenv("HALDOREN_BLOCK_FD"), nullptr);
  SetProgramDirectory("");
}

TEST(ProgramTransfer, DescriptorThatIsNotABlockIsNotRead) {
  ProgramDir dir{"MENU0702"};
  std::string data = dir.path() + "/not-a-block";
  std::ofstream(data) << "HXFR\x04\0\0\0HSCB";
  // Descriptors 0 and 2 are standard streams and 5 is the plain file opened below; the rest are
  // not a number, negative, or too large for an int.
  for (const char* value : {"0", "2", "5", "x", "-1", "99999999999"}) {
    int status = InChild([&] {
      setenv("HAL_TRANSFER_PROBE_OUT", dir.out().c_str(), 1);
      int fd = open(data.c_str(), O_RDONLY);
      // The duplicate made by dup2 stays open across exec, so the probe really inherits descriptor
      // 5.
      dup2(fd, 5);
      setenv("HALDOREN_BLOCK_FD", value, 1);
      std::string probe = dir.path() + "/MENU0702";
      execl(probe.c_str(), "MENU0702", static_cast<char*>(nullptr));
      // Reached only if execl failed.
      _exit(44);
    });
    ASSERT_EQ(status, 0) << value;
    EXPECT_EQ(ReadProbe(dir.out())["block"], "none") << value;
  }
}

TEST(BlockFile, SealsThatCannotBeSetAreAFailure) {
  // A memory file made without sealing allowed refuses every seal.
  int fd = memfd_create(kBlockFileName, 0);
  ASSERT_GE(fd, 0);
  try {
    SealBlockFile(fd);
    ADD_FAILURE() << "an unsealable file passed as sealed";
  } catch (const DosError& e) {
    EXPECT_EQ(e.code(), err::kOutOfMemory);
  }
  EXPECT_FALSE(IsSealedBlockFile(fd));
  close(fd);

  fd = MakeSealedBlockFile("payload");
  EXPECT_TRUE(IsSealedBlockFile(fd));
  // The descriptor was opened for writing, so it is the seals that make these two calls fail.
  EXPECT_LT(write(fd, "x", 1), 0) << "a sealed block cannot be written";
  EXPECT_NE(ftruncate(fd, 0), 0) << "nor cut";
  close(fd);
}

TEST(ProgramTransfer, BlockThatIsNotSealedIsRefused) {
  ProgramDir dir{"MENU0702"};
  std::string block = "HSCB-block";
  std::string payload = "HXFR";
  // The length goes in as four bytes, lowest first: the 10 bytes of "HSCB-block" give 0A 00 00 00.
  for (int shift = 0; shift < 32; shift += 8) payload += static_cast<char>((block.size() >> shift) & 0xFF);
  payload += block;
  const struct {
    const char* what;
    int seals;
    bool accepted;
  } cases[] = {
      {"no seals", 0, false},
      {"only against writing", F_SEAL_WRITE, false},
      {"against resizing, not writing", F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_SEAL, false},
      {"against writing and growing, not cutting", F_SEAL_WRITE | F_SEAL_GROW | F_SEAL_SEAL, false},
      {"every seal but the seal on seals", F_SEAL_WRITE | F_SEAL_GROW | F_SEAL_SHRINK, false},
      {"every seal", F_SEAL_WRITE | F_SEAL_GROW | F_SEAL_SHRINK | F_SEAL_SEAL, true},
  };
  for (const auto& c : cases) {
    // Removes the previous case's output, so that a probe that wrote nothing cannot pass on old
    // results.
    fs::remove(dir.out());
    int status = InChild([&] {
      setenv("HAL_TRANSFER_PROBE_OUT", dir.out().c_str(), 1);
      int fd = memfd_create(kBlockFileName, MFD_ALLOW_SEALING);
      if (fd < 0 || write(fd, payload.data(), payload.size()) != static_cast<ssize_t>(payload.size())) _exit(45);
      if (c.seals != 0 && fcntl(fd, F_ADD_SEALS, c.seals) != 0) _exit(46);
      // The original is closed so that the probe inherits the block under number 5 alone; a second
      // copy would be counted in memory_files. If the file already is descriptor 5, closing it
      // would lose the block.
      if (fd != 5) {
        dup2(fd, 5);
        close(fd);
      }
      setenv("HALDOREN_BLOCK_FD", "5", 1);
      std::string probe = dir.path() + "/MENU0702";
      execl(probe.c_str(), "MENU0702", static_cast<char*>(nullptr));
      _exit(44);
    });
    // A refused block also ends with status 0, since the probe catches BlockRefused and reports
    // it.
    ASSERT_EQ(status, 0) << c.what;
    auto got = ReadProbe(dir.out());
    EXPECT_EQ(got["block"], c.accepted ? Hex(block) : "refused") << c.what;
    EXPECT_EQ(got["memory_files"], "0") << c.what << ": the descriptor is closed either way";
    if (!c.accepted) {
      EXPECT_NE(got["refusal"].find("not sealed"), std::string::npos) << c.what;
    }
  }
}

}  // namespace
}  // namespace hal::transfer
