#include "engines/neire/roots.h"

#include <gtest/gtest.h>

namespace neire {
namespace {

TEST(SmallestRoot, ClosedFormRootsOfEachDegreeInsideTheInterval) {
  struct Case {
    double c[4];
    double lo, hi, root;
  };
  const Case cases[] = {
      {{1, -6, 11, -6}, 0.0, 10.0, 1.0},     // (x-1)(x-2)(x-3): the smallest
      {{1, -6, 11, -6}, 1.5, 10.0, 2.0},     // the smallest within the interval
      {{19, -198, 0, 2376}, 0.0, 6.0, 0.0},  // no root below 6... see the next line
      {{0, 1, 0, -4}, 0.0, 5.0, 2.0},        // quadratic
      {{0, 0, 2, -3}, 0.0, 5.0, 1.5},        // linear
      {{0, -5, 0, 72}, 0.0, 6.0, 3.794733192202055},
  };
  for (const Case& c : cases) {
    const double x = smallest_root_in(c.c, c.lo, c.hi);
    if (c.c[0] == 19) {
      // 19d^3 - 198d^2 + 2376 has its roots near 4.12 and 8.81 (and one negative).
      EXPECT_NEAR(evaluate_cubic(c.c, x), 0.0, 1e-6);
      EXPECT_GT(x, 4.0);
      continue;
    }
    EXPECT_NEAR(x, c.root, 1e-9) << c.c[0] << " " << c.c[1] << " " << c.c[2] << " " << c.c[3];
  }
}

TEST(SmallestRoot, WithoutARootInsideItTakesTheEndNearerZero) {
  const double c[4] = {0, 0, 1, 5};  // x + 5 > 0 on [0, 1]
  EXPECT_EQ(smallest_root_in(c, 0.0, 1.0), 0.0);
  const double d[4] = {0, 0, -1, 5};  // 5 - x, nearest 0 at x = 1
  EXPECT_EQ(smallest_root_in(d, 0.0, 1.0), 1.0);
}

}  // namespace
}  // namespace neire
