#include "engines/epress/apparent_seismic.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engines/common/rounding.h"
#include "engines/epress/layer_tables.h"
#include "engines/epress/test_fixtures.h"
#include "tests/support/rounding_rules.h"

using test_support::kHalfToEven;

namespace epress {
namespace {

using testing::BoxRecorder;
using testing::exit_code_of;

constexpr double kDegree = 3.141592653589793 / 180.0;

class ApparentSeismic : public ::testing::Test {};

// --- the three formulas, against the textbook forms worked by hand ---

TEST_F(ApparentSeismic, SaturatedWeightRatio) {
  // 0.15 x 20 / (20 - 10) = 0.3; 0.2 x 18 / 8 = 0.45
  EXPECT_NEAR(k_saturated_ratio(20.0, 0.15), 0.3, 1e-12);
  EXPECT_NEAR(k_saturated_ratio(18.0, 0.2), 0.45, 1e-12);
}

TEST_F(ApparentSeismic, SaturatedWeightOfTenOrLessEndsTheRun) {
  for (double gsat : {10.0, 9.5}) {
    BoxRecorder boxes;
    EXPECT_EQ(exit_code_of([&] { k_saturated_ratio(gsat, 0.15); }), 1);
    EXPECT_EQ(boxes.last_text(), "(ERROR)-震度の計算でγが 10.0 以下になっています.");
  }
}

TEST_F(ApparentSeismic, WaterAndSurchargeForm) {
  // 0.15 x (54 + 10.1 x 2 + 10) / (54 + 10) = 0.15 x 84.2 / 64 = 0.19734375
  EXPECT_NEAR(k_overburden_ratio(54.0, 2.0, 10.0, 20.0, formats::kLandSide, 0, 0.15, 10.1), 0.19734375, 1e-12);
  // No overburden: the saturated ratio on the sea side or with the top switch 0,
  // the design coefficient on the land side with the top switch 1.
  EXPECT_NEAR(k_overburden_ratio(0.0, 2.0, 10.0, 20.0, formats::kSeaSide, 1, 0.15, 10.1), 0.3, 1e-12);
  EXPECT_NEAR(k_overburden_ratio(0.0, 2.0, 10.0, 20.0, formats::kLandSide, 0, 0.15, 10.1), 0.3, 1e-12);
  EXPECT_NEAR(k_overburden_ratio(0.0, 2.0, 10.0, 20.0, formats::kLandSide, 1, 0.15, 10.1), 0.15, 1e-12);
}

TEST_F(ApparentSeismic, EmbankmentForm) {
  // 0.15 x (2 (36 + 20 + 10) + 20 x 5) / (2 (36 + 10 + 10) + 10 x 5) = 0.15 x 232 / 162
  EXPECT_NEAR(k_arai_yokoi(36.0, 20.0, 10.0, 10.0, 5.0, 20.0, 10.0, 0.15), 0.21481481481481, 1e-12);
}

TEST_F(ApparentSeismic, RoundingToDigitsOrHalvesOfTheLastDigit) {
  formats::ApparentSeismicTable t;
  t.digits = 2;
  t.rounding_method = 1;
  EXPECT_NEAR(round_seismic_k(kHalfToEven, t, 0.237), 0.25, 1e-12);
  EXPECT_NEAR(round_seismic_k(kHalfToEven, t, 0.212), 0.20, 1e-12);
  t.rounding_method = 0;
  EXPECT_NEAR(round_seismic_k(kHalfToEven, t, 0.237), 0.24, 1e-12);
  t.digits = 3;
  EXPECT_NEAR(round_seismic_k(kHalfToEven, t, 0.19734375), 0.197, 1e-12);
}

TEST_F(ApparentSeismic, SeismicAngleIsKeptToATenthOfADegree) {
  // atan 0.3 = 16.699 degrees; atan 0.15 = 8.531 degrees
  EXPECT_NEAR(seismic_angle(kHalfToEven, 0.3), 16.7 * kDegree, 1e-12);
  EXPECT_NEAR(seismic_angle(kHalfToEven, 0.15), 8.5 * kDegree, 1e-12);
  EXPECT_EQ(seismic_angle(kHalfToEven, 0.0), 0.0);
}

// --- tables filled through the layer build of a seismic case ---

std::unique_ptr<EpressState> seismic_state(const formats::CalDat& f) {
  auto state = testing::state_from(f);
  start_case(*state, kSeismicCase);
  build_layer_tables(*state, kSeismicCase);
  state->case_number = kSeismicCase;
  return state;
}

struct Expected {
  double top, bottom;
  int code_top, code_bottom;
  double k_top, k_bottom;
};

void expect_rows(formats::ApparentSeismicTable& table, const std::vector<Expected>& rows, double w) {
  for (const Expected& e : rows) {
    SCOPED_TRACE(e.top);
    const apparent_seismic_result r = apparent_seismic_layer(kHalfToEven, e.top, e.bottom, table, w, w);
    EXPECT_EQ(r.formula_code[0], e.code_top);
    EXPECT_EQ(r.formula_code[1], e.code_bottom);
    EXPECT_NEAR(r.k[0], e.k_top, 1e-9);
    EXPECT_NEAR(r.k[1], e.k_bottom, 1e-9);
    EXPECT_NEAR(r.theta[0], seismic_angle(kHalfToEven, e.k_top), 1e-12);
    EXPECT_NEAR(r.theta[1], seismic_angle(kHalfToEven, e.k_bottom), 1e-12);
  }
}

TEST_F(ApparentSeismic, SaturatedRatioBelowTheResidualWater) {
  // Sand (gsat 20) from +3.0, clay (gsat 16) from -12.0; R.W.L. +1.0; kh 0.15.
  formats::CalDat f = testing::port_fixture();
  f.settings.apparent_seismic_switch = 1;
  auto state = seismic_state(f);
  formats::ApparentSeismicTable& land = *state->land_seismic;
  EXPECT_EQ(land.side, formats::kLandSide);
  // 999.99 / 3.0 / 1.0 / -12.0 / -20.0 over the closing -25.0
  ASSERT_EQ(land.layer_count, 5);
  EXPECT_EQ(land.surface_layer, 1);
  EXPECT_EQ(land.water_layer, 2);
  expect_rows(land,
              {
                  {3.0, 1.5, 1, 1, 0.15, 0.15},    // above the water: kh
                  {1.5, 1.0, 1, 1, 0.15, 0.15},    // split from the same layer
                  {1.0, -12.0, 2, 2, 0.30, 0.30},  // 0.15 x 20 / 10
                  // 0.15 x 16 / 6 = 0.4 at the top; band method 2 ending at DSB - 10: 0 below
                  {-12.0, -20.0, 2, 2, 0.40, 0.0},
                  {-20.0, -25.0, 2, 2, 0.0, 0.0},  // below DSB - 10 m: no seismic clay term
              },
              5.0);
}

TEST_F(ApparentSeismic, WaterAndSurchargeFormOnTheLandSide) {
  formats::CalDat f = testing::port_fixture();
  f.settings.apparent_seismic_switch = 2;
  auto state = seismic_state(f);
  formats::ApparentSeismicTable& land = *state->land_seismic;
  // Overburden: 2 m x 18 = 36 at the R.W.L., + 13 m x 10 = 166 at -12,
  // + 8 m x 6 = 214 at -20. hw from the R.W.L.: 0, 13, 21.
  const formats::ApparentSeismicRow& sand = land.rows[2];
  EXPECT_NEAR(sand.overburden[0], 36.0, 1e-9);
  EXPECT_NEAR(sand.overburden[1], 166.0, 1e-9);
  EXPECT_NEAR(sand.water_depth[1], 13.0, 1e-9);
  // top: 0.15 x (36 + 0 + 5) / (36 + 5) = 0.15
  // bottom: 0.15 x (166 + 10.1 x 13 + 5) / (166 + 5) = 0.15 x 302.3 / 171 = 0.2652 -> 0.27
  // clay top: the same values as the sand bottom -> 0.27; its bottom sits on DSB - 10: 0
  expect_rows(land,
              {
                  {3.0, 1.5, 1, 1, 0.15, 0.15},
                  {1.0, -12.0, 2, 2, 0.15, 0.27},
                  {-12.0, -20.0, 2, 2, 0.27, 0.0},
              },
              5.0);
  EXPECT_NEAR(land.rows[3].band_k[0], 0.27, 1e-9);
  EXPECT_NEAR(land.rows[2].surcharge[0], 5.0, 1e-12);
}

TEST_F(ApparentSeismic, EmbankmentFormOverTwoSandLayers) {
  // Sand 18/20 from +3.0, sand 19/21 (effective 11) from -5.0, R.W.L. +1.0.
  formats::CalDat f = testing::port_fixture();
  f.settings.apparent_seismic_switch = 3;
  f.land.count = 0;
  testing::add_layer(f.land, testing::sand_layer(3.0, 18.0, 20.0, 30.0));
  testing::add_layer(f.land, testing::sand_layer(-5.0, 19.0, 21.0, 32.0));
  auto state = seismic_state(f);
  formats::ApparentSeismicTable& land = *state->land_seismic;
  ASSERT_EQ(land.layer_count, 4);  // 999.99 / 3.0 / 1.0 / -5.0
  // A = 2 m x 18 = 36; under the first submerged layer B = 6 x 20 = 120, C = 6 x 10 = 60.
  EXPECT_NEAR(land.rows[3].sum_a, 36.0, 1e-9);
  EXPECT_NEAR(land.rows[3].sum_b, 120.0, 1e-9);
  EXPECT_NEAR(land.rows[3].sum_c, 60.0, 1e-9);
  // 1.0..-5.0: 0.15 x (2 (36 + 5) + 20 x 6) / (2 (36 + 5) + 10 x 6) = 0.15 x 202 / 142 = 0.2134
  // -5.0..-25.0: 0.15 x (2 (36 + 120 + 5) + 21 x 20) / (2 (36 + 60 + 5) + 11 x 20)
  //            = 0.15 x 742 / 422 = 0.2637
  expect_rows(land,
              {
                  {1.0, -5.0, 2, 2, 0.21, 0.21},
                  {-5.0, -25.0, 2, 2, 0.26, 0.26},
              },
              5.0);
}

TEST_F(ApparentSeismic, SeaLayersBelowTheLowWaterAreAllSubmerged) {
  // L.W.L. 0.0 above the sea-side sand (gsat 20) from the sea bottom -10.0.
  formats::CalDat f = testing::port_fixture();
  f.settings.apparent_seismic_switch = 2;
  auto state = seismic_state(f);
  formats::ApparentSeismicTable& sea = *state->sea_seismic;
  EXPECT_EQ(sea.side, formats::kSeaSide);
  EXPECT_EQ(sea.water_layer, -1);
  EXPECT_EQ(sea.surface_layer, 0);
  EXPECT_EQ(sea.band_method, 2);
  // hw counted down from the sea bottom: 0 and 15 m.
  EXPECT_NEAR(sea.rows[0].water_depth[0], 0.0, 1e-12);
  EXPECT_NEAR(sea.rows[0].water_depth[1], 15.0, 1e-12);
  // top: no overburden on the sea side -> 0.15 x 20 / 10 = 0.3
  // bottom: 0.15 x (150 + 10.1 x 15) / 150 = 0.3015 -> 0.30
  expect_rows(sea, {{-10.0, -25.0, 2, 2, 0.30, 0.30}}, 0.0);
}

TEST_F(ApparentSeismic, GivenCoefficientIsTakenAsItStands) {
  formats::CalDat f = testing::port_fixture();
  f.settings.apparent_seismic_switch = 0;
  f.settings.apparent_kh = 0.237;
  auto state = seismic_state(f);
  expect_rows(*state->land_seismic, {{1.0, -12.0, 2, 2, 0.237, 0.237}}, 0.0);
}

TEST_F(ApparentSeismic, WaterLayerWithHandlingTwoTakesTheDesignCoefficientAtItsTop) {
  formats::CalDat f = testing::port_fixture();
  f.settings.apparent_seismic_switch = 1;
  f.settings.rwl_seismic_handling = 2;
  auto state = seismic_state(f);
  expect_rows(*state->land_seismic, {{1.0, -12.0, 1, 2, 0.15, 0.30}}, 0.0);
}

TEST_F(ApparentSeismic, RowOutsideTheTableEndsTheRun) {
  auto state = seismic_state(testing::port_fixture());
  BoxRecorder boxes;
  EXPECT_EQ(exit_code_of([&] { apparent_seismic_layer(kHalfToEven, -30.0, -31.0, *state->sea_seismic, 0, 0); }), 1);
  EXPECT_EQ(boxes.last_text(), "見かけの震度構造体に該当する土層がありません。");
}

// --- the 10 m band of cohesive land layers, on hand-made tables ---

// A land table of one submerged cohesive layer (gsat 16: saturated ratio 0.4)
// from `top` to `bottom`, the design sea bottom at -10.
formats::ApparentSeismicTable clay_table(double top, double bottom, int band_method) {
  layer_work_table layers;
  layers.count = 3;
  layers.rows[0] = layer_work_row{testing::clay_layer(top, 16.0, 16.0, 20.0, 0.0)};
  layers.rows[1] = layer_work_row{testing::clay_layer(bottom, 16.0, 16.0, 20.0, 0.0)};
  layers.rows[2].top_level = bottom - 5.0;
  apparent_seismic_inputs in;
  in.band_method = band_method;
  in.hw_switch = 1;
  in.water_level = 50.0;  // no layer at the water level: all submerged
  in.surface_level = top;
  in.digits = 2;
  in.design_kh = 0.15;
  in.apparent_switch = 1;
  in.design_sea_bottom = -10.0;
  in.water_unit_weight = 10.1;
  formats::ApparentSeismicTable t;
  t.side = formats::kLandSide;
  t.layer_count = 2;
  fill_apparent_seismic_table(kHalfToEven, t, layers, in);
  return t;
}

TEST_F(ApparentSeismic, BandMethodThreeScalesTheCoefficientDownTheBand) {
  // Top 4 m below the sea bottom: 6/10 of 0.4 = 0.24; bottom below DSB - 10 m: 0.
  formats::ApparentSeismicTable t = clay_table(-14.0, -22.0, 3);
  const apparent_seismic_result r = apparent_seismic_layer(kHalfToEven, -14.0, -22.0, t, 0, 0);
  EXPECT_NEAR(r.k[0], 0.24, 1e-12);
  EXPECT_NEAR(r.k[1], 0.0, 1e-12);
  EXPECT_NEAR(r.band_k[0], 0.4, 1e-12);
  // A layer ending inside the band: 0.4 x (-16 + 20) / 10 = 0.16 at its bottom.
  formats::ApparentSeismicTable u = clay_table(-14.0, -16.0, 3);
  const apparent_seismic_result s = apparent_seismic_layer(kHalfToEven, -14.0, -16.0, u, 0, 0);
  EXPECT_NEAR(s.k[0], 0.24, 1e-12);
  EXPECT_NEAR(s.k[1], 0.16, 1e-12);
}

TEST_F(ApparentSeismic, BandMethodsOneAndFourKeepTheTopValueOnly) {
  for (int method : {1, 4}) {
    SCOPED_TRACE(method);
    formats::ApparentSeismicTable t = clay_table(-12.0, -18.0, method);
    const apparent_seismic_result r = apparent_seismic_layer(kHalfToEven, -12.0, -18.0, t, 0, 0);
    EXPECT_NEAR(r.k[0], 0.4, 1e-12);
    EXPECT_NEAR(r.k[1], 0.0, 1e-12);
    EXPECT_NEAR(r.band_k[0], 0.4, 1e-12);
    EXPECT_NEAR(r.band_theta[0], seismic_angle(kHalfToEven, 0.4), 1e-12);
  }
}

TEST_F(ApparentSeismic, CohesiveLayerWhollyBelowTheBandHasNoCoefficient) {
  formats::ApparentSeismicTable t = clay_table(-20.0, -24.0, 3);
  const apparent_seismic_result r = apparent_seismic_layer(kHalfToEven, -20.0, -24.0, t, 0, 0);
  EXPECT_EQ(r.k[0], 0.0);
  EXPECT_EQ(r.k[1], 0.0);
  EXPECT_EQ(r.formula_code[0], formats::kApparentCoefficient);
}

TEST_F(ApparentSeismic, BandValuesOfALayerThatHoldsTheSeaBottom) {
  // Cohesive layer -6..-22 (gamma 6): 4 m above the sea bottom.
  formats::ApparentSeismicTable t = clay_table(-6.0, -22.0, 4);
  const formats::ApparentSeismicRow& r = t.rows[0];
  EXPECT_NEAR(r.band_thickness, 16.0, 1e-12);       // top above the sea bottom: whole layer
  EXPECT_NEAR(r.band_overburden[0], 24.0, 1e-12);   // 4 m x 6
  EXPECT_NEAR(r.band_overburden[1], 120.0, 1e-12);  // + 16 m x 6
  EXPECT_NEAR(r.band_water_depth[0], 4.0, 1e-12);   // from the surface layer's top, -6
  EXPECT_NEAR(r.band_water_depth[1], 14.0, 1e-12);
}

// --- the tables of the seismic case as DOATSU.SIK receives them ---

// The seismic case of the port fixture with every land row queried once.
std::unique_ptr<EpressState> queried_state() {
  formats::CalDat f = testing::port_fixture();
  f.settings.apparent_seismic_switch = 2;
  f.settings.seismic_clay_method = 4;
  auto state = testing::state_from(f);
  start_case(*state, kSeismicCase);
  build_layer_tables(*state, kSeismicCase);
  formats::ApparentSeismicTable& land = *state->land_seismic;
  for (int i = 0; i < land.layer_count; ++i) {
    apparent_seismic_layer(kHalfToEven, land.rows[i].level[0], land.rows[i].level[1], land, 5.0, 5.0);
  }
  return state;
}

// The lines of both sides' sections as the engine writes them.
std::vector<std::string> written_lines(const EpressState& state) {
  std::FILE* file = std::tmpfile();
  formats::write_apparent_seismic(file, *state.land_seismic);
  formats::write_apparent_seismic(file, *state.sea_seismic);
  std::rewind(file);
  std::vector<std::string> lines;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, file) != nullptr) {
    std::string line(buffer);
    if (!line.empty() && line.back() == '\n') line.pop_back();
    lines.push_back(line);
  }
  std::fclose(file);
  return lines;
}

TEST(ApparentSeismicSection, LayoutOfTheHeadLines) {
  auto state = queried_state();
  const std::vector<std::string> lines = written_lines(*state);
  // Land: 999.99 / 3.0 / 1.0 / -10.0 / -12.0 / -20.0; sea: -10.0.
  ASSERT_EQ(lines.size(), 3u + 6u * 5u + 3u + 5u);
  EXPECT_EQ(lines[0], "$ 見かけの震度[主働側]");
  EXPECT_EQ(lines[1], "0 6 1 2 1 4 0");
  EXPECT_EQ(lines[2], "0.150000 0.000000 2 0 -10.000000 10.100000 2");
  EXPECT_EQ(lines[3], "0 999.990000 3.000000 996.990000 0.000000 20.000000 18.000000");
  EXPECT_EQ(lines[33], "$ 見かけの震度[受働側]");
  EXPECT_EQ(lines[34], "1 1 0 -1 1 2 0");
  EXPECT_EQ(state->land_seismic->rows[3].formula_code[0], formats::kApparentCoefficient);
}

}  // namespace
}  // namespace epress
