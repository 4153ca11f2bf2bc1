/*
 * Checks both pick lists on blocks filled by hand, with no file involved. Row builds a table row
 * in the stored layout and the local Entry builds the expected 31-character result, so the
 * expectations do not depend on the code under test. Rows go into the table from index 1, as the
 * lists expect.
 */
#include "lib/sysparam/division_pick_list.h"

#include <gtest/gtest.h>

namespace hal::sysparam {
namespace {

// A division table row: code, name (29), tax rates (8), profit centre.
std::string Row(const std::string& code, const std::string& name, const std::string& centre = "01") {
  std::string row = code + name;
  // Blanks stand in for the tax rates up to byte 39, where the profit centre code starts; the
  // lists never read those bytes.
  row.resize(39, ' ');
  row += centre + "Centre";
  row.resize(73, ' ');
  return row;
}

std::string Entry(const std::string& code, const std::string& name) {
  std::string entry = code + name;
  entry.resize(31, ' ');
  return entry;
}

// "Third later" and "First again" are second rows of a code already listed, so their appearing in
// a result would mean that a later row had replaced the first.
TEST(DivisionPickListTest, OneEntryPerCodeInCodeOrderWithTheFirstRowsName) {
  struct Case {
    const char* what;
    std::vector<std::string> rows;
    std::vector<std::string> expected;
  } cases[] = {
      {"unsorted and repeated",
       {Row("03", "Third", "01"), Row("01", "First", "01"), Row("03", "Third later", "02"),
        Row("02", "Second", "01")},
       {Entry("01", "First"), Entry("02", "Second"), Entry("03", "Third")}},
      {"sorted with repeats",
       {Row("01", "First", "01"), Row("01", "First again", "02"), Row("02", "Second", "01")},
       {Entry("01", "First"), Entry("02", "Second")}},
      {"one division", {Row("07", "Only")}, {Entry("07", "Only")}},
  };
  for (const Case& c : cases) {
    SharedCommon block;
    block.DivisionCount = static_cast<int>(c.rows.size());
    for (size_t i = 0; i < c.rows.size(); ++i) block.DivisionTable[i + 1] = c.rows[i];
    // The case text in the failure message tells which row of the table failed.
    EXPECT_EQ(DivisionPickList(block), c.expected) << c.what;
  }
}

// Row 2 is filled but lies beyond the count of 0, so it must not appear. Once row 1 is cleared,
// the list still has one entry, made of 31 blanks.
TEST(DivisionPickListTest, NoDivisionsGiveTheEntryOfRowOneAsReceived) {
  SharedCommon block;
  block.DivisionCount = 0;
  block.DivisionTable[1] = Row("05", "Left in the block");
  block.DivisionTable[2] = Row("01", "Not counted");
  EXPECT_EQ(DivisionPickList(block), std::vector<std::string>{Entry("05", "Left in the block")});
  block.DivisionTable[1].clear();
  EXPECT_EQ(DivisionPickList(block), std::vector<std::string>{std::string(31, ' ')});
}

TEST(ProfitCentrePickListTest, TheDivisionsCentresOncePerCodeInCodeOrder) {
  SharedCommon block;
  const std::vector<std::string> rows = {Row("01", "First", "03"), Row("02", "Second", "01"),
                                         Row("01", "First", "01"), Row("01", "First", "03"),
                                         Row("01", "First", "02")};
  block.DivisionCount = static_cast<int>(rows.size());
  for (size_t i = 0; i < rows.size(); ++i) block.DivisionTable[i + 1] = rows[i];
  // Sits at row 6 while the count is 5, which shows that the loop stops at DivisionCount and not
  // at the last filled row.
  block.DivisionTable[6] = Row("01", "Not counted", "04");
  // An entry is 31 characters: the 2 of the code, the 6 of "Centre" and 23 blanks.
  const std::string centre = std::string("Centre") + std::string(23, ' ');
  EXPECT_EQ(ProfitCentrePickList(block, "01"),
            (std::vector<std::string>{"01" + centre, "02" + centre, "03" + centre}));
  EXPECT_EQ(ProfitCentrePickList(block, "02"), std::vector<std::string>{"01" + centre});
  EXPECT_TRUE(ProfitCentrePickList(block, "09").empty());
}

}  // namespace
}  // namespace hal::sysparam
