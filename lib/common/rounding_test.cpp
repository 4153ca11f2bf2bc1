/*
 * Checks the rounding rule in double and single precision, for stored bytes and for plain values.
 * The tables concentrate on values at or just under a half, on the zero threshold and on the
 * limits of N. The last test covers the small comparison helpers.
 */
#include "lib/common/rounding.h"

#include <gtest/gtest.h>

#include "platform/core/bytes.h"

namespace hal {
namespace {

TEST(Rounding, ConstantsAreSingles) {
  // The rounding functions widen these singles to double, so the exact widened values matter: a
  // half written as a double constant would shift the point at which values go up.
  EXPECT_DOUBLE_EQ(static_cast<double>(kZeroThreshold), 9.999999974752427E-07);
  EXPECT_DOUBLE_EQ(static_cast<double>(kHalf), 0.5000010132789612);
  EXPECT_DOUBLE_EQ(static_cast<double>(kHalf4), 0.5000100135803223);
}

TEST(Rounding, RoundDouble) {
  struct Case {
    double x;
    int n;
    double rounded;
  };
  // The bias sets the dividing line: 2.674999995 scales to 267.4999995, and adding 0.500001 passes
  // 268, giving 2.68. 2.6749 scales to 267.49 and reaches only 267.990001, giving 2.67.
  const Case cases[] = {
      {2.675, 2, 2.68},      {-2.675, 2, -2.68},     {0.0000005, 2, 0},
      {2.5, 0, 3},           {-2.5, 0, -3},          {1234.5678, 2, 1234.57},
      {1.005, 2, 1.01},      {2.674999995, 2, 2.68},  // within the bias of the half
      {2.6749, 2, 2.67},     {0.0000009, 6, 0},       // below the zero threshold
      {0.0000011, 6, 0.000001}, {1e300, 2, 1e300},  {1250, -2, 1300},
      {-1249, -2, -1200},    {0.125, 2, 0.13},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(RoundDouble(c.x, c.n), c.rounded) << c.x << " " << c.n;
}

TEST(Rounding, StoredValuesTakeDecimalsOutsideOneToFiveAsFive) {
  struct Case {
    double x;
    int n;
    double fromDouble;
    float fromSingle;
  };
  // N of 0, 9 and -1 must match the row with N 5. For -1 this differs from RoundDouble, which
  // would round to tens.
  const Case cases[] = {
      {2.123456789, 0, 2.12346, 2.12346f}, {2.123456789, 9, 2.12346, 2.12346f},
      {2.123456789, 2, 2.12, 2.12f},       {2.123456789, 5, 2.12346, 2.12346f},
      {2.123456789, -1, 2.12346, 2.12346f},
      // A stored single keeps its binary error when widened: 2.675 as a
      // single is 2.67499995..., further below the half than the bias.
      {-2.675, 2, -2.68, -2.67f},          {2.125, 2, 2.13, 2.13f},
  };
  for (const Case& c : cases) {
    // MkD and MkS build the byte forms that the stored-value functions decode.
    EXPECT_DOUBLE_EQ(RoundStoredDouble(bytes::MkD(c.x), c.n), c.fromDouble) << c.x << " " << c.n;
    EXPECT_FLOAT_EQ(RoundStoredSingle(bytes::MkS(static_cast<float>(c.x)), c.n), c.fromSingle)
        << c.x << " " << c.n;
  }
}

TEST(Rounding, SinglePrecision) {
  struct Case {
    float x, four, whole;
  };
  // 0.4999 stays just short of 1 once the half is added, so it rounds to 0. 12.99995 carries at
  // four decimals into 13.
  const Case cases[] = {
      {2.5f, 2.5f, 3.0f},          {-2.5f, -2.5f, -3.0f},  {1.23456f, 1.2346f, 1.0f},
      {0.4999f, 0.4999f, 0.0f},    {0.0000005f, 0.0f, 0.0f}, {-1.23455f, -1.2346f, -1.0f},
      {12.99995f, 13.0f, 13.0f},
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(RoundSingle4(c.x), c.four) << c.x;
    EXPECT_FLOAT_EQ(RoundSingleWhole(c.x), c.whole) << c.x;
  }
}

TEST(Rounding, MinMaxAndRange) {
  EXPECT_EQ(MaxDouble(1, 2), 2);
  EXPECT_EQ(MaxDouble(2, 1), 2);
  EXPECT_EQ(MinDouble(1, 2), 1);
  EXPECT_EQ(MinDouble(2, 1), 1);
  EXPECT_EQ(MaxDouble(-0.5, -0.5), -0.5);
  EXPECT_EQ(MinDouble(-0.5, -0.5), -0.5);
  // The lower limit 1.0 is inside and the upper limit 2.0 outside.
  const std::tuple<double, bool> range[] = {{1.0, true}, {1.5, true}, {2.0, false}, {0.999, false}};
  for (auto [v, flag] : range) EXPECT_EQ(InRange(v, 1.0, 2.0), flag) << v;
}

}  // namespace
}  // namespace hal
