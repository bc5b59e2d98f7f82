#pragma once
// Rounding by the run's rule and the small numeric helpers the engines share.

namespace engine {

inline constexpr double kPi = 3.141592653589793;

// The rule a run rounds by, named by the input file's rounding switch: 0 rule
// A (a half goes to the even neighbour), anything else rule B (a half rounds
// away from zero). Every calculation is given the rule of its run.
class Rounding {
public:
  static constexpr Rounding from_switch(int code) { return Rounding(code == 0); }
  static constexpr Rounding half_to_even() { return Rounding(true); }
  static constexpr Rounding half_away_from_zero() { return Rounding(false); }

  // `value` rounded to `decimals` decimals (negative: to tens, hundreds, ...).
  double round_to_decimals(double value, int decimals) const;

  // An angle in radians rounded on the degree scale: decimals 0 to whole
  // seconds of arc, otherwise to that many decimals of a degree.
  double round_angle(double radians, int decimals) const;

private:
  explicit constexpr Rounding(bool half_to_even) : half_to_even_(half_to_even) {}
  bool half_to_even_;
};

// base to a whole-number power (negative: the reciprocal).
double int_power(double base, int exponent);

// result = y1 + (x - x1)(y2 - y1)/(x2 - x1). A zero-length interval shows the
// error box, leaves result unchanged and the run goes on.
int interpolate_linear(double x1, double y1, double x2, double y2, double x, double& result);

// The level a run's depths are measured down from (the tie level in NEIRE and
// HIKAE), metres, and the conversions between depths and levels.
struct DepthDatum {
  double reference_level = 0;
  double level_of(double depth) const { return reference_level - depth; }
  double depth_of(double level) const { return reference_level - level; }
};

// (x2 - x1)(y4 - y3) - (y2 - y1)(x4 - x3).
double cross_product_2d(double x1, double y1, double x2, double y2, double x3, double y3,
                        double x4, double y4);

// Intersection of the lines through P1P2 and P3P4. -1 when parallel (x, y
// = 0); else 0 within both segments, 1 outside the first only, 2 outside the
// second only, 3 outside both.
int intersect_segments(double x1, double y1, double x2, double y2, double x3, double y3,
                       double x4, double y4, double& x, double& y);

}  // namespace engine
