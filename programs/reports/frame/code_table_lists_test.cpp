// The code-table lists of the report programs: the division list from the
// block, the numbered terms and type tables, the salesrep table, and the
// loading of the three files with the empty-table stop.
#include "programs/reports/frame/code_table_lists.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "lib/records/customers/customer_files_fixture.h"
#include "programs/reports/frame/code_table_test_files.h"
#include "platform/core/bytes.h"
#include "platform/files/file_numbers.h"

namespace hal::reports {
namespace {

using testing::Padded;
using testing::TableBytes;

// The code and name fill the first 39 characters and the centre follows. Two rows with the same
// code and different centres therefore stand for one division with two centres.
std::string DivisionRow(const std::string& code, const std::string& name, const std::string& centre) {
  return Padded(Padded(code + name, 39) + centre + "Centre " + centre, 73);
}

TEST(ReportCodeListsTest, DivisionListHasOneEntryPerDivisionInEitherWidth) {
  SharedCommon block;
  // The rows start at 1, and DivisionCount below is the number of the last one filled.
  block.DivisionTable[1] = DivisionRow("01", "Head office with a long name", "01");
  block.DivisionTable[2] = DivisionRow("01", "Head office second centre", "02");
  block.DivisionTable[3] = DivisionRow("02", "Branch", "01");
  block.DivisionCount = 3;
  const struct {
    DivisionListForm form;
    DivisionListOrder order;
    std::vector<std::string> expected;
  } cases[] = {
      {DivisionListForm::kCodeAndName, DivisionListOrder::kWhenOutOfOrder,
       {"", Padded("01Head office with a long name", 31), Padded("02Branch", 31)}},
      {DivisionListForm::kShort, DivisionListOrder::kAlways,
       {"", "01Head office with a l", Padded("02Branch", 22)}},
      {DivisionListForm::kNone, DivisionListOrder::kAlways, {""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.form));
    EXPECT_EQ(DivisionList(block, c.form, c.order), c.expected);
  }
  // Out of order: sorted by code.
  block.DivisionTable[1] = DivisionRow("03", "Third", "01");
  // Row 1 is now division 03, so division 01 is left with row 2 alone and takes its name from
  // there: "Head office second centre", cut to 20 characters behind the code.
  EXPECT_EQ(DivisionList(block, DivisionListForm::kShort, DivisionListOrder::kWhenOutOfOrder),
            (std::vector<std::string>{"", Padded("01Head office second c", 22), Padded("02Branch", 22),
                                      Padded("03Third", 22)}));
}

// Twelve rows, so that both one-digit and two-digit row numbers occur.
std::vector<std::string> TwelveTerms() {
  std::vector<std::string> rows;
  for (int i = 1; i <= 12; ++i) rows.push_back(Padded("Terms number " + std::to_string(i), 22));
  return rows;
}

TEST(ReportCodeListsTest, NumberedTablesCarryTheRowNumberLeftAlignedInTwo) {
  const std::vector<std::string> rows = TwelveTerms();
  const std::vector<std::string> numbered = NumberedTable(rows);
  // Twelve entries and the unused element 0.
  ASSERT_EQ(numbered.size(), 13u);
  EXPECT_EQ(numbered[1], "1 Terms number");
  EXPECT_EQ(numbered[12], "12Terms number");
  const std::vector<std::string> data = TermsDataTable(rows, TermsDataForm::kNumbered);
  // The rows are already 22 characters long, so the whole record follows the number unchanged.
  EXPECT_EQ(data[1], "1 " + rows[0]);
  EXPECT_EQ(data[12], "12" + rows[11]);
  EXPECT_EQ(TermsDataTable(rows, TermsDataForm::kBare)[12], rows[11]);
  // Element 0 alone: the form asks for no list, however many rows there are.
  EXPECT_EQ(TermsDataTable(rows, TermsDataForm::kNone).size(), 1u);
  // A short row is padded to its record.
  EXPECT_EQ(NumberedTable({"Net"})[1], "1 Net         ");
}

// The code and name take 28 characters. The "1" and `line` lie behind them, so they are cut off
// and cannot show up in a list entry.
std::string Salesrep(const std::string& code, const std::string& name, const std::string& line) {
  return Padded(Padded(Padded(code, 3) + name, 28) + "1" + line, 64);
}

TEST(ReportCodeListsTest, SalesrepTableHasEachCodeOnceWithoutDeletedRows) {
  const std::vector<std::string> rows = {Salesrep("ZED", "Zed Last", "A"), Salesrep("ABE", "Abe First", "A"),
                                         Salesrep("*@*", "Deleted", "A"), Salesrep("ZED", "Zed Again", "B"),
                                         Salesrep("MID", "Mid Dle", "A")};
  // "Zed Last" is expected because it comes before "Zed Again" in the file.
  const std::string zed = Padded("ZEDZed Last", 28), abe = Padded("ABEAbe First", 28), mid = Padded("MIDMid Dle", 28);
  EXPECT_EQ(SalesrepTable(rows, SalesrepOrder::kFileOrder), (std::vector<std::string>{"", zed, abe, mid}));
  EXPECT_EQ(SalesrepTable(rows, SalesrepOrder::kByCode), (std::vector<std::string>{"", abe, mid, zed}));
}

// Works on real table files in a data directory of its own. TearDown runs before the member `dir`
// is destroyed, so the files are closed by the time the directory object goes.
class ReportCodeFilesTest : public ::testing::Test {
 protected:
  void TearDown() override { files::CloseEveryFile(); }
  customers::testing::CustomerDataDirectory dir;
};

TEST_F(ReportCodeFilesTest, LoadsTheRowsOnFileAndStopsAtTheFirstEmptyTable) {
  // The cases expect TIVA to stop at an empty table and FURB to carry on with empty lists.
  CodeTableUse tiva = FrameValues("TIVA").codeTables;
  CodeTableUse furb = FrameValues("FURB").codeTables;
  const struct {
    const char* what;
    CodeTableUse use;
    // The header count is set apart from the rows written, so the two can disagree. A count of 9
    // over two rows gives 2 entries, and a count of 0 over the same two rows gives none.
    int termsCount;  // header counts of the three files; -1: no file
    int typesCount;
    int salesrepsCount;
    std::optional<EmptyCodeTable> stop;
    int terms, types, salesreps;  // list entries
  } cases[] = {
      {"all there", tiva, 2, 1, 2, std::nullopt, 2, 1, 2},
      {"a header counting more rows than the file holds", tiva, 9, 5, 2, std::nullopt, 2, 1, 2},
      {"no terms: nothing after it is read", tiva, 0, 1, 2, EmptyCodeTable::kTerms, 0, 0, 0},
      {"no type file", tiva, 2, -1, 2, EmptyCodeTable::kTypes, 2, 0, 0},
      {"no salesreps", tiva, 2, 1, 0, EmptyCodeTable::kSalesreps, 2, 1, 0},
      {"no stop: empty lists", furb, 0, -1, 0, std::nullopt, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share one directory, so each begins with nothing open and the three files removed.
    // Otherwise the ARTYPE of an earlier case would still be there for a case that wants it
    // missing.
    files::CloseEveryFile();
    for (const char* name : {"ARTERM.RND", "ARTYPE.RND", "ARSALREP.RND"})
      std::filesystem::remove(dir.Host(name));
    dir.Put("ARTERM.RND", TableBytes(c.termsCount, {"Net 30", "Due 10"}, 22));
    // With -1 the file is not written at all; the loader is expected to treat that like a table
    // without rows.
    if (c.typesCount >= 0) dir.Put("ARTYPE.RND", TableBytes(c.typesCount, {"Retail"}, 42));
    dir.Put("ARSALREP.RND", TableBytes(c.salesrepsCount, {"ABEAbe", "BOBBob"}, 64));
    CodeTableLists lists;
    // `lists` is new for each case, so a list that was not reached before a stop counts 0.
    EXPECT_EQ(LoadCodeTableLists(c.use, lists), c.stop);
    EXPECT_EQ(lists.TermCount(), c.terms);
    EXPECT_EQ(lists.TypeCount(), c.types);
    EXPECT_EQ(lists.SalesrepCount(), c.salesreps);
    // File 2 must be closed after an early stop too, not just after a full load.
    EXPECT_EQ(files::IsNumberOpen(2), false);
  }
}

}  // namespace
}  // namespace hal::reports
