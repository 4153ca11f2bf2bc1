/*
 * Lays small data files into a test directory, prints listings of them and compares the report
 * line by line. PutFiles writes the files, Listed prints the chosen ones to LIST.REP and returns
 * its lines, and At and N build the lines expected. The record counts and links written by
 * PutFiles reappear as numbers in the tests, so changing one means changing the other. The
 * progress line on screen row 20 and the way out of the choice list are tested as well.
 */
#include "programs/utilities/QUIL/sales_manager_listing.h"

#include <sstream>

#include "lib/common/dates_times.h"
#include "lib/printing/report_channel.h"
#include "platform/printer/print_channel.h"
#include "programs/utilities/QUIL/quil_test_fixture.h"

namespace hal::quil {
namespace {

using namespace testing;

// A line of texts at their columns (1-based).
std::string At(const std::vector<std::pair<int, std::string>>& items) {
  // The resize pads the line with blanks up to the column before the text, so {40, "Record #"}
  // puts 39 blanks in front. Items must come in rising column order without overlap, because
  // resize would cut off a line that is already longer.
  std::string line;
  for (const auto& [column, text] : items) {
    line.resize(static_cast<size_t>(column - 1), ' ');
    line += text;
  }
  return line;
}

std::string N(int n) {
  // Right-aligned in five places, so 2 becomes four blanks and the digit. The number may have at
  // most five characters, since the subtraction is unsigned and would wrap.
  std::string s = std::to_string(n);
  return std::string(5 - s.size(), ' ') + s;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::stringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    // getline removes only the line feed; a carriage return left at the end would make the exact
    // comparisons fail.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

class ListingTest : public QuilTest {
 protected:
  void SetUp() override {
    QuilTest::SetUp();
    Common().ReportToScreen = 0;
    keyboard::SetIdlePollsAllowed(100000);
  }
  void PutFiles() {
    // Two entries here and one in SMOVER.RND give cases 1 and 2 their different record counts.
    dir.Put("SMINDEX.RND", Entries({{"AB", 2}, {"CD", -3}}));
    dir.Put("SMOVER.RND", Entries({{"EF", 4}}));
    // The links of Contact do not follow the order of the columns: 11, 12, 13, 10 print as product
    // 11, action 12, contact 13 and company 10. The last argument of FileBytes is the number
    // printed as active, here 2 against 3 records, so the two counts cannot be mistaken for each
    // other.
    dir.Put("SMPROSP.RND", FileBytes(sm::kContactLength,
                                     {Contact("AB", 11, 12, 13, 10), Contact("CD", 0, 0, 0, 0), Contact("EF", 0, 0, 0)},
                                     2));
    dir.Put("SMACTHIS.RND", FileBytes(sm::kActionHistoryLength,
                                      {Action("AB", "a1", 3, 2), Action("AB", "a2", 0, 0), Action("X", "x", 0, 0),
                                       Action("Y", "y", 0, 0)},
                                      1));
    dir.Put("SMMEMO.RND", FileBytes(sm::kMemoLineLength,
                                    {Memo("one", 3), Memo("two", 0), Memo("x", 0), Memo("y", 0), Memo("z", 0)}));
    std::vector<std::string> products;
    // A chain in file order: product i is record i + 2 and links to record i + 3, and the sixth
    // ends the chain with 0.
    for (int i = 0; i < 6; ++i) products.push_back(Product("AB", "P0" + std::to_string(i), i == 5 ? 0 : i + 3));
    dir.Put("SMPROD.RND", FileBytes(sm::kProductInterestLength, products, 6));
    std::vector<customers::testing::Entry> overflow;
    for (int i = 0; i < 7; ++i) overflow.push_back({"C" + std::to_string(i), i + 2});
    // The entry MAIN goes into the index's other list. Case 7 expects seven records, so the
    // listing must leave it out.
    dir.Put("ARINDEX.RND", customers::testing::IndexBytes(overflow, {{"MAIN", 9}}));
    std::vector<customers::CustomerRecord> list;
    for (int i = 0; i < 8; ++i) {
      list.push_back(customers::testing::Customer("C" + std::to_string(i)));
      list.back().SalesrepCode = "ALB";
      // The links run from 0 to 7, so the first customer shows that a link of 0 is printed as a
      // number and not left blank.
      list.back().ContactLink = i;
    }
    dir.Put("ARCUSTS.RND", customers::testing::CustomerFileBytes(list, 7));
  }
  // The channel has to be open before WriteFileListings runs, and it is closed together with all
  // data files before the report is read back.
  std::vector<std::string> Listed(const std::vector<int>& files) {
    printer::OpenFileChannel("LIST.REP");
    WriteFileListings(files);
    printing::CloseReportChannel();
    files::CloseEveryFile();
    return Lines(dir.Contents("LIST.REP"));
  }
};

// Each case gives the column titles, the first record and the closing line of one file, listed
// alone.
TEST_F(ListingTest, EachFilePrintsItsColumnsAtItsTabStops) {
  PutFiles();
  const std::string date = ShowDate("961215");
  struct Case {
    int file;
    std::string titles, first, closing;
  } cases[] = {
      {1, At({{40, "Record #"}, {60, "Contact Code"}, {80, "Pointer"}}), At({{40, N(2)}, {60, "AB    "}, {80, N(2)}}),
       "number of records:  2 "},
      {2, At({{40, "Record #"}, {60, "Contact Code"}, {80, "Pointer"}}), At({{40, N(2)}, {60, "EF    "}, {80, N(4)}}),
       "number of records:  1 "},
      {3,
       At({{10, "Record #"}, {30, "Contact Code"}, {50, "Company Link"}, {70, "Product Link"}, {90, "Action Link"},
           {110, "Contact Link"}}),
       At({{10, N(2)}, {30, "AB    "}, {50, N(10)}, {70, N(11)}, {90, N(12)}, {110, N(13)}}),
       "number of records:  3       active:  2 "},
      {4,
       At({{10, "Record #"}, {30, "Contact Code"}, {50, "Action Code"}, {70, "To Do Date"}, {90, "Action Link"},
           {110, "Memo Link"}}),
       At({{10, N(2)}, {30, "AB    "}, {50, "CAL"}, {70, ShowDate("961231")}, {90, N(3)}, {110, N(2)}}),
       "number of records:  4       active:  1 "},
      {5, At({{20, "Record #"}, {30, "Memo Line"}, {100, "Memo Link"}}),
       At({{20, N(2)}, {30, "one" + std::string(57, ' ')}, {100, N(3)}}), "number of records:  5 "},
      {6, At({{30, "Record #"}, {50, "Contact Code"}, {70, "Product Line"}, {90, "Product Link"}}),
       At({{30, N(2)}, {50, "AB    "}, {70, "P00"}, {90, N(3)}}), "number of records:  6       active:  6 "},
      {7, At({{40, "Record #"}, {60, "Company Code"}, {80, "Pointer"}}), At({{40, N(2)}, {60, "C0    "}, {80, N(2)}}),
       "number of records:  7 "},
      {8, At({{20, "Record #"}, {35, "Company Code"}, {55, "Company Name"}, {90, "Salesrep"}, {110, "Contact Link"}}),
       At({{20, N(2)}, {35, "C0    "}, {55, "Customer C0" + std::string(19, ' ')}, {90, "ALB"}, {110, N(0)}}),
       "number of records:  8       active:  7 "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const std::vector<std::string> lines = Listed({c.file});
    // The checks below index the lines directly, so a report that is too short has to end the test
    // here.
    ASSERT_GE(lines.size(), 8u);
    EXPECT_EQ(lines[0], At({{1, date}, {125, "Page   1"}}));
    EXPECT_EQ(lines[2], "");
    EXPECT_EQ(lines[3], c.titles);
    EXPECT_EQ(lines[4], std::string(132, '-'));
    EXPECT_EQ(lines[5], c.first);
    // The records, an empty line, the closing line, then the page's end.
    size_t closing = 0;
    // rfind with position 0 matches only at the start of a line.
    for (size_t i = 0; i < lines.size(); ++i)
      if (lines[i].rfind("number of records", 0) == 0) closing = i;
    EXPECT_EQ(lines[closing], c.closing);
    EXPECT_EQ(lines[closing - 1], "");
    EXPECT_EQ(closing - 6, static_cast<size_t>(c.file == 1 ? 2 : c.file == 2 ? 1 : c.file)) << "a line per record";
    // The next case must not read this report.
    remove(dir.Host("LIST.REP").c_str());
  }
}

TEST_F(ListingTest, AnEmptyOrMissingFilePrintsItsHeadingAndNoRecords) {
  dir.Put("SMINDEX.RND", "");
  // File 1 exists with no bytes and file 4 was not put at all; both must give the five heading
  // lines, an empty line and a count of 0.
  for (int file : {1, 4}) {
    const std::vector<std::string> lines = Listed({file});
    ASSERT_GE(lines.size(), 7u);
    EXPECT_EQ(lines[5], "");
    EXPECT_EQ(lines[6], file == 4 ? "number of records:  0       active:  0 " : "number of records:  0 ");
    remove(dir.Host("LIST.REP").c_str());
  }
}

TEST_F(ListingTest, AllFilesInTheOrderOfTheListEachWithPagesFromOne) {
  PutFiles();
  std::vector<int> all = {1, 2, 3, 4, 5, 6, 7, 8};
  const std::vector<std::string> lines = Listed(all);
  std::vector<std::string> closings;
  int pageOnes = 0;
  for (const std::string& l : lines) {
    // 22 characters reach just past a one-digit count, which drops the active count that some
    // files add and lets all eight closings be compared alike.
    if (l.rfind("number of records", 0) == 0) closings.push_back(l.substr(0, 22));
    if (l.find("Page   1") != std::string::npos) ++pageOnes;
    // No file here fills a page, so a second page would mean that the numbering ran on from the
    // file before.
    EXPECT_EQ(l.find("Page   2"), std::string::npos);
  }
  EXPECT_EQ(pageOnes, 8);
  ASSERT_EQ(closings.size(), 8u);
  const int counts[] = {2, 1, 3, 4, 5, 6, 7, 8};
  for (int i = 0; i < 8; ++i)
    EXPECT_EQ(closings[static_cast<size_t>(i)], "number of records:  " + std::to_string(counts[i]) + " ");
}

TEST_F(ListingTest, ALongFileTurnsItsPagesAndTheProgressLineStandsByItsTitle) {
  std::vector<std::string> memos;
  for (int i = 0; i < 70; ++i) memos.push_back(Memo("line " + std::to_string(i), 0));
  dir.Put("SMMEMO.RND", FileBytes(sm::kMemoLineLength, memos));
  const std::vector<std::string> lines = Listed({5});
  int pages = 0;
  for (const std::string& l : lines)
    if (l.find("Page   ") == 125 - 1) ++pages;
  // 66 lines a page: the heading's 5 and records until the count passes 60.
  EXPECT_EQ(pages, 2);
  // "SMMEMO.RND" has 10 characters: (35 - 10) / 2 = 12.5, to the even 12.
  EXPECT_EQ(screen::RowText(20).substr(11, 52), "printing file SMMEMO.RND, record [   70] of [   70].");
  // With no record listed, the record number in the progress line stays five blanks while the
  // total reads 0.
  dir.Put("SMPROSP.RND", "");
  Listed({3});
  EXPECT_EQ(screen::RowText(20).substr(11, 53), "printing file SMPROSP.RND, record [     ] of [    0].");
}

TEST_F(ListingTest, LeavingTheChoiceListPrintsNothing) {
  PutFiles();
  // Escape is the only key supplied, and the last check makes sure that it was used.
  keys.Add({keys::kEsc});
  PrintSalesManagerFiles();
  EXPECT_FALSE(printing::ReportChannelOpen());
  EXPECT_FALSE(dir.Has("SCREEN.REP"));
  EXPECT_FALSE(PrintedToScreen());
  EXPECT_TRUE(keys.Saw("Print Contents of Selected Sales Manager Files", 3));
  EXPECT_TRUE(keys.Saw("for debugging purposes.", 7));
  EXPECT_TRUE(keys.Saw("All of above files"));
  EXPECT_EQ(keys.Left(), 0u);
}

}  // namespace
}  // namespace hal::quil
