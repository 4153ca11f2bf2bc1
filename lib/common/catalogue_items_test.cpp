/*
 * Checks item splitting, option lookup and the MZ length with tables of cases, one row to a rule
 * or edge. The last test reads the header from a file on a scratch drive instead of a string.
 */
#include "lib/common/catalogue_items.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/core/bytes.h"
#include "platform/core/dos_error.h"  // used by the scratch drive helper
#include "platform/files/binary_file.h"
#include "platform/files/files_test_support.h"

namespace hal {
namespace {

TEST(CatalogueItems, GetField) {
  struct Case {
    const char* line;
    int n;
    const char* item;
  };
  // An empty item still counts: in ";;x" item 2 is empty and "x" is item 3.
  const Case cases[] = {
      {"\"Yes\";12", 1, "Yes"},
      {"\"Yes\";12", 2, "12"},
      {"\"Yes\";12", 3, "12"},
      {"  a ; \" b \" ;c", 2, " b "},
      {"one", 1, "one"},
      {"one", 4, "one"},
      {";;x", 2, ""},
      {";;x", 3, "x"},
      {"\"", 1, ""},
      {"\"\"quoted\"\"", 1, "\"quoted\""},
      {"", 1, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(GetField(c.line, c.n), c.item) << c.line << " #" << c.n;
}

TEST(CatalogueItems, FindOption) {
  struct Case {
    const char* prompt;
    const char* c;
    int k;
    int result;
  };
  // The brackets open at columns 1 and 11, so "@" gives 2 and 12. Rows that look for a letter pass
  // k as 0, since k matters only for "@" and "*".
  const char* days = "[D]ays or [C]alendar month";
  const Case cases[] = {
      {days, "C", 0, 2},  {days, "D", 0, 1},  {days, "c", 0, 0},  {days, "@", 2, 12},
      {days, "@", 1, 2},  {days, "@", 3, 0},  {days, "X", 0, 0},
      // "*" counts every "[", with or without its "]".
      {"[Ab] or [C]", "*", 2, 10}, {"[Ab] or [C]", "@", 1, 10},
      // A "[" in the last two columns is never an option.
      {"Pick [X", "X", 0, 0}, {"Pick [X]", "X", 0, 1}, {"", "X", 0, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FindOption(c.prompt, c.c, c.k), c.result) << c.prompt << " " << c.c << " " << c.k;
}

TEST(CatalogueItems, ExeImageSizeFromTheHeader) {
  // Puts the bytes in the last page at offset 2 and the page count at offset 4.
  auto header = [](int lastPage, int pages) {
    return std::string("MZ") + bytes::MkI(lastPage) + bytes::MkI(pages);
  };
  struct Case {
    std::string header;
    int32_t size;
  };
  const Case cases[] = {
      {header(144, 3), 3 * 512 + 144 - 512},
      {header(0, 4), 2048},
      {header(511, 1), 511},
      {header(0, 40000), 40000 * 512},  // words are unsigned
      {"MZ", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(ExeImageSize(c.header), c.size);
}

TEST(CatalogueItems, ExeImageSizeReadsTheFileStartAndLeavesThePositionAfterIt) {
  // Has to outlive the reads: the file is written under the drive's host path but opened as
  // C:\PROG.EXE.
  files::testing::ScratchDrive drive;
  {
    // The inner block closes the stream, so the bytes are written out before the file is opened
    // for reading.
    std::ofstream out(drive.path() + "/PROG.EXE", std::ios::binary);
    out << "MZ" << bytes::MkI(144) << bytes::MkI(3) << "rest of the image";
  }
  auto file = files::BinaryFile::Open("C:\\PROG.EXE");
  EXPECT_EQ(ExeImageSize(*file), 1168);
  EXPECT_EQ(file->Position(), 6);
  EXPECT_EQ(file->Read(4), "rest");
}

}  // namespace
}  // namespace hal
