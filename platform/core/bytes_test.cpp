/*
 * Pins the exact byte layout of numbers and text fields in a record buffer, and reads values back
 * to check the other direction. Reads past the end of the buffer are covered too.
 */
#include "platform/core/bytes.h"

#include <gtest/gtest.h>

namespace b = hal::bytes;

TEST(Bytes, IntegersAreLittleEndianTwosComplement) {
  // The explicit length keeps the zero bytes, at which a plain literal would end.
  EXPECT_EQ(b::MkI(1), std::string("\x01\x00", 2));
  EXPECT_EQ(b::MkI(-1), std::string("\xFF\xFF", 2));
  EXPECT_EQ(b::MkI(-32768), std::string("\x00\x80", 2));
  EXPECT_EQ(b::GetI16(std::string("\x34\x12", 2), 0), 0x1234);
  EXPECT_EQ(b::MkL(0x01020304), std::string("\x04\x03\x02\x01", 4));
  EXPECT_EQ(b::GetI32(b::MkL(-123456), 0), -123456);
}

TEST(Bytes, FloatsAreIeee754) {
  EXPECT_EQ(b::MkS(1.0f), std::string("\x00\x00\x80\x3F", 4));
  EXPECT_EQ(b::MkD(1.0), std::string("\x00\x00\x00\x00\x00\x00\xF0\x3F", 8));
  EXPECT_EQ(b::GetF32(b::MkS(0.07f), 0), 0.07f);
  EXPECT_EQ(b::GetF64(b::MkD(-1234.56), 0), -1234.56);
}

TEST(Bytes, TextIsSpacePaddedOrCut) {
  std::string rec;
  b::PutText(rec, 2, 5, "AB");
  EXPECT_EQ(rec, std::string("\0\0AB   ", 7));
  // Four letters cut to three overwrite bytes 0 to 2, so the B at byte 3 survives.
  b::PutText(rec, 0, 3, "WXYZ");
  EXPECT_EQ(b::GetText(rec, 0, 4), "WXYB");
  // Reading beyond the buffer gives blanks for text and zeros for numbers.
  EXPECT_EQ(b::GetText("", 0, 2), "  ");
  EXPECT_EQ(b::GetI16("", 10), 0);
}
