#pragma once
// The factor that corrects a batter pile's horizontal subgrade coefficient for
// its batter angle: a straight line of the angle in three bands of 10 degrees,
// falling for the pushed pile and rising for the pulled pile. The engine
// applies it and the anchorage report prints it, from this one table.

#include <cmath>

namespace hikae {

// factor = intercept + slope·|angle|, angle in degrees.
struct batter_band {
  double intercept = 1.0;
  double slope = 0.0;
  double factor(double angle) const { return intercept + slope * std::fabs(angle); }
};

// The band of a signed batter angle: ≥ 0 the pushed pile, < 0 the pulled pile.
// Angles beyond 30 degrees are the caller's to refuse.
inline batter_band batter_band_of(double angle) {
  const double a = std::fabs(angle);
  if (angle >= 0)
    return a <= 10 ? batter_band{1.0, -0.026} : a <= 20 ? batter_band{0.98, -0.024} : batter_band{0.84, -0.017};
  return a <= 10 ? batter_band{1.0, 0.034} : a <= 20 ? batter_band{0.95, 0.039} : batter_band{0.71, 0.051};
}

}  // namespace hikae
