/*
 * Checks the pile capacities against hand calculations on one three-layer ground of sand, clay and
 * bearing sand. Each fixture helper first cuts the soil into segments and then runs a bearing
 * calculation on them, the way the two functions have to be paired. The driven fixture covers
 * pushed and pulled piles, negative friction, inclination and buoyancy; the excavated fixture
 * reuses its ground and pile for the tip treatments and embedded piles. Tests outside the fixtures
 * cover the batter correction and the refusal of inputs.
 */
#include "engines/hikae/pile_bearing.h"

#include <gtest/gtest.h>

#include "engines/common/rounding.h"
#include "engines/common/shell.h"
#include "tests/support/rounding_rules.h"

using test_support::kHalfAwayFromZero;

namespace hikae {
namespace {

TEST(BatterCorrectionTest, PushedAndPulledPiles) {
  struct Case {
    double angle, expected;
  };
  // With an input of 1000 each expected value is a thousand times the factor, so the one decimal
  // kept by the rounding hides nothing. A vertical pile keeps its value unchanged.
  const Case cases[] = {{15, 620.0}, {-15, 1535.0}, {30, 330.0}, {-30, 2240.0}, {0, 1000.0}, {10, 740.0}, {-20, 1730.0}};
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(batter_correction(kHalfAwayFromZero, c.angle, 1000.0), c.expected) << c.angle;
  // Half a degree beyond the limit is refused on both sides, while 30 and -30 above are still
  // accepted.
  EXPECT_THROW(batter_correction(kHalfAwayFromZero, 30.5, 1000.0), platform::ProgramExit);
  EXPECT_THROW(batter_correction(kHalfAwayFromZero, -30.5, 1000.0), platform::ProgramExit);
}

// A driven steel pipe pile D = 0.6 m, t = 12 mm, 12 m long, vertical, from
// the group's tie depth 2.0: sand N = 10 (2-6 m), clay c = 30 + 2 per m from
// the reference depth 6.0 (6-10 m), bearing sand N = 40 (from 10 m).
struct DrivenPileFixture : ::testing::Test {
  void SetUp() override {
    s.installation_method = kDriven;
    s.first[0] = s.first[1] = 40;   // N1
    s.second[0] = s.second[1] = 38; // N2
    s.water_weight = 10;
    s.water_depth = 3.0;
    s.cohesion_reference = 6.0;
    rows.count = 3;
    const double tops[] = {2, 6, 10, 20};
    // Four depths for three rows: the last one is the bottom of the lowest row. Rows 0 and 2 keep
    // zero cohesion and gradient, which makes them sand.
    for (int j = 0; j < 4; ++j) rows.top[j] = tops[j];
    for (int j = 0; j < 3; ++j) rows.thickness[j] = tops[j + 1] - tops[j];
    rows.n[0] = 10;
    rows.c0[1] = 30;
    rows.gradient[1] = 2;
    rows.n[2] = 40;
    // Both settings are needed: the flag makes the bearing calculation record the supporting
    // layer, and the row index makes the cut run on to the tip.
    rows.friction_flag[2] = 2;
    rows.supporting_row = 2;
    pile.length = 12.0;
    rec.d = 0.6;
    rec.t = 0.012;
  }

  // Cuts the segments anew each time, since the bearing calculation rounds and caps them in place.
  // k selects the safety factors; pile 0 and an allowable stress of 140 N/mm2 are fixed.
  void compute(int k, double axial_force) {
    skin_friction_segments(kHalfAwayFromZero, s, pile, rows, rec.segments);
    driven_pile_bearing(kHalfAwayFromZero, k, 0, s, 140.0, axial_force, pile.length, rec, nf);
  }

