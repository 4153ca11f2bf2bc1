// MOLK's selection steps one answer at a time, its start-up with one
// division, a sale division or a division that names no file, and its exit.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>

#include "programs/reports/MOLK/molk_test_fixture.h"

namespace hal::molk {
namespace {

using testing::MolkFixture;
namespace k = hal::keys;
namespace fixture = customers::testing;

// A date typed over the one shown (Tab clears it); the sixth digit ends it.
std::vector<std::string> Date(const std::string& yymmdd) {
  // Six digits and the Tab make seven keys. There is no Enter at the end, since it would already
  // answer the next step.
  std::vector<std::string> keys = {"\t"};
  for (char ch : yymmdd) keys.emplace_back(1, ch);
  return keys;
}

// Plays each case as a complete run from a fresh fixture and checks the answers it leaves, the
// screen rows recorded at single keys and the files.
class MolkStepsTest : public MolkFixture {
 public:
  struct Case {
    const char* what;
    // May be null when the case needs nothing beyond the fixture.
    std::function<void(MolkStepsTest&)> setUp;
    std::vector<std::string> keys;  // to the confirmation's "N" and the Esc after it
    std::function<void(const MolkStepsTest&, const ReportSelection&)> check;
  };
  void RunCases(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.what);
      Fresh();
      // Comes after Fresh because it alters what Fresh has laid out, and before Run, which reads
      // it.
      if (c.setUp) c.setUp(*this);
      Keys(c.keys);
      // The beep counter runs on across cases, so each case remembers where it began.
      beepsBefore_ = screen::BeepCount();
      const auto chained = Run();
      // A failed assertion returns from RunCases, so the dereference below is never reached
      // without a value; the remaining cases are then not run.
      ASSERT_TRUE(chained);
      EXPECT_EQ(chained->program, "MENU0702");
      c.check(*this, Answers());
    }
  }
  int Beeps() const { return screen::BeepCount() - beepsBefore_; }
  // The item files of the data directory.
  std::set<std::string> InventoryFiles() const {
    // A set makes the comparison independent of the order in which the directory lists its files.
    std::set<std::string> names;
    for (const auto& f : std::filesystem::directory_iterator(dir_.path())) {
      const std::string name = f.path().filename().string();
      // rfind with position 0 matches at the start of the name only, so it is a test for the
      // prefix.
      if (name.rfind("INDEX", 0) == 0 || name.rfind("INVENT", 0) == 0) names.insert(name);
    }
    return names;
  }
  int beepsBefore_ = 0;
};

bool IsBlankText(const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; }

const std::set<std::string> kFixtureInventoryFiles = {"INDEX01.RND", "INDEX02.RND", "INVENT01.RND", "INVENT02.RND"};
// Past the confirmation back to step 1, and out.
const std::vector<std::string> kToTheEnd = {"N", k::kEsc};

