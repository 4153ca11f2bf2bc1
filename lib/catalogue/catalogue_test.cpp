/*
 * Tests the catalogue reader from finding the image end, through the scan for headers, to loading
 * sections by their counts. Most cases build a whole program file in memory: an image, header and
 * data lines, and an end line. Faults in the image or the scan appear when the catalogue is
 * opened, while counts that do not fit appear only when a section is loaded. The tests therefore
 * place the failing call with care, and compare the kind of error as well as the result.
 */
#include "lib/catalogue/catalogue.h"

#include <climits>
#include <fstream>
#include <stdexcept>
#include <iterator>

#include <gtest/gtest.h>

#include "lib/catalogue/catalogue_test_lines.h"

namespace hal::catalogue {
namespace {

using test_lines::Data;
using test_lines::End;
using test_lines::Header;
using test_lines::MzImage;
using Kind = CatalogueError::Kind;

std::string ShippedCatalogue() {
  std::ifstream in(HAL_SOURCE_DIR "/catalogues/CATTEST.cat", std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The catalogue takes ownership of its byte source, so the returned object does not depend on the
// caller's string.
Catalogue Open(const std::string& file, int columns = 75) {
  return Catalogue(std::make_unique<BytesSource>(file), "TEST0702", columns);
}

// The kind of CatalogueError that `action` throws, checking that its text
// names the program file and, when given, the section.
template <class Action>
Kind FailureOf(Action action, const std::string& section = "") {
  // Just CatalogueError is caught. Any other exception leaves the helper and fails the test, which
  // the test with impossible file positions relies on.
  try {
    action();
  } catch (const CatalogueError& e) {
    EXPECT_NE(std::string(e.what()).find("TEST0702"), std::string::npos) << e.what();
    EXPECT_EQ(e.programFile(), "TEST0702");
    // With no section given, the error must carry an empty section name too, so a fault of the
    // whole file may not blame one section.
    EXPECT_EQ(e.section(), section);
    if (!section.empty()) {
      EXPECT_NE(std::string(e.what()).find(section), std::string::npos) << e.what();
    }
    return e.kind();
  }
  ADD_FAILURE() << "no CatalogueError";
  // Reached only after the failure has been recorded; the value merely satisfies the return type.
  return Kind::kUnknownImage;
}

// Items 4 to 8 of a field line are stored as numbers: any number but 0 sets
// a flag, -9 masks as a scanner field and any other masking number as dots,
// -2 lets the arrows end the input and any other number but 0 the
// navigation keys.
TEST(CatalogueTest, FieldLineFlagsAndModesComeFromTheirNumbers) {
  struct Case {
    const char* items;
    bool upperCase, numeric, yesNo;
    Masking masking;
    ExitKeys exitKeys;
  };
  // Each string fills items 4 to 8 in order. In "1;2;3;-9;-2" the first three numbers set the
  // three flags, -9 chooses the scanner mask and -2 adds the arrows. The last row gives 5 and 1,
  // which have no meaning of their own and fall back to dots and plain navigation keys.
  const Case cases[] = {
      {"0;0;0;0;0", false, false, false, Masking::kShown, ExitKeys::kIgnored},
      {"-1;-1;-1;-1;-1", true, true, true, Masking::kDots, ExitKeys::kEndInput},
      {"1;2;3;-9;-2", true, true, true, Masking::kScanner, ExitKeys::kEndInputOrArrows},
      {"0;0;-1;5;1", false, false, true, Masking::kDots, ExitKeys::kEndInput},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.items);
    const Catalogue cat = Open(MzImage(600) + Header("* DBPM: 1") +
                               Data(std::string("3;2;2;") + c.items + ";2;\"I\";\"##\";\"1\"", 1) + End());
    const auto lines = cat.FieldLines("DBPM");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ((std::vector<bool>{lines[0].upperCase, lines[0].numeric, lines[0].yesNo}),
              (std::vector<bool>{c.upperCase, c.numeric, c.yesNo}));
    EXPECT_EQ(lines[0].masking, c.masking);
    EXPECT_EQ(lines[0].exitKeys, c.exitKeys);
    EXPECT_EQ(lines[0].displayWidth, 2);
  }
}

TEST(CatalogueTest, LoadsEveryKindOfSection) {
  // 1000 is not a multiple of 512, so the catalogue starts inside a page and is found only if the
  // bytes of the last page are counted correctly.
  const Catalogue cat = Open(MzImage(1000) + ShippedCatalogue());

  EXPECT_EQ(cat.Texts("MESS"), (std::vector<std::string>{
                                   "Returning to accounts receivable menu. Please wait ...",
                                   " January",            // the leading blank inside quotes stays
                                   "Text"}));             // a ";" cuts the text
  // The header carries two numbers: 3 counted prompts that fill 5 rows. The list of prompts below
  // therefore has 5 entries, empty rows included.
  EXPECT_EQ(cat.Counts("DSPC"), (std::vector<int>{3, 5}));
  EXPECT_EQ(cat.Prompts("DSPC"), (std::vector<std::string>{
                                     "Starting customer code", "", "Ending customer code",
                                     "[D]ays or [C]alendar month", ""}));
  EXPECT_EQ(cat.Numbers("DLOC"), (std::vector<int>{4, 6, 8}));  // 8.5 rounds to even
  // Each data line becomes one inner list, so the six month texts come back as two rows of three.
  EXPECT_EQ(cat.TextTable("DMTH"), (std::vector<std::vector<std::string>>{
                                       {" January", " February", "    March"},
                                       {"    April", "      May", "     June"}}));

  const auto form = cat.FieldLinesWithHelp("DFPM");  // its header has trailing blanks
  ASSERT_EQ(form.size(), 2u);
  EXPECT_EQ((std::vector<int>{form[0].row, form[0].column, form[0].maxLength, form[0].displayWidth}),
            (std::vector<int>{5, 20, 6, 6}));
  EXPECT_EQ((std::vector<bool>{form[0].upperCase, form[0].numeric, form[0].yesNo}),
            (std::vector<bool>{true, false, false}));
  EXPECT_EQ(form[0].masking, Masking::kShown);
  EXPECT_EQ(form[0].exitKeys, ExitKeys::kEndInput);
  EXPECT_EQ(form[0].helpText, "Enter the customer code, or press F2 to look it up.");
  EXPECT_EQ(form[1].row, 7);
  EXPECT_EQ(form[1].valueType, "D");
  EXPECT_EQ(form[1].format, "#,###,###.##");
  EXPECT_EQ(form[1].defaultValue, "0");
  // A field without help still gets a help text, the empty one, so the form has one entry for each
  // field and not for each line.
  EXPECT_EQ(form[1].helpText, "");

  const auto grid = cat.FieldLines("DBPM");
  ASSERT_EQ(grid.size(), 1u);
  EXPECT_EQ(grid[0].exitKeys, ExitKeys::kEndInputOrArrows);
  EXPECT_EQ(grid[0].valueType, "I");
  EXPECT_EQ(grid[0].format, "##");
  EXPECT_EQ(grid[0].defaultValue, "1");

  // Raw lines are what the program reads of them: no line number, no marker.
  const auto raw = cat.Lines("DLOC", 1);
  ASSERT_EQ(raw.size(), 1u);
  // The text is padded to the program's width: 7 characters and 68 blanks make 75.
  EXPECT_EQ(raw[0], "4;6;8.5" + std::string(68, ' '));
}

TEST(CatalogueTest, ElfProgramsCarryTheCatalogueBehindTheirImage) {
  // A minimal ELF image of 64 bytes: the header alone.
  std::string elf(64, '\0');
  // The bytes mark a 64-bit little-endian ELF file. The literal is split because "\x7f" would
  // otherwise take the "E" as another hexadecimal digit. The header fields left at zero declare no
  // tables, so the image ends with the header.
  elf.replace(0, 6, "\x7f" "ELF\x02\x01");
  const Catalogue cat = Open(elf + Header("* MESS: 1") + Data("\"Hello\"", 1) + End());
  EXPECT_EQ(cat.Texts("MESS"), std::vector<std::string>{"Hello"});
}

TEST(CatalogueTest, ColumnsBeyondTheProgramsReachNeverArrive) {
  // Text in column 76, the line number and the marker: a 75-column program
  // sees none of them, a 76-column program sees column 76.
  const std::string file = MzImage(512) + Header("* MESS: 1") + Data(std::string(74, ' ') + "\"X", 7) + End();
  EXPECT_EQ(Open(file, 75).Texts("MESS")[0], "");
  EXPECT_EQ(Open(file, 76).Texts("MESS")[0], "X");
  EXPECT_EQ(Open(file, 76).Lines("MESS")[0], std::string(74, ' ') + "\"X");
}

TEST(CatalogueTest, ScanStopsOnlyAtAnEndLineWithNothingBehindIt) {
  // "ENDOFILE too" is an ordinary line, so the scan goes on and finds HEAD behind it. DISP stands
  // behind the true end line and stays unknown.
  const std::string file = MzImage(512) + Header("* MESS: 1") + Data("\"a\"", 1) +
                           Header("ENDOFILE too") + Header("* HEAD: 1") + Data("\"b\"", 1) + End() +
                           Header("* DISP: 1") + Data("\"never read\"", 1) + End();
  const Catalogue cat = Open(file);
  EXPECT_TRUE(cat.Has("HEAD"));
  EXPECT_FALSE(cat.Has("DISP"));
  EXPECT_EQ(cat.Texts("HEAD"), std::vector<std::string>{"b"});
}

// The two headers are not merged and the second is no error: the section then starts behind the
// last header of that name.
TEST(CatalogueTest, LaterHeaderOfTheSameSectionWins) {
  const std::string file = MzImage(512) + Header("* MESS: 1") + Data("\"first\"", 1) +
                           Header("* MESS: 1") + Data("\"second\"", 1) + End();
  EXPECT_EQ(Open(file).Texts("MESS"), std::vector<std::string>{"second"});
}

// Zero and negative counts both mean nothing to read. The sections still exist, so loading them
// gives empty lists and not the error for a missing section.
TEST(CatalogueTest, CountsOfNothingGiveEmptySections) {
  const std::string file = MzImage(512) + Header("* MESS: 0") + Header("* DLOC: -2") +
                           Header("* DSPC: 0;0") + End();
  const Catalogue cat = Open(file);
  EXPECT_TRUE(cat.Texts("MESS").empty());
  EXPECT_TRUE(cat.Numbers("DLOC").empty());
  EXPECT_TRUE(cat.Prompts("DSPC").empty());
}

TEST(CatalogueTest, FaultyFilesStopWithTheProgramFileAndSection) {
  const std::string image = MzImage(512);
  const std::string sound = image + Header("* MESS: 1") + Data("\"a\"", 1) + End();
  EXPECT_EQ(FailureOf([&] { Open("#!/bin/sh\n"); }), Kind::kUnknownImage);
  // An image with nothing behind it is a valid program, so the fault is the absent end line and
  // not the kind of file.
  EXPECT_EQ(FailureOf([&] { Open(image); }), Kind::kEndBeforeEndLine);  // no catalogue at all
  EXPECT_EQ(FailureOf([&] { Open(image + Header("* MESS: 1") + Data("\"a\"", 1)); }), Kind::kEndBeforeEndLine);
  // The header promises 512 bytes but the file stops at 300, so the catalogue would start past the
  // end of the file. That counts as the same failure.
  EXPECT_EQ(FailureOf([&] { Open(MzImage(512).substr(0, 300)); }), Kind::kEndBeforeEndLine);

  const Catalogue cat = Open(sound);
  EXPECT_EQ(FailureOf([&] { cat.Texts("DSPC"); }, "DSPC"), Kind::kMissingSection);
  // MESS is present, so the error has to name DLOC, the one that is absent.
  EXPECT_EQ(FailureOf([&] { cat.Require({"MESS", "DLOC"}); }, "DLOC"), Kind::kMissingSection);
  EXPECT_NO_THROW(cat.Require({"MESS"}));

}

// A program file that refuses reads at positions a file cannot have, as
// the platform's files do.
class FileLikeSource : public BytesSource {
 public:
  using BytesSource::BytesSource;
  std::string ReadAt(uint64_t pos, size_t count) override {
    // logic_error is deliberately not a CatalogueError, so FailureOf lets it through and an
    // attempt to read at such a position fails the test.
    if (pos > static_cast<uint64_t>(INT64_MAX)) throw std::logic_error("read at an impossible position");
    return BytesSource::ReadAt(pos, count);
  }
};

TEST(CatalogueTest, HeaderOffsetsBeyondAnyFileAreNeverRead) {
  std::string elf(64, '\0');
  elf.replace(0, 6, "\x7f" "ELF\x02\x01");
  // Bytes 40 to 47 hold the section table offset, here the largest 64-bit value. The section count
  // stays 0, which in ELF means that the true count is stored in section 0, so following the
  // header blindly would lead to a read at that offset.
  elf.replace(40, 8, std::string(8, '\xff'));  // section headers at the largest offset
  elf[58] = 64;                                 // of 64 bytes each, their count in section 0
  std::string catalogue = Header("* MESS: 1") + Data("\"a\"", 1) + End();
  // The outcome must be the same with a sound catalogue appended, because the image end cannot be
  // worked out and the catalogue is not searched for elsewhere.
  for (const std::string& file : {elf, elf + catalogue}) {
    EXPECT_EQ(FailureOf([&] { Catalogue(std::make_unique<FileLikeSource>(file), "TEST0702"); }),
              Kind::kEndBeforeEndLine);
  }
}

TEST(CatalogueTest, SectionsThatDoNotFitTheirLinesStop) {
  // The "+" is item 13 and announces a help line behind the field line. In the case that uses it
  // the end line comes next, so the load runs out of lines.
  const std::string helpFlag = Data("1;1;1;1;1;1;1;1;1;\"\";\"\";\"\";\"+\"", 1);
  struct Case {
    const char* name;
    std::string section;
    std::string lines;
    Kind kind;
  } cases[] = {
      {"more messages than lines", "MESS", Header("* MESS: 3") + Data("\"a\"", 1), Kind::kSectionPastEnd},
      {"a count far beyond the file", "MESS", Header("* MESS: 1000000000"), Kind::kSectionPastEnd},
      {"numbers without their line", "DLOC", Header("* DLOC: 3"), Kind::kSectionPastEnd},
      {"more numbers than a line holds", "DLOC", Header("* DLOC: 900") + Data("1;2", 1), Kind::kBadSection},
      {"a help line missing at the end", "DFPM", Header("* DFPM: 1") + helpFlag, Kind::kSectionPastEnd},
      {"more prompt rows than counted", "DSPC", Header("* DSPC: 2;2") + Data("\"a\";\"+\"", 1) + Data("\"b\";\"\"", 2),
       Kind::kBadSection},
      {"more rows than the prompts can fill", "DSPC", Header("* DSPC: 1;2000000000") + Data("\"a\"", 1),
       Kind::kBadSection},
      {"more prompts than lines", "DSPC", Header("* DSPC: 2000000000;2000000000") + Data("\"a\"", 1),
       Kind::kSectionPastEnd},
      {"more month texts than a line holds", "DMTH", Header("* DMTH: 1;500") + Data("\"a\"", 1), Kind::kBadSection},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Opening stands outside FailureOf because it must succeed: the scan does not judge the
    // counts, only the load does.
    const Catalogue cat = Open(MzImage(512) + c.lines + End());
    EXPECT_EQ(FailureOf(
                  [&] {
                    if (c.section == "MESS") cat.Texts("MESS");
                    if (c.section == "DLOC") cat.Numbers("DLOC");
                    if (c.section == "DFPM") cat.FieldLinesWithHelp("DFPM");
                    if (c.section == "DSPC") cat.Prompts("DSPC");
                    if (c.section == "DMTH") cat.TextTable("DMTH");
                  },
                  c.section),
              c.kind);
  }
}

TEST(CatalogueTest, LinesUpToTheEndLineBelongToTheSection) {
  // Sections are read by their counts alone: a count that reaches into the
  // next section reads its lines, as long as the end line is not reached.
  const Catalogue cat = Open(MzImage(512) + Header("* MESS: 2") + Data("\"a\"", 1) + Header("* HEAD: 0") + End());
  // The header line comes back as an ordinary text. It has no quotes or semicolon to cut, its
  // trailing blanks are trimmed, and its marker lies beyond the columns read.
  EXPECT_EQ(cat.Texts("MESS"), (std::vector<std::string>{"a", "* HEAD: 0"}));
}


}  // namespace
}  // namespace hal::catalogue
