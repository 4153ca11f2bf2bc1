// The column chooser on screen cells: its box, the page width, the field
// and order steps, the date, and the screen it leaves behind.
#include "programs/reports/FURB/column_chooser.h"

#include <gtest/gtest.h>

#include <functional>

#include "lib/catalogue/program_catalogue.h"
#include "lib/common/shared_common.h"
#include "lib/errors/error_handler.h"
#include "platform/keyboard/keyboard.h"
#include "platform/screen/screen.h"
#include "programs/reports/FURB/furb_program.h"
#include "programs/reports/FURB/furb_test_support.h"
#include "programs/reports/frame/frame_values.h"

namespace hal::furb {
namespace {

using namespace furb::testing;

// Row by row, so the cell at row r and column c has index (r - 1) * 80 + c - 1; the helpers below
// rely on that layout.
std::vector<screen::Cell> AllCells() {
  std::vector<screen::Cell> cells;
  for (int r = 1; r <= 25; ++r)
    for (int c = 1; c <= 80; ++c) cells.push_back(screen::At(r, c));
  return cells;
}

// The cells that differ from `before`, as "row,col" (the first few).
std::string ChangedCells(const std::vector<screen::Cell>& before) {
  // An empty result means the screen is identical. The limit of eight keeps a failure readable
  // when a whole area differs, and the division turns the index back into 1-based row and column.
  const std::vector<screen::Cell> now = AllCells();
  std::string changed;
  int shown = 0;
  for (size_t i = 0; i < now.size() && shown < 8; ++i)
    if (!(now[i] == before[i])) {
      changed += std::to_string(i / 80 + 1) + "," + std::to_string(i % 80 + 1) + " ";
      ++shown;
    }
  return changed;
}

// Finds the attribute by setting the colours and reading what the screen would use, then puts the
// former colours back so that asking does not disturb the test.
uint8_t AttributeOf(int fore, int back) {
  const int f = screen::Foreground(), b = screen::Background();
  screen::Color(fore, back);
  const uint8_t a = screen::CurrentAttribute();
  screen::Color(f, b);
  return a;
}

// Runs the real chooser on a screen filled with known text, with scripted keys in place of the
// keyboard. The picture taken at the end of SetUp is what a test compares with after the box has
// closed.
class ColumnChooserTest : public ::testing::Test {
 protected:
  void SetUp() override {
    errors::ResetForTests();
    screen::Reset();
    Common() = SharedCommon{};
    // A fixed day makes the proposed history date predictable.
    Common().Today = "920420";
    Common().DateFormat = "1";
    Common().CompanyName = "Demo Trading Ltd";
    keyboard::SetKeySource(&keys.source);
    // A parameter screen under the box: text on every row but the two the
    // frame keeps for its questions and help.
    screen::Color(Common().NormalColour, Common().BackColour);
    screen::Cls();
    // Neighbouring rows carry different letters, so an area put back a row too high or too low
    // would show up as changed cells.
    for (int r = 1; r <= 22; ++r) screen::PrintAt(r, 1, std::string(80, static_cast<char>('A' + r % 26)));
    screen::PrintAt(25, 1, std::string(80, '#'));
    before = AllCells();
  }
  // The key source is a member of the fixture, so it is taken away before the fixture is
  // destroyed.
  void TearDown() override { keyboard::SetKeySource(nullptr); }
  const catalogue::Catalogue& Catalogue() {
    return catalogue::OpenProgramCatalogue(std::string(HAL_PROGRAM_DIR) + "/FURB0702", CatalogueSections(),
                                           CatalogueColumns());
  }
  bool Choose() {
    const catalogue::Catalogue& cat = Catalogue();
    const reports::CatalogueTables tables = reports::LoadCatalogueTables(cat, reports::FrameValues("FURB"));
    return ChooseSummaryColumns(cat, tables, columns);
  }
  Keys keys;
  SummaryColumns columns;
  std::vector<screen::Cell> before;
};

TEST_F(ColumnChooserTest, TheBoxItsTitlesRowsAndFields) {
  const SharedCommon& c = Common();
  std::vector<screen::Cell> during;
  int backDuring = 0;
  // "x" is no answer to the page width question and is passed over; "2" takes 132.
  keys.Add({"x", "2"});
  // The picture is taken while row 1 waits for its key, the only moment at which box, table and
  // help line can be seen together.
  keys.source.Key(keys::kEnter, [&] {
    during = AllCells();
    backDuring = Common().BackColour;
  });
  // Thirteen Enters for rows 2 to 14, one for the date and "Y" to confirm. The Enter with the
  // snapshot served row 1.
  keys.Add(Join({Enters(13), {keys::kEnter, "Y"}}));
  ASSERT_TRUE(Choose());
  // No key may be left over, which proves that the dialogue asked exactly as often as the script
  // expects.
  EXPECT_EQ(keys.source.Left(), 0u);
  EXPECT_EQ(backDuring, 8);
  auto at = [&](int row, int col) { return during[static_cast<size_t>((row - 1) * 80 + col - 1)]; };
  auto text = [&](int row, int col, size_t length) {
    std::string s;
    for (size_t i = 0; i < length; ++i) s += static_cast<char>(at(row, col + static_cast<int>(i)).ch);
    return s;
  };
  // The joins at 51, 60 and 66 follow from the cell widths 20, 8, 5 and 8, counted from the
  // table's edge at column 30.
  const struct {
    int row, col;
    const std::string& ch;
  } frame[] = {
      {2, 27, c.SingleTopLeft},     {2, 28, c.SingleHorizontal}, {2, 78, c.SingleTopRight},
      {12, 27, c.SingleVertical},   {22, 78, c.SingleVertical},  {23, 27, c.SingleBottomLeft},
      {23, 78, c.SingleBottomRight}, {4, 30, c.DoubleTopLeft},   {4, 51, c.JoinTopTee},
      {4, 60, c.JoinTopTee},        {4, 66, c.JoinTopTee},       {4, 75, c.DoubleTopRight},
      {5, 30, c.DoubleVertical},    {7, 51, c.SingleVertical},   {20, 66, c.SingleVertical},
      {6, 30, c.JoinLeftTee},       {6, 40, c.SingleHorizontal}, {6, 51, c.SingleCross},
      {6, 75, c.JoinRightTee},      {21, 30, c.DoubleBottomLeft}, {21, 60, c.JoinBottomTee},
      {21, 75, c.DoubleBottomRight},
  };
  const uint8_t boxColour = AttributeOf(4, 8);
  for (const auto& f : frame) {
    EXPECT_EQ(at(f.row, f.col).ch, static_cast<uint8_t>(f.ch[0])) << f.row << "," << f.col;
    EXPECT_EQ(at(f.row, f.col).attr, boxColour) << f.row << "," << f.col;
  }
  // Row 7 shows "N" and row 8 "No" because row 1 of the list is being edited, and its field holds
  // a single letter.
  const struct {
    int row, col;
    std::string text;
  } texts[] = {
      {3, 31, " Summarized Master Listing "}, {5, 31, "     F i e l d      "}, {5, 52, " Length "},
      {5, 61, " Y/N "},                       {5, 67, " Column "},              {7, 32, "Ship To Code"},
      {7, 54, "   6"},                        {7, 62, "N"},                     {8, 62, "No"},
      {8, 32, "Customer Name"},               {8, 54, "  30"},                  {15, 32, "Contact Name"},
      {20, 32, "Historical Sales"},           {20, 54, "   7"},                 {22, 31, " Max: 132"},
      {22, 47, " Total:   0"},                {22, 28, "   "},
  };
  for (const auto& t : texts) EXPECT_EQ(text(t.row, t.col, t.text.size()), t.text) << t.row << "," << t.col;
  EXPECT_EQ(at(3, 31).attr, AttributeOf(c.HighlightFore, c.HighlightBack));
  EXPECT_NE(text(24, 1, 80).find("Select which fields to include."), std::string::npos);
  EXPECT_EQ(columns.pageWidth, 132);
  EXPECT_FALSE(columns.narrowPage);
  EXPECT_EQ(columns.chosenCount, 0);
  EXPECT_FALSE(keys.Saw("Select print order."));  // nothing chosen: no order asked
  // The screen and BackColour as they were.
  EXPECT_EQ(ChangedCells(before), "");
  EXPECT_EQ(Common().BackColour, 1);
}

TEST_F(ColumnChooserTest, PageWidthKeysAndEsc) {
  // Fifteen Enters are the 14 rows and the date. In the last case the width of 132 is expected
  // although the chooser returns false, because it was stored before Esc was pressed.
  const struct {
    std::vector<std::string> keys;
    bool chosen;
    int width;
    bool narrow;
  } cases[] = {
      {Join({{"1"}, Enters(15), {"Y"}}), true, 80, true},
      {Join({{"3"}, Enters(15), {"Y"}}), true, 255, false},
      {{"9", keys::kEsc}, false, 0, false},
      {Join({{"2", "Y"}, {keys::kEsc}}), false, 132, false},  // Esc in the field list
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys.front());
    // One fixture serves all cases, so screen, shared values and the comparison picture are built
    // again for each. The columns need no clearing, as the chooser resets them itself.
    SetUp();
    keys = Keys{};
    keyboard::SetKeySource(&keys.source);
    keys.Add(c.keys);
    EXPECT_EQ(Choose(), c.chosen);
    EXPECT_EQ(keys.source.Left(), 0u);
    EXPECT_EQ(columns.pageWidth, c.width);
    EXPECT_EQ(columns.narrowPage, c.narrow);
    EXPECT_EQ(ChangedCells(before), "");
    EXPECT_EQ(Common().BackColour, 1);
  }
}

TEST_F(ColumnChooserTest, AtEightyColumnsOneColumnTooManyIsRefused) {
  // Customer Name, Address Line 1 and ZIP Code fit (74 + 2 separators);
  // Phone Number then beeps and stays No.
  const int beeps = screen::BeepCount();
  // Rows 2, 3 and 6 are taken; the second "Y" after the two Enters falls on row 7 and is refused,
  // so that row needs one more Enter. Seven Enters finish the list, one takes the date, and three
  // pass through the order.
  keys.Add(Join({{"1", keys::kEnter, "Y", "Y", keys::kEnter, keys::kEnter, "Y", "Y", keys::kEnter}, Enters(7),
                 {keys::kEnter, "Y"}, Enters(3), {"Y"}}));
  ASSERT_TRUE(Choose());
  EXPECT_EQ(keys.source.Left(), 0u);
  EXPECT_EQ(screen::BeepCount(), beeps + 1);
  EXPECT_EQ(columns.chosenCount, 3);
  // 30 + 30 + 14 and two separators. The spare 80 - 74 = 6 makes two gaps of 3, hence the starts
  // 1, 34 and 67 below.
  EXPECT_EQ(columns.totalWidth, 76);
  EXPECT_FALSE(columns.rows[7].chosen);
  EXPECT_EQ(columns.columnAtOrder, (std::vector<int>{0, 2, 3, 6}));
  EXPECT_EQ(columns.columnStart, (std::vector<int>{0, 1, 34, 67}));
}

TEST_F(ColumnChooserTest, ChoosingAndClearingARowLeavesTheTotal) {
  std::vector<std::string> totals;
  // Read while the next key is awaited, so each value shows the effect of the keys before it.
  auto total = [&] { totals.push_back(screen::TextAt(22, 55, 3)); };
  keys.Add({"2", "Y"});
  keys.source.Key("Y", total);            // row 2; the total after row 1
  keys.source.Key(keys::kUp, total);      // row 3: back to row 2
  keys.source.Key("N");                   // row 2 cleared
  keys.source.Key(keys::kEnd, total);     // row 3: to the last row
  keys.Add(Join({Enters(2), {"Y"}, Enters(1), {"Y"}}));
  ASSERT_TRUE(Choose());
  EXPECT_EQ(keys.source.Left(), 0u);
  // Row 1 adds 6, row 2 adds 30 and a separator to make 37, and clearing row 2 takes both off
  // again.
  EXPECT_EQ(totals, (std::vector<std::string>{"  6", " 37", "  6"}));
  EXPECT_EQ(columns.totalWidth, 6);
  EXPECT_EQ(columns.chosenCount, 1);
  EXPECT_EQ(columns.columnStart, (std::vector<int>{0, 1}));  // a single column starts at 1
}

TEST_F(ColumnChooserTest, OrderNumbersSwapAndAreAskedInRange) {
  std::string orders;
  const int beeps = screen::BeepCount();
  keys.Add(Join({{"3", "Y", "Y", "Y"}, Enters(11), {keys::kEnter, "Y"}}));
  // Row 1 takes 3 and row 3 gets its old 1. The 5 beeps and stays on row 2, where Enter then keeps
  // the 2.
  keys.Add({"3", "5", keys::kEnter});  // row 1 takes 3; 5 is beyond the three columns
  // Read at the last row, when the swap and the refused number have both been redrawn on the
  // screen.
  keys.source.Key(keys::kEnter, [&] {
    for (int r = 7; r <= 9; ++r) orders += screen::TextAt(r, 70, 2);
  });
  keys.Add({"Y"});
  ASSERT_TRUE(Choose());
  EXPECT_EQ(keys.source.Left(), 0u);
  EXPECT_EQ(screen::BeepCount(), beeps + 1);
  EXPECT_EQ(orders, " 3 2 1");
  EXPECT_EQ(columns.rows[1].order, 3);
  EXPECT_EQ(columns.rows[3].order, 1);
  EXPECT_EQ(columns.columnAtOrder, (std::vector<int>{0, 3, 2, 1}));
  EXPECT_EQ(columns.columnStart, (std::vector<int>{0, 1, 34, 67}));
  EXPECT_TRUE(keys.Saw("Select print order."));
}

TEST_F(ColumnChooserTest, TheDateStartsOnTheFirstOfTheMonthAndEscReturnsToTheFirstRow) {
  // The first pass ends with Esc at the date, the second chooses row 1 and is refused with "N",
  // and the third changes nothing and is confirmed. The last Enter and "Y" belong to the order of
  // the one column.
  keys.Add(Join({{"1"}, Enters(14), {keys::kEsc}, {"Y"}, Enters(13), {keys::kEnter, "N"}, Enters(14),
                 {keys::kEnter, "Y"}, {keys::kEnter, "Y"}}));
  ASSERT_TRUE(Choose());
  EXPECT_EQ(keys.source.Left(), 0u);
  EXPECT_EQ(columns.salesHistoryStartDate, "920401");
  EXPECT_EQ(columns.chosenCount, 1);  // the choice made after Esc is kept through "N"
  EXPECT_TRUE(columns.rows[1].chosen);
  EXPECT_TRUE(keys.Saw("What date should the sales history start to accumulate?"));
}

TEST(SummaryColumnsTest, ColumnsSpreadOverThePage) {
  const struct {
    int page;
    std::vector<int> widths;  // in print order
    std::vector<int> starts;
  } cases[] = {
      {132, {30, 30, 14}, {1, 34, 67}},       // spare 58: gaps of 29 become 3
      {80, {30, 30, 14, 3}, {1, 32, 63, 78}}, // spare 3 over three gaps
      {80, {30, 14, 14, 14}, {1, 34, 51, 67}}, // spare 8: 3, 3 and 2
      {255, {30}, {1}},
      {80, {}, {}},
  };
  // The rows are set up directly, without the box. Numbering looks only at the chosen flags and
  // spreading only at the numbering, the widths and the page, so the count and total are left at
  // 0.
  for (const auto& c : cases) {
    SummaryColumns s;
    s.pageWidth = c.page;
    s.rows.resize(1);
    for (int w : c.widths) {
      SummaryColumn& col = s.rows.emplace_back();
      col.width = w;
      col.chosen = true;
    }
    NumberSummaryOrder(s);
    SpreadSummaryColumns(s);
    // Element 0 is the placeholder and is left out; with no columns it is the only element and the
    // list is empty.
    std::vector<int> starts(s.columnStart.begin() + 1, s.columnStart.end());
    EXPECT_EQ(starts, c.starts) << c.page << " " << c.widths.size();
  }
}

TEST(SummaryColumnsTest, TheCatalogueRowsAndTheShipViaOfTheClient) {
  errors::ResetForTests();
  const catalogue::Catalogue& cat = catalogue::OpenProgramCatalogue(std::string(HAL_PROGRAM_DIR) + "/FURB0702",
                                                                    CatalogueSections(), CatalogueColumns());
  const struct {
    const char* company;
    std::string row9;
    int field9;
  } cases[] = {{"Demo Trading Ltd", "Contact Name", 10}, {"PELTON GARDENS", "Ship Via", 21}};
  // The tables of the start-up beside the field list.
  const reports::CatalogueTables tables = reports::LoadCatalogueTables(cat, reports::FrameValues("FURB"));
  EXPECT_EQ(tables.messages.size(), 75u);
  EXPECT_EQ(tables.Message(75), "What date should the sales history start to accumulate?");
  ASSERT_EQ(tables.headings.size(), 2u);
  EXPECT_EQ(tables.Heading(1).find("Customer"), 26u);
  EXPECT_EQ(tables.Heading(1).substr(50), "   Sales Ter  State Tax        Credit Limit");
  EXPECT_EQ(tables.PromptRows(), 17);
  EXPECT_EQ(tables.Prompt(14), "Print only customers with no activity in the past 12 months");
  EXPECT_EQ(tables.TabStop(8), 121);
  for (const auto& c : cases) {
    const std::vector<SummaryColumn> rows = LoadSummaryColumns(cat, c.company, "Ship Via");
    // Fourteen catalogue rows and the placeholder in front. It is fatal because the checks below
    // index up to 14.
    ASSERT_EQ(rows.size(), 15u);
    EXPECT_EQ(rows[9].label, c.row9);
    // The same for both clients, since the replacement changes the label, heading and field number
    // but not the width.
    EXPECT_EQ(rows[9].width, 30);
    EXPECT_EQ(rows[9].fieldNumber, c.field9);
    EXPECT_EQ(rows[2].shortHeading, "Customer Name");  // none given: the label
    EXPECT_EQ(rows[14].shortHeading, "Sales");
    EXPECT_EQ(rows[14].fieldNumber, 23);
    EXPECT_EQ(rows[8].fieldNumber, 33);
  }
}

}  // namespace
}  // namespace hal::furb