// With the fixture's settings eleven steps wait for a key, 1 to 6 and 9 to 13, while 7, 8 and 14
// answer themselves. A run on defaults is therefore Enters(11), and the other cases count their
// Enters from that.
TEST_F(MolkStepsTest, AnswersOfTheSteps) {
  RunCases({
      {"a product-line pattern, a chosen starting item offered as the ending item", nullptr,
       Join({{k::kEnter}, Typed("A?C"), Typed("NUT"), {k::kEnter}, Enters(7), kToTheEnd}),
       [](const MolkStepsTest& t, const ReportSelection& a) {
         EXPECT_EQ(a.ProductLinePattern, "A?C");
         EXPECT_EQ(a.StartItem, "NUT         ");
         // Step 4 received Enter alone, so this is the starting item it offered.
         EXPECT_EQ(a.EndItem, "NUT         ");
         // The first number is the index of a key, counted from 0, the second a screen row: the
         // row is seen as it stood at that key.
         EXPECT_NE(t.RowAt(5, 5).find("Print report for all product lines matching 'A?C'."), std::string::npos);
       }},
      {"the item browse window lists the division's items with their descriptions",
       [](MolkStepsTest& t) {
         t.Items("01", {{"AXLE", 5}},
                 {{"BOLT", 2}, {"CAP", 6}, {"DOWEL", 7}, {"NUT", 3}, {"PIN", 8}, {"RIVET", 9}, {"WASHER", 4}});
       },
       Join({Enters(2), {k::kF2, k::kEnter}, Enters(8), kToTheEnd}),
       [](const MolkStepsTest& t, const ReportSelection& a) {
         EXPECT_TRUE(t.ScreenShowed("D e s c r i p t i o n")) << t.Screen(3);
         EXPECT_TRUE(t.ScreenShowed("BOLT         Item BOLT                           01")) << t.Screen(3);
         // GEAR belongs to division 02, as the sale division case below shows, so it must not
         // appear in the list for 01.
         EXPECT_FALSE(t.ScreenShowed("GEAR")) << t.Screen(3);
         EXPECT_FALSE(IsBlankText(a.StartItem));
       }},
      {"a product line without wild cards", nullptr, Join({{k::kEnter}, Typed("hwd"), Enters(9), kToTheEnd}),
       [](const MolkStepsTest& t, const ReportSelection& a) {
         // Typed in lower case and padded to nothing more, as it already fills the three places.
         EXPECT_EQ(a.ProductLinePattern, "HWD");
         EXPECT_NE(t.RowAt(5, 5).find("Print report for product line 'HWD'."), std::string::npos);
       }},
      {"after a blank starting item the ending item offers the last one chosen", nullptr,
       Join({Enters(3), Typed("BOLT"), {k::kUp, k::kUp, k::kEnter, k::kEnter}, Enters(7), kToTheEnd}),
       [](const MolkStepsTest&, const ReportSelection& a) {
         // On the first pass step 4 takes BOLT. Two Ups lead back to step 3, whose blank answer
         // becomes AXLE, the first key of the index; since nothing was entered there, step 4
         // offers BOLT again and not AXLE.
         EXPECT_EQ(a.StartItem, "AXLE        ");
         EXPECT_EQ(a.EndItem, "BOLT        ");
       }},
      {"an ending date before the starting date beeps, an equal one is taken", nullptr,
       Join({Enters(4), Date("960310"), Date("960309"), Date("960310"), Enters(5), kToTheEnd}),
       [](const MolkStepsTest& t, const ReportSelection& a) {
         EXPECT_EQ(a.StartDate, "960310");
         EXPECT_EQ(a.EndDate, "960310");
         // One beep for 960309 and none for the second 960310 shows that an equal date is
         // accepted.
         EXPECT_EQ(t.Beeps(), 1);
       }},
      {"the salesrep is asked afresh on every visit, the territory kept", nullptr,
       Join({Enters(7), Typed("AB?"), Typed("T1"), {k::kEnter, k::kEnter, "N"}, Enters(11), {"N", k::kEsc}}),
       [](const MolkStepsTest& t, const ReportSelection& a) {
         // The second pass gives Enter on an empty field, which replaces the "AB?" of the first.
         EXPECT_EQ(a.SalesrepPattern, "???");
         EXPECT_EQ(a.TerritoryPattern, "T1 ");
         // Looked up at a key of the first pass, because the final answer no longer shows that
         // "AB?" was taken.
         EXPECT_NE(t.RowAt(11, 15).find("Print report for salesrep 'AB?'."), std::string::npos);
         EXPECT_NE(t.RowAt(14, 16).find("Print report for territory 'T1 '."), std::string::npos);
       }},
      {"a chosen starting ship-to is offered as the ending one", nullptr,
       Join({Enters(9), Typed("BAKER"), {k::kEnter, "N", k::kEsc}}),
       [](const MolkStepsTest& t, const ReportSelection& a) {
         EXPECT_EQ(a.StartShipTo, "BAKER ");
         EXPECT_EQ(a.EndShipTo, "BAKER ");
         // The text drops the padding that the stored six-character code keeps.
         EXPECT_TRUE(t.ScreenShowed("Start with ship to 'BAKER'."));
       }},
      {"an index without a live customer gives blank ship-tos",
       [](MolkStepsTest& t) { t.dir_.Put("ARINDEX.RND", fixture::IndexBytes({{"AAA", -2}}, {{"ZED", 0}})); },
       Join({Enters(11), kToTheEnd}),
       [](const MolkStepsTest&, const ReportSelection& a) {
         // The two entries carry -2 and 0 as record numbers, so neither names a customer and the
         // walk in ShipTo hands nothing over.
         EXPECT_EQ(a.StartShipTo, "      ");
         EXPECT_EQ(a.EndShipTo, "      ");
       }},
      {"one customer type takes no input", [](MolkStepsTest& t) { t.Types({"Retail"}); },
       Join({Enters(10), kToTheEnd}),
       [](const MolkStepsTest& t, const ReportSelection& a) {
         // Ten Enters are enough here, one fewer than usual, because step 9 reads no key.
         EXPECT_EQ(a.CustomerType, "1 ");
         EXPECT_TRUE(t.ScreenShowed("Print report for type 'Retail'."));
       }},
      {"no customer type takes no input and selects all", [](MolkStepsTest& t) { t.Types({}); },
       Join({Enters(10), kToTheEnd}),
       [](const MolkStepsTest& t, const ReportSelection& a) {
         EXPECT_EQ(a.CustomerType, "><");
         EXPECT_TRUE(t.ScreenShowed("Print report for all types."));
       }},
      {"a customer type picked", nullptr, Join({Enters(6), Typed("2"), Enters(4), kToTheEnd}),
       [](const MolkStepsTest& t, const ReportSelection& a) {
         // Six Enters answer steps 1 to 6, the "2" goes to step 9, and four more Enters answer
         // steps 10 to 13.
         EXPECT_EQ(a.CustomerType, "2 ");
         EXPECT_TRUE(t.ScreenShowed("Print report for type 'Wholesale'."));
       }},
  });
}

