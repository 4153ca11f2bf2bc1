// The catalogue tables of a report program from a fixture catalogue.
#include "programs/reports/frame/catalogue_tables.h"

#include <gtest/gtest.h>

#include <memory>

#include "lib/catalogue/catalogue_test_lines.h"

namespace hal::reports {
namespace {

using namespace catalogue::test_lines;

catalogue::Catalogue Fixture() {
  std::string file = MzImage(600);
  file += Header("* MESS: 2");
  file += Data("\"First message.\"", 1) + Data("\"  Kept blanks \"", 2);
  file += Header("* HEAD: 4");
  file += Data("\"Code  \"", 1) + Data("\"Name\"", 2) + Data("\"Terms\"", 3) + Data("\"  Due\"", 4);
  // Three prompts but five rows, because two of them carry a "+" and so bring a blank row with
  // them.
  file += Header("* DSPC: 3;5");
  file += Data("\"Age by [D]ays\";\"+\"", 1) + Data("\"Print [R]eceivables\";\"\"", 2) +
          Data("\"Division\";\"+\"", 3);
  file += Header("* DLOC: 3");
  file += Data("1;3;4", 1);
  file += Header("* DTAB: 3");
  file += Data("1;8;39", 1);
  file += Header("* DTB1: 2");
  file += Data("5;60", 1);
  // Two rows of three names. The loader lays them end to end, so April, the first name of row 2,
  // becomes month 4.
  file += Header("* DMTH: 2;3");
  file += Data("\"  January\";\" February\";\"    March\"", 1) + Data("\"    April\";\"      May\";\"     June\"", 2);
  file += End();
  return catalogue::Catalogue(std::make_unique<catalogue::BytesSource>(file), "TEST0702");
}

// Both tab-stop sections are listed whatever `sections` holds, so a test can leave one of them
// unread and look at what TabStop then gives.
ReportFrameValues Row(std::vector<std::string> sections, int headingLines = 1) {
  ReportFrameValues v;
  v.code = "TEST";
  v.sections = std::move(sections);
  v.headingLinesPerEntry = headingLines;
  v.tabStopSections = {"DTAB", "DTB1"};
  return v;
}

TEST(CatalogueTablesTest, FillsEachTableFromItsSection) {
  const catalogue::Catalogue cat = Fixture();
  const CatalogueTables t = LoadCatalogueTables(cat, Row({"MESS", "HEAD", "DSPC", "DLOC", "DTAB", "DMTH"}));
  EXPECT_EQ(t.Message(1), "First message.");
  EXPECT_EQ(t.Message(2), "  Kept blanks ");
  // One past the two messages of the fixture: blank text, not an error.
  EXPECT_EQ(t.Message(3), "");
  EXPECT_EQ(t.headings, (std::vector<std::string>{"Code  ", "Name", "Terms", "  Due"}));
  // A "+" adds an empty row behind its prompt.
  EXPECT_EQ(t.prompts, (std::vector<std::string>{"Age by [D]ays", "", "Print [R]eceivables", "Division", ""}));
  EXPECT_EQ(t.PromptRows(), 5);
  // DLOC holds 1;3;4, so field 2 is on prompt row 3, just behind the blank row of the first
  // prompt. Field 4 has no number and gives 0.
  EXPECT_EQ(t.FieldRow(2), 3);
  EXPECT_EQ(t.FieldRow(4), 0);
  EXPECT_EQ(t.TabStop(3), 39);
  EXPECT_EQ(t.TabStop(1, "DTB1"), 0);  // not among the sections read
  // Month names row by row.
  ASSERT_EQ(t.monthNames.size(), 6u);
  EXPECT_EQ(t.MonthName(1), "  January");
  EXPECT_EQ(t.MonthName(3), "    March");
  EXPECT_EQ(t.MonthName(4), "    April");
  EXPECT_EQ(t.MonthName(6), "     June");
}

TEST(CatalogueTablesTest, JoinsTwoHeadingLinesPerEntryAndReadsEachTabStopSection) {
  const catalogue::Catalogue cat = Fixture();
  const CatalogueTables t = LoadCatalogueTables(cat, Row({"HEAD", "DTAB", "DTB1"}, 2));
  EXPECT_EQ(t.headings, (std::vector<std::string>{"Code  Name", "Terms  Due"}));
  EXPECT_EQ(t.TabStop(2, "DTB1"), 60);
  EXPECT_EQ(t.TabStop(2), 8);
  // The fixture does hold MESS, but this row does not name it, so its table stays empty.
  EXPECT_TRUE(t.messages.empty());
}

TEST(CatalogueTablesTest, AMissingSectionStopsNamingTheFileAndTheSection) {
  const catalogue::Catalogue cat = Fixture();
  ReportFrameValues needsFlds = Row({"MESS"});
  // FLDS is named as a located section alone, so this row passes the check of `sections` and stops
  // at the second one. The DTB2 row stops at the first.
  needsFlds.locatedSections = {"FLDS"};
  for (const ReportFrameValues& row : {Row({"MESS", "DTB2"}), needsFlds}) {
    try {
      LoadCatalogueTables(cat, row);
      // Reached when the load returns normally; without it the test would pass with no exception
      // thrown.
      ADD_FAILURE() << "no error";
    } catch (const catalogue::CatalogueError& e) {
      const std::string what = e.what();
      EXPECT_NE(what.find("TEST0702"), std::string::npos) << what;
      EXPECT_TRUE(what.find("DTB2") != std::string::npos || what.find("FLDS") != std::string::npos) << what;
    }
  }
}

}  // namespace
}  // namespace hal::reports
