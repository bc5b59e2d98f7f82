#include "engines/common/rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/boxes.h"

using namespace engine;

namespace {

struct RoundingCase {
  double value;
  int decimals;
  double rule_a;
  double rule_b;
};

void PrintTo(const RoundingCase& c, std::ostream* out) {
  *out << c.value << " to " << c.decimals << " decimals";
}

class RoundingRules : public ::testing::TestWithParam<RoundingCase> {};

// Values no half is in play for round alike under both rules.
constexpr Rounding kBothRules[] = {Rounding::half_to_even(), Rounding::half_away_from_zero()};

}  // namespace

TEST_P(RoundingRules, FollowsRuleAAndRuleB) {
  const auto c = GetParam();
  EXPECT_DOUBLE_EQ(Rounding::half_to_even().round_to_decimals(c.value, c.decimals), c.rule_a) << "rule A " << c.value;
  EXPECT_DOUBLE_EQ(Rounding::half_away_from_zero().round_to_decimals(c.value, c.decimals), c.rule_b)
      << "rule B " << c.value;
}

INSTANTIATE_TEST_SUITE_P(Cases, RoundingRules,
                         ::testing::Values(RoundingCase{2.5, 0, 2.0, 3.0}, RoundingCase{3.5, 0, 4.0, 4.0},
                                           RoundingCase{-2.5, 0, -2.0, -3.0}, RoundingCase{0.125, 2, 0.12, 0.13},
                                           RoundingCase{0.35, 1, 0.4, 0.4}, RoundingCase{0.126, 2, 0.13, 0.13},
                                           RoundingCase{0.0, 3, 0.0, 0.0},
                                           // Inside the band of 0.0001 around the half: to the even neighbour.
                                           RoundingCase{2.50009, 0, 2.0, 3.0}, RoundingCase{3.49995, 0, 4.0, 3.0},
                                           // Just outside the band: half up under both rules.
                                           RoundingCase{2.5002, 0, 3.0, 3.0}, RoundingCase{2.4998, 0, 2.0, 2.0},
                                           // Negative decimals round to tens.
                                           RoundingCase{125.0, -1, 120.0, 130.0},
                                           RoundingCase{-135.0, -1, -140.0, -140.0},
                                           // 1.005 is stored a little below the half; the 1e(k-14) term lifts it.
                                           RoundingCase{1.005, 2, 1.0, 1.01},
                                           // Large scaled values keep their parity without integer overflow.
                                           RoundingCase{9007199254740.5, 0, 9007199254740.0, 9007199254741.0}));

TEST(Rounding, TheFilesSwitchNamesTheRule) {
  EXPECT_DOUBLE_EQ(Rounding::from_switch(0).round_to_decimals(2.5, 0), 2.0);
  EXPECT_DOUBLE_EQ(Rounding::from_switch(1).round_to_decimals(2.5, 0), 3.0);
}

TEST(Rounding, ValuesThatAreNotFiniteArePassedOn) {
  for (const Rounding rule : kBothRules) {
    const double infinity = std::numeric_limits<double>::infinity();
    EXPECT_EQ(rule.round_to_decimals(infinity, 3), infinity);
    EXPECT_EQ(rule.round_to_decimals(-infinity, 0), -infinity);
    EXPECT_TRUE(std::isnan(rule.round_to_decimals(std::nan(""), 3)));
    EXPECT_TRUE(std::isnan(rule.round_angle(std::nan(""), 1)));
  }
}

TEST(Rounding, ValuesScaledOutOfRangeAreNotBroken) {
  for (const Rounding rule : kBothRules) {
    // A cohesion of -1e308 rounded to 3 decimals scales past the largest double.
    EXPECT_EQ(rule.round_to_decimals(-1e308, 3), -1e308);
    EXPECT_EQ(rule.round_to_decimals(1e300, 400), 1e300);
    // A rounding unit of 1e400 takes any double to 0.
    EXPECT_EQ(rule.round_to_decimals(1e300, -400), 0.0);
  }
}

TEST(RoundAngle, RoundsOnTheDegreeScale) {
  for (const Rounding rule : kBothRules) {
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

TEST(InterpolateLinear, InterpolatesAndWarnsOnceOnAZeroInterval) {
  int boxes = 0;
  platform::boxes::set_handler([&](const platform::boxes::Box& box) {
    ++boxes;
    EXPECT_EQ(box.caption, "error");
    EXPECT_EQ(box.text, "(ERROR)-一次補間の計算で元の長さが0.0になっています.");
    return platform::boxes::Answer::Ok;
  });
  double result = 0;
  interpolate_linear(0, 10, 2, 20, 1, result);
  EXPECT_DOUBLE_EQ(result, 15.0);
  result = -7;
  interpolate_linear(1, 10, 1, 20, 1, result);
  EXPECT_DOUBLE_EQ(result, -7.0);
  EXPECT_EQ(boxes, 1);
  platform::boxes::set_handler({});
}

TEST(DepthDatum, CountsDownFromTheReferenceLevel) {
  const DepthDatum datum{2.5};
  EXPECT_DOUBLE_EQ(datum.level_of(4.0), -1.5);
  EXPECT_DOUBLE_EQ(datum.level_of(-1.0), 3.5);
  EXPECT_DOUBLE_EQ(datum.depth_of(-1.5), 4.0);
}

TEST(IntersectSegments, TellsWhereTheLinesMeet) {
  struct Case { double p[8]; int code; double x, y; };
  const Case cases[] = {
      {{0, 0, 2, 0, 1, -1, 1, 1}, 0, 1, 0},
      {{0, 0, 1, 0, 2, -1, 2, 1}, 1, 2, 0},
      {{0, 0, 2, 0, 1, 1, 1, 2}, 2, 1, 0},
      {{0, 0, 1, 0, 3, 1, 3, 2}, 3, 3, 0},
      {{0, 0, 1, 0, 0, 1, 1, 1}, -1, 0, 0},
  };
  for (const auto& c : cases) {
    double x = 9, y = 9;
    EXPECT_EQ(intersect_segments(c.p[0], c.p[1], c.p[2], c.p[3], c.p[4], c.p[5], c.p[6], c.p[7], x, y), c.code);
    EXPECT_DOUBLE_EQ(x, c.x);
    EXPECT_DOUBLE_EQ(y, c.y);
  }
}
