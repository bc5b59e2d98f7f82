/*
 * Tests the layer build and the pressure step of one case on variations of a common port fixture.
 * Most tests change a few settings or layers, run the build and compare boundaries, key-row
 * indices, cohesions or work rows with values worked out by hand. Refused input is tested through
 * the exit code and the text of the last message box, both captured by helpers. Several tests call
 * a single step directly, on a started case or on a finished build.
 */
#include "engines/epress/layer_tables.h"

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "engines/epress/test_fixtures.h"

namespace epress {
namespace {

using platform::boxes::Answer;
using testing::BoxRecorder;
using testing::exit_code_of;

constexpr double kDegree = 3.141592653589793 / 180.0;

std::unique_ptr<EpressState> built(const formats::CalDat& f, int case_number = kOrdinaryCase) {
  auto state = testing::state_from(f);
  start_case(*state, case_number);
  build_layer_tables(*state, case_number);
  return state;
}

// The closing row is included, so the last value is the bottom of the last layer.
std::vector<double> levels(const layer_work_table& t) {
  std::vector<double> out;
  for (int i = 0; i < t.count; ++i) out.push_back(t.rows[i].top_level);
  return out;
}

// The run ends with `message` when the layer build meets the fixture.
void expect_build_refused(const formats::CalDat& f, const std::string& message, int case_number = kOrdinaryCase) {
  // The recorder is set up before the build so that the message box of the fatal error is
  // captured.
  BoxRecorder boxes;
  auto state = testing::state_from(f);
  start_case(*state, case_number);
  // The build is expected to end the run with exit code 1; the message then shows which of the
  // checks stopped it.
  EXPECT_EQ(exit_code_of([&] { build_layer_tables(*state, case_number); }), 1);
  EXPECT_EQ(boxes.last_text(), message);
}

TEST(LayerTables, KeyLevelsBecomeLayerBoundaries) {
  auto state = built(testing::port_fixture());
  // Land: the top raised to 999.99, then ground and superstructure top +3.0,
  // tie +1.5, R.W.L. +1.0, the clay top -12.0, DSB - 10 m -20.0 (in the clay),
  // closing row -25.0. The sea bottom -10.0 lies in the sand and is not
  // inserted under seismic clay method 2.
  EXPECT_EQ(levels(state->land), (std::vector<double>{999.99, 3.0, 1.5, 1.0, -12.0, -20.0, -25.0}));
  // The sea layer already starts at the sea bottom -10.0, so inserting that level adds no row.
  EXPECT_EQ(levels(state->sea), (std::vector<double>{-10.0, -25.0}));
  const key_rows& k = state->rows;
  // The ground top and the superstructure top are both at +3.0 and share one boundary.
  EXPECT_EQ(k.land_ground_top, 1);
  EXPECT_EQ(k.land_superstructure_top, 1);
  EXPECT_EQ(k.land_tie, 2);
  EXPECT_EQ(k.land_rwl, 3);
  EXPECT_EQ(k.land_band_bottom, 5);
  EXPECT_EQ(k.land_sea_bottom, -1);
  EXPECT_EQ(k.sea_sea_bottom, 0);
  EXPECT_EQ(k.sea_lwl, -1);  // the L.W.L. lies above the sea layers
}

TEST(LayerTables, SeaBottomIsInsertedOnTheLandSideUnderOtherClayMethods) {
  formats::CalDat f = testing::port_fixture();
  // Any clay method other than 2 would do here; the level -10.0 then splits the sand between +1.0
  // and -12.0.
  f.settings.seismic_clay_method = 4;
  auto state = built(f);
  EXPECT_EQ(levels(state->land),
            (std::vector<double>{999.99, 3.0, 1.5, 1.0, -10.0, -12.0, -20.0, -25.0}));
  EXPECT_EQ(state->rows.land_sea_bottom, 4);
}

TEST(LayerTables, CohesionAtBoundariesFollowsTheGradient) {
  // Clay c0 30 at the reference level -10, gradient 2 per m of depth.
  auto state = built(testing::port_fixture());
  // The expected values are 30 + 2 x 2 = 34 at -12, 30 + 2 x 10 = 50 at -20 and 30 + 2 x 15 = 60
  // at -25. The inserted boundary must give the same value from both sides.
  const layer_work_table& land = state->land;
  EXPECT_NEAR(land.rows[4].cohesion_top, 34.0, 1e-12);     // -12
  EXPECT_NEAR(land.rows[4].cohesion_bottom, 50.0, 1e-12);  // -20, inserted boundary
  EXPECT_NEAR(land.rows[5].cohesion_top, 50.0, 1e-12);
  EXPECT_NEAR(land.rows[5].cohesion_bottom, 60.0, 1e-12);  // -25
  EXPECT_EQ(land.rows[1].cohesion_top, 0.0);               // sand
}

TEST(LayerTables, WorkRowsCarryWeightsOverburdenAndAngles) {
  auto state = built(testing::port_fixture());
  ASSERT_EQ(state->active_row_count, 7);
  const auto& a = state->active_rows;
  struct Row {
    int index;
    double thickness, unit_weight, overburden_top, overburden_bottom;
  };
  // Row 0 reaches from 999.99 to the ground top at 3.0, hence 996.99 m, and carries no overburden.
  // Below it the sums grow by 1.5 x 18 = 27, 0.5 x 18 = 9, 13 x 10 = 130, 8 x 6 = 48 and 5 x 6 =
  // 30. The weight changes at the water level +1.0, between rows 2 and 3.
  for (const Row& r : {Row{0, 996.99, 18.0, 0.0, 0.0}, Row{1, 1.5, 18.0, 0.0, 27.0},
                       Row{2, 0.5, 18.0, 27.0, 36.0}, Row{3, 13.0, 10.0, 36.0, 166.0},
                       Row{4, 8.0, 6.0, 166.0, 214.0}, Row{5, 5.0, 6.0, 214.0, 244.0}}) {
    SCOPED_TRACE(r.index);
    EXPECT_NEAR(a[r.index].thickness, r.thickness, 1e-9);
    EXPECT_NEAR(a[r.index].unit_weight, r.unit_weight, 1e-12);
    EXPECT_NEAR(a[r.index].overburden[0], r.overburden_top, 1e-9);
    EXPECT_NEAR(a[r.index].overburden[1], r.overburden_bottom, 1e-9);
    EXPECT_EQ(a[r.index].clay_angle_code, -1);
  }
  EXPECT_NEAR(a[1].phi, 30.0 * kDegree, 1e-12);
  EXPECT_NEAR(a[1].delta_ordinary, 15.0 * kDegree, 1e-12);
  EXPECT_EQ(a[4].soil_kind, formats::kCohesiveSoil);
  EXPECT_NEAR(a[4].cohesion[0], 34.0, 1e-12);
  EXPECT_EQ(a[6].top_level, -25.0);  // the closing row

  ASSERT_EQ(state->passive_row_count, 2);
  const auto& p = state->passive_rows;
  EXPECT_NEAR(p[0].unit_weight, 10.0, 1e-12);  // all effective: L.W.L. above the layers
  // One layer of 15 m at 10.
  EXPECT_NEAR(p[0].overburden[1], 150.0, 1e-9);
  EXPECT_NEAR(p[0].delta_ordinary, -15.0 * kDegree, 1e-12);
  EXPECT_NEAR(p[0].phi, 35.0 * kDegree, 1e-12);
  EXPECT_EQ(p[0].k_switch, 1);
  EXPECT_EQ(p[1].top_level, -25.0);
}

TEST(LayerTables, SeaLayersAboveTheLowWaterUseTheWetWeight) {
  formats::CalDat f = testing::port_fixture();
  // Puts the low water inside the sea layer, which is then split 2 m below its top.
  f.settings.lwl = -12.0;
  auto state = built(f);
  EXPECT_EQ(levels(state->sea), (std::vector<double>{-10.0, -12.0, -25.0}));
  EXPECT_NEAR(state->passive_rows[0].unit_weight, 18.0, 1e-12);
  EXPECT_NEAR(state->passive_rows[1].unit_weight, 10.0, 1e-12);
  // The 2 m above the water weigh 18 each, so 36 rests on the lower part.
  EXPECT_NEAR(state->passive_rows[1].overburden[0], 36.0, 1e-9);
}

TEST(LayerTables, BandValuesOfCohesiveLayersUnderTheSeaBottom) {
  // Clay from -12 in the band (-20, -10]; method 1 takes its own top values,
  // method 4 the values at the sea bottom and 10 m below it.
  formats::CalDat f = testing::port_fixture();
  f.settings.seismic_clay_method = 1;
  auto one = built(f);
  // The clay is row 5 here and not row 4, because methods 1 and 4 also insert the sea bottom as a
  // boundary above it.
  const engine::active_layer_row& clay1 = one->active_rows[5];  // -12..-20
  // The band values are meaningful for the clay row alone, so a shifted index has to stop the test
  // first.
  ASSERT_EQ(clay1.top_level, -12.0);
  EXPECT_NEAR(clay1.band_overburden[0], 166.0, 1e-9);
  EXPECT_NEAR(clay1.band_overburden[1], 214.0, 1e-9);  // + 8 m x 6
  EXPECT_NEAR(clay1.band_cohesion[0], 34.0, 1e-12);
  EXPECT_NEAR(clay1.band_cohesion[1], 50.0, 1e-12);

  f.settings.seismic_clay_method = 4;
  auto four = built(f);
  const engine::active_layer_row& clay4 = four->active_rows[5];
  ASSERT_EQ(clay4.top_level, -12.0);
  EXPECT_NEAR(clay4.band_overburden[0], 146.0, 1e-9);  // 36 + 11 m x 10 at -10
  EXPECT_NEAR(clay4.band_overburden[1], 206.0, 1e-9);  // + 10 m x 6
  // The clay starts at -12, but its line is carried up to the sea bottom -10, where it gives c0
  // itself. Method 1 has 34 here.
  EXPECT_NEAR(clay4.band_cohesion[0], 30.0, 1e-12);
  EXPECT_NEAR(clay4.band_cohesion[1], 50.0, 1e-12);
}

// The band cohesions of a cohesive layer whose top lies in the band (-20, -10]
// below the sea bottom -10, for a clay layer from `clay_top` (down to
// `clay_bottom`, sand below it, or to the last bottom -25) whose cohesion is
// c0 at its top and changes by `gradient` per m of depth. Where the layer's
// strength line carried beyond the layer falls below zero at a band end, the
// band takes no cohesion there, and the run goes on.
TEST(LayerTables, BandCohesionsBeyondTheLayerAreNeverNegative) {
  // The comparison number goes into the upper comparison setting, which decides whether method 3
  // fills the band cohesions.
  struct Case {
    const char* name;
    int method, comparison;
    double clay_top, clay_bottom, c0, gradient;
    double row_top;  // the work row in the band
    double band_top, band_bottom;
  };
  // The expected pairs follow c0 + gradient x depth below the clay top, cut at zero. For the line
  // that stays positive, 10 - 3 x 2 = 4 at -10 and 10 + 3 x 8 = 34 at -20. For the falling line
  // under method 4, 10 + 3 x 2 = 16 at -10, and 10 - 3 x 8 = -14 at -20 becomes 0.
  const Case cases[] = {
      // -12 + 10 = -2 m above the top: 0 + 3 x (-2) < 0 at the sea bottom.
      {"method 3 compared, top below the sea bottom", 3, 1, -12.0, -25.0, 0.0, 3.0, -12.0, 0.0, 24.0},
      {"method 4, top below the sea bottom", 4, 0, -12.0, -25.0, 0.0, 3.0, -12.0, 0.0, 24.0},
      {"method 4, line positive at the sea bottom", 4, 0, -12.0, -25.0, 10.0, 3.0, -12.0, 4.0, 34.0},
      {"method 3 not compared: no band cohesion", 3, 0, -12.0, -25.0, 0.0, 3.0, -12.0, 0.0, 0.0},
      {"method 1, its own top", 1, 0, -12.0, -25.0, 0.0, 3.0, -12.0, 0.0, 24.0},
      // 10 - 3 x 8 < 0 at -20, six metres below the layer's bottom -14.
      {"method 1, falling line below the layer", 1, 0, -12.0, -14.0, 10.0, -3.0, -12.0, 10.0, 0.0},
      {"method 4, falling line below the layer", 4, 0, -12.0, -14.0, 10.0, -3.0, -12.0, 16.0, 0.0},
      // The layer from -8 is split at the sea bottom; the band row is its part below.
      {"method 4, top above the sea bottom", 4, 0, -8.0, -25.0, 0.0, 3.0, -10.0, 6.0, 36.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    formats::CalDat f = testing::port_fixture();
    f.settings.seismic_clay_method = c.method;
    f.settings.seismic_clay_comparison_upper = c.comparison;
    // With the reference level at the clay top, c0 is the cohesion at that top.
    f.settings.cohesion_reference_level = c.clay_top;
    // Keeps the first land layer of the fixture and replaces what lies below it with the clay of
    // the case.
    f.land.count = 1;
    testing::add_layer(f.land, testing::clay_layer(c.clay_top, 16.0, 16.0, c.c0, c.gradient));
    // Clay that reaches the last layer bottom gets no sand under it, as that layer would have no
    // thickness and be refused.
    if (c.clay_bottom > f.settings.last_layer_bottom) {
      testing::add_layer(f.land, testing::sand_layer(c.clay_bottom, 18.0, 20.0, 30.0));
    }
    BoxRecorder boxes;
    std::unique_ptr<EpressState> state;
    // The exit code 0 is part of what is tested: a line that falls below zero outside its layer
    // must not end the run. Within the layer the cohesion stays at or above zero in these cases.
    ASSERT_EQ(exit_code_of([&] { state = built(f, kSeismicCase); }), 0) << boxes.last_text();
    const auto& rows = state->active_rows;
    // The row is looked up by its level because the number of rows above it differs from case to
    // case.
    const auto row = std::find_if(rows.begin(), rows.begin() + state->active_row_count,
                                  [&](const engine::active_layer_row& r) { return r.top_level == c.row_top; });
    // Must stop the test when no row is found, since the lines below read through the iterator.
    ASSERT_NE(row, rows.begin() + state->active_row_count);
    EXPECT_EQ(row->band_cohesion[0], c.band_top);
    EXPECT_EQ(row->band_cohesion[1], c.band_bottom);
    // A negative zero equals 0.0 in the comparisons above, so the sign is checked separately.
    EXPECT_FALSE(std::signbit(row->band_cohesion[0]) || std::signbit(row->band_cohesion[1]));
  }
}

TEST(LayerTables, InsertionRule) {
  auto state = built(testing::port_fixture());
  const int rows = state->land.count;
  // Within 0.0001 m of the top of the layer that holds it: no row.
  EXPECT_EQ(insert_land_level(*state, 0.99995, kLevelWater), 0);
  EXPECT_EQ(state->land.count, rows);
  EXPECT_EQ(insert_land_level(*state, -5.0, kLevelBandBottom), 0);  // sandy: no row
  EXPECT_EQ(state->land.count, rows);
  EXPECT_EQ(insert_land_level(*state, -30.0, kLevelBandBottom), -1);  // below: no error
  // The level +5.0 is above the first sea layer; for the water level this is no error.
  EXPECT_EQ(insert_sea_level(*state, 5.0, kLevelWater), -1);
  // The clay row 4, from -12 to -20, is cut at -15 and the new part becomes row 5, with 30 + 2 x 5
  // = 40 on both sides of the cut.
  EXPECT_EQ(insert_land_level(*state, -15.0, kLevelBandBottom), 0);  // in the clay
  EXPECT_EQ(state->land.count, rows + 1);
  EXPECT_EQ(find_land_level(*state, -15.0), 5);
  EXPECT_NEAR(state->land.rows[4].cohesion_bottom, 40.0, 1e-12);
  EXPECT_NEAR(state->land.rows[5].cohesion_top, 40.0, 1e-12);
  EXPECT_EQ(find_land_level(*state, -25.0), state->land.count - 1);  // closing row found
  EXPECT_EQ(find_sea_level(*state, -11.0), -1);
}

TEST(LayerTables, KeyLevelOutsideTheLandLayersEndsTheRun) {
  formats::CalDat at_closing = testing::port_fixture();
  // The message expected is the one for the water level because the sea bottom is not inserted
  // under the fixture's clay method.
  at_closing.settings.rwl = -25.0;  // the closing level counts as outside
  expect_build_refused(at_closing, "(ERROR)-陸側の土層内に残留水位がありません.");

  formats::CalDat low_ground = testing::port_fixture();
  low_ground.settings.ground_top = -26.0;
  expect_build_refused(low_ground, "(ERROR)-陸側の土層内に地表面天端がありません.");

  formats::CalDat low_tie = testing::port_fixture();
  low_tie.settings.tie_level = -30.0;
  expect_build_refused(low_tie, "(ERROR)-陸側の土層内にタイ材位置がありません.");

  // The sea bottom -30 has to lie below the closing level -29 while the earlier checks still pass.
  // The sea layer therefore starts at -28, above both levels, and clay method 1 makes the build
  // insert the sea bottom on the land side.
  formats::CalDat deep_bottom = testing::port_fixture();
  deep_bottom.settings.design_sea_bottom[0] = -30.0;
  deep_bottom.settings.seismic_clay_method = 1;
  deep_bottom.sea.rows[0].top_level = -28.0;
  deep_bottom.settings.last_layer_bottom = -29.0;
  expect_build_refused(deep_bottom, "(ERROR)-陸側の土層内に海底面がありません.");

  // The sea bottom coincides with the closing level -25, which counts as outside the layers. Under
  // the fixture's clay method the land side does not insert it, so the sea side is the first to
  // refuse it.
  formats::CalDat sea_bottom = testing::port_fixture();
  sea_bottom.sea.rows[0].top_level = -8.0;
  sea_bottom.settings.design_sea_bottom[0] = -25.0;
  sea_bottom.settings.last_layer_bottom = -25.0;
  expect_build_refused(sea_bottom, "(ERROR)-海側の土層内に海底面がありません.");
}

TEST(LayerTables, LevelChecks) {
  formats::CalDat land_reversed = testing::port_fixture();
  // Makes the second top equal to the first: equal levels are refused like reversed ones.
  land_reversed.land.rows[1].top_level = 3.0;
  expect_build_refused(land_reversed, "(ERROR)-陸側の土層の標高が逆転しています.");

  formats::CalDat sea_reversed = testing::port_fixture();
  // Adds a layer at -9.0 below one that starts at -10.0.
  testing::add_layer(sea_reversed.sea, testing::sand_layer(-9.0, 18.0, 20.0, 30.0));
  expect_build_refused(sea_reversed, "(ERROR)-海側の土層の標高が逆転しています.");

  formats::CalDat above_superstructure = testing::port_fixture();
  above_superstructure.land.rows[0].top_level = 3.5;
  expect_build_refused(above_superstructure,
                       "(ERROR)-陸側土層の開始位置が上部工天端位置より上になっています.");

  formats::CalDat sea_below = testing::port_fixture();
  // Half a metre below the design sea bottom -10, which would leave a gap under it.
  sea_below.sea.rows[0].top_level = -10.5;
  expect_build_refused(sea_below, "(ERROR)-海側土層の開始位置が設計海底面位置より下になっています.");

  formats::CalDat closing_above = testing::port_fixture();
  closing_above.settings.last_layer_bottom = -11.0;  // above the clay top -12
  expect_build_refused(closing_above,
                       "(ERROR)-最終土層下限深さが陸側の最終土層の上限より上になっています.");

  formats::CalDat closing_on_sea_top = testing::port_fixture();
  closing_on_sea_top.land.rows[1].top_level = -15.0;
  closing_on_sea_top.sea.rows[0].top_level = -10.0;
  closing_on_sea_top.settings.last_layer_bottom = -10.0;  // a sea layer of no thickness
  // One land layer, from +3.0, keeps the land side valid with the closing level at -10. The sea
  // side, whose top is also -10, is then the one refused.
  closing_on_sea_top.land.count = 1;
  expect_build_refused(closing_on_sea_top,
                       "(ERROR)-最終土層下限深さが海側の最終土層の上限より上になっています.");
}

TEST(LayerTables, NegativeCohesionEndsTheRun) {
  formats::CalDat f = testing::port_fixture();
  f.land.rows[1].cohesion_gradient = -3.0;  // 30 - 3 x 15 < 0 at -25
  expect_build_refused(f, "(ERROR)-粘着力Ｃが－値になりました.");
}

TEST(LayerTables, TablesThatWouldOverflowEndTheRun) {
  formats::CalDat f = testing::port_fixture();
  f.land.count = 0;
  // Fills the table to its limit with layers one metre apart. The layers themselves pass the
  // checks, and the closing row is the one that finds no room.
  for (int i = 0; i < kMaxLayers; ++i) {
    testing::add_layer(f.land, testing::sand_layer(3.0 - i, 18.0, 20.0, 30.0));
  }
  // Must lie below the last layer top, or the level check would end the run before the table
  // overflows.
  f.settings.last_layer_bottom = -30.0;
  expect_build_refused(f, "(ERROR)-陸側の土層データ領域(25層)が不足しています.");
}

TEST(LayerTables, AraiYokoiIsRefusedInRiverMode) {
  formats::CalDat f = testing::port_fixture();
  // The value 1 selects river mode; with the Arai-Yokoi switch it is refused before any layer is
  // looked at.
  f.settings.calculation_mode = 1;
  f.settings.apparent_seismic_switch = 3;
  expect_build_refused(
      f, "(ERROR)-河川モードの場合、見かけの震度式に荒井・横井の提案式は選択できません.");
}

TEST(LayerTables, SwitchesOverriddenForTheCase) {
  formats::CalDat f = testing::port_fixture();
  // The clay method is set to 4 on purpose, to show that user-given pressures force it back to 2.
  f.settings.arbitrary_pressure_flag = 1;
  f.settings.seismic_clay_method = 4;
  f.settings.embedment_method_code = 7;
  auto state = testing::state_from(f);
  start_case(*state, kOrdinaryCase);
  check_case_switches(*state, kOrdinaryCase);
  EXPECT_EQ(state->settings.seismic_clay_method, 2);
  EXPECT_EQ(state->settings.moment_range_end, 2);
}

TEST(LayerTables, ClaySpanningTheSeaBottomIsFlagged) {
  formats::CalDat f = testing::port_fixture();
  f.settings.seismic_clay_method = 1;
  f.land.count = 0;
  testing::add_layer(f.land, testing::sand_layer(3.0, 18.0, 20.0, 30.0));
  // The clay reaches from -5 to -15, around the sea bottom at -10.
  testing::add_layer(f.land, testing::clay_layer(-5.0, 16.0, 16.0, 30.0, 0.0));
  testing::add_layer(f.land, testing::sand_layer(-15.0, 18.0, 20.0, 30.0));
  auto state = testing::state_from(f);
  start_case(*state, kOrdinaryCase);
  check_case_switches(*state, kOrdinaryCase);
  EXPECT_EQ(state->clay_spans_bottom, 1);
  // The layers stay the same; under method 2 the flag is 0 whatever they are.
  f.settings.seismic_clay_method = 2;
  auto other = testing::state_from(f);
  start_case(*other, kOrdinaryCase);
  check_case_switches(*other, kOrdinaryCase);
  EXPECT_EQ(other->clay_spans_bottom, 0);
}

TEST(LayerTables, DefaultClayAngleBelowOneHundredthOfADegreeAsks) {
  struct Case {
    int case_number;
    double active, passive;
    Answer answer;
    std::size_t boxes;
    int exit_code;
  };
  // The first case sits exactly on the limit and must raise no question, so its answer is not
  // used. The others have one angle too small, on the active or the passive side; answering No
  // ends the run with 1 and Yes lets it go on.
  const Case cases[] = {
      {kOrdinaryCase, 0.01, 0.01, Answer::No, 0, 0},
      {kOrdinaryCase, 0.0, 45.0, Answer::No, 1, 1},
      {kOrdinaryCase, 45.0, 0.009, Answer::Yes, 1, 0},
      {kSeismicCase, 0.0, 45.0, Answer::Yes, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.active + c.passive);
    formats::CalDat f = testing::port_fixture();
    f.settings.active_clay_collapse_angle[c.case_number] = c.active;
    f.settings.passive_clay_collapse_angle[c.case_number] = c.passive;
    BoxRecorder boxes(c.answer);
    auto state = testing::state_from(f);
    start_case(*state, c.case_number);
    EXPECT_EQ(exit_code_of([&] { check_case_switches(*state, c.case_number); }), c.exit_code);
    // Stops the test on a wrong count, because the next lines read the first box.
    ASSERT_EQ(boxes.boxes.size(), c.boxes);
    if (c.boxes > 0) {
      EXPECT_EQ(boxes.boxes[0].kind, platform::boxes::BoxKind::Question);
      EXPECT_EQ(boxes.boxes[0].text,
                c.case_number == kOrdinaryCase
                    ? "粘性土崩壊角既定値(常時)に0.0が設定されています．\n\nこのまま継続した場合、粘性土崩壊面の計算でエラーが発生する可能性があります．\n\nこのまま続行しますか？"
                    : "粘性土崩壊角既定値(地震時)に0.0が設定されています．\n\nこのまま継続した場合、粘性土崩壊面の計算でエラーが発生する可能性があります．\n\nこのまま続行しますか？");
    }
  }
}

// User-given pressures that start at the ground top and at the first sea layer
// and end at the last layer bottom.
formats::CalDat with_user_pressures() {
  formats::CalDat f = testing::port_fixture();
  f.settings.arbitrary_pressure_flag = 1;
  // An entry holds the top and bottom levels followed by the pressures at these levels. Both cases
  // get the same tables, so a test can spoil one case and leave the other valid.
  for (int c = 0; c < 2; ++c) {
    f.settings.arbitrary_active[c].count = 2;
    f.settings.arbitrary_active[c].entries[0] = {3.0, -12.0, 2.0, 40.0};
    f.settings.arbitrary_active[c].entries[1] = {-12.0, -25.0, 45.0, 60.0};
    f.settings.arbitrary_passive[c].count = 1;
    f.settings.arbitrary_passive[c].entries[0] = {-10.0, -25.0, 0.0, 300.0};
  }
  return f;
}

TEST(LayerTables, UserPressureTablesMustMatchTheLayers) {
  formats::CalDat start = with_user_pressures();
  // Spoils the seismic table although the build runs for the ordinary case: the tables of both
  // computed cases are checked at once.
  start.settings.arbitrary_active[1].entries[0].top_level = 2.99;
  expect_build_refused(start, "(ERROR)-任意土圧データの開始位置が地表面天端高さではありません.");

  formats::CalDat passive = with_user_pressures();
  // One millimetre off is enough, as the start must match the layer top exactly.
  passive.settings.arbitrary_passive[0].entries[0].top_level = -10.001;
  expect_build_refused(passive,
                       "(ERROR)-任意土圧データの開始位置が受働側土層第１層目の高さではありません.");

  formats::CalDat end = with_user_pressures();
  end.settings.arbitrary_passive[1].entries[0].bottom_level = -24.99;
  expect_build_refused(end, "(ERROR)-任意土圧データの終了位置が最終土層下限高さではありません.");

  formats::CalDat empty = with_user_pressures();
  // An empty table is reported through the message about the start, since the start checks come
  // before the end checks.
  empty.settings.arbitrary_active[0].count = 0;
  expect_build_refused(empty, "(ERROR)-任意土圧データの開始位置が地表面天端高さではありません.");

  // With the ordinary case only, the seismic tables are not looked at.
  formats::CalDat ordinary_only = with_user_pressures();
  // The seismic table is emptied below and would be refused if this mode still computed the
  // seismic case.
  ordinary_only.settings.case_mode = 1;
  ordinary_only.settings.arbitrary_active[1].count = 0;
  BoxRecorder boxes;
  EXPECT_EQ(exit_code_of([&] { built(ordinary_only); }), 0);
}

TEST(LayerTables, UserPressuresReplaceTheComputedOnes) {
  auto state = built(with_user_pressures());
  state->case_number = kOrdinaryCase;
  compute_case_earth_pressures(*state);
  const auto& a = state->active_strengths;
  // Ground top row 1 (3.0..1.5) down to the clay: 2 at +3.0, 40 at -12.0.
  EXPECT_NEAR(a[1].pressure[0], 2.0, 1e-9);
  // Row 3 ends and row 4 starts at -12.0, where the two entries meet. The pressure steps from 40
  // to 45 there, and each row must take the value of its own entry.
  EXPECT_NEAR(a[3].pressure[1], 40.0, 1e-9);
  EXPECT_NEAR(a[4].pressure[0], 45.0, 1e-9);
  // The single passive entry reaches its 300 at -25, the bottom of the sea layer.
  EXPECT_NEAR(state->passive_strengths[0].pressure[1], 300.0, 1e-9);
}

TEST(LayerTables, ComputedPressuresStartAtTheGroundTop) {
  auto state = built(testing::port_fixture());
  state->case_number = kOrdinaryCase;
  compute_case_earth_pressures(*state);
  const auto& a = state->active_strengths;
  EXPECT_EQ(a[0].pressure[0], 0.0);  // above the ground top: nothing
  EXPECT_GT(a[1].k[0], 0.0);         // sand below the ground top
  // The row runs from +1.0 to -12.0 in one sand layer, so its pressure grows with the overburden
  // from 36 to 166.
  EXPECT_GT(a[3].pressure[1], a[3].pressure[0]);
  EXPECT_GT(state->passive_strengths[0].pressure[1], 0.0);
}

}  // namespace
}  // namespace epress
