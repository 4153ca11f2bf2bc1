/*
 * Tests the file routines against a test drive, and the catalogue data that RUMB's grids and
 * messages are built from. The file tests look at each result from two sides, through the returned
 * handle and through the file number, because other code reaches the same files by number. The
 * catalogue tests pin exact widths, columns and texts, so an edit to the catalogue that shifts an
 * entry fails here before it spoils a screen.
 */
#include "programs/setup/RUMB/code_table_files.h"

#include <gtest/gtest.h>

#include "lib/catalogue/program_catalogue.h"
#include "lib/records/counted_table.h"
#include "platform/files/file_numbers.h"
#include "programs/setup/RUMB/grid_layout.h"
#include "programs/setup/RUMB/rumb_test_fixture.h"

namespace hal::rumb {
namespace {

class CodeTableFilesTest : public testing::RumbTest {};

TEST_F(CodeTableFilesTest, OpenRoutinesUseTheirNumbersAndRecordLengths) {
  const struct {
    records::DataFile (*open)(int);
    int number;
    int length;
    const char* file;
  } cases[] = {
      {OpenTermsFile, 2, 22, "ARTERM.RND"},       {OpenTypesFile, 3, 42, "ARTYPE.RND"},
      {OpenSalesrepFile, 4, 64, "ARSALREP.RND"},  {OpenNewSalesrepFile, 5, 64, "ARSALREP.NEW"},
      {OpenSpecialPriceFile, 7, 70, "ARSPCUST.RND"},
  };
  for (const auto& c : cases) {
    records::DataFile handle = c.open(1);
    files::RecordFile& f = handle.Records();
    EXPECT_EQ(handle.Number(), c.number) << c.file;
    // Compares addresses, not contents: the handle must work on the very record file registered
    // under the number.
    EXPECT_EQ(&f, &files::RecordNumber(c.number)) << c.file;
    EXPECT_EQ(f.RecordLength(), c.length) << c.file;
    EXPECT_TRUE(drive_.Has(c.file)) << c.file;  // created empty
    handle.Close();
    EXPECT_FALSE(files::IsNumberOpen(c.number)) << c.file;  // the handle frees its number
  }
}

TEST_F(CodeTableFilesTest, RewriteReplacesTheTableWholeAndTheOpenFileFollows) {
  drive_.Put("ARTERM.RND", Table({Term("Old 1", 0, 0, 30, 0), Term("Old 2", 0, 0, 30, 0)}, 22));
  const records::DataFile terms = OpenTermsFile(1);
  // Two rows give way to one, so a count or a row left over from the longer table would show in
  // the comparisons below.
  RewriteTable(records::kTermsFile, 1, {Term("New", 1, 2, 3, 0)});
  EXPECT_EQ(drive_.Contents("ARTERM.RND"), Table({Term("New", 1, 2, 3, 0)}, 22));
  EXPECT_FALSE(drive_.Has("ARTERM.NEW"));
  // The count is read by number and then through the handle opened before the rewrite; both must
  // see the new table.
  EXPECT_EQ(records::CountedRecords(files::RecordNumber(kTermsFileNo)), 1);
  EXPECT_EQ(terms.Count(), 1);
  // The rewrite must give back the lock it took while writing.
  EXPECT_TRUE(records::HeldRanks().empty());
}

// The grid layouts as the catalogue gives them.
TEST_F(CodeTableFilesTest, GridLayoutsOfTheCatalogue) {
  const catalogue::Catalogue& cat = catalogue::ProgramCatalogue();
  const struct {
    int grid;
    int items, columns, separator, fields;
    int firstWidth;
    const char* firstHelp;
  } cases[] = {
      {1, 2, 5, 4, 5, 24, "Enter your description, e.g. Net 30 Days."},
      {2, 2, 8, 4, 8, 12, "Enter your description, e.g. Retailers."},
      {3, 1, 9, 9, 9, 9, "Enter product line, use '?' as wild card indicator."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.grid);
    const GridLayout l = LoadGridLayout(cat, c.grid);
    EXPECT_EQ(l.TitleItemCount(), c.items);
    EXPECT_EQ(l.ColumnCount(), c.columns);
    EXPECT_EQ(l.separatorRow, c.separator);
    EXPECT_EQ(l.FieldCount(), c.fields);
    // Element 1 is the first column and the first field; the layout's lists are read from 1 here.
    EXPECT_EQ(l.columnWidths[1], c.firstWidth);
    EXPECT_EQ(l.fields[1].helpText, c.firstHelp);
  }
  const GridLayout terms = LoadGridLayout(cat, 1);
  const std::string bar = Common().SingleVertical;
  // The five column widths 24, 10, 13, 13 and 13 with four bars between them make a row of 77
  // characters.
  EXPECT_EQ(terms.blankBodyRow, std::string(24, ' ') + bar + std::string(10, ' ') + bar + std::string(13, ' ') +
                                    bar + std::string(13, ' ') + bar + std::string(13, ' '));
  EXPECT_EQ(terms.fields[5].column, 71);
  EXPECT_EQ(terms.fields[5].valueType, "I");
  // A help line is not counted as a field: field 2 follows it.
  EXPECT_EQ(terms.fields[2].format, "###.##");
  const GridLayout product = LoadGridLayout(cat, 3);
  EXPECT_EQ(product.fields[4].helpText, "Enter the commission paid when the price discount exceeds ###.##%.");
  EXPECT_EQ(product.fields[9].column, 72);
}

TEST_F(CodeTableFilesTest, CatalogueTextTables) {
  const RumbTexts& t = Rumb().texts;
  // Size and last entry are checked together where both are given: menuItems has 6 entries, so its
  // element 5 is the last one.
  EXPECT_EQ(t.messages.size(), 43u);
  EXPECT_EQ(Message(6), "Are the entries correct");
  // The trailing blank counts, as the grid prints this text into a yes/no cell without padding it.
  EXPECT_EQ(Message(8), "No ");
  EXPECT_EQ(Message(42), "Loading client contact utility program. Please wait ...");
  EXPECT_EQ(Heading(8), "Disc%   Disc%");
  EXPECT_EQ(t.menuTitle, "Set Up Terms, Type, Salesrep, Phone Action Codes");
  EXPECT_EQ(t.menuItems.size(), 6u);
  EXPECT_EQ(t.menuItems[5], "Return to the accounts receivable menu");
  EXPECT_EQ(t.commissionTypes.size(), 9u);
  EXPECT_EQ(t.commissionTypes[8], "Select another salesrep                      ");
  EXPECT_EQ(t.pricingBases.size(), 8u);
  EXPECT_EQ(t.pricingBases[7], "7.  Pick up selling prices from special customer pricing table.");
}

}  // namespace
}  // namespace hal::rumb
