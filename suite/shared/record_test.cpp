/*
 * Records three arrivals in one temporary file, then checks their text, their order and the file's
 * permissions.
 */
#include "suite/shared/record.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace hal::suite {
namespace {

TEST(ArrivalRecord, IsPrivateAndAppends) {
  char tmpl[] = "/tmp/hal-record-XXXXXX";
  std::string dir = mkdtemp(tmpl);
  std::string path = dir + "/record.txt";
  // RecordArrival looks the variable up on each call, so it is set before the first and removed
  // after the last.
  setenv("HALDOREN_RECORD", path.c_str(), 1);
  SharedCommon b;
  b.UserCode = "ADMIN";
  // The explicit length keeps the leading NUL; built from the bare literal, the string would end
  // before it.
  b.KeyUp = std::string("\0H", 2);
  RecordArrival("HALDOREN", std::nullopt);
  RecordArrival("MENU0702", b);
  RecordArrival("KUVO0702", b, "PostCustomerCode=ACME  \n");
  unsetenv("HALDOREN_RECORD");
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  const std::string t = text.str();
  // rfind with position 0 can match only at the very start, so this pins the beginning of the
  // file.
  EXPECT_EQ(t.rfind("Program=HALDOREN\nBlock=none\n\nProgram=MENU0702\nProgramSuffix=0702\n", 0), 0u);
  EXPECT_NE(t.find("\nUserCode=ADMIN\n"), std::string::npos);
  EXPECT_NE(t.find("\nKeyUp=\\x00H\n"), std::string::npos);
  // A hand-over's lines follow the block's, before the empty line.
  EXPECT_NE(t.find("\nExtension=\nPostCustomerCode=ACME  \n\n"), std::string::npos);
  auto perms = std::filesystem::status(path).permissions();
  EXPECT_EQ(perms & (std::filesystem::perms::group_all | std::filesystem::perms::others_all),
            std::filesystem::perms::none);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace hal::suite
