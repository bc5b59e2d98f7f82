#include "reports/listing/derived_values.h"

#include <gtest/gtest.h>

#include "tests/support/rounding_rules.h"

namespace {

constexpr int kRuleA = 0;
constexpr int kRuleB = 1;

using test_support::kHalfAwayFromZero;
using test_support::kHalfToEven;

class DerivedValues : public ::testing::Test {};

TEST_F(DerivedValues, ResidualWaterLevelByItsRule) {
  struct Case {
    double hwl, lwl;
    std::int16_t rule;
    int rounding;
    double given;
    double expected;
  };
  const Case cases[] = {
      {1.90, 0.00, 0, kRuleA, 9.9, 1.27},   // two thirds of 1.90
      {2.00, 0.00, 0, kRuleB, 9.9, 1.33},
      {1.60, -0.40, 0, kRuleA, 9.9, 0.93},  // -0.40 + 1.333...
      {3.0075, 0.00, 0, kRuleA, 9.9, 2.00},  // 2.005: a half goes to the even neighbour
      {3.0075, 0.00, 0, kRuleB, 9.9, 2.01},  // and rounds up under rule B
      {1.90, 0.00, 1, kRuleA, 9.9, 1.90},   // the whole difference: H.W.L.
      {1.90, 0.00, 2, kRuleA, 0.85, 0.85},  // given
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hwl);
    SCOPED_TRACE(c.rule);
    app::BasicConditions basic;
    basic.rounding_rule = static_cast<std::int16_t>(c.rounding);
    basic.design_water_level = {c.hwl, c.lwl, c.given};
    basic.residual_water_method = c.rule;
    EXPECT_NEAR(listing::residual_water_level(basic), c.expected, 1e-12);
  }
}

TEST_F(DerivedValues, DesignSeismicCoefficientByRoundingRuleAndStep) {
  struct Case {
    double regional, ground, importance;
    std::int16_t digits;
    std::int16_t kh_rounding;  // 0 to the last digit, else to half steps of it
    int rule;
    double k, r;
  };
  const Case cases[] = {
      {0.15, 1.2, 1.0, 2, 1, kRuleA, 0.18, 0.20},   // 2k = 0.36 rounds to 0.4
      {0.15, 1.2, 1.0, 2, 0, kRuleA, 0.18, 0.18},
      {0.123, 1.0, 1.0, 2, 1, kRuleA, 0.123, 0.10},
      {0.138, 1.0, 1.0, 2, 1, kRuleA, 0.138, 0.15},
      {0.25, 0.5, 1.0, 2, 0, kRuleA, 0.125, 0.12},  // a half: the even neighbour
      {0.25, 0.5, 1.0, 2, 0, kRuleB, 0.125, 0.13},  // a half: up
      {0.1234, 1.0, 1.0, 3, 0, kRuleA, 0.1234, 0.123},
      {0.1234, 1.0, 1.0, 3, 1, kRuleA, 0.1234, 0.125},  // 2k = 0.2468 to 0.25
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.regional);
    app::SeismicConditions seismic;
    seismic.regional_kh_factors = {c.regional, c.ground, c.importance};
    seismic.kh_digits = c.digits;
    seismic.kh_rounding = c.kh_rounding;
    const auto coefficient = listing::design_seismic_coefficient(engine::Rounding::from_switch(c.rule), seismic);
    EXPECT_NEAR(coefficient.k, c.k, 1e-12);
    EXPECT_NEAR(coefficient.r, c.r, 1e-12);
  }
}

TEST_F(DerivedValues, PortCorrosionAllowancesFromRatesAndYears) {
  app::Corrosion corrosion;
  corrosion.front_service_life = 50;
  EXPECT_DOUBLE_EQ(listing::sea_side_years(corrosion), 50.0);
  // 20 protected years at 90 % count as 2 years.
  corrosion.cathodic_protection = 1;
  corrosion.cathodic_protection_rate = 0.9;
  corrosion.cathodic_protection_years = 20;
  EXPECT_NEAR(listing::sea_side_years(corrosion), 32.0, 1e-12);
  EXPECT_DOUBLE_EQ(listing::corrosion_allowance(kHalfToEven, 0.3, listing::sea_side_years(corrosion)), 9.6);
  EXPECT_DOUBLE_EQ(listing::corrosion_allowance(kHalfToEven, 0.02, 50), 1.0);
  // A tie rod, a wale or an anchorage corrodes on both faces.
  EXPECT_DOUBLE_EQ(listing::both_faces_allowance(kHalfToEven, 0.02, 50), 2.0);
  EXPECT_DOUBLE_EQ(listing::both_faces_allowance(kHalfToEven, 0.033, 15), 0.99);
}

TEST_F(DerivedValues, RiverCorrosionAllowancesDoubleTheAllowanceOfOneFace) {
  EXPECT_DOUBLE_EQ(listing::both_faces_allowance(kHalfToEven, 1.5), 3.0);
  EXPECT_DOUBLE_EQ(listing::both_faces_allowance(kHalfToEven, 0.0), 0.0);
  EXPECT_DOUBLE_EQ(listing::both_faces_allowance(kHalfAwayFromZero, 0.5025), 1.01);  // 1.005 rounds up
  EXPECT_DOUBLE_EQ(listing::both_faces_allowance(kHalfToEven, 0.5025), 1.0);         // and to the even neighbour
}

TEST_F(DerivedValues, SoilRowsInUseByTheListsAndByTheFigure) {
  // Rows 0 and 1 complete, row 2 with its wet unit weight only, row 3 empty
  // (a hole), row 4 complete again.
  std::array<app::SoilLayerRow, 16> rows{};
  rows[0] = {2.0, {18.0, 20.0}, 0, {30.0}};
  rows[1] = {-5.0, {17.0, 19.0}, 0, {30.0}};
  rows[2] = {-9.0, {16.0, 0.0}, 1, {0, 20.0}};
  rows[4] = {-20.0, {18.0, 20.0}, 0, {35.0}};
  EXPECT_EQ(listing::soil_rows_in_use(rows, listing::soil_row_listed), 2);
  EXPECT_EQ(listing::soil_rows_in_use(rows, listing::soil_row_drawn), 3);
  rows[2].unit_weight = {0, 0.001};
  EXPECT_EQ(listing::soil_rows_in_use(rows, listing::soil_row_drawn), 3);
  // Every row in use: the table's spare top row is never counted.
  for (auto& row : rows) row = rows[0];
  EXPECT_EQ(listing::soil_rows_in_use(rows, listing::soil_row_listed), app::kSoilRowsStored);
}

TEST_F(DerivedValues, SeismicCoefficientFromFactorsOnlyForAPortDesignUnderThePortStandard) {
  struct Case {
    std::int16_t cal_mode, design_standard, kh_method;
    bool expected;
  };
  const Case cases[] = {{0, 0, 1, true}, {0, 0, 0, false}, {0, 1, 1, false}, {1, 0, 1, false}};
  for (const Case& c : cases) {
    app::ProjectData project;
    project.cal_mode = c.cal_mode;
    project.basic_conditions.design_standard = c.design_standard;
    project.seismic_conditions.seismic_kh_method = c.kh_method;
    EXPECT_EQ(listing::kh_from_factors(project), c.expected) << c.cal_mode << c.design_standard << c.kh_method;
  }
}

}  // namespace
