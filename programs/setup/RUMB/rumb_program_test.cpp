/*
 * Checks the life of the work file, the salesrep count at start-up, and the programs RUMB chains
 * to. Where a second station is needed, a Child process plays it, and the one-letter messages
 * between the two fix the order of their steps. In the exit tests a chain is intercepted and
 * arrives as a TransferRequested exception, which carries the program name and the shared block to
 * check.
 */
#include "programs/setup/RUMB/rumb_program.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "lib/common/shared_common_codec.h"
#include "platform/clock/clock.h"
#include "lib/common/data_file_names.h"
#include "platform/files/file_numbers.h"
#include "platform/files/rebuild.h"
#include "platform/keyboard/keycodes.h"
#include "platform/screen/terminal.h"
#include "programs/setup/RUMB/code_table_files.h"
#include "programs/setup/RUMB/rumb_test_fixture.h"
#include "programs/setup/RUMB/work_file.h"

namespace hal::rumb {
namespace {

namespace fs = std::filesystem;
using files::testing::Child;

class WorkFileTest : public testing::RumbTest {};

TEST_F(WorkFileTest, SuffixIsTheMinutesAndSecondsOfTheClock) {
  clock::FakeClock fake;
  // The clock reads 13:07:09. The hour is dropped and the other two parts keep their leading
  // zeros, which gives "0709".
  fake.secondsSinceMidnight = 13 * 3600 + 7 * 60 + 9;
  clock::ScopedFakeClock scoped(fake);
  EXPECT_EQ(ClockWorkFileSuffix(), "0709");
}

TEST_F(WorkFileTest, LeftoverOfAnInterruptedRunIsDeletedAndTheFileStartsEmpty) {
  // Nobody has this file open, which is what sets it apart from the next test, where the same name
  // is in use and must be left alone.
  drive_.Put("RUMB1234.NEW", std::string(50, 'x'));
  StartWorkFile("1234");
  EXPECT_EQ(Common().WorkFileSuffix, "1234");
  EXPECT_TRUE(files::IsNumberOpen(kWorkFileNo));
  EXPECT_EQ(drive_.Contents("RUMB1234.NEW"), "");
  DeleteWorkFile();
  EXPECT_FALSE(drive_.Has("RUMB1234.NEW"));
}

TEST_F(WorkFileTest, FileAnotherStationHasOpenMakesRumbTakeTheNextSuffix) {
  drive_.Put("RUMB1234.NEW", "theirs");
  // The child opens the file, reports 'o' and then blocks in Receive, so the file stays open until
  // the test sends a letter.
  Child other([](Child& self) {
    auto file = files::RecordFile::Open("RUMB1234.NEW", kWorkRecordLength);
    self.Send('o');
    self.Receive();
  });
  // Waiting for the 'o' makes sure the file is open over there before StartWorkFile tries the
  // name.
  ASSERT_EQ(other.Receive(), 'o');
  StartWorkFile("1234");
  // The suffix counts up by one, from 1234 to 1235, and the shared block must hold the one really
  // used.
  EXPECT_EQ(Common().WorkFileSuffix, "1235");
  EXPECT_EQ(drive_.Contents("RUMB1234.NEW"), "theirs");
  EXPECT_TRUE(drive_.Has("RUMB1235.NEW"));
  other.Send('x');
  EXPECT_EQ(other.Wait(), 0);
}

TEST_F(WorkFileTest, LinkPlantedUnderTheNameIsRemovedNeverFollowed) {
  drive_.Put("VICTIM", "keep me");
  fs::create_symlink(drive_.Host("VICTIM"), drive_.Host("RUMB0042.NEW"));
  StartWorkFile("0042");
  EXPECT_EQ(drive_.Contents("VICTIM"), "keep me");
  // symlink_status looks at the name itself and not at a link's target, so this holds only if the
  // link was replaced by a real file.
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(drive_.Host("RUMB0042.NEW"))));
  // A write through the open number shows that it leads to the new file: the link's old target
  // must still read the same afterwards.
  files::RecordNumber(kWorkFileNo).Write(1, "0123456789");
  EXPECT_EQ(drive_.Contents("VICTIM"), "keep me");
}