TEST_F(MolkStepsTest, TheDivisionStep) {
  RunCases({
      {"one division (two profit centres) takes no input, and moving up onto it passes forward",
       [](MolkStepsTest& t) { t.Divisions({"01", "01"}); },
       Join({{k::kUp, k::kEnter, k::kEnter, k::kHome}, Enters(10), kToTheEnd}),
       [](const MolkStepsTest& t, const ReportSelection& a) {
         EXPECT_EQ(a.SelectedDivision, "01");
         // The line is already answered at the very first key. Up and Home both land on step 2
         // again, after which ten Enters finish the run.
         EXPECT_NE(t.RowAt(0, 3).find("Print report for division '01'."), std::string::npos);
       }},
      {"a sale division opens its own files whatever division is chosen",
       [](MolkStepsTest& t) {
         Common().SaleDivisionInventory = "Y";
         // The sale division stands in characters 3 and 4 of the options.
         t.sysparam_.InventoryOptions = {true, "  02"};
         t.WriteSysparam();
       },
       Join({Enters(11), kToTheEnd}),
       [](const MolkStepsTest& t, const ReportSelection& a) {
         // At key 0 step 1 is still waiting, so this is its prompt and not yet an answer.
         EXPECT_NE(t.RowAt(0, 3).find("Print report for sale division '?"), std::string::npos);
         EXPECT_EQ(a.SelectedDivision, "02");
         // GEAR is both the first and the last key of division 02's index, so both blank answers
         // resolve to it.
         EXPECT_EQ(a.StartItem, "GEAR        ");
         EXPECT_EQ(a.EndItem, "GEAR        ");
       }},
      {"a sale division that names no file is refused and nothing is opened",
       [](MolkStepsTest& t) {
         Common().SaleDivisionInventory = "Y";
         t.sysparam_.InventoryOptions = {true, "  /."};
         t.WriteSysparam();
       },
       {k::kEnter, " ", k::kEsc},
       [](const MolkStepsTest& t, const ReportSelection& a) {
         EXPECT_EQ(a.SelectedDivision, "");
         // Key 1 is the space that acknowledges the refusal, so the text must still be on row 24.
         EXPECT_NE(t.RowAt(1, 24).find(UnusableDivisionText("/.")), std::string::npos);
         // Comparing the whole set shows that the refused code left no new file behind.
         EXPECT_EQ(t.InventoryFiles(), kFixtureInventoryFiles);
       }},
      {"a lone division code that names no file is said so and asked for",
       [](MolkStepsTest& t) { t.Divisions({"?1"}); }, {" ", k::kEsc},
       [](const MolkStepsTest& t, const ReportSelection& a) {
         EXPECT_EQ(a.SelectedDivision, "");
         // Already there at key 0, since the lone division was tried without any input.
         EXPECT_NE(t.RowAt(0, 24).find(UnusableDivisionText("?1")), std::string::npos);
         // The empty brackets of the list row show that the step has gone over to asking.
         EXPECT_NE(t.RowAt(1, 23).find("[                             ]"), std::string::npos);
         EXPECT_EQ(t.InventoryFiles(), kFixtureInventoryFiles);
       }},
  });
}

