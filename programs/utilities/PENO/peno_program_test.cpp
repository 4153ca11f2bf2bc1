// PENO's start-up, menu and dispatch, and its exit.
#include "lib/dates/date_test_years.h"
#include "programs/utilities/PENO/peno_test_fixture.h"

#include "lib/records/customers/customer_files.h"
#include "lib/records/customers/index_merge.h"

namespace hal::peno {
namespace {

using testing::DivisionRow;
using testing::PenoTest;
using testing::SysparamBytes;

TEST_F(PenoTest, MenuHasNineItemsInMarketUAndTenElsewhere) {
  const struct {
    const char* market;
    size_t items;
    const char* ninth;
  } cases[] = {{"U", 9, "Return to accounts receivable menu"},
               {"C", 10, "Set up GST registration number"},
               {"B", 10, "Set up GST registration number"},
               {"F", 10, "Set up GST registration number"}};
  for (const auto& c : cases) {
    // Called by hand so that each market starts from a fresh fixture, with a matching TearDown at
    // the end of the loop body.
    SetUp();
    Common().MarketCode = c.market;
    StartUp();
    const PenoState& s = Peno();
    EXPECT_EQ(s.menuTitle, "Accounts Receivable Utilities Menu");
    // One more than the items, for the blank element 0.
    ASSERT_EQ(s.menuItems.size(), c.items + 1) << c.market;
    EXPECT_EQ(s.menuItems[1], "Remove deleted customer records");
    EXPECT_EQ(s.menuItems[9], c.ninth) << c.market;
    EXPECT_EQ(s.menuItems[c.items], "Return to accounts receivable menu");
    TearDown();
  }
}

// Each row: the start, the keys, where PENO goes and with what.
TEST_F(PenoTest, DispatchAndChainTableAsTheNextProgramReceivesIt) {
  // The keys are what a user would press: outside market "U" the "0" picks item 10.
  // `parameterAfter` is the ChainParameter handed on, which is "VELMAROS" after the master menu
  // choice and still "1" after the paid-invoice removal.
  const struct {
    const char* what;
    const char* market;
    const char* caller;
    const char* parameter;
    std::vector<std::string> keys;
    const char* program;
    const char* message;
    const char* parameterAfter;
  } cases[] = {
      {"return item, market U", "U", "MENU0702", "", {"9"}, "MENU0702",
       "Returning to accounts receivable menu. Please wait ...", ""},
      {"return item, other markets", "C", "MENU0702", "", {"0"}, "MENU0702",
       "Returning to accounts receivable menu. Please wait ...", ""},
      {"Escape", "C", "MENU0702", "", {keys::kEsc}, "MENU0702",
       "Returning to accounts receivable menu. Please wait ...", ""},
      {"master menu", "C", "MENU0702", "", {"M"}, "MENU0702", "Loading master menu. Please wait ...", "VELMAROS"},
      {"tax rates", "C", "MENU0702", "", {"5"}, "VOMA0702",
       "Going to A/R change customer tax rates program. Please wait ...", ""},
      {"statement set-up", "C", "MENU0702", "", {"6"}, "YOLT0702",
       "Going to A/R statement set up menu. Please wait ...", ""},
      {"profit margins", "C", "MENU0702", "", {"8"}, "TANE0702",
       "Loading profit margin report adjusting program. Please wait ...", ""},
      {"ChainParameter 1", "C", "MENU0702", "1", {keys::kEnter, "N"}, "MENU0702",
       "Returning to accounts receivable menu", "1"},
      {"ChainParameter 1, Escape at the date", "C", "MENU0702", "1", {keys::kEsc}, "MENU0702",
       "Returning to accounts receivable menu. Please wait ...", "1"},
      {"ChainParameter 1 before WAMI", "C", "WAMI0702", "1", {keys::kEsc}, "MENU0702",
       "Returning to accounts receivable menu", "1"},
      {"started by WAMI", "C", "WAMI0702", "", {keys::kEsc}, "WAMI0702",
       "Returning to point of sale utilities menu", ""},
      {"a utility, then return", "C", "MENU0702", "", {"1", "N", "0"}, "MENU0702",
       "Returning to accounts receivable menu. Please wait ...", ""},
  };
  // Every row runs the whole program, from start-up to the transfer, on its own fixture.
  for (const auto& c : cases) {
    SetUp();
    Common().MarketCode = c.market;
    Common().CallerCode = c.caller;
    Common().ChainParameter = c.parameter;
    // A fixed date keeps the rows independent of the day the test runs.
    Common().Today = "961215";
    // A fiscal year 96 for the cut-off date of the paid-invoice removal.
    std::string sysparam = SysparamBytes({testing::DivisionRow("01", "Main", "01", "Main")}, {});
    // Overwrites the third stretch of 73 bytes, which begins at offset 146, and leaves the
    // division row written before it alone.
    sysparam.replace(2 * 73, 73, dates::testing::MonthEndYear(96, 1));
    dir.Put("SYSPARAM.RND", sysparam);
    keys.Add(c.keys);
    const auto t = Run();
    ASSERT_TRUE(t) << c.what;
    EXPECT_EQ(t->program, c.program) << c.what;
    // Decodes the block passed on at the transfer, so the checks see what the next program would
    // receive and not this program's own copy.
    const SharedCommon block = DecodeSharedCommon(t->block);
    EXPECT_EQ(block.CallerCode, "PENO0702") << c.what;
    EXPECT_EQ(block.ChainParameter, c.parameterAfter) << c.what;
    // A substring search: a row that expects the short return message would also accept the one
    // that goes on with "Please wait ...".
    EXPECT_NE(screen::RowText(24).find(c.message), std::string::npos) << c.what << ": " << screen::RowText(24);
    // No key may be left over; a remaining one would mean that the program left before the
    // scripted path was finished.
    EXPECT_EQ(keys.Left(), 0u) << c.what;
    EXPECT_TRUE(WorkFilesOnDisk().empty()) << c.what;
    TearDown();
  }
}

// One key is enough to end the run, and the prompt of the registration editor must not have been
// seen on the way.
TEST_F(PenoTest, TheTaxRegistrationItemIsNotReachableInMarketU) {
  Common().MarketCode = "U";
  // "9" is the return item there; nothing is asked.
  keys.Add("9");
  const auto t = Run();
  ASSERT_TRUE(t);
  EXPECT_FALSE(keys.Saw("Please enter your GST registration number"));
}

TEST_F(PenoTest, NineRunsTheTaxRegistrationEditorOutsideMarketU) {
  for (const char* market : {"C", "B", "F"}) {
    SetUp();
    Common().MarketCode = market;
    // "9" opens the editor, Enter answers it, and "0" takes the return item once the menu is back.
    keys.Add({"9", keys::kEnter, "0"});
    const auto t = Run();
    ASSERT_TRUE(t) << market;
    EXPECT_EQ(t->program, "MENU0702");
    EXPECT_TRUE(keys.Saw("Please enter your GST registration number: ")) << market;
    EXPECT_EQ(keys.Left(), 0u);
    TearDown();
  }
}

TEST_F(PenoTest, WorkFilesLiveFromStartUpAndOnlyThisRunsAreDeleted) {
  // Another station's work files under other suffixes stay.
  dir.Put("PENO1999.NEW", "x");
  StartUp();
  const std::vector<std::string> held = work_files::HeldWorkFiles();
  ASSERT_EQ(held.size(), 2u);
  EXPECT_TRUE(files::IsNumberOpen(25));
  EXPECT_TRUE(files::IsNumberOpen(26));
  // This run's two files and the other station's one.
  EXPECT_EQ(WorkFilesOnDisk().size(), 3u);
  EXPECT_FALSE(Common().WorkFileSuffix.empty());
  // Transfer captures the hand-over, so the test goes on after a function that does not return.
  // Message 7 is kToReceivablesMenuWait.
  const auto t = Transfer([] { LeavePeno({"MENU", 7}); });
  ASSERT_TRUE(t);
  // LeavePeno deletes by the names in PenoState and not by a pattern, so a file with the same
  // prefix and another suffix survives.
  EXPECT_EQ(WorkFilesOnDisk(), std::vector<std::string>{"PENO1999.NEW"});
}

// The division rows are out of order and hold code 03 twice. The pick list must come out with
// three entries, 01 first and 03 last.
TEST_F(PenoTest, CountsAndDivisionsAreReadAtStartUp) {
  using customers::testing::Customer;
  dir.Put("SYSPARAM.RND", SysparamBytes({DivisionRow("03", "Third", "01", "Main"),
                                         DivisionRow("01", "First", "01", "Main"),
                                         DivisionRow("03", "Third", "02", "Other"),
                                         DivisionRow("02", "Second", "01", "Main")},
                                        {"89", "", "91"}));
  dir.Put("ARCUSTS.RND", customers::testing::CustomerFileBytes({Customer("ACME"), Customer("BETA")}, 2));
  // The overflow entries are given first and the sorted ones second. Customer records begin at 2,
  // so ACME is record 2 and BETA record 3.
  dir.Put("ARINDEX.RND", customers::testing::IndexBytes({{"BETA", 3}}, {{"ACME", 2}}));
  StartUp();
  const PenoState& s = Peno();
  EXPECT_EQ(s.customerCount, 2);
  EXPECT_EQ(s.activeCount, 2);
  EXPECT_EQ(s.overflowCount, 1);
  EXPECT_EQ(s.sortedCount, 1);
  // Two-digit years are widened to four, so "89" becomes "1989", while an empty year stays empty.
  EXPECT_EQ(s.fiscalYears[0], "1989");
  EXPECT_EQ(s.fiscalYears[1], "");
  EXPECT_EQ(s.fiscalYears[2], "1991");
  ASSERT_EQ(s.divisionPickList.size(), 3u);
  EXPECT_EQ(s.divisionPickList[0].substr(0, 7), "01First");
  EXPECT_EQ(s.divisionPickList[2].substr(0, 7), "03Third");
}

// The count drops from 4 to 0, but the row in the table is not cleared. The pick list still offers
// that one row.
TEST_F(PenoTest, EmptySysparamKeepsTheDivisionRowReceived) {
  Common().DivisionCount = 4;
  Common().DivisionTable[1] = DivisionRow("07", "From the block", "01", "Main");
  StartUp();
  EXPECT_EQ(Common().DivisionCount, 0);
  EXPECT_EQ(Common().FiscalYear1, "");
  ASSERT_EQ(Peno().divisionPickList.size(), 1u);
  EXPECT_EQ(Peno().divisionPickList[0].substr(0, 16), "07From the block");
}

// A merge stopped during its copy-back: ARINDEX part old, part new, beside
// its complete work file. PENO's start-up completes the index before it
// reads its counts.
TEST_F(PenoTest, StartUpFinishesAMergeStoppedDuringItsCopyBack) {
  using customers::testing::Customer;
  using customers::testing::Entry;
  // Four sorted names and BRAVO waiting in the overflow list as record 6, the fifth customer
  // counted from record 2.
  const std::vector<Entry> main = {{"ALFA", 2}, {"CHARLY", 3}, {"DELTA", 4}, {"ECHO", 5}};
  const std::vector<Entry> overflow = {{"BRAVO", 6}};
  const std::string customerBytes = customers::testing::CustomerFileBytes(
      {Customer("ALFA"), Customer("CHARLY"), Customer("DELTA"), Customer("ECHO"), Customer("BRAVO")}, 5);
  const std::string original = customers::testing::IndexBytes(overflow, main);
  dir.Put("ARCUSTS.RND", customerBytes);
  dir.Put("ARINDEX.RND", original);
  customers::OpenCustomerIndex();
  customers::OpenCustomerFile();
  // Runs a complete merge first, to obtain the finished index that the repaired one is compared
  // with.
  customers::ShuffleIndices("");
  files::CloseEveryFile();
  const std::string merged = dir.Contents("ARINDEX.RND");
  // The work file is the start of the merged index, 206 * 8 = 1648 bytes, followed by the mark
  // that says it is complete.
  const std::string work = merged.substr(0, 206 * 8) + std::string(customers::kMergeCompleteMark);
  std::string halfCopied = original;
  // Imitates a copy that stopped part way: bytes 8 to 807 are new, while the first eight bytes and
  // all that follows are still old.
  halfCopied.replace(8, 100 * 8, work.substr(8, 100 * 8));
  // Puts the customer file back to its state before the trial merge, so that the start-up meets
  // the same data as an interrupted run.
  dir.Put("ARCUSTS.RND", customerBytes);
  dir.Put("ARINDEX.RND", halfCopied);
  dir.Put("ARINDEX.NEW", work);
  StartUp();
  // BRAVO has moved from the overflow list into the sorted one: 1 and 4 have become 0 and 5.
  EXPECT_EQ(Peno().overflowCount, 0);
  EXPECT_EQ(Peno().sortedCount, 5);
  // Closes the files before their contents are read back from the directory.
  files::CloseEveryFile();
  EXPECT_EQ(dir.Contents("ARINDEX.RND"), merged);
  // The work file must be gone after the repair, or the next start would find a merge to finish
  // again.
  EXPECT_FALSE(dir.Has("ARINDEX.NEW"));
}

}  // namespace
}  // namespace hal::peno