TEST_F(WorkFileTest, ReopenStartsEmpty) {
  StartWorkFile("0100");
  // Writing a record gives the file a length, so the count of 0 below can only come from the
  // reopening.
  files::RecordNumber(kWorkFileNo).Write(3, "0123456789");
  ReopenWorkFileEmpty();
  EXPECT_EQ(files::RecordNumber(kWorkFileNo).RecordCount(), 0);
}

TEST_F(WorkFileTest, NextProgramAndItsMessage) {
  // ReportToScreen is -1 for set and 0 for not set. The DASK row shows that a caller other than
  // WAMI leads back to MENU, and the last row that "Y" alone does not lead to QUEB.
  const struct {
    const char* printAnswer;
    int reportToScreen;
    const char* caller;
    const char* program;
    int message;
  } cases[] = {
      {"Y", -1, "MENU0702", "QUEB", 3}, {"Y", -1, "WAMI0702", "QUEB", 3},
      {"Y", 0, "MENU0702", "MENU", 4},  {"N", -1, "DASK0702", "MENU", 4},
      {"N", 0, "WAMI0702", "WAMI", 5},  {"Y", 0, "WAMI0702", "WAMI", 5},
  };
  for (const auto& c : cases) {
    Rumb().printAnswer = c.printAnswer;
    Common().ReportToScreen = c.reportToScreen;
    Common().CallerCode = c.caller;
    const NextProgram next = ChooseNextProgram();
    EXPECT_EQ(next.code, c.program) << c.printAnswer << c.caller;
    EXPECT_EQ(next.message, c.message) << c.printAnswer << c.caller;
  }
}

// RUMB ending while its work file is open, without leaving through its
// exit: the file is gone once the process has ended.
TEST_F(WorkFileTest, FatalEndOrHangUpLeavesNoWorkFile) {
  const struct {
    const char* way;
    void (*end)();
  } cases[] = {
      {"a fatal error", [] { errors::Guard(120, [] { throw DosError(61, "disk full"); }); }},
      {"a hang-up", [] { throw terminal::TerminalGone(); }},
  };
  for (const auto& c : cases) {
    Child rumb([&](Child& self) {
      // The fixture turned the interception of fatal errors on, and the child starts with that
      // setting. It has to be off here for the process to really end.
      errors::InterceptFatalForTests(false);
      errors::InstallErrorHandler();
      StartWorkFile("0815");
      files::RecordNumber(kWorkFileNo).Write(1, "0123456789");
      // Proves that the file existed before the end came; without this, finding no file afterwards
      // would say nothing.
      self.Send(drive_.Has("RUMB0815.NEW") ? 'y' : 'n');
      // On a thread of its own, as in main: nothing above catches it.
      std::thread program(c.end);
      // The process is expected to end inside the thread. If the join returned and the child ended
      // normally, its exit status would not be the fatal one checked below.
      program.join();
    });
    EXPECT_EQ(rumb.Receive(), 'y') << c.way;
    EXPECT_EQ(rumb.Wait(), errors::kFatalExitStatus) << c.way;
    EXPECT_FALSE(drive_.Has("RUMB0815.NEW")) << c.way;
  }
}

class StartUpTest : public testing::RumbTest {};

TEST_F(StartUpTest, SalesrepCountLeavesArsalrepFreeForAnotherStationsRebuild) {
  // A header record of 64 bytes with the count 2, followed by 128 bytes, which are two data
  // records of 64.
  drive_.Put("ARSALREP.RND", records::WithStoredCount(std::string(64, ' '), 2, 64) + std::string(128, 'r'));
  // This station starts RUMB and stays in its menu; the other rebuilds the
  // salesrep file meanwhile.
  Child rumb([](Child& self) {
    // Sends the count as a single digit, so 2 arrives as '2'. This works for counts from 0 to 9.
    self.Send(static_cast<char>('0' + ReadSalesrepRecordCount()));
    self.Receive();
  });
  ASSERT_EQ(rumb.Receive(), '2');
  // Runs while the child is still alive and waiting, so it would fail if the child's count had
  // left ARSALREP open in a way that blocks a rebuild.
  EXPECT_NO_THROW({
    files::Rebuild rebuild(DataFileName("ARSALREP"));
    rebuild.Commit();
  });
  rumb.Send('x');
  EXPECT_EQ(rumb.Wait(), 0);
}