  bearing_settings s;
  pile_soil_rows rows;
  pile_placement pile;
  driven_bearing_record rec;
  negative_friction_values nf;
};

TEST_F(DrivenPileFixture, PushedPileByHand) {
  compute(0, 500.0);
  ASSERT_EQ(rec.segments.count, 3);
  EXPECT_DOUBLE_EQ(rec.segments.sand[0], 80.0);   // 2·N·L = 2·10·4
  EXPECT_DOUBLE_EQ(rec.segments.clay[1], 136.0);  // mean c 34 over 4 m
  // The head is at depth 2 and the tip at 14, so 4 m of the row starting at 10 are passed.
  EXPECT_DOUBLE_EQ(rec.segments.length[2], 4.0);  // to the tip
  EXPECT_DOUBLE_EQ(rec.segments.sand[2], 320.0);
  EXPECT_DOUBLE_EQ(rec.perimeter, 1.885);
  EXPECT_DOUBLE_EQ(rec.tip_area, 0.283);
  // The exact area is 0.02217 m2; the weight below is worked out with the rounded value.
  EXPECT_DOUBLE_EQ(rec.area, 0.022);
  EXPECT_DOUBLE_EQ(rec.qd, 11700.0);                       // 300·(40 + 38)/2
  EXPECT_DOUBLE_EQ(rec.ru, 4321.5);                        // 11700·0.283 + 536·1.885
  EXPECT_DOUBLE_EQ(rec.fs, 2.5);
  EXPECT_NEAR(rec.ra, 4321.5 / 2.5, 1e-9);
  EXPECT_DOUBLE_EQ(rec.weight, 18.348);                    // (12·77 − 10·9)·0.022
  EXPECT_DOUBLE_EQ(rec.ru_support, 3914.3);                // 300·39·0.283 + 2·40·4·1.885
  EXPECT_DOUBLE_EQ(rec.pnf, 0.0);
  EXPECT_DOUBLE_EQ(nf.bearing_left, kHalfAwayFromZero.round_to_decimals(3914.3 / 1.2, 1));
}

TEST_F(DrivenPileFixture, PulledPileHasNoTipAndItsWeightResists) {
  // Case 1 has a factor of 2.5 for a pulled pile, the same number a pushed pile gets in case 0, so
  // the weight term is what sets this result apart.
  compute(1, -300.0);
  EXPECT_EQ(rec.tension, 1);
  EXPECT_DOUBLE_EQ(rec.qd, 0.0);
  EXPECT_DOUBLE_EQ(rec.fs, 2.5);
  // 1010.36/2.5 + 18.348 = 422.492, rounded to 422.5. The weight is not divided by the factor.
  EXPECT_DOUBLE_EQ(rec.ra, kHalfAwayFromZero.round_to_decimals(536 * 1.885 / 2.5 + 18.348, 1));
}

TEST_F(DrivenPileFixture, NegativeSkinFrictionOfTheUpperSand) {
  // The upper sand now drags as well as resists: it stays in the friction sum and is counted again
  // for the drag.
  rows.friction_flag[0] = 1;
  compute(0, 500.0);
  EXPECT_DOUBLE_EQ(rec.nf_sand_sum, 80.0);
  EXPECT_DOUBLE_EQ(rec.pnf, 150.8);  // 80·1.885
  EXPECT_DOUBLE_EQ(nf.bearing_left, kHalfAwayFromZero.round_to_decimals(3914.3 / 1.2 - 150.8, 1));
  // The steel reserve is 4620 − 150.8 = 4469.2 kN, well above the soil reserve of 3111.1.
  EXPECT_DOUBLE_EQ(nf.body_left, kHalfAwayFromZero.round_to_decimals(1500 * 140.0 * 0.022 - 150.8, 1));
}

TEST_F(DrivenPileFixture, CohesionIsMeasuredFromTheReferenceLevelAlongAnInclinedPile) {
  pile.batter_angle = 60;  // cos = 0.5: each metre down is two along the pile
  // 24 m along the axis go 12 m down, the same tip depth as the vertical pile reaches.
  pile.length = 24.0;
  compute(0, 500.0);
  EXPECT_DOUBLE_EQ(rec.segments.length[1], 8.0);
  EXPECT_DOUBLE_EQ(rec.segments.soil_copy[1], 34.0);  // c at 6 m and 10 m below the tie level
}

TEST_F(DrivenPileFixture, SubmergedLengthIsNeverNegative) {
  s.water_depth = 20.0;  // below the pile's length
  compute(0, 500.0);
  EXPECT_DOUBLE_EQ(rec.submerged_length, 0.0);
  // The whole pile is dry, so no buoyancy is taken off: 924·0.022 = 20.328 kN.
  EXPECT_DOUBLE_EQ(rec.weight, kHalfAwayFromZero.round_to_decimals(12 * 77.0 * 0.022, 3));
}

// Same ground and pile as the driven case, with the method switched after the base setup so that
// it is not overwritten.
struct ExcavatedPileFixture : DrivenPileFixture {
  void SetUp() override {
    DrivenPileFixture::SetUp();
    s.installation_method = kInnerExcavation;
  }
  // Passes diameter and wall thickness directly and fills ex; the driven record rec is not used.
  void compute_excavated(double axial_force) {
    skin_friction_segments(kHalfAwayFromZero, s, pile, rows, ex.segments);
    stnkbrra(kHalfAwayFromZero, 0, 0, s, 0.6, 0.012, 140.0, axial_force, pile.length, ex, nf);
  }
  excavation_bearing_record ex;
};

// An embedded pile's cohesive segment keeps the cohesion its layer's N was
// worked out from; a given N keeps none.
TEST_F(ExcavatedPileFixture, AnEmbeddedPileKeepsTheCohesionOfAClayN) {
  s.installation_method = kEmbedded;
  // An N other than zero is taken as it stands, and the recorded cohesion is then copied from the
  // row instead of being computed.
  rows.n[1] = 4.08;
  rows.n_cohesion[1] = 34.0;
  skin_friction_segments(kHalfAwayFromZero, s, pile, rows, ex.segments);
  EXPECT_DOUBLE_EQ(ex.segments.soil[1], 4.08);
  EXPECT_DOUBLE_EQ(ex.segments.cohesion[1], 34.0);
  rows.n_cohesion[1] = 0.0;
  skin_friction_segments(kHalfAwayFromZero, s, pile, rows, ex.segments);
  EXPECT_DOUBLE_EQ(ex.segments.cohesion[1], 0.0);
}

TEST_F(ExcavatedPileFixture, TipTreatmentsWithTheirCaps) {
  struct Case {
    int treatment;
    double first, second, qd;
  };
  // Caps at work: 60 counts as 50 under treatment 2, and 7 as 5 under treatment 1, giving 300·40.
  // Treatment 3 stays below its cap with 200·30, treatment 5 gives 3·400, and treatments 4 and 6
  // are fixed values that need no input.
  const Case cases[] = {{2, 60, 0, 7500.0}, {3, 30, 0, 6000.0}, {1, 7, 40, 12000.0}, {4, 0, 0, 3000.0},
                        {5, 400, 0, 1200.0}, {6, 0, 0, 5000.0}};
  for (const Case& c : cases) {
    s.tip_treatment = c.treatment;
    s.first[0] = c.first;
    s.second[0] = c.second;
    // Cutting the segments does not clear their friction arrays, so each treatment starts from an
    // empty record.
    ex = excavation_bearing_record{};
    compute_excavated(500.0);
    EXPECT_DOUBLE_EQ(ex.qd, c.qd) << c.treatment;
  }
  // Sand 1·N·L, clay 0.5·c·L under option 0.
  EXPECT_DOUBLE_EQ(ex.segments.sand[0], 40.0);
  EXPECT_DOUBLE_EQ(ex.segments.clay[1], 68.0);
}

TEST_F(ExcavatedPileFixture, ZeroTipResistanceOfAPushedPileIsFatal) {
  s.tip_treatment = 2;
  // The tip resistance is 150·0 = 0, which a pushed pile may not have.
  s.first[0] = 0.0;
  EXPECT_THROW(compute_excavated(500.0), platform::ProgramExit);
  // A pulled pile has no tip resistance to check; Fs 3.0 in the ordinary case.
  EXPECT_NO_THROW(compute_excavated(-500.0));
  // The friction of 505.2 is rounded before the division: 505.2/3 + 18.348 = 186.7.
  EXPECT_DOUBLE_EQ(ex.ra, kHalfAwayFromZero.round_to_decimals(
                              kHalfAwayFromZero.round_to_decimals((40 + 68 + 160) * 1.885, 1) / 3.0 + ex.weight, 1));
}

TEST(BearingInputTest, UnservedInputsAreRefusedBeforeTheCalculation) {
  bearing_settings s;
  s.installation_method = kCastInPlace;
  // Without a supporting layer no capacity is asked for, so the cast-in-place method passes.
  EXPECT_NO_THROW(check_bearing_input(s, false));
  EXPECT_THROW(check_bearing_input(s, true), platform::ProgramExit);
  s.installation_method = kInnerExcavation;
  s.tip_treatment = 1;
  s.second[0] = 30;
  s.second[1] = 0;  // the mean N of the tip ground is missing
  EXPECT_THROW(check_bearing_input(s, true), platform::ProgramExit);
  s.tip_treatment = 2;  // the second value is not used
  EXPECT_NO_THROW(check_bearing_input(s, true));
}

}  // namespace
}  // namespace hikae
