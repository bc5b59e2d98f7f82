#include "engines/hikae/plate_stage.h"

#include <gtest/gtest.h>

#include <memory>

#include "engines/common/rounding.h"
#include "engines/hikae/test_support.h"

namespace hikae {
namespace {

using testing::BoxRecorder;
using testing::exit_code_of;

// Dry sand (18 kN/m3, phi 30, no wall friction) from the tie level to 30 m,
// water 20 m down; the plate from 1.0 to 3.0 m. Normal and towing cases:
// 100 kN of towing shared by 2 ties 2 m apart.
std::unique_ptr<hikae_tables> dry_sand() {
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
  land.soil_kind[0] = kSandySoil;
  land.wet_unit_weight[0] = 18.0;
  land.effective_unit_weight[0] = 10.0;
  land.saturated_unit_weight[0] = 20.0;
  land.phi[0] = 30.0;
  return t;
}

TEST(PlateStage, DrySandByHandInTheNormalAndTowingCases) {
  const auto tables = dry_sand();
  auto result = std::make_unique<plate_stage_result>();
  plate_pressures(*tables, {10.0, 10.0, 10.0}, *result);
  // Ka = 1/3 (0.3333) and Kp = 3 on 18 kN/m3: 6 to 18 behind, 54 to 162 in front.
  const pressure_strip_table& active = result->active_strips[kOrdinaryCase];
  ASSERT_EQ(active.slices.size(), 1u);
  EXPECT_DOUBLE_EQ(active.slices[0].top, 1.0);
  EXPECT_NEAR(active.slices[0].intensity_bottom, 18.0, 0.002);
  const pressure_strip_table& passive = result->passive_strips[kTowingCase];
  EXPECT_NEAR(passive.slices[0].intensity_top, 54.0, 1e-9);
  EXPECT_NEAR(passive.slices[0].intensity_bottom, 162.0, 1e-9);
  EXPECT_EQ(passive.top_kind, kSandySoil);
  EXPECT_DOUBLE_EQ(passive.top_kp, 3.0);
  EXPECT_DOUBLE_EQ(passive.top_thickness, 20.0);  // down to the water

  plate_safety_factors(tables->input, result->active_strips, result->passive_strips, 50.0, 0.0, result->safety);
  const auto& normal = result->safety.cases[kOrdinaryCase];
  EXPECT_NEAR(normal.active, 24.0, 0.005);
  EXPECT_DOUBLE_EQ(normal.net_passive, 216.0);
  EXPECT_DOUBLE_EQ(normal.safety_factor, 2.92);  // 216 / (50 + 24)
  EXPECT_DOUBLE_EQ(result->safety.cases[kTowingCase].safety_factor, 2.18);  // 216 / (75 + 24)
  EXPECT_DOUBLE_EQ(result->safety.plate_tie_level, 2.0);
}

// The plate 8 m from the wall where 10.970 m are required.
struct Reduction {
  std::unique_ptr<hikae_tables> tables = dry_sand();
  anchor_soil_table active, passive;
  tie_length_planes record;
  pressure_strip_table strips;

  Reduction() {
    tables->input.distance = 8.0;
    active.count = passive.count = 1;
    active.depth[0] = passive.depth[0] = {0.0, 30.0};
    active.collapse_angle[0] = {60.0, 60.0};
    passive.collapse_angle[0] = {30.0, 30.0};
    failure_planes(PlaneMode::Final, plane_settings{}, 0.0, {active, passive, active, passive}, 10.0, 3.0, record);
    strips.top_kind = kSandySoil;
    strips.top_kp = 3.0;
    strips.top_unit_weight = 18.0;
    strips.top_thickness = 20.0;
  }
  void reduce() { reduce_passive_resistance(tables->input, passive, passive, record, strips); }
};

TEST(PlateStage, APlateCloserThanRequiredLosesPassiveResistanceAboveTheCrossing) {
  Reduction r;
  r.reduce();
  EXPECT_EQ(r.strips.reduced, 1);
  EXPECT_EQ(r.record.reduction_flag, 1);
  EXPECT_DOUBLE_EQ(r.strips.reduction_depth, 1.286);
  EXPECT_DOUBLE_EQ(r.strips.reduction_force, engine::round_to_decimals(3.0 * 18.0 * 1.286 * 1.286 / 2.0, 3));
}

TEST(PlateStage, TheReductionNeedsSandDeepEnoughUnderTheSurface) {
  {
    Reduction r;
    r.strips.top_kind = kCohesiveSoil;
    BoxRecorder boxes;
    EXPECT_EQ(exit_code_of([&] { r.reduce(); }), 1);
    EXPECT_EQ(boxes.last_text(), "(ERROR)-地表面直下の土層は粘性土です.港湾基準による土圧低減は行えません.");
  }
  Reduction r;
  r.strips.top_thickness = 1.0;
  BoxRecorder boxes;
  EXPECT_EQ(exit_code_of([&] { r.reduce(); }), 1);
  EXPECT_EQ(boxes.last_text(), "(ERROR)-土圧を低減する深度が、土層第１層目の層厚を超えています.");
}

}  // namespace
}  // namespace hikae
