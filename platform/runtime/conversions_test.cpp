/*
 * Checks the conversions with tables of input and expected result, mostly at the edges: halves,
 * range limits, signs and malformed text. Failures are recognised by the code of the DosError.
 */
#include "platform/runtime/conversions.h"

#include <gtest/gtest.h>

#include <limits>

#include "platform/core/dos_error.h"
#include "platform/runtime/comma_locale_test_support.h"

namespace hal::runtime {
namespace {

TEST(Val, TakesLeadingNumberOnly) {
  struct Case {
    const char* text;
    double value;
  };
  // "1E3" gives 1 because an exponent is not read, and " - 5" gives 0 because a blank after the
  // sign ends the number.
  const Case cases[] = {
      {"  12.5abc", 12.5}, {"-3", -3},   {"+.5", 0.5},      {"abc", 0},    {"", 0},
      {"1.2.3", 1.2},      {" - 5", 0},  {"12,345", 12},    {"1E3", 1},    {"   ", 0},
      {"007", 7},          {"-.25x", -0.25}, {"12 34", 12}, {"-", 0},      {".", 0},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(Val(c.text), c.value) << '"' << c.text << '"';
}

TEST(Val, ReadsThePointWhateverTheLocale) {
  hal::testing::CommaLocale comma;
  if (!comma.found()) GTEST_SKIP() << "no locale with a decimal comma is installed";
  struct Case {
    const char* text;
    double value;
  };
  // A comma ends the number even where the locale uses it as the decimal sign.
  const Case cases[] = {
      {"12.75", 12.75}, {"-0.5", -0.5}, {" +3.25x", 3.25}, {".125", 0.125},
      {"12,75", 12},    {"1.234,5", 1.234},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(Val(c.text), c.value) << '"' << c.text << "\" under " << comma.name();
}

TEST(Val, NumbersBeyondADouble) {
  const std::string manyDigits(400, '9');
  EXPECT_EQ(Val(manyDigits), std::numeric_limits<double>::infinity());
  EXPECT_EQ(Val("-" + manyDigits + ".5"), -std::numeric_limits<double>::infinity());
  EXPECT_EQ(Val("." + std::string(400, '0') + "1"), 0.0);
  EXPECT_EQ(Val("000" + std::string(400, '0') + ".5"), 0.5);
}

TEST(WholeNumbers, HalvesGoToEven) {
  struct Case {
    double value;
    int whole;
  };
  // -32768.5 rounds to the even -32768 and so still fits CInt.
  const Case cases[] = {
      {2.5, 2},   {3.5, 4},   {-2.5, -2}, {-3.5, -4},    {2.4999, 2}, {0.5, 0},
      {1.5, 2},   {-0.5, 0},  {34.5, 34}, {33.5, 34},    {32767.4, 32767}, {-32768.5, -32768},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CInt(c.value), c.whole) << c.value;
    EXPECT_EQ(CLng(c.value), c.whole) << c.value;
    EXPECT_EQ(RoundHalfEven(c.value), c.whole) << c.value;
  }
}

TEST(WholeNumbers, OutOfRangeIsOverflow) {
  for (double v : {32767.5, 40000.0, -32769.0}) {
    try {
      CInt(v);
      // Reached only if CInt did not throw; without it a missing error would pass unnoticed.
      ADD_FAILURE() << v;
    } catch (const DosError& e) {
      EXPECT_EQ(e.code(), err::kOverflow);
    }
  }
  EXPECT_EQ(CLng(40000.0), 40000);
  // The half rounds up to the even 2147483648, one above the range.
  EXPECT_THROW(CLng(2147483647.5), DosError);
  EXPECT_EQ(CLng(-2147483648.0), INT32_MIN);
}

TEST(IntegerOperators, RoundOperandsThenTruncate) {
  struct Case {
    double a, b;
    int32_t quotient, remainder;
  };
  const Case cases[] = {
      {7, 2, 3, 1},     {-7, 2, -3, -1}, {7, -2, -3, 1},  {-7, -2, 3, -1},
      {7.5, 2, 4, 0},   {6.5, 2, 3, 0},  {10, 2.5, 5, 0}, {60, 6, 10, 0},
      {1, 3, 0, 1},     {-1, 3, 0, -1},  {2.6, 1.4, 3, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IntDiv(c.a, c.b), c.quotient) << c.a << " \\ " << c.b;
    EXPECT_EQ(Mod(c.a, c.b), c.remainder) << c.a << " MOD " << c.b;
  }
}

TEST(IntegerOperators, DivisorRoundingToZeroIsDivisionByZero) {
  // 0.4 and -0.5 are not zero themselves, but both round to it before the division.
  for (double b : {0.0, 0.4, -0.5}) {
    try {
      IntDiv(5, b);
      ADD_FAILURE() << b;
    } catch (const DosError& e) {
      EXPECT_EQ(e.code(), err::kDivisionByZero);
    }
    EXPECT_THROW(Mod(5, b), DosError);
  }
}

}  // namespace
}  // namespace hal::runtime
