/*
 * Checks both curve terms against values worked by hand, with halves rounded away from zero.
 */
#include "engines/hikae/standard_curves.h"

#include <gtest/gtest.h>

#include "engines/common/rounding.h"
#include "tests/support/rounding_rules.h"

using test_support::kHalfAwayFromZero;

namespace hikae {
namespace {

TEST(StandardCurvesTest, LogTermAndInterpolationRoundToThreeDecimals) {
  // 1.505 - 1.2 + 2 * (-0.5) = -0.695.
  EXPECT_DOUBLE_EQ(phri_log_term(kHalfAwayFromZero, 1.505, 1.2, -0.5), -0.695);
  // Halfway between (2, 12) and (3, 2).
  EXPECT_DOUBLE_EQ(phri_interpolate(kHalfAwayFromZero, 12, 2.5, 2.0, 2 - 12, 3.0 - 2.0), 7.0);
  // 0.33333 * 1 / 1 + 0 loses its last two digits.
  EXPECT_DOUBLE_EQ(phri_interpolate(kHalfAwayFromZero, 0, 0.33333, 0.0, 1.0, 1.0), 0.333);
}

}  // namespace
}  // namespace hikae
