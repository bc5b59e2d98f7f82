#include "formats/rounding.h"

#include <cmath>

namespace formats {

double Rounding::round_to_decimals(double value, int decimals) const {
  if (value == 0.0) return 0.0;
  // A value that is not finite has no decimals to round (and no logarithm to
  // take); it is passed on as it is.
  if (!std::isfinite(value)) return value;
  const double scale = int_power(10.0, decimals);
  const double v = std::fabs(value) * scale;
  // Scaled beyond the range of a double, the value has no digits left to
  // round; scaled to nothing, it lies far below the rounding unit. Neither has
  // a logarithm to take.
  if (!std::isfinite(v)) return value;
  if (v == 0.0) return 0.0;
  const double log = std::log10(v);
  const int k = static_cast<int>(order_ == MagnitudeOrder::kRoundedDown ? std::floor(log) : std::trunc(log));
  // One unit of about the fifteenth significant digit, so that a value a few
  // units in the last place below a half still goes up.
  const double e = 1.0 / int_power(10.0, 14 - k);
  double rounded = std::floor((v + 0.5) + e);
  if (half_to_even_) {
    // A scaled fraction within 0.0001 of one half is a tie.
    const double t = std::floor(v + e);
    const double f = v - t;
    if (f > 0.4999 && f < 0.5001) {
      // The parity of t, taken on the double itself so no integer overflows.
      rounded = std::fmod(t, 2.0) == 0.0 ? t : t + 1.0;
    }
  }
  const double result = rounded / scale;
  return value < 0.0 ? -result : result;
}

double Rounding::round_angle(double radians, int decimals) const {
  const double scale = decimals == 0 ? 3600.0 : 1.0;
  return round_to_decimals(radians * 180.0 / kPi * scale, decimals) / scale * kPi / 180.0;
}

double int_power(double base, int exponent) {
  unsigned int bits = static_cast<unsigned int>(exponent < 0 ? -static_cast<long>(exponent) : exponent);
  double result = 1.0;
  double square = base;
  while (bits != 0) {
    if ((bits & 1U) != 0) result *= square;
    square *= square;
    bits >>= 1U;
  }
  return exponent < 0 ? 1.0 / result : result;
}

}  // namespace formats
