/*
 * Checks where ProgramImageEnd puts the end of MZ and ELF images. MzHeader and Elf build small
 * files in memory, and ImageEnd wraps them in a byte source and asks for the end. Tables of cases
 * cover the arithmetic, while single tests cover refused files, tables beyond the file and the
 * running test binary itself.
 */
#include "lib/catalogue/program_image.h"

#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "lib/catalogue/catalogue_test_lines.h"
#include "platform/core/bytes.h"

namespace hal::catalogue {
namespace {

std::optional<uint64_t> ImageEnd(const std::string& bytes) {
  BytesSource source(bytes);
  return ProgramImageEnd(source);
}

// fileSize must be at least 6, since the signature and the two words at offsets 2 and 4 are
// written over the fill.
std::string MzHeader(int lastPageBytes, int pages, size_t fileSize) {
  std::string file(fileSize, 'x');
  file[0] = 'M';
  file[1] = 'Z';
  bytes::PutI16(file, 2, lastPageBytes);
  bytes::PutI16(file, 4, pages);
  return file;
}

TEST(ProgramImageTest, MzImageLengthFromPageCount) {
  struct Case {
    int lastPageBytes, pages;
    std::optional<uint64_t> end;
  } cases[] = {
      {0, 3, 1536},         // a full last page
      {100, 3, 1124},       // (pages - 1) x 512 + bytes in the last page
      {1, 1, 1},
      {0, 0, 0},
      {511, 65535, 65534u * 512 + 511},
      {100, 0, std::nullopt},  // bytes in a last page of none: no image
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.lastPageBytes << " bytes, " << c.pages << " pages");
    // The file has 2000 bytes in each case, even where the header gives 33553919: the MZ length
    // comes from the header alone and is not held to the file's size.
    EXPECT_EQ(ImageEnd(MzHeader(c.lastPageBytes, c.pages, 2000)), c.end);
  }
}

TEST(ProgramImageTest, OtherFilesHaveNoImage) {
  EXPECT_FALSE(ImageEnd(""));
  // Too short for either signature: the comparison with "MZ" fails, and the ELF check wants at
  // least 6 bytes.
  EXPECT_FALSE(ImageEnd("M"));
  EXPECT_FALSE(ImageEnd("#!/bin/sh\necho hello\n"));
  // The literal is split after \x7f because the E would otherwise be read as one more hex digit.
  // With 58 zeros the header is a full 64 bytes, so the data byte alone causes the refusal.
  std::string bigEndian = "\x7f" "ELF\x02\x02" + std::string(58, '\0');
  EXPECT_FALSE(ImageEnd(bigEndian));
  std::string badClass = "\x7f" "ELF\x03\x01" + std::string(58, '\0');
  EXPECT_FALSE(ImageEnd(badClass));
}

// A little-endian ELF file of the given class with program headers
// (offset, filesz) and sections (type, offset, size), tables where asked.
struct Segment { uint64_t offset, filesz; uint32_t type = 1; };
struct Section { uint32_t type; uint64_t offset, size; };

// Header counts come from the two vectors, except that a headerShnum of 0 or more replaces the
// section count. Passing 0 there and the true count as the size of section 0 builds a file whose
// section count does not stand in the header.
std::string Elf(bool wide, uint64_t phoff, const std::vector<Segment>& segments, uint64_t shoff,
                const std::vector<Section>& sections, size_t fileSize, int headerShnum = -1) {
  std::string f(fileSize, '\0');
  f.replace(0, 4, "\x7f" "ELF");
  f[4] = wide ? 2 : 1;
  f[5] = 1;
  const size_t phent = wide ? 56 : 32, shent = wide ? 64 : 40;
  // Writes an offset or size in the width of the class: two halves, low one first, for 64-bit, or
  // the low 32 bits alone.
  auto word = [&](size_t off, uint64_t v) {
    if (wide) {
      bytes::PutI32(f, off, static_cast<int32_t>(v & 0xFFFFFFFF));
      bytes::PutI32(f, off + 4, static_cast<int32_t>(v >> 32));
    } else {
      bytes::PutI32(f, off, static_cast<int32_t>(v));
    }
  };
  // These offsets, 64-bit first and 32-bit second, mirror those ElfImageEnd reads; the two have to
  // change together.
  word(wide ? 32 : 28, phoff);
  word(wide ? 40 : 32, shoff);
  bytes::PutI16(f, wide ? 54 : 42, static_cast<int>(phent));
  bytes::PutI16(f, wide ? 56 : 44, static_cast<int>(segments.size()));
  bytes::PutI16(f, wide ? 58 : 46, static_cast<int>(shent));
  bytes::PutI16(f, wide ? 60 : 48, headerShnum >= 0 ? headerShnum : static_cast<int>(sections.size()));
  for (size_t i = 0; i < segments.size(); ++i) {
    const size_t at = phoff + i * phent;
    bytes::PutI32(f, at, static_cast<int32_t>(segments[i].type));
    word(at + (wide ? 8 : 4), segments[i].offset);
    word(at + (wide ? 32 : 16), segments[i].filesz);
  }
  for (size_t i = 0; i < sections.size(); ++i) {
    const size_t at = shoff + i * shent;
    bytes::PutI32(f, at + 4, static_cast<int32_t>(sections[i].type));
    word(at + (wide ? 24 : 16), sections[i].offset);
    word(at + (wide ? 32 : 20), sections[i].size);
  }
  f.resize(fileSize);
  return f;
}

TEST(ProgramImageTest, ElfImageEndIsTheFurthestEndOfHeadersAndContents) {
  const uint32_t kProgBits = 1, kNoBits = 8;
  struct Case {
    const char* name;
    std::string file;
    uint64_t end;
  } cases[] = {
      {"section header table last", Elf(true, 64, {{0, 300}}, 1000, {{0, 0, 0}, {kProgBits, 300, 500}}, 1128), 1128},
      {"a section beyond the section headers",
       Elf(true, 64, {{0, 300}}, 400, {{0, 0, 0}, {kProgBits, 600, 1400}}, 2000), 2000},
      {"a segment reaching furthest", Elf(true, 64, {{0, 300}, {0, 3000}}, 400, {{0, 0, 0}}, 3000), 3000},
      {"null segments are not counted",
       Elf(true, 64, {{0, 300}, {0, 9000, 0}}, 400, {{0, 0, 0}}, 1000), 464},
      {".bss takes no file space",
       Elf(true, 64, {{0, 300}}, 1000, {{0, 0, 0}, {kNoBits, 900, 100000}}, 1128), 1128},
      {"32-bit", Elf(false, 52, {{0, 200}}, 600, {{0, 0, 0}, {kProgBits, 200, 300}, {kProgBits, 700, 50}}, 750), 750},
      {"no tables: the header alone", Elf(true, 0, {}, 0, {}, 64), 64},
      {"section count in section 0",
       Elf(true, 64, {}, 500, {{0, 0, 3}, {kProgBits, 64, 100}, {kProgBits, 2000, 100}}, 2100, 0), 2100},
  };
  // With the null segment, the 9000 bytes are skipped and the section header table decides: 400 +
  // 1 x 64 = 464. With the count in section 0, its size 3 makes the loop reach the last section,
  // which ends at 2000 + 100 = 2100.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ImageEnd(c.file), c.end);
  }
}

