#pragma once
// The two rounding rules by name, for the tests to state which one their
// values are worked by.

#include "engines/common/rounding.h"

namespace test_support {

// Rule A: a half goes to the even neighbour.
inline constexpr engine::Rounding kHalfToEven = engine::Rounding::half_to_even();
// Rule B: a half rounds away from zero.
inline constexpr engine::Rounding kHalfAwayFromZero = engine::Rounding::half_away_from_zero();

}  // namespace test_support
