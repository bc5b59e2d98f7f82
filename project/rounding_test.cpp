#include "project/rounding.h"

#include <gtest/gtest.h>

#include <cmath>

namespace app {
namespace {

struct RoundingCase {
  double value;
  double digits;
  double rule_a;
  double rule_b;
};

// Includes the values whose scaled double lies a few units below or above
// one half (2.345, 1.005) and the ones below 1 after scaling (0.005).
constexpr RoundingCase kCaseCount[] = {
    {2.345, 2, 2.34, 2.35},        {2.355, 2, 2.36, 2.36},   {1.005, 2, 1.0, 1.01},
    {0.125, 2, 0.12, 0.13},        {0.135, 2, 0.14, 0.14},   {2.3449, 2, 2.34, 2.34},
    {2.3450009, 2, 2.34, 2.35},    {2.34501, 2, 2.35, 2.35}, {-2.345, 2, -2.34, -2.35},
    {0.005, 2, 0.0, 0.01},         {7.65, 1, 7.6, 7.7},      {12.5, 0, 12.0, 13.0},
    {13.5, 0, 14.0, 14.0},         {2.5, 0, 2.0, 3.0},       {13.49995, 0, 14.0, 13.0},
    {196.14, 1, 196.1, 196.1},     {156.912, 1, 156.9, 156.9},
};

TEST(RoundToDecimals, FollowsRuleAAndRuleB) {
  for (const RoundingCase& c : kCaseCount) {
    EXPECT_DOUBLE_EQ(RoundToDecimals(c.value, c.digits, 0), c.rule_a) << c.value;
    EXPECT_DOUBLE_EQ(RoundToDecimals(c.value, c.digits, 1), c.rule_b) << c.value;
  }
}

TEST(RoundToDecimals, ZeroOfEitherSignIsZero) {
  for (const std::int16_t rule : {std::int16_t{0}, std::int16_t{1}}) {
    for (double digits : {0.0, 2.0, 5.0}) {
      EXPECT_EQ(RoundToDecimals(0.0, digits, rule), 0.0);
      const double minus_zero = RoundToDecimals(-0.0, digits, rule);
      EXPECT_EQ(minus_zero, 0.0);
      EXPECT_FALSE(std::signbit(minus_zero));
    }
  }
}

TEST(Rounding, FollowsTheRuleItCarries) {
  EXPECT_DOUBLE_EQ((Rounding{0})(0.125, 2), 0.12);
  EXPECT_DOUBLE_EQ((Rounding{1})(0.125, 2), 0.13);
  EXPECT_DOUBLE_EQ((Rounding{7})(0.125, 2), 0.13);  // any value but 0 is rule B
}

TEST(RoundToDecimals, RuleATieBeyondAnyIntegerRangeGoesToEven) {
  // 2^40 + 0.5 and 2^40 + 1.5 are exact doubles; their whole parts would
  // overflow a 32-bit parity test.
  const double even = 1099511627776.0;
  EXPECT_DOUBLE_EQ(RoundToDecimals(even + 0.5, 0, 0), even);
  EXPECT_DOUBLE_EQ(RoundToDecimals(even + 1.5, 0, 0), even + 2.0);
  EXPECT_DOUBLE_EQ(RoundToDecimals(-(even + 1.5), 0, 0), -(even + 2.0));
}

TEST(Log10, IsTheCommonLogarithm) {
  EXPECT_DOUBLE_EQ(Log10(1000.0), 3.0);
  EXPECT_DOUBLE_EQ(Log10(0.1), -1.0);
  EXPECT_DOUBLE_EQ(Log10(1.0), 0.0);
}

}  // namespace
}  // namespace app
