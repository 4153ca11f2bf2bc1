/*
 * Checks the rights rules at two depths. Most tests run in this process with a key source that
 * presses the space bar at once, and compare the returned rights, beeps, key waits and screen
 * rows. Where a refusal should start HALDOREN, the transfer is either intercepted and caught as an
 * exception, or carried out for real in a forked child that leaves a record file. The receivables
 * and the sales-manager tables both go through these checks.
 */
#include "lib/rights/check_routine_rights.h"

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "lib/common/shared_common.h"
#include "lib/rights/sales_manager_rights.h"
#include "platform/files/files_test_support.h"
#include "platform/keyboard/keyboard.h"
#include "platform/screen/screen.h"
#include "platform/transfer/transfer.h"

namespace hal::rights {
namespace {

const char kMessage[] = "User is not authorized to use this routine.";

// Answers every key wait with the space bar and keeps what row 12 showed
// while the program waited.
class SpaceBar : public keyboard::KeySource {
 public:
  // The row is copied before the key is returned, because the message is gone from the screen once
  // the space bar has been accepted. Each call counts as one wait.
  std::optional<std::string> Poll(int) override {
    ++waits;
    row12 = screen::RowText(12);
    return " ";
  }
  int waits = 0;
  std::string row12;
};

// Screen, shared block and key source are global, so each test starts by resetting them.
// GoogleTest builds a new fixture for every test, so keys_.waits starts at 0.
class RightsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    screen::Reset();
    Common() = SharedCommon{};
    keyboard::SetKeySource(&keys_);
  }
  void TearDown() override {
    // keys_ dies with the fixture, so the global pointer to it has to be dropped first.
    keyboard::SetKeySource(nullptr);
    transfer::InterceptForTests(false);
  }
  std::string Check(const std::string& routine, const std::string& level) {
    Common().UserLevel = level;
    // Starts as junk so that a check that leaves rights unset can't pass for a refusal or a grant.
    std::string rights = "junk";
    CheckRoutineRights(routine, rights);
    return rights;
  }
  SpaceBar keys_;
};

TEST_F(RightsTest, EveryRoutineByEveryLevel) {
  // The expected levels are written out here instead of being read from the rights table, so an
  // accidental edit of the table fails the test.
  const std::map<std::string, std::string> allowed{
      {"BIMU", "98765"},     {"BLEV", "9876543"},  {"DASK", "98765"},    {"DEVU", "987654321"},
      {"DULVETOKE", "9876"}, {"FURB", "98765432"}, {"GORV", "98765"},    {"GOZI", "98765432"},
      {"HUBO", "9876543"},   {"JEKU", "98765"},    {"JUNT", "98765"},    {"KEBO", "987654321"},
      {"KEMT", "98765"},     {"KUVO", "9876"},     {"LORP", "987654321"}, {"MIRT", "98765432"},
      {"NAZE", "987654321"}, {"NIXO", "98765"},    {"PENO", "98"},       {"RUMB", "98"},
      {"TIVA", "98765"},     {"VOMA", "98"},       {"VOTU", "9876"},     {"WUNE", "98765"},
      {"YOLT", "98"},
  };
  for (const auto& [routine, levels] : allowed) {
    for (char level = '1'; level <= '9'; ++level) {
      // Beeps and waits add up over the whole loop, so each check compares with the values taken
      // just before it.
      int beeps = screen::BeepCount();
      int waits = keys_.waits;
      std::string rights = Check(routine, std::string(1, level));
      bool mayRun = levels.find(level) != std::string::npos;
      SCOPED_TRACE(routine + " at level " + level);
      if (mayRun) {
        // A grant returns the whole list of levels, not just the user's own: BIMU at level 5 gives
        // "98765".
        EXPECT_EQ(rights, levels);
        EXPECT_EQ(screen::BeepCount(), beeps);
        EXPECT_EQ(keys_.waits, waits);
      } else {
        EXPECT_EQ(rights, "@@@@");
        EXPECT_EQ(screen::BeepCount(), beeps + 1);
        EXPECT_EQ(keys_.waits, waits + 1);
        EXPECT_NE(keys_.row12.find(kMessage), std::string::npos) << keys_.row12;
      }
    }
  }
}

