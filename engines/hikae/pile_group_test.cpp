/*
 * Checks the force, load, section and spring functions for the two-pile group by hand-sized
 * numbers. The fixture holds one pile_group_design, and the functions read their inputs from it
 * and write their results back to it, so a later call in a test sees what earlier ones left. Index
 * 0 of a force array is the ordinary case, 1 the seismic and 2 the towing one. Refusals surface as
 * platform::ProgramExit.
 */
#include "engines/hikae/pile_group.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engines/common/rounding.h"
#include "engines/common/shell.h"
#include "tests/support/rounding_rules.h"

using test_support::kHalfAwayFromZero;

namespace hikae {
namespace {

// Both piles lean 15 degrees, so the sine of the sum of the angles is 0.5 and the polygon can be
// worked by hand.
struct PileGroupFixture : ::testing::Test {
  void SetUp() override {
    r.piles[0].inclination = r.piles[1].inclination = 15;
    r.piles[0].pile_area[1] = r.piles[1].pile_area[1] = 0.01;
    r.vertical_force[0] = 100;
    r.horizontal_force[0] = 50;
  }
  pile_group_design r;
};

// N0 = (100 sin 15 + 50 cos 15) / sin 30 = (25.882 + 48.296) / 0.5 = 148.356. The minus sign for
// the second pile gives -44.829. Stress takes the absolute force, so tension also comes out
// positive.
TEST_F(PileGroupFixture, ForcePolygonOfTwoBatterPiles) {
  pile_group_axial_forces(kHalfAwayFromZero, r, 0);
  pile_group_axial_forces(kHalfAwayFromZero, r, 1);
  EXPECT_DOUBLE_EQ(r.piles[0].axial_force[0], 148.356);
  EXPECT_DOUBLE_EQ(r.piles[1].axial_force[0], -44.829);  // the pull-out pile in tension
  EXPECT_DOUBLE_EQ(r.piles[0].pile_stress[0], 14.8);     // |N|·1000/A'/10^6
  EXPECT_DOUBLE_EQ(r.piles[1].pile_stress[0], 4.5);
  EXPECT_DOUBLE_EQ(r.group_axial_value[0], 0.0);  // method 0 leaves the springs' values alone
}

// With axial springs alone, the cap's equilibrium leaves the same two forces as the polygon. The
// tolerance covers the rounding of the intermediate displacements.
TEST_F(PileGroupFixture, SpringsWithoutLateralStiffnessGiveTheForcePolygon) {
  r.lateral_flag = 1;
  r.piles[0].axial_spring = r.piles[1].axial_spring = 1e5;
  pile_group_axial_forces(kHalfAwayFromZero, r, 0);
  pile_group_axial_forces(kHalfAwayFromZero, r, 1);
  EXPECT_NEAR(r.piles[0].axial_force[0], 148.356, 0.002);
  EXPECT_NEAR(r.piles[1].axial_force[0], -44.829, 0.002);
  EXPECT_NE(r.group_axial_value[0], 0.0);
}

TEST_F(PileGroupFixture, VerticalPilesAndVanishingDeterminantAreRefused) {
  // Angles of 10 and -10 add up to zero, which makes the polygon's divisor sin 0.
  r.piles[0].inclination = 10;
  r.piles[1].inclination = -10;
  EXPECT_THROW(pile_group_axial_forces(kHalfAwayFromZero, r, 0), platform::ProgramExit);
  // Restoring the batter makes sure the second refusal comes from the zero springs and not from
  // the angles.
  r.piles[1].inclination = 15;
  r.lateral_flag = 1;  // no springs at all
  EXPECT_THROW(pile_group_axial_forces(kHalfAwayFromZero, r, 0), platform::ProgramExit);
}

// The length is the depth below the tie divided by the cosine of the batter: 10 / cos 60 = 20. A
// tip exactly at the tie depth is already refused.
TEST_F(PileGroupFixture, TipMustLieBelowTheGroupsTieDepth) {
  r.tie_depth = 1.0;
  r.piles[0].tip_depth = 11.0;
  r.piles[0].inclination = 0;
  EXPECT_DOUBLE_EQ(group_pile_length(kHalfAwayFromZero, r, 0), 10.0);
  r.piles[0].inclination = 60;
  EXPECT_DOUBLE_EQ(group_pile_length(kHalfAwayFromZero, r, 0), 20.0);
  r.piles[1].tip_depth = 1.0;
  EXPECT_THROW(group_pile_length(kHalfAwayFromZero, r, 1), platform::ProgramExit);
}

// The cap covers 4 by 2 = 8 m2. Concrete below the water counts 24 - 10 = 14: water at 2.0 leaves
// 1 m of 24 and 1 m of 14, and full submergence gives 2 · 14 = 28. Only the first extra load
// enters the ordinary case, and the towing case repeats its total.
TEST_F(PileGroupFixture, CapWeightByTheResidualWaterLevel) {
  r.cap_top = 1.0;
  r.cap_bottom = 3.0;
  r.group_conditions[2] = 4.0;
  r.tie_spacing = 2.0;
  r.concrete_unit_weight = 24.0;
  r.water_unit_weight = 10.0;
  r.vertical_extra[0] = 10;
  r.vertical_extra[1] = 5;
  struct Case {
    double water;
    int in_cap;
    double v0;
  };
  // Dry (also with water within 1 mm of the bottom), water inside, submerged.
  const Case cases[] = {{3.0005, 0, 8 * (48 + 10)}, {5.0, 0, 8 * (48 + 10)}, {2.0, 1, 8 * (24 + 14 + 10)},
                        {0.5, 0, 8 * (28 + 10)}};
  for (const Case& c : cases) {
    r.water_depth = c.water;
    pile_group_vertical_loads(kHalfAwayFromZero, r);
    EXPECT_EQ(r.second_super_flag, c.in_cap) << c.water;
    EXPECT_DOUBLE_EQ(r.vertical_force[0], c.v0) << c.water;
    EXPECT_DOUBLE_EQ(r.vertical_force[2], r.vertical_force[0]);
  }
}

// Reactions per metre are multiplied by the 2 m tie spacing. The inertia is 8 · (48 + 19 + 5) ·
// 0.1 = 57.6, added to 80. Towing adds 100 / 4 = 25 to the ordinary 60.
TEST_F(PileGroupFixture, SeismicInertiaTakesFullConcreteAndSaturatedOverburden) {
  r.case_count = 2;
  r.cap_top = 1.0;
  r.cap_bottom = 3.0;
  r.group_conditions[2] = 4.0;
  r.tie_spacing = 2.0;
  r.concrete_unit_weight = 24.0;
  r.seismic_coefficient = 0.1;
  r.vertical_extra[1] = 5;
  r.cover_count = 1;
  r.layer_depths[0][1] = 1.0;
  r.cover_unit_weight_seismic[0] = 19.0;  // submerged: saturated
  pile_group_horizontal_loads(kHalfAwayFromZero, r, 30.0, 40.0);
  EXPECT_DOUBLE_EQ(r.horizontal_force[0], 60.0);
  EXPECT_DOUBLE_EQ(r.horizontal_force[1], 80.0 + 8 * (48 + 19 + 5) * 0.1);
  EXPECT_DOUBLE_EQ(r.horizontal_force[2], 0.0);  // no towing
  r.towing_flag = 1;
  r.towing_force = 100;
  r.sharing_count = 4;
  pile_group_horizontal_loads(kHalfAwayFromZero, r, 30.0, 40.0);
  EXPECT_DOUBLE_EQ(r.horizontal_force[2], 85.0);
}

// The corrosion call takes 2 mm off the diameter and 1 mm off the wall, so the bore stays 498 - 16
// = 482 mm: steel is lost on the outside only.
TEST_F(PileGroupFixture, PipeAreasBeforeAndAfterCorrosion) {
  r.tie_depth = 0;
  r.piles[0].tip_depth = 10;
  r.piles[0].pipe_diameter[0] = 500;
  r.piles[0].pipe_thickness[0] = 9;
  group_pile_section(kHalfAwayFromZero, r, 0, 0.0, 0.0);
  const double a = kHalfAwayFromZero.round_to_decimals(engine::kPi / 4 * (0.25 - 0.482 * 0.482), 5);
  EXPECT_DOUBLE_EQ(r.piles[0].pile_area[0], a);
  EXPECT_DOUBLE_EQ(r.piles[0].pile_area[1], a);
  group_pile_section(kHalfAwayFromZero, r, 0, 2.0, 1.0);
  EXPECT_DOUBLE_EQ(r.piles[0].pipe_diameter[1], 498.0);
  EXPECT_DOUBLE_EQ(r.piles[0].pipe_thickness[1], 8.0);
  EXPECT_LT(r.piles[0].pile_area[1], a);
}

// Beta is (kh·B / 4EI)^(1/4) = 0.05^(1/4), rounded to 0.473 before the lateral spring kh·B /
// (2·beta) uses it. The axial spring is 0.01 · 200e6 / 10 = 200000, and spring method 1 doubles
// it. Without the towing flag the third case stays zero.
TEST_F(PileGroupFixture, SpringsOfAPileAndTheTowingCase) {
  r.young_modulus = 200;
  formats::GroupPileValues& g = r.piles[0];
  g.pile_width[0] = g.pile_width[1] = 0.5;
  g.pile_ei[0] = g.pile_ei[1] = 50000;
  g.pile_area[0] = 0.01;
  g.spring_length = 10;
  for (auto& pair : g.kh_used) pair[0] = pair[1] = 20000;
  pile_group_springs(kHalfAwayFromZero, r, 0);
  EXPECT_DOUBLE_EQ(g.beta[0][0], kHalfAwayFromZero.round_to_decimals(std::pow(20000 * 0.5 / 200000, 0.25), 3));
  EXPECT_DOUBLE_EQ(g.lateral_spring[0], kHalfAwayFromZero.round_to_decimals(20000 * 0.5 / (2 * g.beta[0][0]), 3));
  EXPECT_DOUBLE_EQ(g.axial_spring, 200000.0);  // A·E/Lp
  EXPECT_DOUBLE_EQ(g.beta[2][0], 0.0);
  EXPECT_DOUBLE_EQ(g.lateral_spring[2], 0.0);
  r.spring_method = 1;
  r.towing_flag = 1;
  pile_group_springs(kHalfAwayFromZero, r, 0);
  EXPECT_DOUBLE_EQ(g.axial_spring, 400000.0);
  EXPECT_DOUBLE_EQ(g.lateral_spring[2], g.lateral_spring[0]);
}

// Only the first pile has a computed stress, 14.8, which passes an allowable of 100 and fails one
// of 10.
TEST_F(PileGroupFixture, StressAboveItsAllowableAsksAndNoEndsTheRun) {
  pile_group_axial_forces(kHalfAwayFromZero, r, 0);
  r.piles[0].pile_allowable[0] = 100;
  r.piles[1].pile_allowable[0] = 100;
  EXPECT_NO_THROW(ask_on_group_stress(r));
  r.piles[0].pile_allowable[0] = 10;
  EXPECT_THROW(ask_on_group_stress(r), platform::ProgramExit);
}

}  // namespace
}  // namespace hikae
