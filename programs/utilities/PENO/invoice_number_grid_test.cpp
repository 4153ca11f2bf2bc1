// The invoice number table and its grid: loading, the pages, the pick
// lists, the numbers, inserting and deleting rows and the bytes saved.
#include "programs/utilities/PENO/invoice_number_grid.h"

#include "programs/utilities/PENO/peno_test_fixture.h"
#include "programs/utilities/PENO/utilities.h"

namespace hal::peno {
namespace {

using testing::DivisionRow;
using testing::PenoTest;
using testing::SysparamBytes;

// With two-character codes this is one 8-byte record: division, profit centre and the 4 bytes of
// the number.
std::string InvoiceRow(const std::string& division, const std::string& centre, float number) {
  return division + centre + bytes::MkS(number);
}

// A negative count stands for the true number of rows; another value lets a test store a count
// that disagrees with the file. The count overwrites the two leading blanks, and rest fills bytes
// 3 to 8.
std::string InvoiceFile(const std::vector<std::string>& rows, int count = -1, const std::string& rest = "      ") {
  std::string header = "  " + rest;
  bytes::PutI16(header, 0, count < 0 ? static_cast<int>(rows.size()) : count);
  std::string file = header;
  for (const std::string& row : rows) file += row;
  return file;
}

// Row i gets division i in two digits and the number 1000 * i, so a row can be recognised on the
// screen and in the file after it has moved.
std::vector<std::string> NumberedRows(int n) {
  std::vector<std::string> rows;
  for (int i = 1; i <= n; ++i) rows.push_back(InvoiceRow(i < 10 ? "0" + std::to_string(i) : std::to_string(i), "??",
                                                         static_cast<float>(1000 * i)));
  return rows;
}

TEST(InvoiceNumberTableTest, LoadNamesRowsSkipsIgnoredOnesAndKeepsToTheFile) {
  SharedCommon block;
  block.DivisionCount = 2;
  block.DivisionTable[1] = DivisionRow("01", "Hardware", "02", "Retail");
  block.DivisionTable[2] = DivisionRow("01", "Hardware", "03", "Trade");
  // The header claims 5 rows and 3 follow. The "*@" row counts towards countRead but not towards
  // RowCount, hence 3 and 2 below. Row "01" "03" must take its names from the second division row,
  // since the first agrees only in the division.
  std::vector<std::string> records = {InvoiceFile({}, 5).substr(0, 8), InvoiceRow("01", "03", 55),
                                      InvoiceRow("*@", "01", 9), InvoiceRow("??", "??", 7)};
  const auto table = LoadInvoiceNumbers(records, block);
  ASSERT_TRUE(table);
  EXPECT_EQ(table->countRead, 3) << "a count beyond the file loads the rows on file";
  ASSERT_EQ(table->RowCount(), 2);
  const GridCells first = CutRow(table->rows[0]);
  EXPECT_EQ(first.division + first.divisionName.substr(0, 8) + first.centre + first.centreName.substr(0, 5),
            "01Hardware03Trade");
  const GridCells every = CutRow(table->rows[1]);
  EXPECT_EQ(every.divisionName, std::string(29, ' '));
  EXPECT_EQ(every.centreName, std::string(29, ' '));
  EXPECT_EQ(bytes::GetF32(every.number, 0), 7.0f);
  EXPECT_EQ(LoadInvoiceNumbers({}, block)->RowCount(), 0);
}

TEST(InvoiceNumberTableTest, MoreThan34LiveRowsAreNotLoaded) {
  SharedCommon block;
  std::vector<std::string> records = {InvoiceFile({}, 35).substr(0, 8)};
  for (const std::string& row : NumberedRows(35)) records.push_back(row);
  EXPECT_FALSE(LoadInvoiceNumbers(records, block));
  // Marking one of the 35 rows "*@" brings the live ones down to 34, which shows that the limit
  // counts live rows and not records.
  records[10] = InvoiceRow("*@", "??", 1);
  ASSERT_TRUE(LoadInvoiceNumbers(records, block));
  EXPECT_EQ(LoadInvoiceNumbers(records, block)->RowCount(), 34);
}

// The edge cases are the multiples of 17: 17 rows already open on page 2, where the next row would
// go, and 34 rows give 34 / 17 + 1 = 3, cut to 2.
TEST(InvoiceNumberTableTest, PagesByRowCount) {
  const struct {
    int rows, page, onPage, start;
  } cases[] = {{0, 1, 0, 1}, {10, 1, 10, 1}, {17, 1, 17, 2}, {17, 2, 17, 2}, {20, 1, 17, 2},
               {20, 2, 3, 2},  {34, 2, 17, 2}, {34, 1, 17, 2}};
  for (const auto& c : cases) {
    EXPECT_EQ(RowsOnPage(c.rows, c.page), c.onPage) << c.rows << " rows, page " << c.page;
    EXPECT_EQ(StartPage(c.rows), c.start) << c.rows;
  }
}

TEST(InvoiceNumberTableTest, SaveDropsRowsWithoutDivisionAndBlanksTheRest) {
  InvoiceTable table;
  table.header = InvoiceFile({}, 3, "ABCDEF");
  table.countRead = 3;
  // The empty string in the middle is what InsertRow leaves. Two rows remain of the three counted
  // at load, so the save gives the header, two rows and one blank record.
  table.rows = {JoinCells({"01", "", "02", "", bytes::MkS(10)}), std::string(), JoinCells({"??", "", "??", "", bytes::MkS(20)})};
  const std::vector<std::string> records = SaveRecords(table);
  ASSERT_EQ(records.size(), 4u);
  EXPECT_EQ(records[0], InvoiceFile({}, 2, "ABCDEF"));
  EXPECT_EQ(records[1], InvoiceRow("01", "02", 10));
  EXPECT_EQ(records[2], InvoiceRow("??", "??", 20));
  EXPECT_EQ(records[3], std::string(8, ' '));
}

// Division 01 has one profit centre and division 02 has two, so the tests can reach both the
// automatic choice and the pick list.
class InvoiceGridTest : public PenoTest {
 protected:
  void SetUp() override {
    PenoTest::SetUp();
    dir.Put("SYSPARAM.RND", SysparamBytes({DivisionRow("01", "Hardware", "02", "Retail"),
                                           DivisionRow("02", "Garden", "01", "Shop"),
                                           DivisionRow("02", "Garden", "05", "Nursery")},
                                          {}));
  }
  // Runs the whole edit on the given file. The keys must be queued beforehand, and all of them
  // must be used up: a key left over means the grid ended earlier than the test expects. The files
  // are closed before a test reads the contents back.
  void Grid(const std::string& file) {
    dir.Put("ARINVNUM.RND", file);
    StartUp();
    InvoiceNumberGrid();
    EXPECT_EQ(keys.Left(), 0u);
    files::CloseEveryFile();
  }
  // The screen as it stood when key k was asked for, counted from 0, so it shows the effect of the
  // keys before k.
  const std::vector<std::string>& ScreenAtKey(size_t k) const { return keys.screens.at(k); }
};

// Enter on the number moves to the empty row 2, and Esc there must not add a row. The header bytes
// "xyz123" must come through the save unchanged.
TEST_F(InvoiceGridTest, ANumberChangedIsSavedWithTheRowsBytes) {
  // Row 1 "????": DV Enter, the names pass, the Number: 1 replaced by 500.
  keys.Add({keys::kEnter, keys::kBackspace, "5", "0", "0", keys::kEnter, keys::kEsc, "Y"});
  Grid(InvoiceFile({InvoiceRow("??", "??", 1)}, 1, "xyz123"));
  EXPECT_EQ(dir.Contents("ARINVNUM.RND"), InvoiceFile({InvoiceRow("??", "??", 500)}, 1, "xyz123"));
  EXPECT_TRUE(keys.Saw("Enter the next invoice number."));
  EXPECT_TRUE(keys.Saw("Are all the entries correct"));
}

TEST_F(InvoiceGridTest, NumbersOutsideTheRangeAreEditedAgain) {
  // Each time the cell's 1 comes back.
  keys.Add({keys::kEnter, keys::kBackspace, "0", keys::kEnter, keys::kBackspace, "-", "5", keys::kEnter,
            keys::kBackspace, "7", keys::kEnter, keys::kEsc, "Y"});
  Grid(InvoiceFile({InvoiceRow("??", "??", 1)}));
  EXPECT_EQ(dir.Contents("ARINVNUM.RND"), InvoiceFile({InvoiceRow("??", "??", 7)}));
}

TEST_F(InvoiceGridTest, ANewRowTakesItsDivisionAndTheOnlyProfitCentre) {
  // Down to the empty row 2; DV 01 has one profit centre; the Number's
  // default is 1.
  keys.Add({keys::kDown, "0", "1", keys::kEnter, keys::kEnter, keys::kEsc, "Y"});
  Grid(InvoiceFile({InvoiceRow("??", "??", 9)}));
  EXPECT_EQ(dir.Contents("ARINVNUM.RND"),
            InvoiceFile({InvoiceRow("??", "??", 9), InvoiceRow("01", "02", 1)}));
}

TEST_F(InvoiceGridTest, ADivisionWithSeveralProfitCentresAsksForOne) {
  // Unlike division 01, division 02 needs "05" and an Enter of its own before the Number cell.
  keys.Add({keys::kDown, "0", "2", keys::kEnter, "0", "5", keys::kEnter, keys::kEnter, keys::kEsc, "Y"});
  Grid(InvoiceFile({InvoiceRow("??", "??", 9)}));
  EXPECT_TRUE(keys.Saw("Enter profit center, use '?\?' for all."));
  EXPECT_EQ(dir.Contents("ARINVNUM.RND"),
            InvoiceFile({InvoiceRow("??", "??", 9), InvoiceRow("02", "05", 1)}));
}

TEST_F(InvoiceGridTest, TwentyRowsOpenOnPageTwoWithRowSeventeenAsContext) {
  // Key 0 is PgUp, key 1 the first Esc, key 2 the "N" and key 3 the second Esc, so the screen at
  // key 3 is the one after the refused question.
  keys.Add({keys::kPgUp, keys::kEsc, "N", keys::kEsc, "Y"});
  const std::string file = InvoiceFile(NumberedRows(20));
  Grid(file);
  const int s = 5;
  // At the first key: page 2, context row 17, data rows 18 to 20.
  EXPECT_EQ(ScreenAtKey(0)[s - 1].substr(2, 2), "17");
  EXPECT_EQ(ScreenAtKey(0)[s].substr(2, 2), "18");
  EXPECT_EQ(ScreenAtKey(0)[s + 2].substr(2, 2), "20");
  EXPECT_EQ(ScreenAtKey(0)[s + 3].substr(2, 2), "  ");
  EXPECT_NE(ScreenAtKey(0)[0].find(" 2"), std::string::npos);
  // After PgUp: rows 1 to 17, the context row blank.
  EXPECT_EQ(ScreenAtKey(1)[s - 1].substr(2, 2), "  ");
  EXPECT_EQ(ScreenAtKey(1)[s].substr(2, 2), "01");
  EXPECT_EQ(ScreenAtKey(1)[s + 16].substr(2, 2), "17");
  // "N" to the question goes back to page 1.
  EXPECT_EQ(ScreenAtKey(3)[s].substr(2, 2), "01");
  EXPECT_EQ(dir.Contents("ARINVNUM.RND"), file);
}

TEST_F(InvoiceGridTest, InsertLeavesAnEmptyRowThatTheSaveDrops) {
  // Four Downs lead from row 1 to row 5, where F7 inserts. Esc then stores the row as blanks
  // instead of an empty string, and the save must drop that form too.
  keys.Add({keys::kDown, keys::kDown, keys::kDown, keys::kDown, keys::kF7, keys::kEsc, "Y"});
  const std::string file = InvoiceFile(NumberedRows(10));
  Grid(file);
  // Data row i is screen row 5 + i, element 4 + i.
  const auto& screen = ScreenAtKey(5);
  EXPECT_EQ(screen[4 + 5].substr(6, 29), std::string(29, ' ')) << "row 5 empty";
  EXPECT_EQ(screen[4 + 6].substr(2, 2), "05");
  EXPECT_EQ(screen[4 + 11].substr(2, 2), "10");
  EXPECT_EQ(dir.Contents("ARINVNUM.RND"), file);
}

// F8 removes row 2 of 4. Four rows were counted at load, so the save writes three, blanks the
// fourth and sets the count to 3.
TEST_F(InvoiceGridTest, DeleteMovesTheRowsBelowUpAndBlanksTheLastRecord) {
  keys.Add({keys::kDown, keys::kF8, keys::kEsc, "Y"});
  Grid(InvoiceFile(NumberedRows(4)));
  std::vector<std::string> rows = NumberedRows(4);
  rows.erase(rows.begin() + 1);
  rows.push_back(std::string(8, ' '));
  std::string expected = InvoiceFile(rows);
  bytes::PutI16(expected, 0, 3);
  EXPECT_EQ(dir.Contents("ARINVNUM.RND"), expected);
}

TEST_F(InvoiceGridTest, FullTableRefusesInsertAndEndGoesPastTheLastPage) {
  // The table opens on page 2, F7 changes nothing, and End goes to page 34 / 17 + 1 = 3, so the
  // question comes with no Esc.
  keys.Add({keys::kF7, keys::kEnd, "Y"});
  const std::string file = InvoiceFile(NumberedRows(34));
  Grid(file);
  EXPECT_TRUE(keys.Saw("Are all the entries correct"));
  EXPECT_EQ(dir.Contents("ARINVNUM.RND"), file);
}

TEST_F(InvoiceGridTest, ThirtyFourRowsOpenOnRowEighteenAndEnterPastTheLastRowAsks) {
  std::vector<std::string> k(16, keys::kDown);
  for (const std::string& key : {keys::kEnter, keys::kEnter, std::string("Y")}) k.push_back(key);
  keys.Add(k);
  // Every row "????" with its own number: Enter takes each code.
  std::vector<std::string> rows;
  for (int i = 1; i <= 34; ++i) rows.push_back(InvoiceRow("??", "??", static_cast<float>(100 + i)));
  const std::string file = InvoiceFile(rows);
  Grid(file);
  EXPECT_EQ(ScreenAtKey(0)[4 + 1].substr(72, 6), "   118");
  EXPECT_EQ(ScreenAtKey(0)[4].substr(72, 6), "   117") << "the context row";
  EXPECT_FALSE(keys.row24[17].find("Are all the entries correct") != std::string::npos);
  EXPECT_NE(keys.row24[18].find("Are all the entries correct"), std::string::npos);
  EXPECT_EQ(dir.Contents("ARINVNUM.RND"), file);
}

// Esc is the only key queued: with no rows there is no question, and the empty file must not even
// gain a header.
TEST_F(InvoiceGridTest, EscapeOnAnEmptyTableLeavesWithoutWriting) {
  keys.Add(keys::kEsc);
  Grid("");
  EXPECT_FALSE(keys.Saw("Are all the entries correct"));
  EXPECT_EQ(dir.Contents("ARINVNUM.RND"), "");
}

TEST_F(InvoiceGridTest, MoreRowsThanTheGridHoldsAreRefusedAndNothingIsWritten) {
  // The space answers the message; the grid takes no keys, as the table was not loaded.
  keys.Add(" ");
  const std::string file = InvoiceFile(NumberedRows(35));
  Grid(file);
  EXPECT_TRUE(keys.Saw("more than 34 rows"));
  EXPECT_EQ(dir.Contents("ARINVNUM.RND"), file);
}

}  // namespace
}  // namespace hal::peno
