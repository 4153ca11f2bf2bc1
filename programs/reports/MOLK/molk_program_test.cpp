// MOLK's start-up by report kind, its selection steps and its exit, driven
// headless with scripted keys.
#include "programs/reports/MOLK/molk_program.h"

#include <gtest/gtest.h>

#include "programs/reports/MOLK/molk_test_fixture.h"

namespace hal::molk {
namespace {

using testing::MolkFixture;
namespace k = hal::keys;

// Screen rows of the steps' prompts and answers.
constexpr int kDivisionRow = 3, kProductLineRow = 5, kStartItemRow = 6, kEndItemRow = 7, kStartDateRow = 9,
              kEndDateRow = 10, kComparisonRow = 11, kPercentRow = 12, kTypeRow = 14, kSalesrepRow = 15,
              kTerritoryRow = 16, kStartShipToRow = 17, kEndShipToRow = 18, kSalesOrAllRow = 19, kMatrixRow = 21;

class MolkTest : public MolkFixture {};

// Checks the defaults twice, as stored answers and as the texts on the screen. After the eleven
// Enters, "N" declines the confirmation, so no report is printed, and Esc then leaves the steps.
TEST_F(MolkTest, EnterThroughEveryStepTakesTheDefaults) {
  // Kind 2, two divisions: steps 1-6 and 9-13 take Enter, 7, 8 and 14 no input.
  Keys(Join({Enters(11), {"N"}, {k::kEsc}}));
  const auto chained = Run();
  ASSERT_TRUE(chained);
  const ReportSelection& a = Answers();
  // The fixture has two divisions, so this step waits for a key, unlike a run with a single
  // division.
  EXPECT_EQ(a.SelectedDivision, "01");
  EXPECT_EQ(a.ProductLinePattern, "???");
  EXPECT_EQ(a.StartItem, "AXLE        ");  // the overflow list's first live entry
  EXPECT_EQ(a.EndItem, "WASHER      ");    // the deleted ZZZ passed over
  EXPECT_EQ(a.StartDate, "960301");
  EXPECT_EQ(a.EndDate, "960331");
  EXPECT_EQ(a.StartPeriod, 15);
  EXPECT_EQ(a.EndPeriod, 15);
  // Steps 7 and 8 are not asked for this kind, yet both answers must hold "N" and their rows must
  // still say so.
  EXPECT_EQ(a.ComparisonBasis, "N");
  EXPECT_EQ(a.PercentBasis, "N");
  EXPECT_EQ(a.CustomerType, "><");
  EXPECT_EQ(a.SalesrepPattern, "???");
  EXPECT_EQ(a.TerritoryPattern, "???");
  EXPECT_EQ(a.StartShipTo, "ACME  ");
  EXPECT_EQ(a.EndShipTo, "CASH  ");  // ZED names record 0
  EXPECT_EQ(a.SalesOrAll, "S");
  // This comes from RunMolk, which sets it for a run of 14 steps, and not from a key.
  EXPECT_EQ(a.MatrixDetail, "N");

  // Help lines while each step waits for its key; the answers' texts after.
  const struct {
    // Counts the scripted keys from 0 and picks the screen as it stood while that key was awaited.
    // Key 1 is the second Enter, so its screen shows the division already answered and the help
    // line of the product-line step.
    size_t key;
    int row;
    const char* text;
  } shown[] = {
      {1, 24, "Use '?' as wild card."},
      {2, 24, "Clear any entry, press <enter> for first."},
      {3, 24, "Clear any entry, press <enter> for last."},
      {6, 24, "Clear any entry, press <enter> for all."},
      {7, 24, "Use '?' as wild card."},
      {8, 24, "Use '?' as wild card."},
      {9, 24, "Clear any entry, press <enter> for first."},
      {10, 24, "Clear any entry, press <enter> for last."},
      {1, kDivisionRow, "Print report for division '01'."},
      {2, kProductLineRow, "Print report for all product lines."},
      {3, kStartItemRow, "Start with inventory 'AXLE'."},
      {4, kEndItemRow, "Stop with inventory 'WASHER      '."},
      {5, kStartDateRow, "Start on 96.03.01."},
      {6, kEndDateRow, "Stop on 96.03.31."},
      {6, kComparisonRow, "No comparison."},
      {6, kPercentRow, "No comparison."},
      {7, kTypeRow, "Print report for all types."},
      {8, kSalesrepRow, "Print report for all salesreps."},
      {9, kTerritoryRow, "Print report for all territories."},
      {10, kStartShipToRow, "Start with ship to 'ACME'."},
      {11, kEndShipToRow, "Stop with ship to 'CASH  '."},
      {11, kSalesOrAllRow, "Print sales only."},
      {0, 1, "Detail Sales Analysis by Customer"},
      {2, 23, "[                                   ]"},
      {9, 23, "[                              ]"},
  };
  for (const auto& s : shown)
    EXPECT_NE(RowAt(s.key, s.row).find(s.text), std::string::npos)
        << "key " << s.key << " row " << s.row << ": " << RowAt(s.key, s.row);
  // Key 11 is the "N" after Enters 0 to 10, so this is the screen at the confirmation. The
  // comparison covers 70 characters from offset 4 and leaves the ends of the row out.
  EXPECT_EQ(RowAt(11, kMatrixRow).substr(4, 70), std::string(70, ' '));  // 14 steps: row 21 blanked
}

// Runs kinds 1, 3, 4 and 5 with scripts that fit the steps each one asks. Kinds 1 and 4 take
// eleven Enters, kind 3 one more key for sales or all entries, and kind 5 two more for the
// comparison and the percentages. A script of the wrong length would put later keys into the wrong
// steps.
TEST_F(MolkTest, TheKindsTitlesAndTheStepsTheyTakeInput) {
  const struct {
    // The fourth character is the kind: "MEN50702" starts report 5.
    const char* caller;
    const char* title;
    std::vector<std::string> keys;  // steps 1-13 (and 14, 15) as they ask
    const char* comparison;
    const char* percent;
    const char* salesOrAll;
    std::vector<const char*> shown;  // somewhere on the screen during the run
  } cases[] = {
      {"MEN10702", "Sales Analysis Summaried by Territory", Enters(11), "N", "N", "S",
       {"No comparison.", "Print sales only."}},
      {"MEN30702", "Detail Sales Analysis by Inventory", Join({Enters(11), {"A"}}), "N", "N", "A",
       {"Print all entries."}},
      {"MEN40702", "Inventory Transaction", Enters(11), "N", "N", "A", {"No comparison.", "Print all entries."}},
      {"MEN50702", "Sales Analysis with Comparisions by Customer",
       Join({Enters(6), {k::kEnter, k::kEnter}, Enters(5)}), "F", "A", "S",
       {"Compare by 'F'iscal, 'P'ast 12 months, or 'C'alender.", "Compare by fiscal periods.",
        "Calculate percentages based on 'A'mount or 'Q'uantity.", "Calculate percentages based on amount."}},
      {"MEN50702", "Sales Analysis with Comparisions by Customer",
       Join({Enters(6), {"X", "C", "x", "Q"}, Enters(5)}), "C", "Q", "S",
       {"Compare by calander year.", "Calculate percentages based on quantity."}},
  };
  // The last case sends four keys to two steps: "X" and "x" are refused and the step asks again,
  // so "C" and "Q" become the answers.
  for (const auto& c : cases) {
    Fresh();
    Common().CallerCode = c.caller;
    // The common tail declines the confirmation and leaves, so no case reaches the print routine.
    Keys(Join({c.keys, {"N"}, {k::kEsc}}));
    ASSERT_TRUE(Run()) << c.caller;
    // The title is already there while the first key is awaited, as RunMolk draws the screen
    // before the loop starts.
    EXPECT_NE(RowAt(0, 1).find(c.title), std::string::npos) << c.caller;
    EXPECT_EQ(Answers().ComparisonBasis, c.comparison) << c.caller;
    EXPECT_EQ(Answers().PercentBasis, c.percent) << c.caller;
    EXPECT_EQ(Answers().SalesOrAll, c.salesOrAll) << c.caller;
    // Looks through the whole run, because a prompt such as the comparison's gives way to the
    // answer's text once the step is done.
    for (const char* text : c.shown) EXPECT_TRUE(ScreenShowed(text)) << c.caller << ": " << text;
    // No case here switches the matrix mode on, so kind 3 keeps 14 steps too.
    EXPECT_EQ(session_.stepCount, 14) << c.caller;
  }
}

// With the matrix mode on, kind 2 gets a fifteenth step and kind 5 stays at 14, so the step
// depends on the mode and the kind together.
TEST_F(MolkTest, MatrixModeGivesTheMatrixStepToTheDetailKindsOnly) {
  const struct {
    const char* caller;
    std::vector<std::string> keys;
    int steps;
    const char* matrixDetail;
  } cases[] = {
      {"MEN20702", Join({Enters(11), {k::kEnter}}), 15, "Y"},  // step 15 starts with "Y"
      {"MEN20702", Join({Enters(11), {"N"}}), 15, "N"},
      {"MEN50702", Join({Enters(6), Enters(2), Enters(5)}), 14, "N"},
  };
  for (const auto& c : cases) {
    Fresh();
    // Twelve blanks put the "S" at character 13. The leading true marks the options as set;
    // without it RunMolk would keep those of the shared block.
    sysparam_.InventoryOptions = {true, std::string(12, ' ') + "S"};  // character 13: the matrix mode
    // The parameters must be written before Run, since RunMolk reads them back during start-up.
    WriteSysparam();
    Common().CallerCode = c.caller;
    Keys(Join({c.keys, {"N"}, {k::kEsc}}));
    ASSERT_TRUE(Run());
    EXPECT_EQ(session_.stepCount, c.steps) << c.caller;
    EXPECT_EQ(Answers().MatrixDetail, c.matrixDetail) << c.caller;
    // The number of step keys is also the index of the "N" that follows them: with 12 keys, 0 to
    // 11, key 12 is awaited at the confirmation, when every step has been answered.
    const std::string row21 = RowAt(c.keys.size(), kMatrixRow);
    if (c.steps == 14) {
      EXPECT_EQ(row21.substr(4, 70), std::string(70, ' '));
    } else {
      // The expected sentence follows the first letter of the answer, so the stored value and the
      // text on the screen are checked against each other.
      EXPECT_NE(row21.find(c.matrixDetail[0] == 'Y' ? "Report will include size/color matrix detail."
                                                    : "Report will not include size/color matrix detail."),
                std::string::npos);
    }
  }
}

}  // namespace
}  // namespace hal::molk
