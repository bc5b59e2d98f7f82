#include "tools/phri_curves/pile_solver.h"

#include <gtest/gtest.h>

#include <cmath>

namespace phri_curves {
namespace {

// Without a projection the method's closed forms give, in the units EI = T =
// kB = 1: log Mmax, log lm1, log y and log i of the pile head.
struct ClosedForm {
  Ground ground;
  double log_moment, log_zero, log_displacement, log_slope;
};

class ClosedFormTest : public ::testing::TestWithParam<ClosedForm> {};

TEST_P(ClosedFormTest, PileWithoutProjectionMeetsTheClosedForms) {
  const ClosedForm c = GetParam();
  const PileResponse r = solve_nondimensional(c.ground, 0.0);
  EXPECT_NEAR(std::log10(r.max_moment), c.log_moment, 3e-4);
  EXPECT_NEAR(std::log10(r.first_zero_depth), c.log_zero, 3e-4);
  EXPECT_NEAR(std::log10(r.head_displacement), c.log_displacement, 3e-4);
  EXPECT_NEAR(std::log10(r.head_slope), c.log_slope, 3e-4);
  // Without a projection the head is the ground point.
  EXPECT_DOUBLE_EQ(r.head_displacement, r.ground_displacement);
  EXPECT_GT(r.first_zero_depth, r.deflection_zero_depth);
  EXPECT_GT(r.first_zero_depth, r.max_moment_depth);
}

INSTANTIATE_TEST_SUITE_P(Grounds, ClosedFormTest,
                         ::testing::Values(ClosedForm{Ground::C, -0.28846, 0.55205, 0.11328, -0.00634},
                                           ClosedForm{Ground::S, -0.05825, 0.53473, 0.38958, 0.22539}));

TEST(PileSolverTest, ProjectionAddsTheCantileverAboveTheGround) {
  const double h = 1.0;
  const PileResponse r = solve_nondimensional(Ground::C, h);
  // The moment at the ground is T·h; the largest one lies below it.
  EXPECT_GT(r.max_moment, h);
  EXPECT_GT(r.max_moment_depth, 0.0);
  // The head moves more than the ground point and turns more steeply.
  EXPECT_GT(r.head_displacement, r.ground_displacement + h * h * h / 3);
  EXPECT_GT(r.head_slope, h * h / 2);
}

TEST(PileSolverTest, DimensionalSolutionScalesWithTheCharacteristicLength) {
  // C-type: L^2.5 = sqrt(T·EI)/kB.
  const double t = 150, ei = 50000, kb = 2000, h = 2.0;
  const double l = characteristic_length(Ground::C, t, ei, kb);
  EXPECT_NEAR(std::pow(l, 2.5), std::sqrt(t * ei) / kb, 1e-9);
  const PileResponse unit = solve_nondimensional(Ground::C, h / l);
  const PileResponse r = solve_pile(Ground::C, t, ei, kb, h);
  EXPECT_NEAR(r.max_moment, unit.max_moment * t * l, 1e-9 * r.max_moment);
  EXPECT_NEAR(r.first_zero_depth, unit.first_zero_depth * l, 1e-9);
  EXPECT_NEAR(r.head_displacement, unit.head_displacement * t * l * l * l / ei, 1e-12);
  EXPECT_NEAR(r.head_slope, unit.head_slope * t * l * l / ei, 1e-12);
}

TEST(PileSolverTest, ResultDoesNotDependOnTheModelledPileLength) {
  // A much larger projection makes the solver model a longer pile; the
  // moment near the ground still follows the cantilever: Mmax → T·h.
  const PileResponse r = solve_nondimensional(Ground::S, 10000.0);
  EXPECT_NEAR(r.max_moment / 10000.0, 1.0, 1e-3);
}

}  // namespace
}  // namespace phri_curves
