/*
 * Drives the menu loop and the exit with scripted keys, and checks the program chained to, the
 * shared block handed over and the screens seen on the way. The fixture catches the chain, so Run
 * returns it where the real program would end.
 */
#include "programs/utilities/QUIL/quil_program.h"

#include "lib/common/shared_common_codec.h"
#include "programs/utilities/QUIL/quil_test_fixture.h"

namespace hal::quil {
namespace {

using testing::QuilTest;

TEST_F(QuilTest, EachWayOutGoesWhereItShould) {
  struct Case {
    const char* name;
    std::string caller;
    std::vector<std::string> keys;
    std::string program, message, chainParameter;
  } cases[] = {
      {"master menu", "MENU0702", {"M"}, "MENU0702", "Loading master menu. Please wait ...", "VELMAROS"},
      {"item 4 from MENU", "MENU0702", {"4"}, "MENU0702", "Returning to sales manager menu. Please wait ...", "KEEP"},
      {"Escape from MENU", "MENU0702", {keys::kEsc}, "MENU0702", "Returning to sales manager menu. Please wait ...",
       "KEEP"},
      {"Escape, caller RUMB by hand", "MENU0702", {keys::kEsc}, "MENU0702",
       "Returning to sales manager menu. Please wait ...", "KEEP"},
      // Started by RUMB: no menu; the grid (Escape, the entries are
      // correct), no printout, and back.
      {"started by RUMB", "RUMB0702", {keys::kEsc, "Y", "N"}, "RUMB0702",
       "Returning to receivable menu. Please wait ...", "KEEP"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // SetUp runs once for the whole test, so the screen, the printed-to-screen flag and the keys
    // are cleared by hand for each case. The keys are assigned in place because the keyboard holds
    // a pointer to this object.
    screen::Reset();
    ResetRun();
    keys = testing::Keys{};
    keys.Add(c.keys);
    Common().CallerCode = c.caller;
    // A marker value: the master menu case must replace it, while the other exits must hand it on
    // unchanged.
    Common().ChainParameter = "KEEP";
    const auto t = Run();
    ASSERT_TRUE(t);
    EXPECT_EQ(t->program, c.program);
    const SharedCommon block = DecodeSharedCommon(t->block);
    EXPECT_EQ(block.CallerCode, "QUIL0702");
    EXPECT_EQ(block.ChainParameter, c.chainParameter);
    EXPECT_NE(screen::RowText(24).find(c.message), std::string::npos) << screen::RowText(24);
    // No keys left over means that the program did not leave before the script ended. Asking for
    // too many would throw instead.
    EXPECT_EQ(keys.Left(), 0u);
  }
}

TEST_F(QuilTest, StartedByRumbNeverShowsTheMenu) {
  Common().CallerCode = "RUMB0702";
  keys.Add({keys::kEsc, "Y", "N"});
  ASSERT_TRUE(Run());
  EXPECT_FALSE(keys.Saw("Sales Manager Utilities Menu"));
  EXPECT_TRUE(keys.Saw("Set up Action Codes"));
}

TEST_F(QuilTest, TheMenuComesBackAfterTheListingAndThePurge) {
  // Item 2, leave the choice list; item 3, answer "N"; then item 4.
  keys.Add({"2", keys::kEsc, "3", "N", "4"});
  const auto t = Run();
  ASSERT_TRUE(t);
  EXPECT_EQ(t->program, "MENU0702");
  EXPECT_EQ(keys.Left(), 0u);
  // Keys records one screen for each key it hands out, so this counts the key waits at which the
  // menu title was visible, not the times it was drawn.
  int menus = 0;
  for (const auto& s : keys.screens) {
    bool menu = false;
    for (const std::string& row : s) menu = menu || row.find("Sales Manager Utilities Menu") != std::string::npos;
    menus += menu;
  }
  EXPECT_GE(menus, 3) << "the menu before items 2, 3 and 4";
  EXPECT_TRUE(keys.Saw("Print Contents of Selected Sales Manager Files"));
  EXPECT_TRUE(keys.Saw("Remove Deleted Contact Records"));
  // Answering N must end the purge before a new file is created.
  EXPECT_FALSE(dir.Has("SMINDEX.NEW"));
}

TEST_F(QuilTest, APrintoutOnTheScreenIsShownByQuebOnTheWayOut) {
  // The listing of SMINDEX to the screen report (printer 15 for form 1).
  std::string& fp = Common().FormPrinters;
  // The string is made long enough first, so that both integers fall inside it. Form 1 takes the
  // first four bytes: printer 15 at offset 0 and port 1 at offset 2.
  fp.resize(64, '\0');
  bytes::PutI16(fp, 0, 15);
  bytes::PutI16(fp, 2, 1);
  keys.Add({"2", "1", "4"});
  const auto t = Run();
  ASSERT_TRUE(t);
  // The keys end with item 4, which alone would give MENU0702, so QUEB here comes from the report
  // on the screen.
  EXPECT_EQ(t->program, "QUEB0702");
  EXPECT_EQ(DecodeSharedCommon(t->block).CallerCode, "QUIL0702");
  EXPECT_TRUE(dir.Has("SCREEN.REP"));
  EXPECT_NE(dir.Contents("SCREEN.REP").find("Contact Code"), std::string::npos);
}

}  // namespace
}  // namespace hal::quil
