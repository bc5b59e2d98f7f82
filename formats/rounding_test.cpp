#include "formats/rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace formats {
namespace {

struct RoundingCase {
  double value;
  int decimals;
  double rule_a;
  double rule_b;
};

// The main program's rounding and the batch programs' by each rule.
constexpr Rounding kRuleA[] = {Rounding::of_main_program(0), Rounding::from_switch(0)};
constexpr Rounding kRuleB[] = {Rounding::of_main_program(1), Rounding::from_switch(1)};
constexpr Rounding kEveryRounding[] = {kRuleA[0], kRuleA[1], kRuleB[0], kRuleB[1]};

// Exact halves, values a few units in the last place of the double below or
// above a half (2.345, 1.005), fractions inside and just outside the band of
// 0.0001 around the half, values below 1 after scaling (0.005), tens, and
// values whose whole part is beyond the range of any integer type.
constexpr RoundingCase kHalfWayCases[] = {
    {2.5, 0, 2.0, 3.0},
    {3.5, 0, 4.0, 4.0},
    {-2.5, 0, -2.0, -3.0},
    {12.5, 0, 12.0, 13.0},
    {13.5, 0, 14.0, 14.0},
    {0.125, 2, 0.12, 0.13},
    {0.135, 2, 0.14, 0.14},
    {0.35, 1, 0.4, 0.4},
    {7.65, 1, 7.6, 7.7},
    {2.345, 2, 2.34, 2.35},
    {-2.345, 2, -2.34, -2.35},
    {2.355, 2, 2.36, 2.36},
    {1.005, 2, 1.0, 1.01},
    {0.005, 2, 0.0, 0.01},
    {2.3450009, 2, 2.34, 2.35},
    {2.50009, 0, 2.0, 3.0},
    {3.49995, 0, 4.0, 3.0},
    {13.49995, 0, 14.0, 13.0},
    {2.34501, 2, 2.35, 2.35},
    {2.5002, 0, 3.0, 3.0},
    {2.4998, 0, 2.0, 2.0},
    {2.3449, 2, 2.34, 2.34},
    {0.126, 2, 0.13, 0.13},
    {196.14, 1, 196.1, 196.1},
    {156.912, 1, 156.9, 156.9},
    {125.0, -1, 120.0, 130.0},
    {-135.0, -1, -140.0, -140.0},
    {9007199254740.5, 0, 9007199254740.0, 9007199254741.0},
    {1099511627776.5, 0, 1099511627776.0, 1099511627777.0},
    {1099511627777.5, 0, 1099511627778.0, 1099511627778.0},
};

TEST(Rounding, FollowsRuleAAndRuleBAtTheHalf) {
  for (const RoundingCase& c : kHalfWayCases) {
    for (const Rounding rule : kRuleA) {
      EXPECT_DOUBLE_EQ(rule.round_to_decimals(c.value, c.decimals), c.rule_a)
          << "rule A " << c.value << " to " << c.decimals;
    }
    for (const Rounding rule : kRuleB) {
      EXPECT_DOUBLE_EQ(rule.round_to_decimals(c.value, c.decimals), c.rule_b)
          << "rule B " << c.value << " to " << c.decimals;
    }
  }
}

TEST(Rounding, TheSwitchNamesTheRule) {
  EXPECT_DOUBLE_EQ(Rounding::from_switch(0).round_to_decimals(2.5, 0), 2.0);
  EXPECT_DOUBLE_EQ(Rounding::from_switch(1).round_to_decimals(2.5, 0), 3.0);
  EXPECT_DOUBLE_EQ(Rounding::from_switch(7).round_to_decimals(2.5, 0), 3.0);  // any value but 0 is rule B
  EXPECT_DOUBLE_EQ(Rounding::of_main_program(7).round_to_decimals(0.125, 2), 0.13);
  EXPECT_DOUBLE_EQ(Rounding::half_to_even().round_to_decimals(0.125, 2), 0.12);
  EXPECT_DOUBLE_EQ(Rounding::half_away_from_zero().round_to_decimals(0.125, 2), 0.13);
}

// A scaled value below 1 within about 1e-14 of one half: under rule B the
// tolerance of the main program, taken from the order of magnitude rounded
// down, leaves it below the half; that of the batch programs, from the order
// cut toward zero, ten times as large, carries it past. Rule A takes it as a
// tie in both.
TEST(Rounding, TheTwoMagnitudeOrdersDifferOnlyJustBelowAHalfUnderOne) {
  const double just_below_five = 4.9999999999999698;
  EXPECT_EQ(Rounding::of_main_program(1).round_to_decimals(just_below_five, -1), 0.0);
  EXPECT_EQ(Rounding::from_switch(1).round_to_decimals(just_below_five, -1), 10.0);
  EXPECT_EQ(Rounding::of_main_program(0).round_to_decimals(just_below_five, -1), 0.0);
  EXPECT_EQ(Rounding::from_switch(0).round_to_decimals(just_below_five, -1), 0.0);
  // Above 1 after scaling the two orders are the same.
  for (const int rule : {0, 1}) {
    EXPECT_EQ(Rounding::of_main_program(rule).round_to_decimals(just_below_five, 0),
              Rounding::from_switch(rule).round_to_decimals(just_below_five, 0));
  }
}

TEST(Rounding, ZeroOfEitherSignIsZero) {
  for (const Rounding rule : kEveryRounding) {
    for (const int decimals : {0, 2, 5}) {
      EXPECT_EQ(rule.round_to_decimals(0.0, decimals), 0.0);
      const double minus_zero = rule.round_to_decimals(-0.0, decimals);
      EXPECT_EQ(minus_zero, 0.0);
      EXPECT_FALSE(std::signbit(minus_zero));
    }
  }
}

TEST(Rounding, ValuesThatAreNotFiniteArePassedOn) {
  for (const Rounding rule : kEveryRounding) {
    const double infinity = std::numeric_limits<double>::infinity();
    EXPECT_EQ(rule.round_to_decimals(infinity, 3), infinity);
    EXPECT_EQ(rule.round_to_decimals(-infinity, 0), -infinity);
    EXPECT_TRUE(std::isnan(rule.round_to_decimals(std::nan(""), 3)));
    EXPECT_TRUE(std::isnan(rule.round_angle(std::nan(""), 1)));
  }
}

TEST(Rounding, ValuesScaledOutOfRangeAreNotBroken) {
  for (const Rounding rule : kEveryRounding) {
    // A cohesion of -1e308 rounded to 3 decimals scales past the largest double.
    EXPECT_EQ(rule.round_to_decimals(-1e308, 3), -1e308);
    EXPECT_EQ(rule.round_to_decimals(1e300, 400), 1e300);
    // A rounding unit of 1e400 takes any double to 0.
    EXPECT_EQ(rule.round_to_decimals(1e300, -400), 0.0);
  }
}

TEST(RoundAngle, RoundsOnTheDegreeScale) {
  for (const Rounding rule : {kRuleA[1], kRuleB[1]}) {
    EXPECT_NEAR(rule.round_angle(kPi / 6 + 1e-5, 1), kPi / 6, 1e-15);
    // Whole seconds: 30 deg 0' 0.4" goes to 30 degrees.
    EXPECT_NEAR(rule.round_angle((30.0 + 0.4 / 3600) * kPi / 180, 0), kPi / 6, 1e-15);
    EXPECT_NEAR(rule.round_angle((30.0 + 0.6 / 3600) * kPi / 180, 0), (30.0 + 1.0 / 3600) * kPi / 180, 1e-15);
  }
}

TEST(IntPower, HandlesZeroAndNegativeExponents) {
  EXPECT_DOUBLE_EQ(int_power(10, -2), 0.01);
  EXPECT_DOUBLE_EQ(int_power(2, 0), 1.0);
  EXPECT_DOUBLE_EQ(int_power(3, 5), 243.0);
}

}  // namespace
}  // namespace formats
