/*
 * Checks the water pressure formulas, the layout of the dynamic pressure points and the residual
 * pressures written into the active rows. Expected values are hand calculations rounded to 3
 * decimals. The dynamic cases share a fixture whose low water level is 0, so the water depth is
 * simply the sea bottom level with its sign changed.
 */
#include "engines/epress/water_pressures.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engines/epress/load_test_support.h"
#include "tests/support/rounding_rules.h"

namespace epress {
namespace {

using testing::make_state;

TEST(DynamicWaterPressure, WestergaardSevenEighthsFormula) {
  // p = 7/8 kh gw sqrt(H y), worked by hand to the printed digits.
  struct Case {
    double kh, gw, h, y, expected;
  };
  const Case cases[] = {
      {0.15, 10.1, 10.0, 4.0, 8.384},   // 0.875 x 0.15 x 10.1 x 6.32456
      {0.15, 10.1, 5.5, 5.5, 7.291},    // at the sea bottom: 0.875 x 0.15 x 10.1 x 5.5
      {0.20, 10.0, 12.0, 1.0, 6.062},   // 0.875 x 0.2 x 10 x 3.46410
      {0.20, 10.0, 12.0, 7.25, 16.323}, // 0.875 x 0.2 x 10 x 9.32738
      {0.20, 10.0, 12.0, 0.0, 0.0},
  };
  for (const auto& c : cases) {
    // The function returns an unrounded value, so it is rounded here before the comparison with
    // the printed digits.
    EXPECT_DOUBLE_EQ(test_support::kHalfToEven.round_to_decimals(dynamic_water_pressure(c.kh, c.gw, c.h, c.y), 3),
                     c.expected)
        << c.h << " " << c.y;
  }
}

// Starts from a state in which points are produced: seismic case, switch on. Each test then sets
// the sea bottom and changes one condition where needed.
class DynamicWaterPointsTest : public ::testing::Test {
protected:
  void SetUp() override {
    state_ = make_state({{5.0, 0, 0}}, {{-5.5, 0, 0}}, -20.0);
    state_->case_number = kSeismicCase;
    state_->settings.dynamic_water_switch = 1;
    state_->settings.design_kh = 0.15;
    state_->settings.water_unit_weight = 10.1;
    state_->settings.lwl = 0.0;
  }
  std::unique_ptr<EpressState> state_;
  dynamic_water_table table_;
};

TEST_F(DynamicWaterPointsTest, PointsRunMetreByMetreToTheSeaBottom) {
  state_->dsb = -5.5;
  dynamic_water_points(*state_, 3.0, table_);
  // Five whole metres, the half metre left over and the starting point make 7.
  ASSERT_EQ(table_.count, 7);
  const double depths[] = {0, 1, 2, 3, 4, 5, 5.5};
  for (int k = 0; k < 7; ++k) EXPECT_DOUBLE_EQ(table_.depth[k], depths[k]) << k;
  // The superstructure top at 3.0 is above the water, so the zone starts at the low water level.
  EXPECT_DOUBLE_EQ(table_.zone_top, 0.0);
  EXPECT_DOUBLE_EQ(table_.pressure[0], 0.0);
  EXPECT_DOUBLE_EQ(table_.pressure[6], 7.291);
  EXPECT_DOUBLE_EQ(table_.pressure[2], 4.397);  // 0.875 x 0.15 x 10.1 x sqrt(11)
}

TEST_F(DynamicWaterPointsTest, AWholeDepthGetsNoExtraPoint) {
  // The extra 0.0005 m is below the 0.001 threshold, so both depths give 5 steps and 6 points, and
  // the last one stays at 5.0.
  for (const double depth : {5.0, 5.0005}) {
    state_->dsb = -depth;
    dynamic_water_points(*state_, 3.0, table_);
    ASSERT_EQ(table_.count, 6) << depth;
    EXPECT_DOUBLE_EQ(table_.depth[5], 5.0);
  }
}

TEST_F(DynamicWaterPointsTest, ASubmergedSuperstructureTopStartsTheZone) {
  state_->dsb = -5.5;
  dynamic_water_points(*state_, -2.0, table_);
  // The zone runs 3.5 m from the top at 2.0 m below the L.W.L.
  ASSERT_EQ(table_.count, 5);
  EXPECT_DOUBLE_EQ(table_.zone_top, -2.0);
  const double depths[] = {2, 3, 4, 5, 5.5};
  for (int k = 0; k < 5; ++k) EXPECT_DOUBLE_EQ(table_.depth[k], depths[k]) << k;
}

TEST_F(DynamicWaterPointsTest, NoPointsOutsideTheSeismicCaseOrWithoutWater) {
  state_->dsb = -5.5;
  state_->case_number = kOrdinaryCase;
  dynamic_water_points(*state_, 3.0, table_);
  EXPECT_EQ(table_.count, 0);

  state_->case_number = kSeismicCase;
  state_->settings.dynamic_water_switch = 0;
  dynamic_water_points(*state_, 3.0, table_);
  EXPECT_EQ(table_.count, 0);

  state_->settings.dynamic_water_switch = 1;
  // The sea bottom level with the low water level leaves no depth of water.
  state_->dsb = 0.0;
  dynamic_water_points(*state_, 3.0, table_);
  EXPECT_EQ(table_.count, 0);
}

TEST_F(DynamicWaterPointsTest, WaterDeeperThanTheTableEndsTheRun) {
  testing::BoxRecorder boxes;
  // 60 m of water would need 61 points, more than the table holds, so the run ends with one
  // message.
  state_->dsb = -60.0;
  EXPECT_EQ(testing::exit_code_of([&] { dynamic_water_points(*state_, 3.0, table_); }), 1);
  ASSERT_EQ(boxes.texts().size(), 1u);
}

TEST(ResidualWaterPressure, GrowsFromTheResidualLevelToTheLowWaterLevel) {
  auto state = make_state({{999.99, 0, 0}, {3.0, 0, 0}, {1.0, 0, 0}, {0.5, 0, 0}, {-10.0, 0, 0}},
                          {{-10.0, 0, 0}}, -25.0);
  state->settings.rwl = 1.0;
  state->settings.lwl = 0.0;
  state->settings.water_unit_weight = 10.1;
  // Row 2 has its top at the residual water level of 1.0; writing starts there.
  state->rows.land_rwl = 2;
  EXPECT_DOUBLE_EQ(residual_water_pressure(*state), 10.1);
  const auto water = [&](int row, int end) {
    return state->active_strengths[row].residual_water_pressure[end];
  };
  EXPECT_DOUBLE_EQ(water(1, 0), 0.0);  // above the residual water level: untouched
  EXPECT_DOUBLE_EQ(water(1, 1), 0.0);
  EXPECT_DOUBLE_EQ(water(2, 0), 0.0);
  EXPECT_DOUBLE_EQ(water(2, 1), 5.05);  // half way down to the L.W.L.
  EXPECT_DOUBLE_EQ(water(3, 0), 5.05);
  EXPECT_DOUBLE_EQ(water(3, 1), 10.1);
  // From the low water level down the pressure stays at its full value.
  EXPECT_DOUBLE_EQ(water(4, 0), 10.1);
  EXPECT_DOUBLE_EQ(water(4, 1), 10.1);
}

TEST(ResidualWaterPressure, AResidualLevelBelowTheLowWaterLevelIsUsedAsItIs) {
  auto state = make_state({{999.99, 0, 0}, {-1.0, 0, 0}}, {{-10.0, 0, 0}}, -25.0);
  state->settings.rwl = -1.0;
  state->settings.lwl = 0.0;
  state->settings.water_unit_weight = 10.0;
  state->rows.land_rwl = 1;
  // (-1 - 0) x 10: the negative difference is kept and not cut off at 0.
  EXPECT_DOUBLE_EQ(residual_water_pressure(*state), -10.0);
  EXPECT_DOUBLE_EQ(state->active_strengths[1].residual_water_pressure[0], 0.0);
  // The bottom of the row is below both levels, so it takes the full value; the linear branch is
  // never entered with the levels in this order.
  EXPECT_DOUBLE_EQ(state->active_strengths[1].residual_water_pressure[1], -10.0);
}

}  // namespace
}  // namespace epress
