/*
 * Checks the general number form by comparing whole strings, sign column included. The tables for
 * singles and doubles sit on both sides of the change from fixed to exponent form, and one test
 * repeats a few values, with print pictures, under a locale that has a decimal comma.
 */
#include "platform/runtime/number_form.h"

#include <gtest/gtest.h>

#include "platform/runtime/comma_locale_test_support.h"
#include "platform/runtime/print_using.h"

namespace hal::runtime {
namespace {

// Numbers are shown with "." and "," in their places whatever the locale.
TEST(GeneralNumberForm, SameUnderACommaLocale) {
  hal::testing::CommaLocale comma;
  if (!comma.found()) GTEST_SKIP() << "no locale with a decimal comma is installed";
  EXPECT_EQ(Str(12.75), " 12.75");
  EXPECT_EQ(Str(-0.5f), "-.5");
  EXPECT_EQ(Str(12345678.0f), " 1.234568E+07");
  EXPECT_EQ(Using("#,###,###.##", {1234567.891}), "1,234,567.89");
  EXPECT_EQ(Using("##.##^^^^", {12345.0}), " 1.23E+04");
}

TEST(GeneralNumberForm, Singles) {
  struct Case {
    float value;
    const char* text;
  };
  // 9999999 fills exactly seven positions and stays fixed, while 1e7 would need eight. On the
  // small side .0000001 takes seven places and 1.5E-07 would take eight.
  const Case cases[] = {
      {0.0f, " 0"},           {0.5f, " .5"},           {-0.5f, "-.5"},
      {0.1f, " .1"},          {2.675f, " 2.675"},      {100.0f, " 100"},
      {-2.5f, "-2.5"},        {1.0f / 3.0f, " .3333333"}, {1234567.0f, " 1234567"},
      {12345678.0f, " 1.234568E+07"}, {1e7f, " 1E+07"}, {9999999.0f, " 9999999"},
      {1e-7f, " .0000001"},   {1.5e-7f, " 1.5E-07"},   {1e-8f, " 1E-08"},
      {-1234.5f, "-1234.5"},  {1.2346f, " 1.2346"},    {3e38f, " 3E+38"},
  };
  for (const Case& c : cases) EXPECT_EQ(Str(c.value), c.text) << c.value;
}

TEST(GeneralNumberForm, Doubles) {
  struct Case {
    double value;
    const char* text;
  };
  // 0.1 + 0.2 differs from 0.3 only in the 17th significant digit, so rounding to 16 leaves .3.
  // 1e-16 needs 16 places and stays fixed; 1e-17 would need 17.
  const Case cases[] = {
      {0.0, " 0"},
      {0.1, " .1"},
      {0.1 + 0.2, " .3"},
      {1.0 / 3.0, " .3333333333333333"},
      {123456.789, " 123456.789"},
      {-0.000001, "-.000001"},
      {1234567890123456.0, " 1234567890123456"},
      {1e16, " 1D+16"},
      {1e-16, " .0000000000000001"},
      {1e-17, " 1D-17"},
      {-2.5e-20, "-2.5D-20"},
      {1234.5, " 1234.5"},
      // A single widened to a double shows its binary error at 16 digits.
      {static_cast<double>(0.1f), " .1000000014901161"},
  };
  for (const Case& c : cases) EXPECT_EQ(Str(c.value), c.text) << c.value;
}

TEST(GeneralNumberForm, Integers) {
  EXPECT_EQ(Str(5), " 5");
  EXPECT_EQ(Str(-32768), "-32768");
  EXPECT_EQ(Str(0), " 0");
  // This value is one above the largest 32-bit int, so it exercises the long overload.
  EXPECT_EQ(Str(2147483648L), " 2147483648");
}

}  // namespace
}  // namespace hal::runtime
