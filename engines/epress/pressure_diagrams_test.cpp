/*
 * Checks the diagram builder from its parts to the whole. The first tests feed hand-made rows and
 * segments to the break, cut and water functions; the last two build complete diagrams from layer
 * rows supplied by make_state. Expected values are short linear interpolations that can be redone
 * by hand, and the rounding rule is passed in explicitly where a part is called directly.
 */
#include "engines/epress/pressure_diagrams.h"

#include <gtest/gtest.h>

#include "engines/epress/load_test_support.h"
#include "tests/support/rounding_rules.h"

using test_support::kHalfToEven;

namespace epress {
namespace {

using testing::make_state;

// Two strips of 2 m, each gaining 5 per metre: 10 to 20, then 20 to 30. Row 2 only closes the
// diagram.
active_pressure_diagram two_strips() {
  active_pressure_diagram d;
  d.count = 3;
  d.rows[0].level = 2.0;
  d.rows[0].earth[0] = 10.0;
  d.rows[0].earth[1] = 20.0;
  d.rows[1].level = 0.0;
  d.rows[1].earth[0] = 20.0;
  d.rows[1].earth[1] = 30.0;
  d.rows[2].level = -2.0;
  return d;
}

// Level 1.5 is a quarter of the way down strip 0, so the value is 10 + 10 x 0.5 / 2 = 12.5. The
// old rows 1 and 2 must reappear unchanged as rows 2 and 3.
TEST(InsertBreak, SplitsTheStripThatHoldsTheLevel) {
  active_pressure_diagram d = two_strips();
  EXPECT_EQ(insert_active_break(kHalfToEven, d, 1.5), 0);
  ASSERT_EQ(d.count, 4);
  EXPECT_DOUBLE_EQ(d.rows[1].level, 1.5);
  EXPECT_DOUBLE_EQ(d.rows[0].earth[1], 12.5);
  EXPECT_DOUBLE_EQ(d.rows[1].earth[0], 12.5);
  EXPECT_DOUBLE_EQ(d.rows[1].earth[1], 20.0);  // the old bottom value
  EXPECT_DOUBLE_EQ(d.rows[2].level, 0.0);
  EXPECT_DOUBLE_EQ(d.rows[3].level, -2.0);
}

// The pairs lie just inside and just outside the 0.01 tolerance: 0.009 is too near the bottom of
// strip 0, while -0.011 is far enough into strip 1. 2.5 and -2.5 lie outside the diagram.
TEST(InsertBreak, LevelsWithinACentimetreOfARowAreNotInserted) {
  struct Case {
    double level;
    int strip;
  };
  const Case cases[] = {{2.0 - 0.009, -1}, {2.0 - 0.011, 0}, {0.009, -1}, {-0.011, 1},
                        {2.5, -1},         {-2.5, -1}};
  for (const auto& c : cases) {
    active_pressure_diagram d = two_strips();
    EXPECT_EQ(insert_active_break(kHalfToEven, d, c.level), c.strip) << c.level;
    EXPECT_EQ(d.count, c.strip < 0 ? 3 : 4) << c.level;
  }
}

// Values that shrink with depth use the same formula: 10 + (4 - 10) x 1 / 2 = 7.
TEST(InsertBreak, AFallingStripIsInterpolatedDownward) {
  passive_pressure_diagram d;
  d.count = 2;
  d.rows[0] = {-10.0, {10.0, 4.0}};
  d.rows[1].level = -12.0;
  EXPECT_EQ(insert_passive_break(kHalfToEven, d, -11.0), 0);
  EXPECT_DOUBLE_EQ(d.rows[0].passive[1], 7.0);
  EXPECT_DOUBLE_EQ(d.rows[1].passive[0], 7.0);
  EXPECT_DOUBLE_EQ(d.rows[1].passive[1], 4.0);
}

TEST(InsertBreak, AFullDiagramEndsTheRun) {
  testing::BoxRecorder boxes;
  active_pressure_diagram d;
  d.count = kMaxDiagramRows;
  for (int i = 0; i < d.count; ++i) d.rows[i].level = -i;
  // -0.5 is midway between rows 0 and 1, so it passes the tolerance check and reaches the room
  // check, which ends the run with code 1 and one message.
  EXPECT_EQ(testing::exit_code_of([&] { insert_active_break(kHalfToEven, d, -0.5); }), 1);
  EXPECT_EQ(boxes.texts().size(), 1u);
}

TEST(CutLongerSegment, TheDeeperSegmentIsCutAtTheOthersBottom) {
  // The active segment is deeper and is cut at -12.0: 10 + 30 x 7 / 15 = 24.
  diagram_segment active{-5.0, -20.0, 10.0, 40.0};
  diagram_segment passive{-8.0, -12.0, 0.0, 40.0};
  EXPECT_EQ(cut_longer_segment(kHalfToEven, active, passive), 1);
  EXPECT_DOUBLE_EQ(active.bottom, -12.0);
  EXPECT_DOUBLE_EQ(active.value_bottom, 24.0);

  // Now the passive side is deeper: 40 + 80 x 3 / 8 = 70 at -15.0.
  diagram_segment a2{-12.0, -15.0, 24.0, 30.0};
  diagram_segment p2{-12.0, -20.0, 40.0, 120.0};
  EXPECT_EQ(cut_longer_segment(kHalfToEven, a2, p2), 0);
  EXPECT_DOUBLE_EQ(p2.bottom, -15.0);
  EXPECT_DOUBLE_EQ(p2.value_bottom, 70.0);

  // The bottoms differ by 0.00005, less than the level tolerance, so neither is cut.
  diagram_segment a3{-15.0, -20.0, 1.0, 2.0};
  diagram_segment p3{-15.0, -20.00005, 1.0, 2.0};
  EXPECT_EQ(cut_longer_segment(kHalfToEven, a3, p3), -1);
}

TEST(FillResidualWater, ZeroAboveTheResidualLevelThenLinearThenFull) {
  active_pressure_diagram d;
  const double levels[] = {3.0, 1.0, 0.5, 0.0, -10.0, -20.0};
  d.count = 6;
  for (int i = 0; i < d.count; ++i) d.rows[i].level = levels[i];
  // The pressure grows from 0 at level 1.0 to 10.1 at 0.0, so 0.5 gives half, 5.05. The last strip
  // has no successor and repeats its top value at the bottom.
  fill_residual_water(kHalfToEven, d, 10.1, 1.0, 0.0);
  EXPECT_DOUBLE_EQ(d.rows[0].residual[0], 0.0);
  EXPECT_DOUBLE_EQ(d.rows[0].residual[1], 0.0);
  EXPECT_DOUBLE_EQ(d.rows[1].residual[0], 0.0);
  EXPECT_DOUBLE_EQ(d.rows[1].residual[1], 5.05);
  EXPECT_DOUBLE_EQ(d.rows[2].residual[0], 5.05);
  EXPECT_DOUBLE_EQ(d.rows[2].residual[1], 10.1);
  EXPECT_DOUBLE_EQ(d.rows[3].residual[0], 10.1);
  EXPECT_DOUBLE_EQ(d.rows[4].residual[0], 10.1);
  EXPECT_DOUBLE_EQ(d.rows[4].residual[1], 10.1);
}

// The strip from 3.0 starts above the zone and the one from -10.0 starts at the sea bottom, so
// both must be cleared to zero. At depth 4 the value is 0.875 x 0.15 x 10.1 x sqrt(10 x 4) =
// 8.384.
TEST(FillDynamicWater, OnlyBetweenTheZoneTopAndTheSeaBottom) {
  active_pressure_diagram d;
  const double levels[] = {3.0, 0.0, -4.0, -10.0, -20.0};
  d.count = 5;
  for (int i = 0; i < d.count; ++i) {
    d.rows[i].level = levels[i];
    d.rows[i].dynamic[0] = d.rows[i].dynamic[1] = 99.0;  // left from before
  }
  dynamic_water_table table;
  // Here the fill only asks whether the count is zero; the pressures come from the water depth and
  // the row levels, not from the table's points.
  table.count = 11;
  table.zone_top = 0.0;
  table.water_depth = 10.0;
  formats::CalDatSettings settings;
  settings.lwl = 0.0;
  settings.design_kh = 0.15;
  settings.water_unit_weight = 10.1;
  fill_dynamic_water(kHalfToEven, d, table, settings, -10.0);
  EXPECT_DOUBLE_EQ(d.rows[0].dynamic[0], 0.0);
  EXPECT_DOUBLE_EQ(d.rows[0].dynamic[1], 0.0);
  EXPECT_DOUBLE_EQ(d.rows[1].dynamic[0], 0.0);
  EXPECT_DOUBLE_EQ(d.rows[1].dynamic[1], 8.384);  // H 10, y 4
  EXPECT_DOUBLE_EQ(d.rows[2].dynamic[0], 8.384);
  EXPECT_DOUBLE_EQ(d.rows[2].dynamic[1], 13.256);  // 0.875 x 0.15 x 10.1 x 10
  EXPECT_DOUBLE_EQ(d.rows[3].dynamic[0], 0.0);
  EXPECT_DOUBLE_EQ(d.rows[3].dynamic[1], 0.0);

  // Without points the function must still wipe the values of the previous call.
  table.count = 0;
  fill_dynamic_water(kHalfToEven, d, table, settings, -10.0);
  EXPECT_DOUBLE_EQ(d.rows[2].dynamic[1], 0.0);
}

// Follows the merge by hand. The land layer from -5.0 is first cut at -12.0, where the sea layer
// ends: 20 + 30 x 7 / 15 = 34. The break at -8.0 then splits that piece: 20 + 14 x 3 / 7 = 26. The
// L.W.L. at 0.0 gives 8 + 12 x 1 / 6 = 10. It lies above the passive diagram, which therefore
// keeps three rows.
TEST(BuildPressureDiagrams, BothSidesShareTheirLevelsBelowTheSeaBottom) {
  // Land: layer boundaries at 3.0, 1.0 (R.W.L.) and -5.0; sea: -8.0 (design
  // sea bottom) and -12.0; last layer bottom -20.0.
  auto state = make_state({{3.0, 0.0, 8.0}, {1.0, 8.0, 20.0}, {-5.0, 20.0, 50.0}},
                          {{-8.0, 0.0, 40.0}, {-12.0, 40.0, 120.0}}, -20.0);
  state->dsb = -8.0;
  state->settings.rwl = 1.0;
  state->settings.lwl = 0.0;
  CaseLoads loads;
  loads.residual_water_pressure = 10.0;
  build_pressure_diagrams(*state, loads);

  const auto& a = loads.active_diagram;
  const double active_levels[] = {3.0, 1.0, 0.0, -5.0, -8.0, -12.0, -20.0};
  ASSERT_EQ(a.count, 7);
  for (int i = 0; i < 7; ++i) EXPECT_DOUBLE_EQ(a.rows[i].level, active_levels[i]) << i;
  EXPECT_EQ(a.dsb_row, 4);
  EXPECT_DOUBLE_EQ(a.rows[1].earth[1], 10.0);  // the L.W.L. break in 1.0 .. -5.0
  EXPECT_DOUBLE_EQ(a.rows[3].earth[1], 26.0);  // -8.0 in -5.0 .. -20.0
  EXPECT_DOUBLE_EQ(a.rows[4].earth[1], 34.0);  // -12.0, where the sea layers change
  EXPECT_DOUBLE_EQ(a.rows[5].earth[0], 34.0);
  EXPECT_DOUBLE_EQ(a.rows[5].earth[1], 50.0);
  EXPECT_DOUBLE_EQ(a.rows[1].residual[0], 0.0);
  EXPECT_DOUBLE_EQ(a.rows[2].residual[0], 10.0);

  const auto& p = loads.passive_diagram;
  const double passive_levels[] = {-8.0, -12.0, -20.0};
  ASSERT_EQ(p.count, 3);
  for (int j = 0; j < 3; ++j) EXPECT_DOUBLE_EQ(p.rows[j].level, passive_levels[j]) << j;
  EXPECT_DOUBLE_EQ(p.rows[1].passive[0], 40.0);
  EXPECT_DOUBLE_EQ(p.rows[1].passive[1], 120.0);
}

TEST(BuildPressureDiagrams, ZeroLevelsAndOtherLoadsBecomeBreaks) {
  auto state = make_state({{3.0, -6.0, 8.0}, {-10.0, 30.0, 60.0}}, {{-10.0, 0.0, 100.0}}, -20.0);
  state->dsb = -10.0;
  state->settings.rwl = 5.0;  // no water in the way
  state->settings.lwl = 5.0;
  // make_state sets program number 2, without which the other loads would add no breaks.
  state->settings.other_loads[0].count = 1;
  state->settings.other_loads[0].rows[0].acting_level = -15.0;
  CaseLoads loads;
  loads.zero_flag[0] = 1;
  // Stored and inserted as 1.29. The sea bottom at -10.0 is already a row, so it adds none.
  loads.zero_level[0] = 1.28571;
  build_pressure_diagrams(*state, loads);

  const auto& a = loads.active_diagram;
  const double levels[] = {3.0, 1.29, -10.0, -15.0, -20.0};
  ASSERT_EQ(a.count, 5);
  for (int i = 0; i < 5; ++i) EXPECT_DOUBLE_EQ(a.rows[i].level, levels[i]) << i;
  EXPECT_DOUBLE_EQ(loads.zero_level[0], 1.29);
  // -15.0 is halfway down both lower strips: (30 + 60) / 2 = 45 on land and (0 + 100) / 2 = 50 at
  // sea.
  EXPECT_DOUBLE_EQ(a.rows[3].earth[0], 45.0);
  const auto& p = loads.passive_diagram;
  ASSERT_EQ(p.count, 3);
  EXPECT_DOUBLE_EQ(p.rows[1].level, -15.0);
  EXPECT_DOUBLE_EQ(p.rows[1].passive[0], 50.0);
}

}  // namespace
}  // namespace epress
