#include "lib/catalogue/catalogue_line.h"

#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "lib/catalogue/catalogue_test_lines.h"

namespace hal::catalogue {
namespace {

using test_lines::Data;
using test_lines::End;
using test_lines::Header;

// The refused headers each break one fixed position: no blank after the star, no colon in seventh
// place, or a quote in front that shifts everything by one. For the end line, blanks are ignored
// behind the word but not before it.
TEST(CatalogueLineTest, HeaderAndEndLinesAreRecognisedByTheirFirstCharacters) {
  EXPECT_EQ(HeaderName("* MESS: 20"), "MESS");
  EXPECT_EQ(HeaderName("* DSPC: 6;8"), "DSPC");
  EXPECT_EQ(HeaderName("* DFPM:"), "DFPM");
  EXPECT_FALSE(HeaderName("*MESS: 20"));
  EXPECT_FALSE(HeaderName("* MESS 20"));
  EXPECT_FALSE(HeaderName("\"* MESS:\""));

  EXPECT_TRUE(IsEndLine("ENDOFILE"));
  EXPECT_TRUE(IsEndLine("ENDOFILE      "));
  EXPECT_FALSE(IsEndLine("ENDOFILE x"));
  EXPECT_FALSE(IsEndLine(" ENDOFILE"));
  EXPECT_FALSE(IsEndLine("ENDOFIL"));
}

// The text is 76 characters long, with "b" in column 75 and "c" in column 76, so the two widths
// differ by exactly one character.
TEST(CatalogueLineTest, ProgramSeesOnlyItsColumns) {
  const std::string raw = Data(std::string(74, 'a') + "bc", 12);
  EXPECT_EQ(LineText(raw, 75), std::string(74, 'a') + "b");
  EXPECT_EQ(LineText(raw, 76), std::string(74, 'a') + "bc");
}

TEST(CatalogueLineTest, SoundSourcesPass) {
  const std::string sound = Header("* MESS: 2") + Data("\"One\"", 1) + Data("\"Two\"", 2) + End();
  EXPECT_TRUE(CheckCatalogueSource(sound, 75).empty());
  // Padding behind the end line is allowed.
  EXPECT_TRUE(CheckCatalogueSource(sound + "\x1a\r\n" + std::string(3, '\0'), 75).empty());
  // Column 76 holds text only for the programs that read 76.
  const std::string wide = Header("* MESS: 1") + Data(std::string(76, 'x'), 1) + End();
  // The same source passes at 76 columns and fails at 75, so the check must be given the width of
  // the program that will read it.
  EXPECT_TRUE(CheckCatalogueSource(wide, 76).empty());
  EXPECT_FALSE(CheckCatalogueSource(wide, 75).empty());
}

TEST(CatalogueLineTest, ShippedTestCatalogueIsSound) {
  std::ifstream in(HAL_SOURCE_DIR "/catalogues/CATTEST.cat", std::ios::binary);
  ASSERT_TRUE(in);
  const std::string source{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  EXPECT_TRUE(CheckCatalogueSource(source, 75).empty());
}

TEST(CatalogueLineTest, FaultyLinesAreRefusedWithTheirLineNumber) {
  const std::string head = Header("* MESS: 1");
  std::string longLine = Data("\"x\"", 1);
  // One more blank in front makes 80 characters before the CR LF.
  longLine.insert(0, " ");
  std::string noCr = Data("\"x\"", 1);
  // Index 79 is the CR, directly behind the 79 characters, so the line keeps its length and loses
  // only half of its end.
  noCr.erase(79, 1);
  std::string col79 = Data("\"x\"", 1);
  col79[78] = ' ';
  std::string number = Data("\"x\"", 1);
  // Index 76 is column 77, the first of the two number columns.
  number[76] = 'x';
  std::string tab = Data("\"a\tb\"", 1);
  std::string strayCr = Data("\"x\"", 1);
  strayCr[10] = '\r';

  struct Case {
    const char* name;
    std::string source;
    size_t line;
    std::string fragment;
  } cases[] = {
      {"short line", head + "\"x\"\r\n" + End(), 2, "has 3 characters"},
      {"long line", head + longLine + End(), 2, "has 80 characters"},
      {"LF alone", head + noCr + End(), 2, "CR LF"},
      {"CR inside the line", head + strayCr + End(), 2, "CR LF"},
      {"text in column 76", head + Data(std::string(76, 'x'), 1) + End(), 2, "passes column 75 (column 76)"},
      {"text in the number columns", head + number + End(), 2, "columns 77-78"},
      {"no marker", head + col79 + End(), 2, "column 79"},
      {"tab", head + tab + End(), 2, "tab"},
      {"no end line", head + Data("\"x\"", 1), 3, "no ENDOFILE"},
      {"last line without its end", head + Data("\"x\"", 1) + "ENDOFILE", 3, "no CR LF"},
      {"text behind the end line", head + Data("\"x\"", 1) + End() + Data("\"y\""), 4, "behind the ENDOFILE"},
      {"end line with text behind it", head + Header("ENDOFILE x") + End(), 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto problems = CheckCatalogueSource(c.source, 75);
    if (c.line == 0) {
      EXPECT_TRUE(problems.empty());  // "ENDOFILE x" is a data line, the next one ends
      continue;
    }
    // Exactly one problem is wanted: a damaged line must not set off further reports about itself
    // or the lines behind it.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].line, c.line);
    EXPECT_NE(problems[0].what.find(c.fragment), std::string::npos) << problems[0].what;
  }
}

TEST(CatalogueLineTest, EveryFaultyLineIsReported) {
  const std::string source = Header("* MESS: 3") + "\"a\"\r\n" + Data("\"b\"", 2) + "\"c\"\r\n" + End();
  const auto problems = CheckCatalogueSource(source, 75);
  ASSERT_EQ(problems.size(), 2u);
  EXPECT_EQ(problems[0].line, 2u);
  EXPECT_EQ(problems[1].line, 4u);
}

}  // namespace
}  // namespace hal::catalogue
