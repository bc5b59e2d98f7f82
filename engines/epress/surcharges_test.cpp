#include "engines/epress/surcharges.h"

#include <cmath>

#include <gtest/gtest.h>

#include "engines/epress/apparent_seismic.h"
#include "engines/epress/layer_tables.h"
#include "engines/epress/test_fixtures.h"
#include "tests/support/rounding_rules.h"

using test_support::kHalfToEven;

namespace epress {
namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kDegree = kPi / 180.0;

std::unique_ptr<EpressState> case_state(const formats::CalDat& f, int case_number) {
  auto state = testing::state_from(f);
  start_case(*state, case_number);
  build_layer_tables(*state, case_number);
  state->case_number = case_number;
  return state;
}

void run_surcharge_step(EpressState& state) {
  set_ordinary_surcharges(state);
  set_seismic_layer_angles(state, *state.land_seismic, *state.sea_seismic);
}

// Rows of the port fixture: 0 above the ground top, 1 and 2 sand above the
// R.W.L., 3 sand below it, 4 and 5 clay, 6 the closing row.

TEST(Surcharges, OrdinaryCaseFillsTheRowsFromTheGroundTopAndTheSeaBottom) {
  formats::CalDat f = testing::port_fixture();
  f.settings.passive_surcharge = {2.5, 1.5};
  auto state = case_state(f, kOrdinaryCase);
  run_surcharge_step(*state);
  const auto& a = state->active_rows;
  EXPECT_EQ(a[0].surcharge[0], 0.0);
  for (int i = 1; i <= 5; ++i) {
    EXPECT_EQ(a[i].surcharge[0], 10.0);
    EXPECT_EQ(a[i].surcharge[1], 10.0);
    EXPECT_EQ(a[i].formula_code[0], 0);  // no seismic values in the ordinary case
    EXPECT_EQ(a[i].theta[0], 0.0);
  }
  EXPECT_EQ(a[6].surcharge[0], 0.0);
  EXPECT_EQ(state->passive_rows[0].surcharge[0], 2.5);
  EXPECT_EQ(state->passive_rows[0].theta[1], 0.0);
}

TEST(Surcharges, SeismicCaseTakesCoefficientsAndAnglesPerRow) {
  formats::CalDat f = testing::port_fixture();
  f.settings.passive_surcharge = {2.5, 1.5};
  auto state = case_state(f, kSeismicCase);
  run_surcharge_step(*state);
  const auto& a = state->active_rows;
  EXPECT_EQ(a[0].surcharge[0], 0.0);
  EXPECT_EQ(a[0].formula_code[0], 0);  // above the ground top: no seismic values
  EXPECT_EQ(a[0].seismic_coefficient[0], 0.0);
  struct Row {
    int index, code;
    double k_top, k_bottom;
  };
  // kh 0.15 above the R.W.L.; 0.15 x 20 / 10 in the sand below it; the clay
  // 0.15 x 16 / 6 = 0.4 at its top and 0 below DSB - 10 m.
  for (const Row& r : {Row{1, 1, 0.15, 0.15}, Row{2, 1, 0.15, 0.15}, Row{3, 2, 0.3, 0.3},
                       Row{4, 2, 0.4, 0.0}, Row{5, 2, 0.0, 0.0}}) {
    SCOPED_TRACE(r.index);
    EXPECT_EQ(a[r.index].surcharge[0], 5.0);
    EXPECT_EQ(a[r.index].formula_code[0], r.code);
    EXPECT_NEAR(a[r.index].seismic_coefficient[0], r.k_top, 1e-12);
    EXPECT_NEAR(a[r.index].seismic_coefficient[1], r.k_bottom, 1e-12);
    EXPECT_NEAR(a[r.index].theta[0], seismic_angle(kHalfToEven, r.k_top), 1e-12);
    EXPECT_NEAR(a[r.index].theta[1], seismic_angle(kHalfToEven, r.k_bottom), 1e-12);
  }
  EXPECT_NEAR(a[4].seismic_coefficient[2], 0.4, 1e-12);  // band coefficient at the top
  EXPECT_NEAR(a[4].theta[2], seismic_angle(kHalfToEven, 0.4), 1e-12);

  const auto& p = state->passive_rows[0];
  EXPECT_EQ(p.surcharge[0], 1.5);
  EXPECT_NEAR(p.seismic_coefficient[0], 0.3, 1e-12);
  EXPECT_NEAR(p.theta[1], seismic_angle(kHalfToEven, 0.3), 1e-12);
}

TEST(Surcharges, SandCollapseAnglesAreKeptToTenthsAndTheUsedOneToSeconds) {
  auto state = case_state(testing::port_fixture(), kSeismicCase);
  run_surcharge_step(*state);
  for (int i = 1; i <= 3; ++i) {
    SCOPED_TRACE(i);
    const engine::active_layer_row& row = state->active_rows[i];
    for (double angle : {row.collapse_angle[0], row.collapse_angle[1]}) {
      const double tenths = angle / kDegree * 10.0;
      EXPECT_NEAR(tenths, std::round(tenths), 1e-6);
      EXPECT_GT(angle, 0.0);
    }
    const double seconds = row.collapse_angle_used / kDegree * 3600.0;
    EXPECT_NEAR(seconds, std::round(seconds), 1e-6);
    EXPECT_NEAR(row.collapse_angle_used, row.collapse_angle[1], 0.05 * kDegree + 1e-12);
  }
  // A deeper row with a larger seismic angle fails along a flatter plane.
  EXPECT_LT(state->active_rows[3].collapse_angle[0], state->active_rows[1].collapse_angle[0]);
}

TEST(Surcharges, CohesiveLayerWithoutCohesionFallsBackByTheNegativeRootMethod) {
  struct Case {
    int method;
    double top, bottom, used;
    int code;
  };
  // No cohesion: no angle at either end. Methods 0 and 1 (Okabe's form has
  // no root without cohesion either) find none, and both ends take the
  // default seismic angle of 40 degrees, code 0; 2 and 3 take pi/4 at both
  // ends.
  const Case cases[] = {
      {0, 40.0 * kDegree, 40.0 * kDegree, 40.0 * kDegree, 0},
      {1, 40.0 * kDegree, 40.0 * kDegree, 40.0 * kDegree, 0},
      {2, kPi / 4.0, kPi / 4.0, kPi / 4.0, 3},
      {3, kPi / 4.0, kPi / 4.0, kPi / 4.0, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method);
    formats::CalDat f = testing::port_fixture();
    f.land.rows[1].cohesion_c0 = 0.0;
    f.land.rows[1].cohesion_gradient = 0.0;
    f.settings.negative_root_method = c.method;
    f.settings.active_clay_collapse_angle[kSeismicCase] = 40.0;
    auto state = case_state(f, kSeismicCase);
    run_surcharge_step(*state);
    const engine::active_layer_row& clay = state->active_rows[4];
    ASSERT_EQ(clay.soil_kind, formats::kCohesiveSoil);
    // Stored to whole seconds of arc (a second is 4.8e-6 radians).
    EXPECT_NEAR(clay.collapse_angle[0], c.top, 2e-6);
    EXPECT_NEAR(clay.collapse_angle[1], c.bottom, 2e-6);
    EXPECT_NEAR(clay.collapse_angle_used, c.used, 1e-9);
    EXPECT_EQ(clay.clay_angle_code, c.code);
  }
}

TEST(Surcharges, CPhiLayersKeepTheirCollapseAnglesInTheSeismicCase) {
  formats::CalDat f = testing::port_fixture();
  f.land.rows[1] = testing::c_phi_layer(-12.0, 17.0, 18.0, 20.0, 10.0, 0.0);
  auto state = case_state(f, kSeismicCase);
  state->active_rows[4].collapse_angle[0] = 0.5;
  state->active_rows[4].collapse_angle_used = 0.7;
  run_surcharge_step(*state);
  EXPECT_EQ(state->active_rows[4].collapse_angle[0], 0.5);
  EXPECT_EQ(state->active_rows[4].collapse_angle_used, 0.7);
  EXPECT_EQ(state->active_rows[4].clay_angle_code, -1);
  EXPECT_GT(state->active_rows[4].seismic_coefficient[0], 0.0);
}

TEST(AverageClayAngles, TakesTheDefaultForAMissingEnd) {
  struct Case {
    double top, bottom, expected;
    int code;
  };
  const double d = 40.0 * kDegree;
  const Case cases[] = {
      {-1.0, -1.0, d, 0},
      {-1.0, 0.6, (0.6 + d) / 2, 1},
      {0.8, -1.0, (0.8 + d) / 2, 2},
      {0.8, 0.6, 0.7, 3},
      {0.0, 0.0, 0.0, 3},
  };
  for (const Case& c : cases) {
    int code = -1;
    EXPECT_NEAR(average_clay_angles(c.top, c.bottom, 40.0, code), c.expected, 1e-12);
    EXPECT_EQ(code, c.code);
  }
}

}  // namespace
}  // namespace epress