// The menu loop and the exits, with the programs RUMB chains to installed
// in a directory of their own (QUIL only where a case says so).
class RumbExitTest : public testing::RumbTest {
 protected:
  // The base set-up resets the shared block and the texts, so it has to run before the work file
  // is started. mkdtemp writes the final name into its argument, which is why tmpl is a writable
  // array and not a literal.
  void SetUp() override {
    RumbTest::SetUp();
    char tmpl[] = "/tmp/hal-rumb-XXXXXX";
    programs_ = mkdtemp(tmpl);
    for (const char* p : {"MENU0702", "WAMI0702", "QUEB0702"}) Install(p);
    transfer::SetProgramDirectory(programs_.string());
    StartWorkFile("0100");
  }
  void TearDown() override {
    transfer::SetProgramDirectory("");
    fs::remove_all(programs_);
    RumbTest::TearDown();
  }
  // Creates a small script with all owner permissions, execute included, under the name of the
  // program.
  void Install(const char* name) {
    std::ofstream(programs_ / name) << "#!/bin/sh\n";
    fs::permissions(programs_ / name, fs::perms::owner_all);
  }
  // Runs the menu loop and the exit; the program RUMB chained to.
  transfer::TransferRequested RunToTheEnd() {
    // Both calls stand inside the try because choice 4 already chains from within the menu loop,
    // while the other exits chain from LeaveRumb.
    try {
      RunMenuLoop();
      LeaveRumb();
    } catch (const transfer::TransferRequested& t) {
      return t;
    }
  }
  fs::path programs_;
};

TEST_F(RumbExitTest, EscapeInTheMenuReturnsToMenu) {
  Common().CallerCode = "MENU0702";
  keyboard::ScriptKeys({keys::kEsc});
  const transfer::TransferRequested t = RunToTheEnd();
  EXPECT_EQ(t.program, "MENU0702");
  // The block handed to the next program must name RUMB as the caller, no longer the program that
  // started RUMB.
  EXPECT_EQ(DecodeSharedCommon(t.block).CallerCode, "RUMB0702");
  EXPECT_NE(screen::RowText(24).find("Returning to accounts receivable reports menu. Please wait ..."),
            std::string::npos);
  EXPECT_FALSE(drive_.Has("RUMB0100.NEW"));
}

TEST_F(RumbExitTest, StartedFromWamiGoesStraightToTheSalesrepsAndBack) {
  Common().CallerCode = "WAMI0702";
  // No menu: the salesrep screen (Escape at its code prompt), the print
  // question, then back to WAMI.
  keyboard::ScriptKeys({Common().KeyEsc, "N"});
  const transfer::TransferRequested t = RunToTheEnd();
  EXPECT_EQ(t.program, "WAMI0702");
  EXPECT_EQ(DecodeSharedCommon(t.block).CallerCode, "RUMB0702");
  EXPECT_NE(screen::RowText(24).find("Returning to point of sale utilities menu. Please wait ..."),
            std::string::npos);
  EXPECT_EQ(keyboard::ScriptedKeysLeft(), 0u);
}

TEST_F(RumbExitTest, PhoneActionCodesChainToQuilWhenItIsInstalled) {
  Install("QUIL0702");
  Common().CallerCode = "MENU0702";
  keyboard::ScriptKeys({"4"});
  const transfer::TransferRequested t = RunToTheEnd();
  EXPECT_EQ(t.program, "QUIL0702");
  EXPECT_EQ(DecodeSharedCommon(t.block).CallerCode, "RUMB0702");
  EXPECT_NE(screen::RowText(24).find("Loading client contact utility program. Please wait ..."),
            std::string::npos);
  EXPECT_FALSE(drive_.Has("RUMB0100.NEW"));
}

TEST_F(RumbExitTest, PhoneActionCodesWithoutQuilSayItIsNotInstalledAndTheMenuStays) {
  Common().CallerCode = "MENU0702";
  // Answered with a message that waits for the space bar; then Escape.
  keyboard::ScriptKeys({"4", " ", keys::kEsc});
  const transfer::TransferRequested t = RunToTheEnd();
  EXPECT_EQ(t.program, "MENU0702");
  // Every key was taken, so the message did wait for the space bar and the menu came back to
  // receive the Escape.
  EXPECT_EQ(keyboard::ScriptedKeysLeft(), 0u);
}

}  // namespace
}  // namespace hal::rumb
