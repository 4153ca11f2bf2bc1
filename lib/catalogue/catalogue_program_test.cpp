// The test program CATTEST is built with hal_program and the catalogue
// catalogues/CATTEST.cat appended: the catalogue sits right behind the
// linked image and reads back from the program file.
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "lib/catalogue/catalogue.h"
#include "lib/catalogue/program_catalogue.h"
#include "lib/catalogue/program_image.h"
#include "platform/core/dos_error.h"
#include "platform/files/file_numbers.h"

namespace hal::catalogue {
namespace {

// A file that cannot be opened gives an empty string, which is why the caller asserts that both
// texts are not empty before comparing them.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(CatalogueProgramTest, BuiltProgramCarriesItsCatalogueBehindItsImage) {
  const std::string program = ReadFile(HAL_PROGRAM_DIR "/CATTEST");
  const std::string source = ReadFile(HAL_SOURCE_DIR "/catalogues/CATTEST.cat");
  ASSERT_FALSE(program.empty());
  ASSERT_FALSE(source.empty());

  BytesSource file(program);
  const std::optional<uint64_t> end = ElfImageEnd(file);
  ASSERT_TRUE(end);
  // Image end plus catalogue length must equal the file length, which leaves no room for filler
  // between the two or for anything behind the catalogue.
  EXPECT_EQ(*end + source.size(), program.size());
  EXPECT_EQ(program.substr(static_cast<size_t>(*end)), source);

  // The bytes are then read through the normal reader, which has to find the same place by itself.
  const Catalogue cat(std::make_unique<BytesSource>(program), "CATTEST");
  EXPECT_EQ(cat.Texts("MESS").at(0), "Returning to accounts receivable menu. Please wait ...");
  EXPECT_EQ(cat.Prompts("DSPC").size(), 5u);
}

// Runs CATTEST with `args`; gives its exit status and standard output.
int RunProgram(const std::string& args, std::string& output) {
  // The arguments are pasted into a shell command unquoted, so blanks in them separate arguments.
  const std::string command = HAL_PROGRAM_DIR "/CATTEST " + args;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return -1;
  output.clear();
  char buffer[256];
  while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
  // pclose returns a wait status, not an exit code. A program ended by a signal gives -1 here, so
  // it cannot be mistaken for one that exited by itself.
  const int status = pclose(pipe);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(CatalogueProgramTest, ProgramReadsTheCatalogueFromItsOwnFile) {
  std::string output;
  ASSERT_EQ(RunProgram("", output), 0) << output;
  // One blank follows each section name. A second blank, as before January, belongs to the text
  // itself, so the comparison also shows that leading blanks survive the whole path from file to
  // output.
  EXPECT_EQ(output,
            "MESS Returning to accounts receivable menu. Please wait ...\n"
            "MESS  January\n"
            "MESS Text\n"
            "DSPC Starting customer code\n"
            "DSPC \n"
            "DSPC Ending customer code\n"
            "DSPC [D]ays or [C]alendar month\n"
            "DSPC \n"
            "DLOC 4\n"
            "DLOC 6\n"
            "DLOC 8\n"
            "DMTH  January\n"
            "DMTH  February\n"
            "DMTH     March\n"
            "DMTH     April\n"
            "DMTH       May\n"
            "DMTH      June\n"
            "DFPM 5,20  Enter the customer code, or press F2 to look it up.\n"
            "DFPM 7,20 #,###,###.## \n"
            "DBPM 3,2 I\n");
}

// The pipe carries standard output alone, so the message must appear there, together with exit
// status 3.
TEST(CatalogueProgramTest, MissingSectionStopsNamingProgramFileAndSection) {
  std::string output;
  EXPECT_EQ(RunProgram("MESS NOPE", output), 3);
  EXPECT_NE(output.find("/CATTEST"), std::string::npos) << output;
  EXPECT_NE(output.find("NOPE"), std::string::npos) << output;
}

TEST(CatalogueProgramTest, CatalogueStaysOpenAsFile98ForLaterLoads) {
  const Catalogue& cat = OpenProgramCatalogue(HAL_PROGRAM_DIR "/CATTEST", {"MESS", "DMTH"});
  EXPECT_TRUE(files::IsNumberOpen(kCatalogueFileNumber));
  // The open call returns the shared catalogue itself, so both ways of reaching it must give the
  // same address.
  EXPECT_EQ(&ProgramCatalogue(), &cat);
  // Closing the other files leaves it readable.
  for (int n = 1; n <= 49; ++n) files::CloseNumber(n);
  files::CloseNumber(99);
  // Row and column are 0-based: this is the second text of the second line.
  EXPECT_EQ(cat.TextTable("DMTH").at(1).at(1), "      May");
  // Once file 98 is closed, a load meets the closed file.
  files::CloseNumber(kCatalogueFileNumber);
  // Sections are read from the file at each load and not kept from the opening. The failure is the
  // platform's DosError, not a CatalogueError, so a handler for the latter alone would not see it.
  try {
    cat.Texts("MESS");
    ADD_FAILURE() << "read a closed catalogue file";
  } catch (const DosError& e) {
    EXPECT_EQ(e.code(), err::kBadFileNumber);
  }
}

}  // namespace
}  // namespace hal::catalogue