TEST(ProgramImageTest, TablesOutsideTheFileEndPastIt) {
  // The section header table would end at 5000 + 3 x 64 in a file of 1000
  // bytes: the image ends past the file, so no catalogue can follow.
  std::string cut = Elf(true, 64, {{0, 100}}, 5000, {{0, 0, 0}, {1, 0, 10}, {1, 0, 10}}, 6000).substr(0, 1000);
  // The table's end, 5192, is past the 1000 bytes present, so its entries are not read and the end
  // itself is the answer.
  EXPECT_EQ(ImageEnd(cut), 5000u + 3 * 64);
  // A header cut short.
  EXPECT_EQ(ImageEnd(std::string("\x7f" "ELF\x02\x01", 6)), 64u);
  // Counts that would overflow are held, not wrapped.
  std::string huge = Elf(true, 64, {}, 0, {}, 64);
  // Two writes of -1 fill all 8 bytes of the section table offset. Adding 100 entries of 64 bytes
  // would wrap round to 6399, which would look like an ordinary end.
  bytes::PutI32(huge, 40, -1);
  bytes::PutI32(huge, 44, -1);
  bytes::PutI16(huge, 58, 64);
  bytes::PutI16(huge, 60, 100);
  EXPECT_EQ(ImageEnd(huge), UINT64_MAX);
}

TEST(ProgramImageTest, LinkedProgramEndsWhereItsImageEnds) {
  // On Linux this path is the running executable, so a really linked file is measured. The test
  // holds only while nothing is appended to the test binary.
  std::ifstream in("/proc/self/exe", std::ios::binary);
  ASSERT_TRUE(in);
  const std::string self{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  EXPECT_EQ(ImageEnd(self), self.size());
}

}  // namespace
}  // namespace hal::catalogue
