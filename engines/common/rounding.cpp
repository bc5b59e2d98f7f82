#include "engines/common/rounding.h"

#include <cmath>
#include <cstdlib>

#include "engines/common/shell.h"

namespace engine {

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
  // k: the integer part of log10(v), cut toward zero.
  const int k = static_cast<int>(std::trunc(std::log10(v)));
  const double e = 1.0 / int_power(10.0, 14 - k);
  double rounded = std::floor((v + 0.5) + e);
  if (half_to_even_) {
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

int interpolate_linear(double x1, double y1, double x2, double y2, double x, double& result) {
  if (std::fabs(x2 - x1) < 1e-15) {
    platform::show_error_box("(ERROR)-一次補間の計算で元の長さが0.0になっています.");
    return 0;
  }
  result = y1 + (x - x1) * (y2 - y1) / (x2 - x1);
  return 0;
}

double cross_product_2d(double x1, double y1, double x2, double y2, double x3, double y3,
                        double x4, double y4) {
  return (x2 - x1) * (y4 - y3) - (y2 - y1) * (x4 - x3);
}

int intersect_segments(double x1, double y1, double x2, double y2, double x3, double y3,
                       double x4, double y4, double& x, double& y) {
  x = 0.0;
  y = 0.0;
  const double d = cross_product_2d(x1, y1, x2, y2, x3, y3, x4, y4);
  if (std::fabs(d) < 1e-10) return -1;
  const double t = cross_product_2d(x1, y1, x3, y3, x3, y3, x4, y4) / d;
  const double s = cross_product_2d(x3, y3, x1, y1, x1, y1, x2, y2) /
                   cross_product_2d(x3, y3, x4, y4, x1, y1, x2, y2);
  if (std::fabs(s) < std::fabs(t)) {
    x = (1.0 - s) * x3 + s * x4;
    y = (1.0 - s) * y3 + s * y4;
  } else {
    x = (1.0 - t) * x1 + t * x2;
    y = (1.0 - t) * y1 + t * y2;
  }
  int code = 0;
  if (t < 0.0 || t > 1.0) code += 1;
  if (s < 0.0 || s > 1.0) code += 2;
  return code;
}

}  // namespace engine
