/*
 * Checks the plate stage in three ways: dry sand worked by hand, the passive reduction on prepared
 * tables, and seismic clay against a second calculation of the same formulas. The first and last
 * go through plate_pressures from a full set of input tables. The reduction tests fill the strips
 * and the failure-plane record directly and call only the reduction. Errors that end the run are
 * caught as exit codes, with the text of the message box recorded.
 */
#include "engines/hikae/plate_stage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engines/common/rounding.h"
#include "engines/hikae/test_support.h"
#include "tests/support/rounding_rules.h"

using test_support::kHalfToEven;

namespace hikae {
namespace {

using testing::BoxRecorder;
using testing::exit_code_of;

// Dry sand (18 kN/m3, phi 30, no wall friction) from the tie level to 30 m,
// water 20 m down; the plate from 1.0 to 3.0 m. Normal and towing cases:
// 100 kN of towing shared by 2 ties 2 m apart.
std::unique_ptr<hikae_tables> dry_sand() {
  // Depths count from the tie level, so the numbers below are positive downwards.
  auto t = std::make_unique<hikae_tables>();
  hikae_input& v = t->input;
  v.case_switch = 1;
  v.towing_flag = 1;
  v.towing_force = 100.0;
  v.towing_tie_count = 2;
  v.tie_spacing = 2.0;
  v.residual_water = 20.0;
  v.plate_top = 1.0;
  v.plate_bottom = 3.0;
  v.plate_tie_level = 2.0;
  v.plate_safety_factor = {2.5, 2.0, 2.0};
  v.replacement_switch = 1;
  anchor_soil_table& land = t->land;
  land.count = 1;
  land.depth[0] = {0.0, 30.0};
  land.thickness[0] = 30.0;
  land.soil_kind[0] = formats::kSandySoil;
  land.wet_unit_weight[0] = 18.0;
  land.effective_unit_weight[0] = 10.0;
  land.saturated_unit_weight[0] = 20.0;
  land.phi[0] = 30.0;
  return t;
}

// The rising depth of 10 lies inside the only layer, which is kept whole; that is why the top
// thickness is 20 and not 10.
TEST(PlateStage, DrySandByHandInTheNormalAndTowingCases) {
  const auto tables = dry_sand();
  auto result = std::make_unique<plate_stage_result>();
  plate_pressures(*tables, {10.0, 10.0, 10.0}, *result);
  // Ka = 1/3 (0.3333) and Kp = 3 on 18 kN/m3: 6 to 18 behind, 54 to 162 in front.
  const pressure_strip_table& active = result->active_strips[kOrdinaryCase];
  // The plate lies inside one layer above the water, so the slices outside its height must have
  // been dropped.
  ASSERT_EQ(active.slices.size(), 1u);
  EXPECT_DOUBLE_EQ(active.slices[0].top, 1.0);
  // The wide tolerance is for the coefficient rounded to 0.3333: 18 · 3 · 0.3333 = 17.998.
  EXPECT_NEAR(active.slices[0].intensity_bottom, 18.0, 0.002);
  const pressure_strip_table& passive = result->passive_strips[kTowingCase];
  EXPECT_NEAR(passive.slices[0].intensity_top, 54.0, 1e-9);
  EXPECT_NEAR(passive.slices[0].intensity_bottom, 162.0, 1e-9);
  EXPECT_EQ(passive.top_kind, formats::kSandySoil);
  EXPECT_DOUBLE_EQ(passive.top_kp, 3.0);
  EXPECT_DOUBLE_EQ(passive.top_thickness, 20.0);  // down to the water

  plate_safety_factors(tables->input, result->active_strips, result->passive_strips, 50.0, 0.0, result->safety);
  const auto& normal = result->safety.cases[kOrdinaryCase];
  // Mean pressure times the 2 m height: (6 + 18) / 2 · 2 = 24 behind and (54 + 162) / 2 · 2 = 216
  // in front.
  EXPECT_NEAR(normal.active, 24.0, 0.005);
  EXPECT_DOUBLE_EQ(normal.net_passive, 216.0);
  EXPECT_DOUBLE_EQ(normal.safety_factor, 2.92);  // 216 / (50 + 24)
  // Towing adds 100 / 2 ties / 2 m = 25 to the tie force of 50.
  EXPECT_DOUBLE_EQ(result->safety.cases[kTowingCase].safety_factor, 2.18);  // 216 / (75 + 24)
  EXPECT_DOUBLE_EQ(result->safety.plate_tie_level, 2.0);
}

// The plate 8 m from the wall where 10.970 m are required.
struct Reduction {
  std::unique_ptr<hikae_tables> tables = dry_sand();
  anchor_soil_table active, passive;
  tie_length_planes record;
  pressure_strip_table strips;

