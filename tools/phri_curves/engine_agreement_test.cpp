// The anchorage engine reading the shipped curves agrees with a direct
// numerical solution of the same pile.
#include <gtest/gtest.h>

#include <string>

#include "engines/common/rounding.h"
#include "engines/hikae/phri.h"
#include "tests/support/rounding_rules.h"
#include "tests/support/test_paths.h"
#include "tools/phri_curves/pile_solver.h"

using test_support::kHalfAwayFromZero;

namespace phri_curves {
namespace {

// Sends one pile through two routes, the engine's lookup in the shipped curves and the direct
// solve_pile, and requires the results to agree within 1 %. Each Pile holds the ground, load,
// stiffness, reaction coefficient, width and projection in kN and m, and the same numbers feed
// both routes.
struct Pile {
  Ground ground;
  double t, ei, k, b, h;
};

class EngineAgreementTest : public ::testing::TestWithParam<Pile> {};

TEST_P(EngineAgreementTest, CurvesGiveTheSolutionOfThePile) {
  const Pile p = GetParam();
  hikae::phri_values r;
  r.method = p.ground == Ground::C ? 1 : 2;
  r.k_used = p.k;
  r.widths.ground[0] = r.widths.ground[1] = p.b;
  // One EI in all four slots keeps the pile uniform, since solve_pile takes a single stiffness.
  r.ei[0][0] = r.ei[0][1] = r.ei[1][0] = r.ei[1][1] = p.ei;
  r.tie_force[0] = p.t;
  r.projection_length[0] = p.h;
  r.section.design_z = 1000;
  hikae::phri_bracket_record bracket;
  hikae::phri_curve_results curves;
  double check = 0, y = 0;
  ASSERT_EQ(hikae::phri_case_values(kHalfAwayFromZero, 0, 0, r, bracket, curves, check, y,
                                    test_support::source_folder().string() + "/data/"),
            0);

  const PileResponse direct = solve_pile(p.ground, p.t, p.ei, p.k * p.b, p.h);
  // The engine rounds its logarithms to three decimals: about 0.25 % each.
  EXPECT_NEAR(r.max_moment[0] / direct.max_moment, 1.0, 0.01);
  EXPECT_NEAR(r.first_zero_depth[0] / direct.first_zero_depth, 1.0, 0.01);
  // solve_pile gives metres; the factor 100 brings them to the engine's centimetres. The slope is
  // compared in radians and needs no factor.
  EXPECT_NEAR(r.head_displacement[0] / (direct.head_displacement * 100), 1.0, 0.01);
  EXPECT_NEAR(curves.y5[2] / (direct.ground_displacement * 100), 1.0, 0.01);
  EXPECT_NEAR(curves.slope[2] / direct.head_slope, 1.0, 0.01);
}

// By the log Ts formula of curve_table.h these piles lie near 2.9, 0.9, 4.8 and -7.4, so they
// sample separate stretches of the curves.
INSTANTIATE_TEST_SUITE_P(Piles, EngineAgreementTest,
                         ::testing::Values(Pile{Ground::C, 150, 50000, 1000, 1.0, 1.0},
                                           Pile{Ground::C, 800, 2e6, 3000, 0.8, 5.0},
                                           Pile{Ground::S, 300, 1e5, 2000, 1.2, 0.5},
                                           Pile{Ground::S, 50, 8000, 10000, 0.5, 12.0}));

}  // namespace
}  // namespace phri_curves
