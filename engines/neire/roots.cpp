/*
 * Finds the smallest real root of a polynomial of degree three or less in an interval. Closed
 * forms gather the real roots in a vector, passing down a degree when the leading coefficient is
 * negligible; the search then keeps the smallest one inside the interval, and turns to bisection
 * or an end point if none is there.
 */
#include "engines/neire/roots.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engines/common/rounding.h"

namespace neire {

namespace {

constexpr double kNegligible = 1e-12;
constexpr double kRootSlack = 1e-9;
constexpr int kBisections = 200;

void quadratic_roots(double a, double b, double c, std::vector<double>& roots) {
  if (std::fabs(a) < kNegligible) {
    if (std::fabs(b) >= kNegligible) roots.push_back(-c / b);
    return;
  }
  const double disc = b * b - 4 * a * c;
  if (disc < 0) return;
  // The form without cancellation.
  const double q = -0.5 * (b + std::copysign(std::sqrt(disc), b));
  // q is 0 when b and c are both 0; the double root 0 then comes from q / a alone.
  if (q != 0) roots.push_back(c / q);
  roots.push_back(q / a);
}

void cubic_roots(const double c[4], std::vector<double>& roots) {
  const double scale = std::max({std::fabs(c[1]), std::fabs(c[2]), std::fabs(c[3])});
  if (std::fabs(c[0]) <= kNegligible * std::max(scale, 1.0)) {
    quadratic_roots(c[1], c[2], c[3], roots);
    return;
  }
  // x = t - b/3: t^3 + p t + q = 0.
  const double b = c[1] / c[0];
  const double cc = c[2] / c[0];
  const double d = c[3] / c[0];
  const double p = cc - b * b / 3.0;
  const double q = 2.0 * b * b * b / 27.0 - b * cc / 3.0 + d;
  const double shift = -b / 3.0;
  const double disc = q * q / 4.0 + p * p * p / 27.0;
  if (disc > 0) {
    const double s = std::sqrt(disc);
    roots.push_back(std::cbrt(-q / 2.0 + s) + std::cbrt(-q / 2.0 - s) + shift);
    return;
  }
  // With disc not above 0, p = 0 means q = 0 as well: a triple root. Leaving here also keeps p and
  // r from being zero divisors below.
  if (p == 0) {
    roots.push_back(shift);
    return;
  }
  const double r = 2.0 * std::sqrt(-p / 3.0);
  // Rounding can push the cosine just outside [-1, 1], where acos gives NaN.
  const double arg = std::clamp(3.0 * q / (p * r), -1.0, 1.0);
  const double phi = std::acos(arg) / 3.0;
  for (int k = 0; k < 3; ++k) roots.push_back(r * std::cos(phi - 2.0 * engine::kPi * k / 3.0) + shift);
}

double bisect(const double c[4], double lo, double hi) {
  double f_lo = evaluate_cubic(c, lo);
  for (int i = 0; i < kBisections && hi - lo > 0; ++i) {
    const double mid = 0.5 * (lo + hi);
    const double f_mid = evaluate_cubic(c, mid);
    if (f_mid == 0) return mid;
    if ((f_lo < 0) == (f_mid < 0)) {
      lo = mid;
      f_lo = f_mid;
    } else {
      hi = mid;
    }
  }
  return 0.5 * (lo + hi);
}

}  // namespace

double evaluate_cubic(const double c[4], double x) { return ((c[0] * x + c[1]) * x + c[2]) * x + c[3]; }

double smallest_root_in(const double c[4], double lo, double hi) {
  std::vector<double> roots;
  cubic_roots(c, roots);
  const double slack = kRootSlack * std::max(1.0, hi - lo);
  // Starts beyond the accepted range to mark that no root was found. On [0, 5] the slack is 5e-9,
  // so a root at 5 + 3e-9 still counts and is clamped to 5.
  double best = hi + 2 * slack;
  for (double r : roots) {
    if (std::isfinite(r) && r >= lo - slack && r <= hi + slack) best = std::min(best, r);
  }
  if (best <= hi + slack) return std::clamp(best, lo, hi);
  const double f_lo = evaluate_cubic(c, lo);
  const double f_hi = evaluate_cubic(c, hi);
  if ((f_lo < 0) != (f_hi < 0)) return bisect(c, lo, hi);
  return std::fabs(f_lo) <= std::fabs(f_hi) ? lo : hi;
}

}  // namespace neire
