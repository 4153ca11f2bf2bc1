// The test program CATTEST is built with hal_program and the catalogue
// catalogues/CATTEST.cat appended: the catalogue sits right behind the
// linked image and reads back from the program file.
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "lib/catalogue/catalogue.h"
#include "lib/catalogue/program_image.h"

namespace hal::catalogue {
namespace {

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
  EXPECT_EQ(*end + source.size(), program.size());
  EXPECT_EQ(program.substr(static_cast<size_t>(*end)), source);

  const Catalogue cat(std::make_unique<BytesSource>(program), "CATTEST");
  EXPECT_EQ(cat.Texts("MESS").at(0), "Returning to accounts receivable menu. Please wait ...");
  EXPECT_EQ(cat.Prompts("DSPC").size(), 5u);
}

}  // namespace
}  // namespace hal::catalogue
