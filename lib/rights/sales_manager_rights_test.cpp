/*
 * Drives the sales-manager check through known and unknown routines at levels 1 to 9, with a key
 * source that answers waits at once. Beeps, waits and screen rows show which refusals come with a
 * message. The start-up step runs in forked children, because a refusal there hands over to
 * another program; a record file tells the parent what was started.
 */
#include "lib/rights/sales_manager_rights.h"

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "lib/common/shared_common.h"
#include "lib/rights/check_routine_rights.h"
#include "platform/files/files_test_support.h"
#include "platform/keyboard/keyboard.h"
#include "platform/screen/screen.h"
#include "platform/transfer/transfer.h"

namespace hal::rights {
namespace {

const char kMessage[] = "User is not authorized to use this routine.";

// Answers each poll with a space so that a message dialogue ends without a user. Row 12 is copied
// during the poll because PressSpace blanks its rows as soon as the key is accepted.
class SpaceBar : public keyboard::KeySource {
 public:
  std::optional<std::string> Poll(int) override {
    ++waits;
    row12 = screen::RowText(12);
    return " ";
  }
  int waits = 0;
  std::string row12;
};

class SalesManagerRightsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    screen::Reset();
    Common() = SharedCommon{};
    keyboard::SetKeySource(&keys_);
  }
  // The key source is a member of the fixture, so it is unhooked here before it is destroyed.
  void TearDown() override {
    keyboard::SetKeySource(nullptr);
    transfer::InterceptForTests(false);
  }
  SpaceBar keys_;
};

TEST_F(SalesManagerRightsTest, EveryRoutineByEveryLevel) {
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
      // Stale text on row 3 lets the later check prove that a refusal with a message clears the
      // screen.
      screen::PrintAt(3, 1, "left over");
      const int beeps = screen::BeepCount(), waits = keys_.waits;
      std::string rights = "junk";
      CheckSalesManagerRights(row.routine, rights);
      const bool inTable = !levels.empty();
      const bool mayRun = inTable && levels.find(level) != std::string::npos;
      EXPECT_EQ(rights, mayRun ? levels : "@@@@");
      // An unknown routine is refused silently. VUKE at level 7 is in the table but not allowed,
      // so one beep and one wait are expected; RUMB at level 9 yields "@@@@" with neither.
      const int refusedWithMessage = inTable && !mayRun ? 1 : 0;
      EXPECT_EQ(screen::BeepCount() - beeps, refusedWithMessage);
      EXPECT_EQ(keys_.waits - waits, refusedWithMessage);
      if (refusedWithMessage) {
        EXPECT_NE(keys_.row12.find(kMessage), std::string::npos) << keys_.row12;
        EXPECT_EQ(screen::RowText(3), std::string(80, ' ')) << "the screen is cleared";
      }
    }
  }
}

TEST_F(SalesManagerRightsTest, QuilIsNotInTheReceivablesTable) {
  // The receivables check knows no QUIL: the sales-manager one is a table
  // of its own, not rows added to the other.
  Common().UserLevel = "9";
  std::string rights;
  CheckRoutineRights("QUIL", rights);
  EXPECT_EQ(rights, "@@@@");
  CheckSalesManagerRights("RUMB", rights);
  EXPECT_EQ(rights, "@@@@");
}

TEST_F(SalesManagerRightsTest, ARefusedUserLandsInHaldorenStartedWithoutTheBlock) {
  // mkdtemp replaces the X characters in place, so the template must be a writable array.
  char tmpl[] = "/tmp/hal-smrights-XXXXXX";
  ASSERT_NE(mkdtemp(tmpl), nullptr);
  const std::string dir = tmpl;
  const std::string record = dir + "/record.txt";
  // QUIL lists "98", so 7 is the highest refused level and 8 the lowest allowed one.
  for (const char* level : {"7", "8"}) {
    std::filesystem::remove(record);
    // The child gets its own copy of Common() and the environment, so nothing set there reaches
    // the parent or the next round.
    pid_t pid = fork();
    if (pid == 0) {
      setenv("HAL_PROGRAM_DIR", HAL_PROGRAM_DIR, 1);
      setenv("HALDOREN_RECORD", record.c_str(), 1);
      setenv("HALDOREN_SETTINGS", (dir + "/missing.ini").c_str(), 1);
      Common().UserLevel = level;
      try {
        RequireSalesManagerRights("QUIL");
      } catch (...) {
        // A separate status tells an escaped exception from a normal return; _exit also keeps the
        // child from running the parent's exit handlers.
        _exit(3);
      }
      _exit(files::testing::ChildExitStatus(0));
    }
    int status = 0;
    waitpid(pid, &status, 0);
    std::ifstream f(record);
    std::stringstream text;
    text << f.rdbuf();
    if (std::string(level) == "7") {
      EXPECT_EQ(text.str(), "Program=HALDOREN\nBlock=none\n\n");
    } else {
      // Here the step must return, so the child's own exit status counts. Without a record file
      // the stream fails to open and the text stays empty.
      ASSERT_TRUE(WIFEXITED(status));
      EXPECT_EQ(WEXITSTATUS(status), 0);
      EXPECT_EQ(text.str(), "") << "an allowed user starts nothing";
    }
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace hal::rights
