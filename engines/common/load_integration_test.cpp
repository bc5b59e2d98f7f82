/*
 * Checks the integration against closed forms and small tables worked by hand. Table owns the
 * arrays and lends them out as spans, so a run writes its triangles, and with a cut its new bottom
 * and count, back into the same Table. Tests that look at the written columns therefore read them
 * from the table after at(), and a cut table is not the one that was built.
 */
#include "engines/common/load_integration.h"

#include <gtest/gtest.h>

#include <array>

#include "engines/common/rounding.h"

namespace engine {
namespace {

constexpr int kRows = 4;

// A small load table with room for one row after its strips.
struct Table {
  int count = 0;
  std::array<double, kRows> top{}, bottom{}, p_top{}, p_bottom{}, other{};
  std::array<double, kRows> f_top{}, f_bottom{}, a_top{}, a_bottom{}, m_top{}, m_bottom{};

  // Strips go in order of depth, at most kRows of them, since count is used as the index
  // unchecked.
  void add(double t, double b, double pt, double pb, double p_other = 0) {
    top[count] = t;
    bottom[count] = b;
    p_top[count] = pt;
    p_bottom[count] = pb;
    other[count] = p_other;
    ++count;
  }
  // The order must match the members of LoadColumns, and the spans are valid only while this table
  // lives.
  LoadColumns columns() {
    return {top, bottom, p_top, p_bottom, other, f_top, f_bottom, a_top, a_bottom, m_top, m_bottom};
  }
  // count goes in by reference, so a cut shortens the table. The origin offset is 0, so the stored
  // tie moment is reaction times depth.
  IntegrationResult at(double depth, double reaction, IntegrationOptions options = {}) {
    return integrate_load_to_depth(options, count, columns(), reaction, 0.0, depth);
  }
};

// One strip from the tie down to 4 m, 10 kN/m2 at its top and 20 at its
// bottom: p(y) = 10 + 2.5 y.
Table trapezoid() {
  Table t;
  t.add(0.0, 4.0, 10.0, 20.0);
  return t;
}

// The integrals of p(y) from 0 to z, negative as loads are. At z = 4 the shear is -(40 + 20) = -60
// and the moment -(80 + 26.667) = -106.667.
double closed_form_shear(double z) { return -(10.0 * z + 1.25 * z * z); }
double closed_form_moment(double z) { return -(5.0 * z * z + 2.5 * z * z * z / 6.0); }

TEST(LoadIntegration, OneTrapezoidAgreesWithTheClosedFormAtTopMiddleAndBottom) {
  // 0 cuts the strip at zero height, 2 cuts it halfway and 4 takes it whole.
  for (double z : {0.0, 2.0, 4.0}) {
    Table t = trapezoid();
    const IntegrationResult r = t.at(z, 0.0);
    EXPECT_NEAR(r.force, closed_form_shear(z), 1e-9) << z;
    EXPECT_NEAR(r.moment, closed_form_moment(z), 1e-9) << z;
    EXPECT_EQ(t.count, 1) << "no cut asked";
  }
}

TEST(LoadIntegration, TheTieReactionActsOnlyBelowTheTie) {
  struct Case {
    double depth;
    bool reaction;
  };
  // At -1 the strip starts below the depth, so the walk ends before using it and the load moment
  // stays 0.
  for (const Case c : {Case{0.0, false}, Case{-1.0, false}, Case{2.0, true}, Case{4.0, true}}) {
    Table t = trapezoid();
    const IntegrationResult r = t.at(c.depth, 50.0);
    EXPECT_EQ(r.reaction, c.reaction) << c.depth;
    const double tie = c.reaction ? 50.0 : 0.0;
    EXPECT_NEAR(r.load_moment, c.depth > 0 ? closed_form_moment(c.depth) : 0.0, 1e-9);
    EXPECT_NEAR(r.moment, r.load_moment + tie * std::max(c.depth, 0.0), 1e-9) << c.depth;
  }
  Table t = trapezoid();
  const IntegrationResult r = t.at(4.0, 50.0);
  // 50 * 4 - 106.667 = 93.333, and 50 - 60 = -10.
  EXPECT_NEAR(r.moment, 93.333333, 1e-6);
  EXPECT_NEAR(r.force, -10.0, 1e-9);
}

TEST(LoadIntegration, ADepthWithinTheToleranceOfABottomTakesTheWholeStripAndStops) {
  Table t = trapezoid();
  t.add(4.0, 6.0, 20.0, 20.0, 7.0);
  // A marker value that integrating the second strip would replace.
  const double untouched = -123.0;
  t.f_top[1] = untouched;
  // The depth passes the bottom by half the tolerance. The force is that of the first strip alone,
  // -20 - 40.
  const IntegrationResult r = t.at(4.0 + 0.000005, 0.0, {IntegrationMode::WithOtherForces, false, std::nullopt});
  EXPECT_NEAR(r.force, -60.0, 1e-9);
  EXPECT_EQ(t.f_top[1], untouched) << "the next strip is not touched";
}

TEST(LoadIntegration, OtherForcesCountInModeOneOnlyAndNotBelowTheDepth) {
  Table t;
  t.add(0.0, 2.0, 0.0, 0.0, 5.0);
  t.add(2.0, 6.0, 0.0, 0.0, 9.0);  // its force acts at 6 m, below the depth
  const IntegrationResult loads_only = t.at(5.0, 0.0);
  EXPECT_EQ(loads_only.force, 0.0);
  // The first run made no cut, so this one sees the same two strips. The force of 5 at 2 m has an
  // arm of 5 - 2 = 3.
  const IntegrationResult with_others = t.at(5.0, 0.0, {IntegrationMode::WithOtherForces, false, std::nullopt});
  EXPECT_NEAR(with_others.force, -5.0, 1e-12);
  EXPECT_NEAR(with_others.moment, -5.0 * 3.0, 1e-12);
}

TEST(LoadIntegration, CutEndsTheTableAtTheDepthAndStoresTheTieRow) {
  Table t = trapezoid();
  t.add(4.0, 6.0, 20.0, 20.0);
  // The cut height is 2 and the intensity there 15, so the forces are -10 * 2 / 2 and -15 * 2 / 2.
  // The tie row takes the place of the second strip's triangle values.
  const IntegrationResult r = t.at(2.0, 50.0, {IntegrationMode::LoadsOnly, true, std::nullopt});
  EXPECT_EQ(t.count, 1);
  EXPECT_EQ(t.bottom[0], 2.0);
  EXPECT_EQ(t.p_bottom[0], 15.0);
  EXPECT_EQ(t.f_top[0], -10.0);
  EXPECT_EQ(t.f_bottom[0], -15.0);
  EXPECT_NEAR(t.a_top[0], 4.0 / 3.0, 1e-12);
  EXPECT_NEAR(t.a_bottom[0], 2.0 / 3.0, 1e-12);
  // The row after the kept strip: the depth, the reaction and its moment.
  EXPECT_EQ(t.a_top[1], 2.0);
  EXPECT_EQ(t.f_top[1], 50.0);
  EXPECT_EQ(t.m_top[1], 100.0);
  EXPECT_NEAR(r.moment, -23.333333 + 100.0, 1e-6);
  EXPECT_NEAR(r.force, -25.0 + 50.0, 1e-12);
}

TEST(LoadIntegration, RoundingTakesEveryTermToThreeDecimals) {
  Table t = trapezoid();
  const IntegrationResult r = t.at(2.0, 50.0, {IntegrationMode::LoadsOnly, false, Rounding::half_away_from_zero()});
  // -10 at 1.333 and -15 at 0.667.
  EXPECT_NEAR(r.load_moment, -13.33 - 10.005, 1e-9);
  // 2 * 50 is already whole, so rounding leaves the tie's term at 100.
  EXPECT_NEAR(r.moment, r.load_moment + 100.0, 1e-9);
}

TEST(LoadIntegration, AFullTableHasNoRowForTheTie) {
  Table t;
  for (int i = 0; i < kRows; ++i) t.add(i, i + 1.0, 10.0, 10.0);
  // The depth lies below the last bottom, 4 m, so the walk runs out of strips with all rows used.
  // The reaction still counts in the result, though no row stores it.
  const IntegrationResult r = t.at(10.0, 5.0, {IntegrationMode::LoadsOnly, true, std::nullopt});
  EXPECT_EQ(t.count, kRows);
  EXPECT_NEAR(r.force, -40.0 + 5.0, 1e-12);
}

TEST(LoadIntegration, AStripBelowTheDepthIsNotKeptByTheCut) {
  Table t;
  t.add(0.0, 1.0, 10.0, 10.0);
  t.add(3.0, 4.0, 10.0, 10.0);  // a gap: the depth 2 lies between the strips
  // The second strip's top, 3, is below the depth, so the walk stops before counting it.
  t.at(2.0, 0.0, {IntegrationMode::LoadsOnly, true, std::nullopt});
  EXPECT_EQ(t.count, 1);
}

}  // namespace
}  // namespace engine
