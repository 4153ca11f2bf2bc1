/*
 * Drives the module menu with scripted keys against a throwaway program directory and checks what
 * it returns, what it leaves on the screen and what goes into the shared block. The files that
 * SetUp creates decide which programs count as installed. RunModuleMenu yields a choice, and
 * PrepareBlockForStart then turns that choice into block fields, so the tests call them in that
 * order. The block and the screen are reset per test, not per case: cases looped inside one test
 * run on the state the case before left behind.
 */
#include "suite/shared/module_menu.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "lib/common/shared_common.h"
#include "platform/keyboard/keyboard.h"
#include "platform/keyboard/keycodes.h"
#include "platform/screen/screen.h"
#include "platform/transfer/transfer.h"

namespace hal::suite {
namespace {

namespace fs = std::filesystem;

class ModuleMenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Common() = SharedCommon{};
    screen::Reset();
    char tmpl[] = "/tmp/hal-menu-XXXXXX";
    dir_ = mkdtemp(tmpl);
    // TIVA0702 has to stay out of this list, because the not-installed test picks it and expects a
    // refusal.
    for (const char* n : {"MENU0702", "DASK0702", "RUMB0702", "PENO0702", "MOLK0702"}) {
      std::ofstream(dir_ / n) << "#!/bin/sh\n";
      fs::permissions(dir_ / n, fs::perms::owner_all);
    }
    transfer::SetProgramDirectory(dir_.string());
  }
  void TearDown() override {
    // The setting is replaced before the directory goes, so that a later test does not look for
    // programs in a directory that no longer exists.
    transfer::SetProgramDirectory("");
    fs::remove_all(dir_);
  }
  fs::path dir_;
};

TEST_F(ModuleMenuTest, EveryEntryIsAModuleProgramWithItsOwnKey) {
  std::set<char> keys;
  for (const auto& e : ModuleMenuEntries()) {
    // insert reports false in `second` when the key is already in the set, so two entries sharing
    // a key fail here.
    EXPECT_TRUE(keys.insert(e.key).second) << e.key;
    EXPECT_TRUE(transfer::IsKnownProgram(std::string(e.code) + "0702")) << e.code;
  }
}

TEST_F(ModuleMenuTest, ChoosingAnInstalledProgram) {
  const struct {
    std::vector<std::string> keys;
    const char* program;
    const char* chainParameter;
  } cases[] = {
      {{"1"}, "DASK0702", ""},
      {{"d"}, "RUMB0702", ""},              // letters in either case
      {{keys::kF1, "x", "D"}, "RUMB0702", ""},  // other keys change nothing
      {{"A"}, "PENO0702", ""},
      {{"g"}, "PENO0702", "1"},             // the removal of paid invoices
  };
  for (const auto& c : cases) {
    keyboard::ScriptKeys(c.keys);
    MenuChoice choice = RunModuleMenu();
    EXPECT_FALSE(choice.leave);
    EXPECT_EQ(choice.program, c.program);
    EXPECT_EQ(choice.chainParameter, c.chainParameter);
    // A leftover is planted so that the next call has to replace it, even when the entry's own
    // request is empty.
    Common().ChainParameter = "VELMAROS";
    PrepareBlockForStart(choice.chainParameter);
    EXPECT_EQ(Common().ChainParameter, c.chainParameter);
  }
}

TEST_F(ModuleMenuTest, ProgramNotInstalledIsAnsweredAndTheMenuStays) {
  // The refused "2" leaves the menu reading, and "1" then ends it. The single beep expected below
  // belongs to the refusal.
  keyboard::ScriptKeys({"2", "1"});  // TIVA is not installed
  MenuChoice choice = RunModuleMenu();
  EXPECT_EQ(choice.program, "DASK0702");
  EXPECT_NE(screen::RowText(24).find("TIVA0702 is not installed."), std::string::npos);
  EXPECT_EQ(screen::BeepCount(), 1);
}

TEST_F(ModuleMenuTest, EscapeLeavesTheModule) {
  keyboard::ScriptKeys({keys::kEsc});
  EXPECT_TRUE(RunModuleMenu().leave);
}

TEST_F(ModuleMenuTest, LeavingMessageOfTheReturningProgramStaysOnRow24) {
  // Printed before the menu is drawn, so the text survives only if drawing leaves row 24 alone.
  screen::PrintAt(24, 13, "Returning to accounts receivable menu. Please wait ...");
  Common().CompanyName = "Demo Trading Ltd";
  keyboard::ScriptKeys({keys::kEsc});
  RunModuleMenu();
  EXPECT_NE(screen::RowText(24).find("Returning to accounts receivable menu."), std::string::npos);
  EXPECT_NE(screen::RowText(2).find("Demo Trading Ltd"), std::string::npos);
  EXPECT_NE(screen::RowText(5).find("Customer file maintenance"), std::string::npos);
}

TEST_F(ModuleMenuTest, SalesAnalysisAsksForItsReportAndNamesItInCallerCode) {
  const struct {
    std::vector<std::string> keys;
    const char* program;
    const char* callerCode;
  } cases[] = {
      {{"7", "3"}, "MOLK0702", "MEN30702"},
      {{"7", "x", keys::kF1, "6", "0", "5"}, "MOLK0702", "MEN50702"},  // only 1 to 5 choose
      {{"7", keys::kEsc, "1"}, "DASK0702", "MENU0702"},                // Esc: the menu again
  };
  for (const auto& c : cases) {
    // The suffix must be in the block before the menu runs, since the caller code is built from
    // it: report 3 gives "MEN" + '3' + "0702".
    Common().ProgramSuffix = "0702";
    keyboard::ScriptKeys(c.keys);
    const MenuChoice choice = RunModuleMenu();
    EXPECT_EQ(choice.program, c.program);
    PrepareBlockForStart(choice.chainParameter, choice.callerCode);
    EXPECT_EQ(Common().CallerCode, c.callerCode);
  }
  // With "7" as the only key, the report question runs out of input and throws. Swallowing the
  // exception leaves the question on the screen, where its titles can be checked.
  keyboard::ScriptKeys({"7"});
  try {
    RunModuleMenu();
  } catch (const keyboard::ScriptExhausted&) {
  }
  for (const char* title : {"Sales Analysis Summaried by Territory", "Detail Sales Analysis by Customer",
                            "Detail Sales Analysis by Inventory", "Inventory Transaction",
                            "Sales Analysis with Comparisions by Customer"}) {
    bool shown = false;
    // A title may stand on any of the five rows, so the order of the titles is not tested.
    for (int row = 5; row <= 9; ++row) shown = shown || screen::RowText(row).find(title) != std::string::npos;
    EXPECT_TRUE(shown) << title;
  }
}

TEST_F(ModuleMenuTest, StartingAProgramClearsChainParameterAndSetsCaller) {
  Common().ChainParameter = "1";
  Common().CallerCode = "PENO0702";
  PrepareBlockForStart();
  EXPECT_EQ(Common().ChainParameter, "");
  EXPECT_EQ(Common().CallerCode, "MENU0702");
}

}  // namespace
}  // namespace hal::suite
