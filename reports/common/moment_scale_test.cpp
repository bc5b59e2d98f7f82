/*
 * Runs scale_moment_diagram on small zero-initialised tables and checks the step, step count,
 * range and scales it derives, then that rows from point_count on are ignored.
 */
#include "reports/common/moment_scale.h"

#include <gtest/gtest.h>

namespace report {
namespace {

TEST(MomentScale, StepsOf1_2_25Or5TimesAPowerOfTenReachJustPastTheLargestMoment) {
  struct Case {
    double largest;
    double step;
    int count;
  };
  const Case cases[] = {
      {57.3, 20.0, 3},  // 10 needs 6 steps; 20 reaches 60 in 3
      {100.0, 25.0, 5},  // 20 reaches 120 in 6; 25 reaches 125 in 5
      {30.0, 10.0, 4},  // 10 reaches 40 in 4
      {0.0, 0.1, 3},    // all moments 0
      {0.45, 0.1, 5},
      {1234.0, 250.0, 5},  // 200 needs 7 steps; 250 reaches 1250 in 5
  };
  for (const Case& c : cases) {
    formats::MomentTable table{};
    table.point_count = 3;
    table.position[0] = 3.0;
    // Only the first and last counted rows set the depth span, 3.0 - (-9.5) = 12.5; row 1 stays at
    // position 0 without effect.
    table.position[2] = -9.5;
    table.moment[1] = -c.largest;  // the sign does not matter
    moment_diagram_state state{};
    scale_moment_diagram(table, state);
    EXPECT_DOUBLE_EQ(state.moment_step, c.step) << c.largest;
    EXPECT_EQ(state.step_count, c.count) << c.largest;
    EXPECT_DOUBLE_EQ(state.moment_range, c.step * c.count) << c.largest;
    EXPECT_DOUBLE_EQ(state.moment_scale, 3600.0 / (2 * c.step * c.count)) << c.largest;
    EXPECT_DOUBLE_EQ(state.depth_scale, 400.0) << c.largest;  // 5000 / 12.5 m
  }
}

TEST(MomentScale, RowsAfterThePointsDoNotCount) {
  formats::MomentTable table{};
  table.point_count = 2;
  table.position[1] = -5.0;
  table.moment[0] = 57.3;
  // If this row counted, the axis would reach 1250 in 5 steps of 250 instead of 60 in 3 steps of
  // 20.
  table.moment[2] = 1000.0;  // a closing row
  moment_diagram_state state{};
  scale_moment_diagram(table, state);
  EXPECT_DOUBLE_EQ(state.moment_range, 60.0);
  EXPECT_DOUBLE_EQ(state.top_position, 0.0);
  // Row 2 holds position 0, so -5 can only come from row point_count - 1.
  EXPECT_DOUBLE_EQ(state.bottom_position, -5.0);
}

}  // namespace
}  // namespace report