  // The required distance is 10 / tan 60 + 3 / tan 30 = 5.774 + 5.196 = 10.970. The strips get the
  // values plate_pressures would store for the dry sand.
  Reduction() {
    tables->input.distance = 8.0;
    active.count = passive.count = 1;
    active.depth[0] = passive.depth[0] = {0.0, 30.0};
    active.collapse_angle[0] = {60.0, 60.0};
    passive.collapse_angle[0] = {30.0, 30.0};
    failure_planes(kHalfToEven, PlaneMode::Final, plane_settings{}, 0.0, {active, passive, active, passive}, 10.0, 3.0,
                   record);
    strips.top_kind = formats::kSandySoil;
    strips.top_kp = 3.0;
    strips.top_unit_weight = 18.0;
    strips.top_thickness = 20.0;
  }
  void reduce() { reduce_passive_resistance(tables->input, passive, passive, record, strips); }
};

// The planes overlap by 10.970 - 8 = 2.970 m at the surface. They cross where h / tan 60 + h / tan
// 30 = 2.970, so h = 2.970 / 2.309 = 1.286.
TEST(PlateStage, APlateCloserThanRequiredLosesPassiveResistanceAboveTheCrossing) {
  Reduction r;
  r.reduce();
  EXPECT_EQ(r.strips.reduced, 1);
  EXPECT_EQ(r.record.reduction_flag, 1);
  EXPECT_DOUBLE_EQ(r.strips.reduction_depth, 1.286);
  EXPECT_DOUBLE_EQ(r.strips.reduction_force, kHalfToEven.round_to_decimals(3.0 * 18.0 * 1.286 * 1.286 / 2.0, 3));
}

// Each refusal starts from a fresh Reduction with one value changed, so that only the check in
// question can fail.
TEST(PlateStage, TheReductionNeedsSandDeepEnoughUnderTheSurface) {
  {
    Reduction r;
    r.strips.top_kind = formats::kCohesiveSoil;
    BoxRecorder boxes;
    EXPECT_EQ(exit_code_of([&] { r.reduce(); }), 1);
    EXPECT_EQ(boxes.last_text(), "(ERROR)-地表面直下の土層は粘性土です.港湾基準による土圧低減は行えません.");
  }
  Reduction r;
  // 1.0 is less than the crossing depth of 1.286, so the triangle would reach out of the first
  // layer.
  r.strips.top_thickness = 1.0;
  BoxRecorder boxes;
  EXPECT_EQ(exit_code_of([&] { r.reduce(); }), 1);
  EXPECT_EQ(boxes.last_text(), "(ERROR)-土圧を低減する深度が、土層第１層目の層厚を超えています.");
}

// The seismic active side of a plate from +2.0 to -3.0 m (the tie of the
// front wall at +2.0, so a depth d lies at 2.0 - d), in sand over a clay
// layer whose cohesion rises with depth, the residual water at +1.0; a
// surcharge of 5, the apparent seismic coefficient 0.28 under water, the
// default seismic angles 44 and 47 degrees, strength b = 0.6 (S + w).
struct ClayProfile {
  const char* name;
  double clay_top;  // depths below the tie
  double clay_bottom;
  double c_top;  // cohesion at the clay top and bottom
  double c_bottom;
  bool sand_below;  // false: the clay is the last layer of the table
};

// Builds the tables for the seismic case, with one clay profile and the two method switches under
// test. Soil weights depend only on the kind of layer.
std::unique_ptr<hikae_tables> plate_in_clay(const ClayProfile& profile, int seismic_method, int negative_root) {
  auto t = std::make_unique<hikae_tables>();
  hikae_input& v = t->input;
  v.tie_level_datum = 2.0;
  v.case_switch = 2;
  v.residual_water = 1.0;
  v.plate_top = 0.0;
  v.plate_bottom = 5.0;
  v.plate_tie_level = 1.0;
  v.plate_safety_factor = {2.5, 2.0, 2.0};
  v.replacement_switch = 1;
  v.surcharge = {10.0, 5.0};
  v.surcharge_flags = {1, 1, 0, 0};
  v.design_kh = 0.12;
  v.seismic_digits = 2;
  v.apparent_kh_switch = 0;
  v.apparent_kh = 0.28;
  v.default_angle_normal = {45.0, 45.0};
  v.default_angle_seismic = {44.0, 47.0};
  v.seismic_clay_formula = 1;
  v.consolidation_coefficient = 0.6;
  v.negative_root_method = negative_root;
  v.seismic_clay_method = seismic_method;
  // With the reference at the clay's top, c0 is the cohesion there and the gradient adds to it
  // downwards. In the first profile this is (50 - 29) / (12 - 1.5) = 2 per metre.
  v.cohesion_reference = profile.clay_top;
  anchor_soil_table& land = t->land;
  const auto add = [&land](formats::SoilKind kind, double top, double bottom, double phi, double c0, double gradient) {
    const int i = land.count++;
    land.depth[i] = {top, bottom};
    land.thickness[i] = bottom - top;
    land.soil_kind[i] = kind;
    land.wet_unit_weight[i] = kind == formats::kSandySoil ? 18.0 : 16.0;
    land.effective_unit_weight[i] = kind == formats::kSandySoil ? 10.0 : 7.0;
    land.saturated_unit_weight[i] = kind == formats::kSandySoil ? 20.0 : 17.0;
    land.phi[i] = phi;
    land.cohesion_c0[i] = c0;
    land.cohesion_gradient[i] = gradient;
  };
  // A clay starting at the tie level would need no sand above it, and a layer without thickness is
  // not added.
  if (profile.clay_top > 0) add(formats::kSandySoil, 0.0, profile.clay_top, 30.0, 0.0, 0.0);
  add(formats::kCohesiveSoil, profile.clay_top, profile.clay_bottom, 0.0, profile.c_top,
      (profile.c_bottom - profile.c_top) / (profile.clay_bottom - profile.clay_top));
  if (profile.sand_below) add(formats::kSandySoil, profile.clay_bottom, 30.0, 35.0, 0.0, 0.0);
  return t;
}

double degrees_of(double radians) { return radians * 180.0 / engine::kPi; }
double radians_of(double degrees) { return degrees * engine::kPi / 180.0; }

// The collapse angle of a seismic cohesive point from its own values, in
// degrees to a tenth, and the theta and cohesion factor its strength a takes.
struct ExpectedAngle {
  // The defaults leave the strength formula unchanged. Setting theta to 0 takes the seismic part
  // out, and a cohesion factor of 0 takes the cohesion out.
  double angle = 0;
  double theta = 0;
  double cohesion_factor = 1;
};

ExpectedAngle expected_angle(double s, double w, double c, double theta, int negative_root) {
  // The square root needs r >= 0. With tan theta 0.28, w = 5, S = 23 and c = 29, r is 0.841 and
  // the angle 42.5 degrees. With S = 96.5 and c = 10, r is -0.49 and the negative-root method
  // decides.
  const double r = 1.0 - std::tan(theta) * (s + 2.0 * w) / (2.0 * c);
  if (r >= 0) return {kHalfToEven.round_to_decimals(degrees_of(std::atan(std::sqrt(r))), 1), theta, 1};
  switch (negative_root) {
    case 0:
      // The default seismic active angle given in plate_in_clay.
      return {44.0, theta, 1};
    case 1: {
      // This method finds another angle from theta, the cohesion and the load, and keeps theta and
      // the full cohesion in the strength.
      const double x = std::sin(theta) + 2.0 * c * std::cos(theta) / (s + w);
      const double okabe =
          (engine::kPi / 2.0 - std::atan2(std::sin(theta), std::sqrt(x * x - std::pow(std::sin(theta), 2)))) / 2.0;
      return {kHalfToEven.round_to_decimals(degrees_of(okabe), 1), theta, 1};
    }
    case 2:
      // At 45 degrees without theta the strength becomes S + w - 2c, because cos 45 · sin 45 is
      // 0.5.
      return {45.0, 0.0, 1};
    default:
      // As in method 2 but without cohesion, so the strength is just S + w.
      return {45.0, 0.0, 0};
  }
}

// Each profile runs with all four seismic clay methods and all four negative-root methods. The
// expected values never look at the clay method, so the test also holds the rule that the plate
// ignores this input.
TEST(PlateStage, EverySeismicClayPointOfThePlateFollowsFromItsOwnValues) {
  const ClayProfile profiles[] = {
      {"clay from +0.5 to -10.0 over sand", 1.5, 12.0, 29.0, 50.0, true},
      {"clay ending at the plate's bottom", 1.5, 5.0, 29.0, 36.0, true},
      {"clay from -1.0 to -6.0, its top below 0", 3.0, 8.0, 29.0, 35.0, true},
      {"clay as the last layer, ending at -7.0", 1.5, 9.0, 29.0, 40.0, false},
      {"clay reaching below -10 m", 1.5, 16.0, 29.0, 50.0, true},
      {"weak clay: negative roots", 1.5, 12.0, 5.0, 10.0, true},
  };
  for (const ClayProfile& profile : profiles) {
    for (int method = 1; method <= 4; ++method) {
      for (int negative_root = 0; negative_root <= 3; ++negative_root) {
        SCOPED_TRACE(std::string(profile.name) + ", seismic clay method " + std::to_string(method) +
                     ", negative-root method " + std::to_string(negative_root));
        const auto tables = plate_in_clay(profile, method, negative_root);
        auto result = std::make_unique<plate_stage_result>();
        BoxRecorder boxes;
        // The rising depth of 30 keeps all layers. The assertion stops the test if a run ends
        // early, since the tables would then be incomplete.
        ASSERT_EQ(exit_code_of([&] { plate_pressures(*tables, {30.0, 30.0, 30.0}, *result); }), 0) << boxes.last_text();
        const anchor_soil_table& a = result->active_layers[kSeismicCase];
        for (int i = 0; i < a.count; ++i) {
          // The layers here are split at the water but not at the plate's edges, so clay above and
          // below the plate is checked too.
          if (a.soil_kind[i] != formats::kCohesiveSoil) continue;
          for (bool top : {true, false}) {
            SCOPED_TRACE("layer " + std::to_string(i) + (top ? " top" : " bottom"));
            // A point takes depth, overburden, cohesion and theta from its own end of its own
            // layer, so a value borrowed from a neighbouring layer would show up as a difference.
            const double depth = top ? a.depth[i].top : a.depth[i].bottom;
            const double s = top ? a.overburden[i].top : a.overburden[i].bottom;
            const double c = top ? a.cohesion[i].top : a.cohesion[i].bottom;
            const double theta = radians_of(top ? a.seismic_angle[i].top : a.seismic_angle[i].bottom);
            const double w = a.surcharge;
            const ExpectedAngle expected = expected_angle(s, w, c, theta, negative_root);
            const double zeta = top ? a.collapse_angle[i].top : a.collapse_angle[i].bottom;
            EXPECT_NEAR(zeta, expected.angle, 1e-9);
            const double z = radians_of(zeta);
            // Depth 12 is elevation -10. From there down the seismic angle drops out and the
            // strength is S + w - 2c; above it the wedge formula applies with the angle just
            // checked.
            const double strength_a =
                2.0 - depth <= -10.0
                    ? s + w - 2.0 * c
                    : (s + w) * std::sin(z + expected.theta) / (std::cos(expected.theta) * std::sin(z)) -
                          expected.cohesion_factor * c / (std::cos(z) * std::sin(z));
            const double strength_b = 0.6 * (s + w);
            EXPECT_NEAR(top ? a.first_intensity[i].top : a.first_intensity[i].bottom, strength_a, 0.0015);
            EXPECT_NEAR(top ? a.second_intensity[i].top : a.second_intensity[i].bottom, strength_b, 0.0015);
            // The design value is the larger of the two strengths and never below zero, while the
            // two strengths themselves are compared with their sign.
            EXPECT_NEAR(top ? a.design_intensity[i].top : a.design_intensity[i].bottom,
                        std::max({strength_a, strength_b, 0.0}), 0.0015);
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace hikae
