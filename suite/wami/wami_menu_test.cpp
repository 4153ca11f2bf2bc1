/*
 * Runs the utilities menu with scripted keys against a temporary program directory that starts out
 * empty. A test has to call Install for a program before the menu will accept it, which lets the
 * same entries serve for both the started and the refused case.
 */
#include "suite/wami/wami_menu.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "lib/common/shared_common.h"
#include "platform/keyboard/keyboard.h"
#include "platform/keyboard/keycodes.h"
#include "platform/screen/screen.h"
#include "platform/transfer/transfer.h"

namespace hal::suite {
namespace {

namespace fs = std::filesystem;

class WamiMenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Common() = SharedCommon{};
    screen::Reset();
    char tmpl[] = "/tmp/hal-wami-XXXXXX";
    dir_ = mkdtemp(tmpl);
    transfer::SetProgramDirectory(dir_.string());
  }
  void TearDown() override {
    transfer::SetProgramDirectory("");
    fs::remove_all(dir_);
  }
  // The file is made executable for its owner as well as created, so that it can pass for a
  // program that may be started.
  void Install(const char* name) {
    std::ofstream(dir_ / name) << "#!/bin/sh\n";
    fs::permissions(dir_ / name, fs::perms::owner_all);
  }
  fs::path dir_;
};

TEST_F(WamiMenuTest, EveryEntryIsAModuleProgram) {
  for (const auto& e : WamiMenuEntries()) EXPECT_TRUE(transfer::IsKnownProgram(std::string(e.code) + "0702")) << e.code;
}

TEST_F(WamiMenuTest, StartsEachReceivablesProgramAsWami) {
  const struct {
    const char* key;
    const char* program;
  } cases[] = {{"1", "RUMB0702"}, {"2", "PENO0702"}, {"3", "SOLV0702"}};
  for (const auto& c : cases) {
    Install(c.program);
    // "x" belongs to no entry and must be passed over, leaving the second key to choose.
    keyboard::ScriptKeys({"x", c.key});
    const WamiChoice choice = RunWamiMenu();
    EXPECT_FALSE(choice.leave) << c.program;
    EXPECT_EQ(choice.program, c.program);
    // A leftover request is planted to show that preparing the block clears it.
    Common().ChainParameter = "1";
    PrepareBlockForWamiStart();
    EXPECT_EQ(Common().CallerCode, "WAMI0702");
    EXPECT_EQ(Common().ChainParameter, "");
  }
}

TEST_F(WamiMenuTest, ProgramNotInstalledIsAnsweredAndEscapeLeaves) {
  // Nothing is installed in this test, so "1" is refused with the one beep counted below, and
  // Escape is needed to end the menu.
  keyboard::ScriptKeys({"1", keys::kEsc});
  EXPECT_TRUE(RunWamiMenu().leave);
  EXPECT_NE(screen::RowText(24).find("RUMB0702 is not installed."), std::string::npos);
  EXPECT_EQ(screen::BeepCount(), 1);
}

TEST_F(WamiMenuTest, LeavingMessageOfTheReturningProgramStaysOnRow24) {
  // Put on the screen before the menu is drawn, to show that drawing spares row 24.
  screen::PrintAt(24, 12, "Returning to point of sale utilities menu. Please wait ...");
  keyboard::ScriptKeys({keys::kEsc});
  RunWamiMenu();
  EXPECT_NE(screen::RowText(24).find("Returning to point of sale utilities menu."), std::string::npos);
}

}  // namespace
}  // namespace hal::suite
