/*
 * Checks the number texts for rounding, sign, missing leading zero and cutting. The expected texts
 * fix the general number form too: 0.5 shows as ".5" and whole values have no decimal point.
 */
#include "lib/common/number_texts.h"

#include <gtest/gtest.h>

namespace hal {
namespace {

TEST(NumberTexts, DoubleText) {
  struct Case {
    double x;
    int w;
    const char* text;
  };
  // 99999.999999 shows that a carry can lengthen the number: scaled by 100000 and rounded it
  // becomes 10000000000, which is "100000". 0.000005 scales to exactly the half and goes up to
  // ".00001".
  const Case cases[] = {
      {1234.5, 10, "1234.5"},  {0.5, 10, ".5"},       {-0.000001, 10, "-0"},
      {123456.789, 4, "1234"}, {-2.5, 10, "-2.5"},    {0, 5, "0"},
      {1.234567, 10, "1.23457"}, {2.675, 10, "2.675"}, {-1234.5, 3, "-12"},
      {0.000005, 10, ".00001"}, {1234.5, 0, ""},      {99999.999999, 12, "100000"},
  };
  for (const Case& c : cases) EXPECT_EQ(DoubleText(c.x, c.w), c.text) << c.x << " " << c.w;
}

TEST(NumberTexts, SingleTexts) {
  struct Case {
    float x;
    int w;
    const char* text;
  };
  const Case cases[] = {
      {1.23456f, 8, "1.2346"}, {-0.00001f, 8, "-0"}, {2.5f, 1, "2"},
      {0.5f, 8, ".5"},         {-12.5f, 8, "-12.5"}, {0.00005f, 8, ".0001"},
  };
  for (const Case& c : cases) EXPECT_EQ(SingleText(c.x, c.w), c.text) << c.x << " " << c.w;
  // -1.2345 scales to 1234.5 in magnitude and goes away from zero to "-1.235"; 0.0000005 lies
  // under the zero threshold.
  const std::pair<float, const char*> three[] = {
      {-1.2345f, "-1.235"}, {0.5f, ".5"}, {0.0000005f, "0"}, {12.3456f, "12.346"}, {7.0f, "7"}};
  for (auto [x, text] : three) EXPECT_EQ(SingleText3(x), text) << x;
}

TEST(NumberTexts, IntText) {
  struct Case {
    int n, w;
    const char* text;
  };
  const Case cases[] = {
      {7, 1, "7"}, {-12, 2, "-1"}, {-32768, 6, "-32768"}, {0, 3, "0"}, {12345, 3, "123"}, {5, 0, ""}};
  for (const Case& c : cases) EXPECT_EQ(IntText(c.n, c.w), c.text) << c.n << " " << c.w;
}

}  // namespace
}  // namespace hal
