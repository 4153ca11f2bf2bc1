/*
 * Checks the stored layout of user codes, the way back, and the errors for bad keys and
 * characters. The key comes from the process environment, so the fixture clears the variable
 * around each test, and a test that needs a certain key sets it before calling the functions.
 */
#include "lib/common/scramble_code.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/core/bytes.h"

namespace hal {
namespace {

class ScrambleCodeTest : public ::testing::Test {
 protected:
  // Clearing before the test keeps a key from the caller's environment out of it.
  void SetUp() override { unsetenv(kScrambleKeyVariable); }
  void TearDown() override { unsetenv(kScrambleKeyVariable); }
};

TEST_F(ScrambleCodeTest, StoredLayout) {
  setenv(kScrambleKeyVariable, "ABCD", 1);
  const std::string stored = ScrambleCode("JOHNSMIT");
  ASSERT_EQ(stored.size(), 12u);
  EXPECT_EQ(bytes::GetI16(stored, 0), 'J');
  EXPECT_EQ(bytes::GetI16(stored, 2), 'O');
  EXPECT_EQ(bytes::U8(stored, 4), 'H' + 'A');
  EXPECT_EQ(bytes::U8(stored, 5), 'N' + 'B');
  EXPECT_EQ(bytes::U8(stored, 6), 'S' + 'C');
  EXPECT_EQ(bytes::U8(stored, 7), 'M' + 'D');
  EXPECT_EQ(bytes::GetI16(stored, 8), 'I');
  EXPECT_EQ(bytes::GetI16(stored, 10), 'T');
}

TEST_F(ScrambleCodeTest, RoundTripsWithTheDefaultAndASetKey) {
  // The literal with \x7f is split because the hex escape would otherwise swallow the letters c to
  // f after it. That character stands third, in the shifted part.
  const char* codes[] = {"JOHNSMIT", "A", "        ", "12345678", "~~~~~~~~", "ab\x7f" "cdefg"};
  // The empty entry must come first: it leaves the variable unset, so the default key is used,
  // while the later entries each overwrite the one before.
  for (const char* key : {"", "ABCD", "\x80\x80\x80\x80", "\x01\x01\x01\x01"}) {
    if (*key) setenv(kScrambleKeyVariable, key, 1);
    for (const char* code : codes) {
      std::string expected = std::string(code) + std::string(8 - std::string(code).size(), ' ');
      EXPECT_EQ(UnscrambleCode(ScrambleCode(code)), expected) << code;
    }
  }
}

TEST_F(ScrambleCodeTest, TheKeyChangesTheStoredForm) {
  const std::string withDefault = ScrambleCode("JOHNSMIT");
  setenv(kScrambleKeyVariable, "WXYZ", 1);
  EXPECT_NE(ScrambleCode("JOHNSMIT"), withDefault);
  // Zeros pass as the 2-byte characters, but in the shifted part 0 less 'W' is negative, which
  // raises the error.
  EXPECT_THROW(UnscrambleCode(std::string(12, '\0')), std::invalid_argument);
}

TEST_F(ScrambleCodeTest, InvalidKeySettingIsAClearError) {
  // Keys one too short and one too long, then keys with codes above 128; \x81 is 129, the first
  // code refused.
  for (const char* key : {"ABC", "ABCDE", "AB\x81" "D", "\xff\xff\xff\xff"}) {
    setenv(kScrambleKeyVariable, key, 1);
    EXPECT_THROW(ScrambleKey(), BadScrambleKey) << key;
    EXPECT_THROW(ScrambleCode("JOHNSMIT"), BadScrambleKey) << key;
  }
  try {
    setenv(kScrambleKeyVariable, "ABC", 1);
    ScrambleKey();
  } catch (const BadScrambleKey& e) {
    EXPECT_NE(std::string(e.what()).find(kScrambleKeyVariable), std::string::npos);
  }
}

TEST_F(ScrambleCodeTest, CharacterThatCannotBeStoredIsRefused) {
  setenv(kScrambleKeyVariable, "\x80\x80\x80\x80", 1);
  // 128 + 128 is 256, one more than a byte holds; the next line's 127 + 128 is 255 and just fits.
  EXPECT_THROW(ScrambleCode("AB\x80" "DEFGH"), std::invalid_argument);
  EXPECT_NO_THROW(ScrambleCode("AB\x7f" "DEFGH"));
}

}  // namespace
}  // namespace hal