TEST_F(RightsTest, RefusalClearsTheScreenAndShowsTheMessageInTheShadowColour) {
  Common().ShadowColour = 12;
  screen::PrintAt(3, 1, "left over");
  EXPECT_EQ(Check("RUMB", "7"), "@@@@");
  EXPECT_EQ(screen::RowText(3), std::string(80, ' '));
  size_t at = keys_.row12.find(kMessage);
  ASSERT_NE(at, std::string::npos);
  // find counts from 0 and screen columns from 1, hence the + 1. The mask keeps the low four bits
  // of the attribute, which hold the foreground colour.
  EXPECT_EQ(screen::At(12, static_cast<int>(at) + 1).attr & 0x0F, 12);
  EXPECT_EQ(screen::RowText(12), std::string(80, ' ')) << "the message goes with the space bar";
}

TEST_F(RightsTest, CodesAndLevelsThatAreNotExactlyInTheTable) {
  // Level "98" is a substring of RUMB's own levels and an empty string is found in any text, yet
  // both must be refused. Case, blanks and shortened codes make a routine unknown, and that
  // refusal is silent.
  struct Case {
    std::string routine, level;
    bool message;  // refused with the message (the routine is in the table)
  } cases[] = {
      {"RUMB", "", true},     {"RUMB", "98", true},  {"RUMB", "9 ", true},
      {"DEVU", "0", true},    {"rumb", "9", false},  {"RUMB ", "9", false},
      {" RUMB", "9", false},  {"RUM", "9", false},   {"", "9", false},
      {"@@@@", "9", false},   {"DULVE", "9", false}, {"ZZZZ", "9", false},
  };
  for (const Case& c : cases) {
    int beeps = screen::BeepCount();
    int waits = keys_.waits;
    EXPECT_EQ(Check(c.routine, c.level), "@@@@") << "'" << c.routine << "' '" << c.level << "'";
    EXPECT_EQ(screen::BeepCount() - beeps, c.message ? 1 : 0) << c.routine;
    EXPECT_EQ(keys_.waits - waits, c.message ? 1 : 0) << c.routine;
  }
  // The full code is accepted where its beginning "DULVE" was refused above, so codes are compared
  // whole, whatever their length.
  EXPECT_EQ(Check("DULVETOKE", "6"), "9876");
}

TEST_F(RightsTest, StartUpReturnsForAnAllowedUser) {
  // With interception on, a transfer would arrive as an exception, which the next check would
  // catch.
  transfer::InterceptForTests(true);
  Common().UserLevel = "8";
  EXPECT_NO_THROW(RequireRoutineRights("RUMB"));
  EXPECT_EQ(keys_.waits, 0);
}

TEST_F(RightsTest, StartUpOfARefusedUserStartsHaldorenAnewWithoutTheBlock) {
  transfer::InterceptForTests(true);
  // PENO and VOMA are refused by level and NOTATABLE because it has no row; all three must end in
  // the same restart.
  struct Case {
    std::string routine, level;
  } cases[] = {{"PENO", "5"}, {"VOMA", "7"}, {"NOTATABLE", "9"}};
  for (const Case& c : cases) {
    Common().UserLevel = c.level;
    try {
      RequireRoutineRights(c.routine);
      // Reached only if the call returns, which a refused user must never see.
      ADD_FAILURE() << c.routine << ": the program went on";
    } catch (const transfer::TransferRequested& t) {
      EXPECT_EQ(t.program, "HALDOREN") << c.routine;
      EXPECT_TRUE(t.anew) << c.routine;
      EXPECT_EQ(t.block, "") << c.routine;
    }
  }
}