TEST_F(MolkStepsTest, ExitPaths) {
  const struct {
    const char* what;
    const char* caller;
    std::vector<std::string> keys;
    const char* row24Seen;  // on row 24 at the last key
  } cases[] = {
      {"Esc on a step, after a report to the screen", "MEN20702", {k::kEnter, k::kEsc}, ""},
      {"no report kind in CallerCode", "HALDOREN", {" "}, kNoReportChosen},
      {"a kind outside 1 to 5", "MEN60702", {" "}, kNoReportChosen},
  };
  // The fourth character decides: '2' in the first case is a report kind, 'D' and '6' in the
  // others are not.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh();
    Common().CallerCode = c.caller;
    // Set in every case to show that quitting goes to the menu even when a report is meant for the
    // screen.
    Common().ReportToScreen = -1;
    dir_.Put("MS999999.RND", "kept");  // another station's sort file
    Keys(c.keys);
    const auto chained = Run();
    ASSERT_TRUE(chained);
    EXPECT_EQ(chained->program, "MENU0702");
    EXPECT_EQ(Common().CallerCode, "MOLK0702");
    EXPECT_NE(screen::RowText(24).find("Loading program. Please wait ..."), std::string::npos);
    // An empty row24Seen is found in any row, so the first case checks nothing here.
    EXPECT_NE(RowAt(c.keys.size() - 1, 24).find(c.row24Seen), std::string::npos);
    EXPECT_TRUE(dir_.Has("MS999999.RND"));
    for (const auto& f : std::filesystem::directory_iterator(dir_.path())) {
      const std::string name = f.path().filename().string();
      if (name != "MS999999.RND") {
        // rfind returns 0 for a name that starts with "MS", so the run may leave no sort file of
        // its own.
        EXPECT_NE(name.rfind("MS", 0), 0u) << name;
      }
    }
    // Made a string so that the texts are compared and not the pointers.
    if (std::string(c.row24Seen) == kNoReportChosen) {
      EXPECT_FALSE(dir_.Has("INBKET.RND"));  // no data file opened
      // Not even the unused element 0 is present, so the list was never filled.
      EXPECT_EQ(session_.selection.divisions.size(), 0u);
    }
  }
}

TEST_F(MolkStepsTest, AReportToTheScreenLeavesForTheViewerWithTheSameMessage) {
  // The selection as the print routine will end it: not quit, the report
  // on the screen file.
  Keys({k::kEsc});
  RunMolk(catalogue::OpenProgramCatalogue(std::string(HAL_PROGRAM_DIR) + "/MOLK0702", CatalogueSections(), 76),
          session_);
  // Wipes the result of the Esc above; only the session that run has set up is kept.
  session_.outcome = {};
  Common().ReportToScreen = -1;
  std::string chainedTo;
  try {
    // The transfer arrives as an exception. If none is thrown, chainedTo stays empty and the check
    // below fails.
    LeaveMolk(session_);
  } catch (const transfer::TransferRequested& t) {
    chainedTo = t.program;
  }
  EXPECT_EQ(chainedTo, "QUEB0702");
  EXPECT_EQ(Common().CallerCode, "MOLK0702");
  EXPECT_NE(screen::RowText(24).find("Loading program. Please wait ..."), std::string::npos);
}

}  // namespace
}  // namespace hal::molk
