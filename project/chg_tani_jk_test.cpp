/*
 * Checks the change from gravitational units to SI with worked numbers, and which data versions
 * need it. A fixture test starts from a fresh model, fills in old values, calls convert(), which
 * rewrites them in place, and compares. The expected values follow different paths: some are
 * multiplied and rounded, some replaced by a standard value, some scaled without rounding. Slots
 * past the converted ones are filled too, so that a conversion reaching too far shows up.
 */
#include "project/chg_tani_jk.h"

#include <gtest/gtest.h>

namespace app {
namespace {

class OldUnits : public ::testing::Test {
protected:
  // A second call would scale values already in SI, so tests that loop set their inputs again
  // before each call.
  void convert() { chg_tani_jk(project_, ties_, wales_); }

  ProjectData project_;
  TaiZaiTable ties_;
  HroksTable wales_;
};

// The old modulus is a mantissa and a power of ten in kgf/cm2. Steel, 2.1 with exponent 6, becomes
// 200 although plain conversion gives 205.9; 2.0 with exponent 6 is 196.133 kN/mm2, kept as 196.1.
// The exponent must end at 0, or the SI value would still be read as scaled.
TEST_F(OldUnits, YoungsModulusOfSteelAndOthers) {
  project_.front_sheet_pile.front_young_modulus = 2.1;
  project_.front_sheet_pile.front_young_exponent = 6;
  project_.anchorage.anchorage_young_modulus = 2.0;
  project_.anchorage.anchorage_young_exponent = 6;
  convert();
  EXPECT_EQ(project_.front_sheet_pile.front_young_modulus, 200.0);
  EXPECT_EQ(project_.front_sheet_pile.front_young_exponent, 0);
  EXPECT_DOUBLE_EQ(project_.anchorage.anchorage_young_modulus, 196.1);
  EXPECT_EQ(project_.anchorage.anchorage_young_exponent, 0);
}

// Plain conversion of 3.5e5 kgf/cm2 would give 34.3.
TEST_F(OldUnits, ConcreteModulusTakesItsStandardValue) {
  project_.anchorage.anchorage_young_modulus = 3.5;
  project_.anchorage.anchorage_young_exponent = 5;
  convert();
  EXPECT_EQ(project_.anchorage.anchorage_young_modulus, 35.0);
}

struct StressCase {
  double old_value;
  double new_value;
};

void PrintTo(const StressCase& stress, std::ostream* out) { *out << stress.old_value; }

class OldAllowableStress : public OldUnits, public ::testing::WithParamInterface<StressCase> {};

// Only slots 0 and 1 are converted; the 7.0 in slot 2 must survive.
TEST_P(OldAllowableStress, MapsToTheSiValue) {
  project_.front_sheet_pile.front_allowable_stress = {GetParam().old_value, GetParam().old_value,
                                                      7.0};
  project_.anchorage.anchorage_allowable_stress = {GetParam().old_value, GetParam().old_value, 7.0,
                                                   0};
  convert();
  EXPECT_DOUBLE_EQ(project_.front_sheet_pile.front_allowable_stress[0], GetParam().new_value);
  EXPECT_DOUBLE_EQ(project_.front_sheet_pile.front_allowable_stress[1], GetParam().new_value);
  EXPECT_DOUBLE_EQ(project_.anchorage.anchorage_allowable_stress[1], GetParam().new_value);
  EXPECT_EQ(project_.front_sheet_pile.front_allowable_stress[2], 7.0);
  EXPECT_EQ(project_.anchorage.anchorage_allowable_stress[2], 7.0);
}

// Known stresses map to set values: 1800 gives 180, although 1800 x 0.0980665 is 176.5. They come
// in pairs, a stress and 1.5 times it, as 2400 to 235 and 3600 to 352.5. 1600 is simply converted,
// to 156.9, and 0 stays 0 because it asks for the default.
INSTANTIATE_TEST_SUITE_P(Table, OldAllowableStress,
                         ::testing::Values(StressCase{1800, 180}, StressCase{2700, 270},
                                           StressCase{2400, 235}, StressCase{3600, 352.5},
                                           StressCase{1400, 140}, StressCase{2100, 210},
                                           StressCase{1900, 185}, StressCase{2850, 277.5},
                                           StressCase{1600, 156.9}, StressCase{0, 0}));

// The replacement soil's unit weights are multiplied by 10, its angle is kept. The surcharge
// factor shows in the third decimal: 19.614 is 2 x 9.807, while 9.80665 would give 19.613.
TEST_F(OldUnits, WaterAndSurcharges) {
  project_.basic_conditions.water_unit_weight = 1.03;
  project_.basic_conditions.surcharge_active = {1.0, 0.5, 3.0};
  project_.soil_layers.replacement_surcharge = {2.0, 1.0, 4.0};
  project_.soil_layers.replacement_soil_properties = {2.0, 1.8, 30.0, 0};
  convert();
  EXPECT_DOUBLE_EQ(project_.basic_conditions.water_unit_weight, 10.1);
  EXPECT_DOUBLE_EQ(project_.basic_conditions.surcharge_active[0], 9.81);
  EXPECT_DOUBLE_EQ(project_.basic_conditions.surcharge_active[1],
                   4.90);  // 4.905, a tie under rule A
  EXPECT_EQ(project_.basic_conditions.surcharge_active[2], 3.0);
  EXPECT_DOUBLE_EQ(project_.soil_layers.replacement_surcharge[0], 19.614);
  EXPECT_DOUBLE_EQ(project_.soil_layers.replacement_surcharge[1], 9.807);
  EXPECT_EQ(project_.soil_layers.replacement_surcharge[2], 4.0);
  EXPECT_EQ(project_.soil_layers.replacement_soil_properties[0], 20.0);
  EXPECT_EQ(project_.soil_layers.replacement_soil_properties[1], 18.0);
  EXPECT_EQ(project_.soil_layers.replacement_soil_properties[2], 30.0);
}

TEST_F(OldUnits, SurchargeHalfFollowsTheRoundingRuleOfTheProject) {
  // 0.5 tf/m2 is 4.905 kN/m2: a half of the last kept decimal.
  struct Case {
    std::int16_t rule;
    double surcharge;
  };
  for (const Case c : {Case{0, 4.90}, Case{1, 4.91}}) {
    project_.basic_conditions.rounding_rule = c.rule;
    project_.basic_conditions.surcharge_active = {0.5, 0, 0};
    convert();
    EXPECT_DOUBLE_EQ(project_.basic_conditions.surcharge_active[0], c.surcharge) << c.rule;
  }
}

// Kind 0 rows take unit weights times 10, so 1.8 becomes 18. Kind 1 rows use 9.80665 and three
// decimals: 1.6 becomes 15.691 and the cohesion gradient 0.1 becomes 0.981. Row 14 is the last one
// stored. The replacement row keeps its 1.9 here, with replacement_soil left at 0.
TEST_F(OldUnits, SoilLayersBySoilKind) {
  auto& active = project_.soil_layers.active_layers;
  active[0] = {3.0, {1.8, 2.0, 0}, 0, {30.0, 0, 0, 0}};
  active[14] = {-10.0, {1.6, 1.6, 0}, 1, {0, 2.0, 0.1, 0}};
  active[15] = {-20.0, {1.6, 1.6, 0}, 1, {0, 2.0, 0.1, 0}};
  project_.soil_layers.passive_layers[0] = {-7.5, {1.0, 1.0, 0}, 0, {35.0, 0, 0, 0}};
  project_.soil_layers.replacement_layers[0] = {-7.5, {1.9, 2.0, 0}, 0, {35.0, 0, 0, 0}};
  convert();
  EXPECT_EQ(active[0].unit_weight[0], 18.0);
  EXPECT_EQ(active[0].unit_weight[1], 20.0);
  EXPECT_EQ(active[0].strength[0], 30.0);
  EXPECT_EQ(active[0].top_level, 3.0);
  EXPECT_DOUBLE_EQ(active[14].unit_weight[0], 15.691);
  EXPECT_DOUBLE_EQ(active[14].strength[1], 19.613);
  EXPECT_DOUBLE_EQ(active[14].strength[2], 0.981);
  EXPECT_EQ(active[15].unit_weight[0], 1.6);  // the spare row is not converted
  EXPECT_EQ(project_.soil_layers.passive_layers[0].unit_weight[0], 10.0);
  EXPECT_EQ(project_.soil_layers.replacement_layers[0].unit_weight[0], 1.9);
}

// The embedment method decides the unit of lateral_constant, hence its factor: 980 for method 0,
// 98000 for method 1, none for method 2 (Chang). kh_direct is multiplied by 9800 under all three.
// The factors rest on 9.8, not 9.80665, which would give 196.133 in the first case.
TEST_F(OldUnits, SubgradeConstantsAreConvertedWithoutRounding) {
  const std::pair<std::int16_t, double> cases[] = {{0, 196.0}, {1, 19600.0}, {2, 0.2}};
  for (const auto& [method, expected] : cases) {
    project_.anchorage.anchorage_embedment_method = method;
    project_.anchorage.lateral_constant = 0.2;
    project_.anchorage.kh_direct = 3.0;
    convert();
    EXPECT_NEAR(project_.anchorage.lateral_constant, expected, 1e-9) << method;
    EXPECT_NEAR(project_.anchorage.kh_direct, 29400.0, 1e-9);
  }
}

// Index 3 is the spare row and stays as set. Acting levels are elevations in metres, so they have
// no unit to change.
TEST_F(OldUnits, OtherForcesOfTheThreeStoredRows) {
  auto& forces = project_.other_forces;
  forces.normal_forces[0].horizontal_force = 1.0;
  forces.normal_forces[2].horizontal_force = 2.5;
  forces.normal_forces[3].horizontal_force = 1.0;
  forces.seismic_forces[1].horizontal_force = 0.5;
  forces.seismic_forces[1].acting_level = 2.0;
  convert();
  EXPECT_DOUBLE_EQ(forces.normal_forces[0].horizontal_force, 9.807);
  EXPECT_DOUBLE_EQ(forces.normal_forces[2].horizontal_force, 24.517);
  EXPECT_EQ(forces.normal_forces[3].horizontal_force, 1.0);
  EXPECT_DOUBLE_EQ(forces.seismic_forces[1].horizontal_force, 4.903);
  EXPECT_EQ(forces.seismic_forces[1].acting_level, 2.0);
}

// The inputs differ from the expected results, so a conversion that left these fields alone would
// fail.
TEST_F(OldUnits, SetsTheOptionsTheOldLayoutsLacked) {
  project_.seismic_conditions.kh_rounding = 0;
  project_.seismic_conditions.hydrodynamic_pressure = 1;
  project_.front_sheet_pile.rowe_subgrade_coefficient = 5.0;
  project_.front_sheet_pile.correction_section_state = 0;
  convert();
  EXPECT_EQ(project_.seismic_conditions.kh_rounding, 1);
  EXPECT_EQ(project_.seismic_conditions.hydrodynamic_pressure, 2);
  EXPECT_EQ(project_.front_sheet_pile.rowe_subgrade_coefficient, 0.0);
  EXPECT_EQ(project_.front_sheet_pile.correction_section_state, 1);
}

TEST_F(OldUnits, ChoosesEveryTieMemberAndEveryWale) {
  ties_.kinds[0].row_count = 3;
  ties_.kinds[2].row_count = 100;
  wales_.row_count = 14;
  convert();
  // row_count is the last index, not the number of entries: a count of 3 selects 0 to 3, and a
  // count of 0 still selects entry 0.
  for (int i = 0; i <= 3; ++i) EXPECT_EQ(ties_.kinds[0].selected[i], 1);
  EXPECT_EQ(ties_.kinds[0].selected[4], 0);
  EXPECT_EQ(ties_.kinds[1].selected[0], 1);
  EXPECT_EQ(ties_.kinds[1].selected[1], 0);
  EXPECT_EQ(ties_.kinds[2].selected[100], 1);
  for (int i = 0; i <= 14; ++i) EXPECT_EQ(wales_.rows[i].selected, 1);
  EXPECT_EQ(wales_.rows[15].selected, 0);
}

TEST(OldUnitVersions, OnlyVersionsZeroTwoAndFourHoldOldUnits) {
  for (std::int16_t version = 0; version <= 9; ++version) {
    EXPECT_EQ(needs_old_unit_conversion(version), version == 0 || version == 2 || version == 4)
        << version;
  }
}

}  // namespace
}  // namespace app
