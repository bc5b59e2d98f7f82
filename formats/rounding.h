#pragma once
// Rounding to a number of decimals by the rule a design chooses (JIS Z 8401
// rule A or rule B), the rule the main program rounds by and the one whose
// switch the engines' input and result files carry.

namespace formats {

inline constexpr double kPi = 3.141592653589793;

// Where the tolerance added before truncation sits: one unit of the digit 14
// places below the scaled value's order of magnitude, that order being the
// integer part of its common logarithm rounded down (the main program) or cut
// toward zero (the batch programs). The two differ only under rule B, for a
// scaled value below 1 within about 1e-14 of one half: 4.9999999999999698 to
// tens is 0 with the order rounded down and 10 with it cut toward zero.
enum class MagnitudeOrder { kRoundedDown, kCutTowardZero };

// The rule a value is rounded by, named by the rounding switch of the design
// and of the files: 0 rule A (a half goes to the even neighbour), anything
// else rule B (a half rounds away from zero).
class Rounding {
public:
  // The batch programs' rounding by their input file's switch.
  static constexpr Rounding from_switch(int code) { return Rounding(code == 0, MagnitudeOrder::kCutTowardZero); }
  // The main program's rounding by the project's rounding rule.
  static constexpr Rounding of_main_program(int rounding_rule) {
    return Rounding(rounding_rule == 0, MagnitudeOrder::kRoundedDown);
  }
  static constexpr Rounding half_to_even() { return from_switch(0); }
  static constexpr Rounding half_away_from_zero() { return from_switch(1); }

  // `value` rounded to `decimals` decimals (negative: to tens, hundreds, ...).
  double round_to_decimals(double value, int decimals) const;

  // An angle in radians rounded on the degree scale: decimals 0 to whole
  // seconds of arc, otherwise to that many decimals of a degree.
  double round_angle(double radians, int decimals) const;

private:
  constexpr Rounding(bool half_to_even, MagnitudeOrder order) : half_to_even_(half_to_even), order_(order) {}
  bool half_to_even_;
  MagnitudeOrder order_;
};

// base to a whole-number power (negative: the reciprocal).
double int_power(double base, int exponent);

}  // namespace formats
