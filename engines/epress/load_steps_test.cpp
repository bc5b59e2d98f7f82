/*
 * Checks the zero level search and the clamping on small hand-built states. clay_state builds one
 * cohesive layer with the design sea bottom at -10, and the tests vary its strengths, band marker
 * and soil kind. Expected levels are worked out from the same linear interpolation, measured from
 * the layer bottom or the band bottom.
 */
#include "engines/epress/load_steps.h"

#include <gtest/gtest.h>

#include "engines/epress/load_test_support.h"

namespace epress {
namespace {

using testing::make_state;

// Top and bottom values of the two strength components, first (F) and second (L), and of the
// intensity.
struct ClayPoint {
  double first_top, first_bottom, second_top, second_bottom, pressure_top, pressure_bottom;
};

// The layer runs from `top` to `bottom`. make_state sets the levels and intensities; the soil
// kind, band marker and both components are filled in here, since the zero level search reads
// them.
std::unique_ptr<EpressState> clay_state(double top, double bottom, const ClayPoint& p,
                                        int band_marker = 0) {
  auto state = make_state({{top, p.pressure_top, p.pressure_bottom}}, {{-10.0, 0, 0}}, bottom);
  state->dsb = -10.0;
  auto& row = state->active_rows[0];
  row.soil_kind = formats::kCohesiveSoil;
  row.band_marker = band_marker;
  auto& s = state->active_strengths[0];
  s.first[0] = p.first_top;
  s.first[1] = p.first_bottom;
  s.second[0] = p.second_top;
  s.second[1] = p.second_bottom;
  return state;
}

TEST(MarkClayZeroLevels, TheLevelWhereTheClayStrengthPassesZero) {
  // A 4 m layer above the sea bottom, F from -5 to 15: zero 3 m above its bottom.
  auto state = clay_state(2.0, -2.0, {-5.0, 15.0, -1.0, -1.0, -3.0, 15.0});
  CaseLoads loads;
  mark_clay_zero_levels(*state, 0, loads);
  EXPECT_EQ(loads.zero_flag[0], 1);
  EXPECT_DOUBLE_EQ(loads.zero_level[0], 1.0);

  // The top intensity of -3 becomes 0, while the positive bottom value stays.
  clamp_negative_strengths(*state, 0, loads.active_diagram);
  EXPECT_DOUBLE_EQ(state->active_strengths[0].pressure[0], 0.0);
  EXPECT_DOUBLE_EQ(state->active_strengths[0].pressure[1], 15.0);
}

TEST(MarkClayZeroLevels, BandLayersBelowTheSeaBottomMeasureFromTheBandBottom) {
  struct Case {
    int marker;
    double expected;
  };
  // Layer -12 .. -27, F -4 .. 12 (at the band bottom -20 for the band layers).
  const Case cases[] = {{0, -27.0 + 15.0 * 12.0 / 16.0},
                        {1, -20.0 + 8.0 * 12.0 / 16.0},
                        {2, -20.0 + 10.0 * 12.0 / 16.0}};
  for (const auto& c : cases) {
    // The second component is positive at the bottom only, so it does not rule out a crossing;
    // both ends would have to be positive.
    auto state = clay_state(-12.0, -27.0, {-4.0, 12.0, 0.0, 5.0, 0.0, 12.0}, c.marker);
    CaseLoads loads;
    mark_clay_zero_levels(*state, 0, loads);
    EXPECT_EQ(loads.zero_flag[0], 1) << c.marker;
    EXPECT_DOUBLE_EQ(loads.zero_level[0], c.expected) << c.marker;
  }
}

// Each case fails one condition. Flag 0 means the row is not cohesive or is plainly positive, -1
// that it is cohesive without a usable crossing; the level stays 0 in both.
TEST(MarkClayZeroLevels, FlagsOfRowsWithoutACrossing) {
  struct Case {
    formats::SoilKind kind;
    ClayPoint point;
    int flag;
  };
  const Case cases[] = {
      {formats::kSandySoil, {-5.0, 15.0, -1.0, -1.0, 0.0, 15.0}, 0},   // sandy
      {formats::kCohesiveSoil, {-5.0, 15.0, 2.0, 3.0, 0.0, 15.0}, 0},     // L positive at both ends
      {formats::kCohesiveSoil, {1.0, 15.0, -1.0, -1.0, 0.0, 15.0}, 0},    // F positive at the top
      {formats::kCohesiveSoil, {-5.0, -1.0, -1.0, -1.0, 0.0, 15.0}, -1},  // F not positive at the bottom
      {formats::kCohesiveSoil, {-5.0, 15.0, -1.0, -1.0, 0.0, 0.0}, -1},   // no positive intensity
  };
  for (const auto& c : cases) {
    auto state = clay_state(2.0, -2.0, c.point);
    state->active_rows[0].soil_kind = c.kind;
    CaseLoads loads;
    mark_clay_zero_levels(*state, 0, loads);
    EXPECT_EQ(loads.zero_flag[0], c.flag);
    EXPECT_DOUBLE_EQ(loads.zero_level[0], 0.0);
  }
}

// first_row limits the clamping of the strengths but not that of the diagram: with first_row 1,
// strength row 0 keeps its -1 while diagram row 0 is still clamped. The residual water pressure of
// -4 also stays.
TEST(ClampNegativeStrengths, EarthPressuresOnlyFromTheFirstRow) {
  auto state = make_state({{3.0, -1.0, -2.0}, {1.0, -3.0, 4.0}}, {{-10.0, 0, 0}}, -20.0);
  active_pressure_diagram diagram;
  diagram.count = 2;
  diagram.rows[0] = {3.0, {-1.0, 2.0}, {-4.0, -4.0}, {}};
  diagram.rows[1].level = -20.0;
  clamp_negative_strengths(*state, 1, diagram);
  EXPECT_DOUBLE_EQ(state->active_strengths[0].pressure[0], -1.0);  // above the first row
  EXPECT_DOUBLE_EQ(state->active_strengths[1].pressure[0], 0.0);
  EXPECT_DOUBLE_EQ(state->active_strengths[1].pressure[1], 4.0);
  EXPECT_DOUBLE_EQ(diagram.rows[0].earth[0], 0.0);
  EXPECT_DOUBLE_EQ(diagram.rows[0].residual[0], -4.0);
}

}  // namespace
}  // namespace epress
