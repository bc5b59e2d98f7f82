#include "reports/listing/derived_values.h"

#include <gtest/gtest.h>

#include "engines/common/rounding.h"

namespace {

constexpr int kRuleA = 0;
constexpr int kRuleB = 1;

class DerivedValues : public ::testing::Test {
protected:
  void TearDown() override { engine::rounding_switch = 0; }
};

TEST_F(DerivedValues, ResidualWaterLevelByItsRule) {
  struct Case {
    double hwl, lwl;
    int rule;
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
    engine::rounding_switch = c.rounding;
    listing::design_conditions dc;
    dc.hwl = c.hwl;
    dc.lwl = c.lwl;
    dc.residual_water_rule = c.rule;
    dc.residual_water_level = c.given;
    EXPECT_NEAR(listing::residual_water_level(dc), c.expected, 1e-12);
  }
}

TEST_F(DerivedValues, DesignSeismicCoefficientByRoundingRuleAndStep) {
  struct Case {
    double regional, ground, importance;
    int digits;
    int kh_rounding;  // 0 to the last digit, else to half steps of it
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
    engine::rounding_switch = c.rule;
    listing::design_conditions dc;
    dc.kh_regional = c.regional;
    dc.kh_ground_factor = c.ground;
    dc.kh_importance_factor = c.importance;
    dc.kh_digits = c.digits;
    dc.kh_rounding = c.kh_rounding;
    const auto coefficient = listing::design_seismic_coefficient(dc);
    EXPECT_NEAR(coefficient.k, c.k, 1e-12);
    EXPECT_NEAR(coefficient.r, c.r, 1e-12);
  }
}

TEST_F(DerivedValues, PortCorrosionAllowancesFromRatesAndYears) {
  listing::design_conditions dc;
  dc.wall_service_life = 50;
  EXPECT_DOUBLE_EQ(listing::sea_side_years(dc), 50.0);
  // 20 protected years at 90 % count as 2 years.
  dc.cathodic_protection = 1;
  dc.cathodic_rate = 0.9;
  dc.cathodic_years = 20;
  EXPECT_NEAR(listing::sea_side_years(dc), 32.0, 1e-12);
  EXPECT_DOUBLE_EQ(listing::corrosion_allowance(0.3, listing::sea_side_years(dc)), 9.6);
  EXPECT_DOUBLE_EQ(listing::corrosion_allowance(0.02, 50), 1.0);
  // A tie rod, a wale or an anchorage corrodes on both faces.
  EXPECT_DOUBLE_EQ(listing::both_faces_allowance(0.02, 50), 2.0);
  EXPECT_DOUBLE_EQ(listing::both_faces_allowance(0.033, 15), 0.99);
}

TEST_F(DerivedValues, RiverCorrosionAllowancesDoubleTheAllowanceOfOneFace) {
  EXPECT_DOUBLE_EQ(listing::both_faces_allowance(1.5), 3.0);
  EXPECT_DOUBLE_EQ(listing::both_faces_allowance(0.0), 0.0);
  engine::rounding_switch = kRuleB;
  EXPECT_DOUBLE_EQ(listing::both_faces_allowance(0.5025), 1.01);  // 1.005 rounds up
  engine::rounding_switch = kRuleA;
  EXPECT_DOUBLE_EQ(listing::both_faces_allowance(0.5025), 1.0);   // and to the even neighbour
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
    int cal_mode, design_standard, kh_method;
    bool expected;
  };
  const Case cases[] = {{0, 0, 1, true}, {0, 0, 0, false}, {0, 1, 1, false}, {1, 0, 1, false}};
  for (const Case& c : cases) {
    listing::design_conditions dc;
    dc.cal_mode = c.cal_mode;
    dc.design_standard = c.design_standard;
    dc.kh_method = c.kh_method;
    EXPECT_EQ(listing::kh_from_factors(dc), c.expected) << c.cal_mode << c.design_standard << c.kh_method;
  }
}

}  // namespace