// The refusal through the real program transfer: a child process runs the
// start-up step and the HALDOREN stand-in records how it was started.
class RightsEndToEndTest : public RightsTest {
 protected:
  void SetUp() override {
    RightsTest::SetUp();
    // mkdtemp writes the final name into this array, so it has to be a writable copy and not a
    // pointer to a literal.
    char dir[] = "/tmp/hal-rights-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    dir_ = dir;
  }
  void TearDown() override {
    std::filesystem::remove_all(dir_);
    RightsTest::TearDown();
  }
  // Exit status of the child: 0 when the start-up step returned.
  int RunStartUp(const std::string& routine, const std::string& level,
                 void (*require)(const std::string&) = RequireRoutineRights) {
    // A real transfer does not come back to its caller, so it runs in a child and the test itself
    // goes on.
    pid_t pid = fork();
    if (pid == 0) {
      // Set after the fork, so these variables change only the child's environment and later tests
      // don't see them.
      setenv("HAL_PROGRAM_DIR", HAL_PROGRAM_DIR, 1);
      setenv("HALDOREN_RECORD", RecordPath().c_str(), 1);
      // No settings: the stand-in records its start and stops there.
      setenv("HALDOREN_SETTINGS", (dir_ + "/missing.ini").c_str(), 1);
      Common().UserLevel = level;
      try {
        require(routine);
      } catch (...) {
        // _exit leaves without running the exit handlers and destructors the child inherited from
        // the test program. Status 3 tells an exception apart from a normal return.
        _exit(3);
      }
      _exit(files::testing::ChildExitStatus(0));
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // A child ended by a signal has no exit status and gives -1, which no normal exit can produce.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string RecordPath() const { return dir_ + "/record.txt"; }
  std::string Record() const {
    // If HALDOREN was never started the file does not exist, the stream reads nothing and the
    // result is "". The tests for allowed users rely on that.
    std::ifstream f(RecordPath());
    std::stringstream text;
    text << f.rdbuf();
    return text.str();
  }
  std::string dir_;
};

TEST_F(RightsEndToEndTest, RefusedUserLandsInHaldorenStartedWithoutTheBlock) {
  // TIVA allows levels 5 to 9, so 4 is the highest level refused here and 5, in the next test, the
  // lowest allowed. The exit status is not checked because the record file tells the outcome.
  RunStartUp("TIVA", "4");
  EXPECT_EQ(Record(), "Program=HALDOREN\nBlock=none\n\n");
}

TEST_F(RightsEndToEndTest, AllowedUserStartsNothing) {
  EXPECT_EQ(RunStartUp("TIVA", "5"), 0);
  EXPECT_EQ(Record(), "");
}

// The sales-manager routines: the same check over their own table.
TEST_F(RightsTest, SalesManagerRoutinesByEveryLevel) {
  struct Row {
    const char* routine;
    const char* levels;  // "" for a routine that is not in the table
  } rows[] = {
      {"VUKE", "98"},        {"DAJO", "987654321"}, {"NEKI", "98"},        {"BOLI", "987654321"},
      {"GUVE", "987654321"}, {"LAVO", "987654321"}, {"WEDI", "987654321"}, {"RIKA", "987654321"},
      {"QUIL", "98"},
      // Receivables routines are not sales-manager routines.
      {"RUMB", ""},          {"PENO", ""},          {"@@@@", ""},          {"quil", ""},
  };
  for (const Row& row : rows) {
    const std::string levels = row.levels;
    for (char level = '1'; level <= '9'; ++level) {
      SCOPED_TRACE(std::string(row.routine) + " at level " + level);
      Common().UserLevel = std::string(1, level);
      // Put on the screen again for every level, since a refusal clears it and the next one must
      // have something to clear.
      screen::PrintAt(3, 1, "left over");
      const int beeps = screen::BeepCount(), waits = keys_.waits;
      std::string rights = "junk";
      CheckSalesManagerRights(row.routine, rights);
      // An empty levels string means the routine has no row. It is then refused without beep or
      // key wait, so only a listed routine at a wrong level adds 1 to each counter.
      const bool inTable = !levels.empty();
      const bool mayRun = inTable && levels.find(level) != std::string::npos;
      EXPECT_EQ(rights, mayRun ? levels : "@@@@");
      const int refusedWithMessage = inTable && !mayRun ? 1 : 0;
      EXPECT_EQ(screen::BeepCount() - beeps, refusedWithMessage);
      EXPECT_EQ(keys_.waits - waits, refusedWithMessage);
      if (refusedWithMessage) {
        EXPECT_NE(keys_.row12.find(kMessage), std::string::npos) << keys_.row12;
        EXPECT_EQ(screen::RowText(3), std::string(80, ' ')) << "the screen is cleared";
      }
    }
  }
  // Nor is QUIL a receivables routine.
  Common().UserLevel = "9";
  // Level 9 may run QUIL under the sales-manager table, so a refusal here shows that the two
  // tables are kept apart.
  EXPECT_EQ(Check("QUIL", "9"), "@@@@");
}

TEST_F(RightsEndToEndTest, ARefusedSalesManagerUserLandsInHaldorenStartedWithoutTheBlock) {
  for (const char* level : {"7", "8"}) {
    // Both levels share one directory, so the record left by the refused level 7 has to go before
    // level 8 is expected to leave none. Removing a file that isn't there is no error.
    std::filesystem::remove(RecordPath());
    const int status = RunStartUp("QUIL", level, RequireSalesManagerRights);
    // QUIL allows "98": 7 is just below the limit and must restart HALDOREN, while 8 must return
    // normally with status 0.
    if (std::string(level) == "7") {
      EXPECT_EQ(Record(), "Program=HALDOREN\nBlock=none\n\n");
    } else {
      EXPECT_EQ(status, 0);
      EXPECT_EQ(Record(), "") << "an allowed user starts nothing";
    }
  }
}

}  // namespace
}  // namespace hal::rights
