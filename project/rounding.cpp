#include "project/rounding.h"

#include <cmath>

namespace app {

double Log10(double x) { return std::log(x) / std::log(10.0); }

namespace {

// Rule A treats a scaled fraction within 0.0001 of one half as a tie.
bool is_tie(double scaled) {
  const double fraction = scaled - std::trunc(scaled);
  return fraction > 0.4999 && fraction < 0.5001;
}

// A tie goes to the even neighbour. The parity is taken on the double itself,
// so a scaled value beyond the range of any integer type cannot overflow.
double round_tie_to_even(double scaled) {
  const double whole = std::trunc(scaled);
  return std::fmod(whole, 2.0) == 0.0 ? whole : whole + 1.0;
}

// Half up, with one unit of about the fifteenth significant digit added so
// that a value a few units in the last place below a half still goes up.
double round_half_up(double scaled) {
  const double k = std::floor(Log10(scaled));
  const double e = 1.0 / std::pow(10.0, 14.0 - k);
  return std::trunc((scaled + 0.5) + e);
}

}  // namespace

double RoundToDecimals(double value, double digits, std::int16_t rule_switch) {
  if (value == 0.0) return 0.0;
  const double scale = std::pow(10.0, digits);
  const double scaled = std::fabs(value) * scale;
  const bool rule_a = rule_switch == 0;
  const double rounded =
      rule_a && is_tie(scaled) ? round_tie_to_even(scaled) : round_half_up(scaled);
  const double result = rounded / scale;
  return value < 0.0 ? -result : result;
}

}  // namespace app
