/*
 * Checks the resultants with hand-sized numbers: triangles of full and cut strips, the level
 * tolerance, pressures that round to zero, a vanishing total force and the arms of other loads.
 * The strip cases build their rows with net_loads, run load_strip_resultant and read the triangles
 * and sums back from the same CaseLoads. Rounding is half to even throughout.
 */
#include "engines/epress/resultants.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engines/common/rounding.h"
#include "engines/epress/strip_heights.h"
#include "tests/support/rounding_rules.h"

using test_support::kHalfToEven;

namespace epress {
namespace {

// Rows go in from the top level downwards, and the last one serves as the lower edge of the strip
// above it. The sums are left for the functions under test to fill.
CaseLoads net_loads(std::initializer_list<load_row> rows, double virtual_bottom,
                    double reference_level) {
  CaseLoads loads;
  for (const load_row& row : rows) loads.net_load.rows[loads.net_load.count++] = row;
  loads.virtual_bottom.level = virtual_bottom;
  loads.reference_level = reference_level;
  return loads;
}

// Each triangle has force 12 x 3 / 2 = 18. The arms are 1 - (-1) = 2 and 1 - (-2) = 3, so the
// moments are 36 and 54, and the lever arm is 90 / 36 = 2.5.
TEST(LoadStripResultant, AnEvenStripGivesTwoEqualTrianglesAtItsThirds) {
  CaseLoads loads = net_loads({{0.0, {12.0, 12.0}}, {-3.0, {0.0, 0.0}}}, -3.0, 1.0);
  load_strip_resultant(kHalfToEven, loads);
  ASSERT_EQ(loads.triangles.count, 2);
  const load_triangle& top = loads.triangles.entries[0];
  const load_triangle& bottom = loads.triangles.entries[1];
  EXPECT_DOUBLE_EQ(top.force, 18.0);
  EXPECT_DOUBLE_EQ(bottom.force, 18.0);
  EXPECT_DOUBLE_EQ(top.centroid_level, -1.0);
  EXPECT_DOUBLE_EQ(bottom.centroid_level, -2.0);
  EXPECT_DOUBLE_EQ(top.centroid_pressure, 4.0);
  EXPECT_DOUBLE_EQ(bottom.centroid_pressure, 8.0);
  EXPECT_DOUBLE_EQ(top.arm, 2.0);
  EXPECT_DOUBLE_EQ(bottom.moment, 54.0);
  EXPECT_EQ(top.slot, 0);
  EXPECT_EQ(bottom.slot, 1);
  EXPECT_DOUBLE_EQ(loads.sums.triangle_force, 36.0);
  EXPECT_DOUBLE_EQ(loads.sums.triangle_moment, 90.0);
  EXPECT_DOUBLE_EQ(loads.sums.lever_arm, 2.5);
}

// The cut at -2 leaves a height of 2 and a force of 10 x 2 / 2 = 10. The centroid level is (0 + 0
// - 2) / 3 = -0.667, so the moment is 10 x 0.667 = 6.67.
TEST(LoadStripResultant, AStripCutByTheVirtualBottomKeepsItsTopTriangle) {
  CaseLoads loads =
      net_loads({{0.0, {10.0, 20.0}}, {-4.0, {20.0, 30.0}}, {-6.0, {0.0, 0.0}}}, -2.0, 0.0);
  load_strip_resultant(kHalfToEven, loads);
  ASSERT_EQ(loads.triangles.count, 1);
  const load_triangle& t = loads.triangles.entries[0];
  EXPECT_DOUBLE_EQ(t.height, 2.0);
  EXPECT_DOUBLE_EQ(t.force, 10.0);
  EXPECT_DOUBLE_EQ(t.centroid_level, -0.667);
  EXPECT_DOUBLE_EQ(t.moment, 6.67);
}

TEST(LoadStripResultant, AVirtualBottomRoundedOntoARowLevelCutsNoStrip) {
  // DSB - 10 computed from -14.99 is not the double nearest to -24.99, which
  // is what the virtual bottom rounded to 3 decimals becomes.
  const double row_level = -14.99 - 10.0;
  const double virtual_bottom = kHalfToEven.round_to_decimals(row_level, 3);
  // Guards the premise: the rounded bottom must lie slightly above the row, or the case would not
  // exercise the tolerance.
  ASSERT_GT(virtual_bottom, row_level);
  CaseLoads loads = net_loads({{-22.99, {10.0, 20.0}}, {row_level, {0.0, 0.0}}, {-30.0, {}}},
                              virtual_bottom, 0.0);
  load_strip_resultant(kHalfToEven, loads);
  ASSERT_EQ(loads.triangles.count, 2);
  EXPECT_EQ(loads.triangles.entries[1].slot, 1);
  // The bottom triangle survives with 20 x 2 / 2 = 20; a cut would have set its pressure to 0 and
  // left only the top force of 10.
  EXPECT_DOUBLE_EQ(loads.triangles.entries[1].force, 20.0);
  EXPECT_DOUBLE_EQ(loads.sums.triangle_force, 30.0);
}

// Strip 0 has 0.0004 and -0.0003, both 0 at 3 decimals, and strip 1 has pressure at its bottom
// only. The stored strip number is the row index, so it is 1 although this is the first triangle.
TEST(LoadStripResultant, ValuesThatRoundToZeroGiveNoTriangle) {
  CaseLoads loads = net_loads({{0.0, {0.0004, -0.0003}}, {-2.0, {0.0, 12.5}}, {-4.0, {}}}, -4.0, 0.0);
  load_strip_resultant(kHalfToEven, loads);
  ASSERT_EQ(loads.triangles.count, 1);
  EXPECT_EQ(loads.triangles.entries[0].strip, 1);
  EXPECT_EQ(loads.triangles.entries[0].slot, 1);
}

// The forces 5 and -5 cancel, but their arms of 1 and 2 give moments 5 and -10. A moment of -5
// remains with no force to divide it by.
TEST(LoadStripResultant, NoTotalForceLeavesNoLeverArm) {
  formats::CalDatOtherLoads others;
  others.count = 2;
  others.rows[0] = {"A", 5.0, 0.0};
  others.rows[1] = {"B", -5.0, -1.0};
  CaseLoads loads = net_loads({{0.0, {0.0, 0.0}}, {-2.0, {}}}, -2.0, 1.0);
  other_load_resultant(kHalfToEven, others, loads);
  load_strip_resultant(kHalfToEven, loads);
  EXPECT_DOUBLE_EQ(loads.sums.total_force, 0.0);
  EXPECT_DOUBLE_EQ(loads.sums.total_moment, -5.0);
  EXPECT_DOUBLE_EQ(loads.sums.lever_arm, 0.0);
  EXPECT_FALSE(std::isnan(loads.sums.lever_arm));
}

TEST(OtherLoadResultant, ArmsFromTheReferenceLevel) {
  formats::CalDatOtherLoads others;
  others.count = 1;
  others.rows[0] = {"Bollard", 20.0, -2.0};
  CaseLoads loads;
  loads.reference_level = 1.5;
  other_load_resultant(kHalfToEven, others, loads);
  EXPECT_DOUBLE_EQ(loads.other_results[0].arm, 3.5);
  EXPECT_DOUBLE_EQ(loads.other_results[0].moment, 70.0);
  EXPECT_DOUBLE_EQ(loads.sums.other_force, 20.0);
  EXPECT_DOUBLE_EQ(loads.sums.other_moment, 70.0);
}

// The corner sums are 10 and -2, and a third of each is 3.333 and -0.667.
TEST(StripActingHeights, MeansOfTheCornersToThreeDecimals) {
  double x = 0;
  double y = 0;
  strip_acting_heights(kHalfToEven, {0.0, 10.0, 0.0}, {0.0, 0.0, -2.0}, x, y);
  EXPECT_DOUBLE_EQ(x, 3.333);
  EXPECT_DOUBLE_EQ(y, -0.667);
}

}  // namespace
}  // namespace epress
