// SOLV's parameter screen, its adjustment and its exit, driven by scripted
// keys over a scratch data directory.
#include "programs/utilities/SOLV/solv_program.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "lib/common/shared_common_codec.h"
#include "tools/datagen/inventory_data.h"
#include "programs/utilities/SOLV/solv_test_fixture.h"

namespace hal::solv {
namespace {

using namespace testing;
using customers::CustomerRecord;

// Records 2-8: AAA01, a ship-to of BBB before its bill-to; the bill-tos
// BBB, CCC and DDD; DDD's ship-to DDD01 in the overflow list; a deleted YYY
// whose entry is still live; the bill-to ZZZ.
const std::vector<CustomerRecord> kCustomers = {
    fixture::Customer("AAA01", "BBB"), fixture::Customer("BBB"),        fixture::Customer("CCC"),
    fixture::Customer("DDD"),          fixture::Customer("DDD01", "DDD"), fixture::Customer("YYY", "*@*@*@"),
    fixture::Customer("ZZZ")};

// Rows 1-6: BBB's own price; a line-pattern row of its ship-to in profit
// centre 02; CCC's; DDD's in division 02; a customer-type row; a deleted row.
const std::vector<SpecialPriceRecord> kPrices = {
    Price("BBB", "BBB", "01", "01", "123", 10.00),  Price("AAA01", "BBB", "01", "02", "1??", 1.00),
    Price("CCC", "CCC", "01", "01", "777", 2.2222), Price("DDD", "DDD", "02", "01", "123", 10.00),
    Price("><><><", "TYPE03", "01", "01", "123", 4.00), Price("DDD", "*@*@*@", "01", "01", "123", 5.00)};

// Each test starts from the same three files, written by SetUp. Tests that loop over cases call
// SetUp again themselves, because a confirmed run rewrites the prices and the next case would
// otherwise start from adjusted values.
class SolvProgramTest : public SolvTest {
 protected:
  void SetUp() override {
    SolvTest::SetUp();
    // Division 01 has two profit centres, so its profit centre is a question. Division 02 has one,
    // which is taken without a question. A script for division 02 must therefore hold one answer
    // less, or every later key lands one field too far.
    WriteDivisions({Division("01", "01"), Division("01", "02"), Division("02", "01")});
    // The numbers beside the codes are record numbers, and the first customer is record 2. An
    // entry at position i of kCustomers is thus record i + 2: DDD01 at position 4 is record 6.
    // Inserting a customer in the middle shifts all the numbers after it.
    WriteCustomers(kCustomers, 5, {{"DDD01", 6}},
                   {{"AAA01", 2}, {"BBB", 3}, {"CCC", 4}, {"DDD", 5}, {"YYY", 7}, {"ZZZ", 8}});
    datagen::WriteSpecialPrices(kPrices);
  }
};

// One answer per prompt, with defaults that select all of division 01 and raise it by 5 percent. A
// test replaces just the answers it is about. The member change answers field 9 in mode P and
// field 10 in mode F, since the mode decides which of the two is asked.
struct Answers {
  std::vector<std::string> first = Code(""), last = Code(""), division = Code(""), centre = Code(""),
                           products = Join({Code(""), Code("")}), line = Code(""), mode = Letter("P"),
                           change = Number("5"), rounding = Letter("2"), confirm = Letter("Y");
  // The order must be that of the screen, as the keys are used up in sequence. The script fits a
  // division with several profit centres; where there is one, the keys have to be joined by hand
  // without centre.
  std::vector<std::string> Script() const {
    return Join({first, last, division, centre, products, line, mode, change, rounding, confirm});
  }
};

// Row 3 is the one that shows the rounding: 2.2222 raised by 5 percent is 2.33331, which becomes
// 2.33 with digit 2, 2.333 with digit 3 and stays 2.33331 with digit 5. Row 4 (division 02) and
// row 6 (deleted) keep 10 and 5 in each case that selects division 01.
TEST_F(SolvProgramTest, SelectionsAndPrices) {
  // Builds a script from a fresh set of defaults, so that a change made for one case cannot reach
  // another.
  const auto with = [](std::function<void(Answers&)> change) {
    Answers a;
    change(a);
    return a.Script();
  };
  const struct {
    const char* what;
    std::vector<std::string> script;
    // Unselected rows are listed with their old price too, so a case fails both when a row is
    // missed and when one is changed that should not be.
    std::vector<double> prices;  // rows 1-6 afterwards
  } cases[] = {
      {"5 percent up, to 1/10 of a cent: every live row of division 01", with([](Answers&) {}),
       {10.5, 1.05, 2.33, 10, 4.2, 5}},
      {"5 percent down", with([](Answers& a) { a.change = Number("-5"); }), {9.5, 0.95, 2.11, 10, 3.8, 5}},
      {"a fixed amount down stops at 0",
       with([](Answers& a) {
         a.mode = Letter("F");
         // 10 - 2.5 gives 7.5 and 4 - 2.5 gives 1.5, but 1 - 2.5 and 2.2222 - 2.5 fall below zero
         // and are stored as 0.
         a.change = Number("-2.5");
       }),
       {7.5, 0, 0, 10, 1.5, 5}},
      {"a fixed amount up",
       with([](Answers& a) {
         a.mode = Letter("F");
         a.change = Number("0.00125");
         // Five decimals are needed for this amount to show: 2.2222 + 0.00125 is 2.22345, while
         // with digit 2 the 10.00 of row 1 would round back to 10.00.
         a.rounding = Letter("5");
       }),
       {10.00125, 1.00125, 2.22345, 10, 4.00125, 5}},
      {"rounding to 1/100 of a cent", with([](Answers& a) { a.rounding = Letter("3"); }),
       {10.5, 1.05, 2.333, 10, 4.2, 5}},
      {"rounding to 1/10000 of a cent", with([](Answers& a) { a.rounding = Letter("5"); }),
       {10.5, 1.05, 2.33331, 10, 4.2, 5}},
      {"one profit centre", with([](Answers& a) { a.centre = Code("02"); }), {10, 1.05, 2.2222, 10, 4, 5}},
      {"product line 123 picks 123 and the pattern 1??", with([](Answers& a) { a.line = Code("123"); }),
       {10.5, 1.05, 2.2222, 10, 4.2, 5}},
      {"product line 1AB picks only the pattern", with([](Answers& a) { a.line = Code("1AB"); }),
       {10, 1.05, 2.2222, 10, 4, 5}},
      {"product line 223 picks neither", with([](Answers& a) { a.line = Code("223"); }),
       {10, 1, 2.2222, 10, 4, 5}},
      {"from the bill-to CCC: the customer-type row lies in the range",
       with([](Answers& a) {
         a.first = Code("CCC");
         // Field 2 comes up holding the CCC typed in field 1. Tab clears it, so the blank answer
         // then means the last bill-to, ZZZ, and TYPE03 falls between CCC and ZZZ. Without the Tab
         // the range is CCC to CCC, as the case after this one shows.
         a.last = Join({{keys::kTab}, Code("")});
       }),
       {10, 1, 2.33, 10, 4.2, 5}},
      {"the last code starts as the typed first code", with([](Answers& a) { a.first = Code("CCC"); }),
       {10, 1, 2.33, 10, 4, 5}},
      {"to the bill-to BBB: its ship-to's row too", with([](Answers& a) { a.last = Code("BBB"); }),
       {10.5, 1.05, 2.2222, 10, 4, 5}},
      {"a first code above the last selects nothing",
       with([](Answers& a) {
         a.first = Code("DDD");
         // The range DDD to BBB is accepted at the prompts and the run still goes through; no code
         // satisfies both bounds, so the prices stay as they were.
         a.last = Code("BBB");
       }),
       {10, 1, 2.2222, 10, 4, 5}},
      {"division 02, whose one profit centre is taken without a question",
       Join({Code(""), Code(""), Code("02"), Code(""), Code(""), Code(""), Letter("P"), Number("5"), Letter("2"),
             Letter("Y")}),
       {10, 1, 2.2222, 10.5, 4, 5}},
      {"Escape changes nothing", Join({Code(""), Code(""), {keys::kEsc}}), {10, 1, 2.2222, 10, 4, 5}},
      {"an answer other than Y goes back to field 1", with([](Answers& a) { a.confirm = {"N", keys::kEsc}; }),
       {10, 1, 2.2222, 10, 4, 5}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    const auto t = Run(c.script);
    ASSERT_TRUE(t);
    // Holds for Escape and for a refused confirmation as well: whatever happened on the screen,
    // the run ends by going back to the caller.
    EXPECT_EQ(t->program, "MENU0702");
    const std::vector<double> after = Prices();
    ASSERT_EQ(after.size(), c.prices.size());
    // The tolerance is far below the smallest rounding step tested, so 2.33331 in place of 2.33
    // fails.
    for (size_t i = 0; i < after.size(); ++i) EXPECT_NEAR(after[i], c.prices[i], 1e-9) << "row " << i + 1;
  }
}

// Letter answers move on without Enter, so "P" leads straight to field 9 and "F" to field 10. In
// the first case 5 percent is typed, Up returns from field 11 to field 9, and Tab clears the 5
// before 10 is typed: 10 becomes 11, and 2.2222 becomes 2.44442, rounded to 2.44.
TEST_F(SolvProgramTest, MovementBetweenTheFieldsByMode) {
  // Answers fields 1 to 7 with the defaults, so the keys given start at field 8, the change mode.
  const auto upTo = [](const std::vector<std::string>& fromField8) {
    return Join({Code(""), Code(""), Code(""), Code(""), Code(""), Code(""), Code(""), fromField8});
  };
  const struct {
    const char* what;
    std::vector<std::string> script;
    // Two rows are enough to tell the cases apart. In the Home case row 1 stays 10 because CCC,
    // left with End and not Enter, still became the first bill-to; row 3 rises to 2.33. There the
    // rounding is answered twice: once after End, and again after the percentage that was still
    // open.
    double bbb, ccc;  // rows 1 and 3 afterwards
  } cases[] = {
      {"mode P: Up on field 11 lands on field 9",
       upTo({"P", keys::kTab, "5", keys::kEnter, keys::kUp, keys::kTab, "1", "0", keys::kEnter, "2", "Y"}), 11,
       2.44},
      {"mode F: Up on field 10 lands on field 8",
       upTo({"F", keys::kUp, "P", keys::kTab, "5", keys::kEnter, "2", "Y"}), 10.5, 2.33},
      {"mode F: Down on field 8 passes over field 9",
       upTo({"F", keys::kUp, keys::kDown, keys::kTab, "2", keys::kEnter, "2", "Y"}), 12, 4.22},
      {"Home goes to field 1, End to field 11; the percentage never answered is asked before the question",
       upTo({"P", keys::kHome, keys::kTab, "C", "C", "C", keys::kEnd, "2", keys::kTab, "5", keys::kEnter, "2",
             "Y"}),
       10, 2.33},
      {"the division and what follows, never answered, are asked before the question",
       Join({Code(""), Code(""), {keys::kEnd}, Letter("2"), Code(""), Code(""), Code(""), Code(""), Code(""),
             Letter("F"), Number("1"), Letter("2"), Letter("Y")}),
       11, 3.22},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    ASSERT_TRUE(Run(c.script));
    const std::vector<double> after = Prices();
    EXPECT_NEAR(after[0], c.bbb, 1e-9);
    EXPECT_NEAR(after[2], c.ccc, 1e-9);
  }
}

// The blank bill-to answers show what the defaults resolve to: BBB and not AAA01, which sorts
// first but is a ship-to, and ZZZ as the last. Row 24 is expected to have held five different help
// texts, so the checks cover what a row showed during the run, not just at its end.
TEST_F(SolvProgramTest, ResultLinesAndHelpLines) {
  Answers a;
  a.line = Code("123");
  // The sign chooses the word and is dropped from the number: -2.5 reads "Decrease price by 2.5
  // percent", on row 15. A fixed amount is reported one row lower, on row 16.
  a.change = Number("-2.5");
  a.rounding = Letter("3");
  ASSERT_TRUE(Run(a.Script()));
  const struct {
    int row;
    const char* text;
  } lines[] = {
      {3, "Start with bill to 'BBB'."},
      {4, "Stop with bill to 'ZZZ   '."},
      {6, "Select division '01'."},
      {7, "Select all profit centers."},
      {12, "Select product line '123'."},
      {14, "Change by percentage."},
      {15, "Decrease price by 2.5 percent. "},
      {18, "Rounding to the nearest 1/100 of a cent"},
      {24, "Clear any entry, press <enter> for first ship to."},
      {24, "Clear any entry, press <enter> for last ship to."},
      {24, "Clear any entry, press <enter> for all."},
      {24, "Enter positive number to increase, negative number to decrease."},
      {24, "Enter (2) 1/10, (3) 1/100, (4) 1/1000, (5) 1/10000."},
      {23, "Are the above correct"},
  };
  for (const auto& l : lines) EXPECT_TRUE(keys->SawOnRow(l.row, l.text)) << l.row << ": " << l.text;
  EXPECT_TRUE(keys->SawOnRow(1, "Adjust special customer prices"));
  EXPECT_TRUE(keys->SawOnRow(18, "Round to the nearest cents?"));

  // A second run is needed for the fixed amount, as one run reports either a percentage or an
  // amount.
  SetUp();
  Answers f;
  f.mode = Letter("F");
  f.change = Number("1.25");
  f.centre = Code("02");
  ASSERT_TRUE(Run(f.Script()));
  EXPECT_TRUE(keys->SawOnRow(7, "Selecet profit center '02'."));
  EXPECT_TRUE(keys->SawOnRow(14, "Change by fixed amount."));
  EXPECT_TRUE(keys->SawOnRow(16, "Increase price by 1.25 dollars."));
}

// Four rows change in this run, yet the bottom border stands on row 9, so row 8 is the one data
// line left at the end and holds the row changed last.
TEST_F(SolvProgramTest, TheBoxShowsEachChangedPriceWithItsOldValue) {
  ASSERT_TRUE(Run(Answers{}.Script()));
  const SharedCommon& c = Common();
  EXPECT_EQ(screen::TextAt(5, 3, 1), c.DoubleTopLeft);
  EXPECT_EQ(screen::TextAt(5, 12, 1), c.DoubleTopTee);
  EXPECT_EQ(screen::TextAt(5, 77, 1), c.DoubleTopRight);
  // The 73 characters fill columns 4 to 76 between the borders at 3 and 77. The column widths 8,
  // 8, 14, 14, 12 and 12 put the dividers at 12, 21, 36, 51 and 64, which is where the tees and
  // crosses are checked. Changing a heading's width moves all dividers to its right.
  EXPECT_EQ(screen::TextAt(6, 4, 73),
            "  Bill  " + c.DoubleVertical + "  Ship  " + c.DoubleVertical + "  Start Item  " + c.DoubleVertical +
                "   End Item   " + c.DoubleVertical + "  Original  " + c.DoubleVertical + "  Adjusted  ");
  // The attribute packs the background into bits 4 to 6 and the foreground below it: background 1
  // with foreground 15 would give 16 + 15 = 31.
  EXPECT_EQ(screen::At(6, 4).attr, (c.HighlightBack & 7) << 4 | c.HighlightFore);
  EXPECT_EQ(screen::TextAt(7, 3, 1), c.DoubleLeftTee);
  EXPECT_EQ(screen::TextAt(7, 21, 1), c.DoubleCross);
  EXPECT_EQ(screen::TextAt(9, 3, 1), c.DoubleBottomLeft);
  EXPECT_EQ(screen::TextAt(9, 64, 1), c.DoubleBottomTee);
  // The last row changed: the customer-type row, shown for all ship-tos.
  EXPECT_EQ(screen::TextAt(8, 5, 6), "TYPE03");
  // The ship-to code of this row is the marker ><><><, which is shown as a word and not as stored.
  EXPECT_EQ(screen::TextAt(8, 14, 6), "All   ");
  EXPECT_EQ(screen::TextAt(8, 23, 12), "A           ");
  EXPECT_EQ(screen::TextAt(8, 38, 12), "B           ");
  EXPECT_EQ(screen::TextAt(8, 52, 11), "      4.000");
  EXPECT_EQ(screen::TextAt(8, 65, 11), "      4.200");
  EXPECT_TRUE(LastRunAdjusted());
}

// The caller alone decides the way back: ReportToScreen and Escape are varied to show that neither
// changes the next program or the message.
TEST_F(SolvProgramTest, TheNextProgramAndTheCallerCode) {
  const struct {
    const char* caller;
    int reportToScreen;
    bool escape;
    const char* next;
    const char* leaving;
  } cases[] = {
      {"MENU0702", 0, false, "MENU0702", "Returning to sales order reports menu. Please wait ..."},
      {"MENU0702", -1, false, "MENU0702", "Returning to sales order reports menu. Please wait ..."},
      {"MENU0702", -1, true, "MENU0702", "Returning to sales order reports menu. Please wait ..."},
      {"WAMI0702", 0, false, "WAMI0702", "Returning to point of sale utilities menu. Please wait ..."},
      {"WAMI0702", -1, false, "WAMI0702", "Returning to point of sale utilities menu. Please wait ..."},
      {"WAMI0702", 0, true, "WAMI0702", "Returning to point of sale utilities menu. Please wait ..."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.caller) + (c.reportToScreen ? " to the screen" : "") + (c.escape ? " Esc" : ""));
    SetUp();
    // Must be set before the run, since the program to return to is taken from it and the run
    // replaces it with SOLV's own code on leaving.
    Common().CallerCode = c.caller;
    Common().ReportToScreen = c.reportToScreen;
    const auto t = Run(c.escape ? std::vector<std::string>{keys::kEsc} : Answers{}.Script());
    ASSERT_TRUE(t);
    EXPECT_EQ(t->program, c.next);
    EXPECT_FALSE(t->anew);
    // The next program receives the shared values as an encoded block, so the new caller code is
    // read from that block, not from Common().
    EXPECT_EQ(DecodeSharedCommon(t->block).CallerCode, "QORB0702");
    EXPECT_NE(screen::RowText(24).find(c.leaving), std::string::npos);
    EXPECT_EQ(LastRunAdjusted(), !c.escape);
  }
}

// AAA01 and DDD01 are ship-tos, so neither is accepted as a bill-to, and an amount of 0 is asked
// again. These three refusals do not beep; the wrong letter and the two wrong rounding digits do,
// which makes the count 3.
TEST_F(SolvProgramTest, ThePromptsAskAgainForWhatTheyCannotUse) {
  // The counter runs on across tests, so just the difference is meaningful.
  const int beeps = screen::BeepCount();
  const auto t = Run(Join({Code("AAA01"), Code("BBB"), Code("DDD01"), Code("DDD"), Code(""), Code(""), Code(""),
                           Code(""), Code(""), Letter("X"), Letter("F"), Number("0"), Number("2"), Letter("7"),
                           Letter("1"), Letter("2"), Letter("Y")}));
  ASSERT_TRUE(t);
  const PriceSelection& s = LastSelection();
  EXPECT_EQ(s.firstBillTo, "BBB   ");
  EXPECT_EQ(s.lastBillTo, "DDD   ");
  EXPECT_EQ(s.mode, ChangeMode::kFixedAmount);
  EXPECT_EQ(s.amount, 2);
  EXPECT_EQ(s.roundingDigits, 2);
  // The mode X and the roundings 7 and 1 beep.
  EXPECT_EQ(screen::BeepCount() - beeps, 3);
  EXPECT_NEAR(Prices()[0], 12, 1e-9);
}

TEST_F(SolvProgramTest, AnIndexWithoutALiveBillToSaysSoAndAsksAgain) {
  // AAA01 is a ship-to and its bill-to BBB is deleted: both index entries exist, but neither leads
  // to a bill-to that can be used.
  WriteCustomers({fixture::Customer("AAA01", "BBB"), fixture::Customer("BBB", "*@*@*@")}, 0, {},
                 {{"AAA01", 2}, {"BBB", 3}});
  const int beeps = screen::BeepCount();
  // Each Enter on the blank field brings up the message, and the space after it dismisses it.
  // Escape then shows that the screen can still be left.
  const auto t = Run({keys::kEnter, " ", keys::kEnter, " ", keys::kEsc});
  ASSERT_TRUE(t);
  EXPECT_TRUE(keys->SawOnRow(24, "There is no bill to customer."));
  EXPECT_EQ(screen::BeepCount() - beeps, 2);
  EXPECT_EQ(t->program, "MENU0702");
  EXPECT_FALSE(LastRunAdjusted());
}

TEST_F(SolvProgramTest, OneDivisionIsTakenWithoutAQuestion) {
  // With one division that has one profit centre, fields 3 and 4 both fill themselves. The script
  // therefore goes from field 2 to field 5, both the first time and again after CCC is typed.
  WriteDivisions({Division("01", "01")});
  // Field 1, Enter, then Up from field 5 passes back over fields 4 and 3
  // to field 2.
  const auto t = Run(Join({Code(""), Code(""), {keys::kUp}, Code("CCC"), Code(""), Code(""), Code(""),
                           Letter("P"), Number("5"), Letter("2"), Letter("Y")}));
  ASSERT_TRUE(t);
  EXPECT_TRUE(keys->SawOnRow(6, "Select division '01'."));
  EXPECT_TRUE(keys->SawOnRow(7, "Selecet profit center '01'."));
  EXPECT_FALSE(keys->SawOnRow(23, "Division 01"));
  EXPECT_EQ(LastSelection().lastBillTo, "CCC   ");
  EXPECT_EQ(LastSelection().profitCentre, "01");
  const std::vector<double> after = Prices();
  EXPECT_NEAR(after[0], 10.5, 1e-9);
  EXPECT_NEAR(after[1], 1, 1e-9);  // profit centre 02
}

// The item files of the generator: in each division the item codes IT00000
// to IT00015 (IT00001 and IT00010 in the overflow list) and the alternate
// code AL00012, which comes first in code order.
class SolvProductsTest : public SolvProgramTest {
 protected:
  // Each call chooses the divisions that get item files, so a test can give items to a division
  // other than the one whose prices are adjusted.
  void WriteItems(const std::vector<std::string>& divisions) {
    datagen::InventorySet set;
    set.divisions = divisions;
    set.itemsPerDivision = 8;
    set.overflowEntries = 2;
    set.lines = 0;
    datagen::WriteInventory(set);
    // Leaves no file open from the writing, so the run that follows opens the new ones itself.
    files::CloseEveryFile();
  }
  // The prices 1 to 4 number the rows and the change is a fixed 1, so a result shows at once which
  // rows were selected.
  void WritePrices() {
    datagen::WriteSpecialPrices({Price("BBB", "BBB", "01", "01", "123", 1, "IT00003", "IT00006"),
                                 Price("BBB", "BBB", "01", "01", "123", 2, "IT00000", "IT00003"),
                                 Price("BBB", "BBB", "01", "01", "123", 3, "IT00009", "IT00015"),
                                 Price("BBB", "BBB", "01", "01", "123", 4, "AL00012", "AL00012")});
  }
  // Takes the keys of fields 5 and 6 and supplies the rest. It answers the profit centre too, so
  // it needs a first division with more than one.
  static std::vector<std::string> Products(const std::vector<std::string>& keys) {
    return Join({Code(""), Code(""), Code(""), Code(""), keys, Code(""), Letter("F"), Number("1"), Letter("2"),
                 Letter("Y")});
  }
};

// A row is selected when its whole item range lies inside the chosen one. For IT00003 to IT00012,
// row 1 (IT00003 to IT00006) fits; row 2 starts too early at IT00000 and row 3 ends too late at
// IT00015, so overlapping is not enough.
TEST_F(SolvProductsTest, TheProductRangeOfTheDivisionsItems) {
  const struct {
    const char* what;
    bool items;
    std::vector<std::string> keys;
    std::vector<double> prices;
    const char* first;
    const char* last;
  } cases[] = {
      {"typed codes", true, Join({Code("IT00003"), Code("IT00012")}), {2, 2, 3, 4}, "IT00003", "IT00012"},
      {"a code not on file is replaced by the next one", true, Join({Code("IT00002"), {keys::kEnter}, Code("")}),
       {2, 2, 4, 4}, "IT00003", "IT00015"},
      {"blank codes take the first and the last item in code order", true, Join({Code(""), Code("")}),
       {2, 3, 4, 5}, "AL00012", "IT00015"},
      {"no items: blank codes put no bound", false, Join({Code(""), Code("")}), {2, 3, 4, 5}, "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    WritePrices();
    // remove() just returns false for a file that does not exist, so this works whether or not an
    // earlier case left item files behind.
    if (c.items) WriteItems({"01", "02"});
    else
      for (const char* name : {"INDEX01.RND", "INVENT01.RND"}) std::filesystem::remove(dir.Host(name));
    ASSERT_TRUE(Run(Products(c.keys)));
    const std::vector<double> after = Prices();
    for (size_t i = 0; i < after.size(); ++i) EXPECT_NEAR(after[i], c.prices[i], 1e-9) << "row " << i + 1;
    // An absent bound and an expected blank both compare as the empty string; a real code is
    // padded to the 12 characters in which the selection keeps it.
    EXPECT_EQ(LastSelection().firstProduct.value_or(""), *c.first ? Fit(c.first, 12) : "");
    EXPECT_EQ(LastSelection().lastProduct.value_or(""), *c.last ? Fit(c.last, 12) : "");
    if (*c.first) {
      EXPECT_TRUE(keys->SawOnRow(9, std::string("Start with product '") + c.first + "'."));
    }
    if (*c.last) {
      EXPECT_TRUE(keys->SawOnRow(10, std::string("Stop with product '") + c.last + "'."));
    }
  }
}

TEST_F(SolvProductsTest, TheSaleDivisionsItemsServeEveryDivision) {
  WritePrices();
  // Division 01 gets no item files, so the codes can be found in division 02's alone.
  WriteItems({"02"});
  Common().SaleDivisionInventory = "Y";
  // The third and fourth characters name the division whose items are used; the two blanks in
  // front keep them in place.
  Common().InventoryOptions = "  02";
  ASSERT_TRUE(Run(Products(Join({Code("IT00003"), Code("IT00012")}))));
  EXPECT_EQ(LastSelection().division, "01");
  EXPECT_EQ(LastSelection().firstProduct, Fit("IT00003", 12));
  EXPECT_TRUE(keys->SawOnRow(10, "Stop with product 'IT00012'."));
  // Opening division 01's index could have created it, so its absence shows that it was not
  // touched, although the prices adjusted are division 01's.
  EXPECT_FALSE(dir.Has("INDEX01.RND"));
}

TEST_F(SolvProductsTest, ADivisionThatCannotNameAFileIsAskedAgainWithNothingOpened) {
  WriteDivisions({Division("*A", "01"), Division("01", "01")});
  WritePrices();
  const int beeps = screen::BeepCount();
  // The space dismisses the message about *A. Both divisions have one profit centre, so the three
  // blank codes after 01 answer the product range and the product line.
  ASSERT_TRUE(Run(Join({Code(""), Code(""), Code("*A"), {" "}, Code("01"), Code(""), Code(""), Code(""),
                        Letter("F"), Number("1"), Letter("2"), Letter("Y")})));
  EXPECT_TRUE(keys->SawOnRow(24, "This division cannot name the inventory files."));
  EXPECT_EQ(screen::BeepCount() - beeps, 1);
  EXPECT_EQ(LastSelection().division, "01");
  // Looks at every name in the data directory, so a file made for *A under any prefix is noticed.
  for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
    EXPECT_EQ(entry.path().filename().string().find("*A"), std::string::npos) << entry.path();
  EXPECT_NEAR(Prices()[0], 2, 1e-9);
}

TEST_F(SolvProgramTest, ABlankDivisionTakesTheCurrentDivision) {
  const struct {
    const char* current;
    std::vector<double> prices;
  } cases[] = {
      {"02", {10, 1, 2.2222, 10.5, 4, 5}},
      // Not in the table: no profit centre to choose, nothing selected.
      {"05", {10, 1, 2.2222, 10, 4, 5}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.current);
    SetUp();
    Common().CurrentDivision = c.current;
    // Tab empties the division field and Enter leaves it blank, which is what makes the current
    // division apply. No profit centre is answered: 02 has a single one and 05 has none to offer.
    ASSERT_TRUE(Run(Join({Code(""), Code(""), {keys::kTab, keys::kEnter}, Code(""), Code(""), Code(""),
                          Letter("P"), Number("5"), Letter("2"), Letter("Y")})));
    EXPECT_EQ(LastSelection().division, c.current);
    // The marker >< stands in when the division has no profit centre; the run is still confirmed
    // and completes without changing a price.
    EXPECT_EQ(LastSelection().profitCentre, std::string(c.current) == "02" ? "01" : "><");
    const std::vector<double> after = Prices();
    for (size_t i = 0; i < after.size(); ++i) EXPECT_NEAR(after[i], c.prices[i], 1e-9) << "row " << i + 1;
  }
}

// The division answered, then changed to one that cannot name a file and
// left with Up: it is asked again before the confirmation.
TEST_F(SolvProductsTest, ADivisionLeftUnopenedIsAskedBeforeTheQuestion) {
  WriteDivisions({Division("*A", "01"), Division("01", "01"), Division("01", "02")});
  WritePrices();
  // The two Ups go from field 5 to field 3, where *A is refused. Up and End then leave the
  // division unsettled and reach the rounding. After that answer the division is asked again, and
  // all fields from there on with it, so the earlier 01 does not count any more.
  ASSERT_TRUE(Run(Join({Code(""), Code(""), Code("01"), Code(""), {keys::kUp, keys::kUp}, Code("*A"), {" "},
                        {keys::kUp, keys::kEnd}, Letter("2"), Code("01"), Code(""), Code(""), Code(""), Code(""),
                        Letter("F"), Number("1"), Letter("2"), Letter("Y")})));
  EXPECT_EQ(LastSelection().division, "01");
  EXPECT_TRUE(LastRunAdjusted());
  EXPECT_NEAR(Prices()[0], 2, 1e-9);
}

// Levels 2 and 3 stand on either side of the limit, so a shift by one in the comparison fails
// here.
TEST_F(SolvProgramTest, RightsAreBlevs) {
  const struct {
    const char* level;
    bool allowed;
  } cases[] = {{"9", true}, {"3", true}, {"2", false}, {"1", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    SetUp();
    Common().UserLevel = c.level;
    // For the refused levels, where a key is awaited before leaving; an allowed level returns
    // without needing it.
    keys->Add({" "});
    try {
      RequireSolvRights();
      // Reached when the call returned, so a refused level that is let through fails here. The
      // catch block covers the opposite mistake, since a refusal arrives as an exception.
      EXPECT_TRUE(c.allowed);
    } catch (const transfer::TransferRequested& t) {
      EXPECT_FALSE(c.allowed);
      EXPECT_EQ(t.program, "HALDOREN");
      EXPECT_TRUE(t.anew);
    }
  }
}

}  // namespace
}  // namespace hal::solv
