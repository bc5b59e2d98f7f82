/*
 * Recomputes collapse angles, pressure coefficients and strengths from soil constants, so that
 * printed rows can be compared with them. The formulas are pure functions of one seismic angle
 * theta, and the ordinary case is theta = 0. Because a printed seismic value is rounded,
 * over_theta runs a formula at several thetas and returns the span of results; taken_angle first
 * narrows that input to the printed angle alone. Where a root has no real value, the sand angles
 * give 0, the clay angles nothing and okabe_mu -1, so callers must tell these from real angles.
 */
#include "tools/run_checks/pressure_formulas.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace sweep {

// With phi = 30 degrees and the rest 0, r = 1 and the cotangent is 1.155 - 0.577 = 0.577, giving
// 60 degrees; the passive form adds the tangent and gives 30.
double sand_angle_active(double phi, double delta, double theta, double beta) {
  const double r = std::sin(phi + delta) * std::cos(delta + theta) / (std::sin(phi - beta - theta) * std::cos(-beta));
  if (r < 0.0) return 0.0;
  const double a = phi + delta - beta;
  return beta + std::atan(1.0 / (std::sqrt(r) / std::cos(a) - std::tan(a)));
}

double sand_angle_passive(double phi, double delta, double theta, double beta) {
  const double r = std::sin(phi - delta) * std::cos(delta - theta) / (std::sin(phi + beta - theta) * std::cos(-beta));
  if (r < 0.0) return 0.0;
  const double b = phi - delta + beta;
  return beta + std::atan(1.0 / (std::sqrt(r) / std::cos(b) + std::tan(b)));
}

double active_coefficient(double phi, double delta, double theta, double beta) {
  // A negative product under the root, as when phi < beta + theta, is clamped to 0 so that the
  // square root stays real.
  const double r =
      std::max(0.0, std::sin(phi + delta) * std::sin(phi - beta - theta) / (std::cos(-beta) * std::cos(delta + theta)));
  const double k = std::pow(std::cos(phi - theta), 2) /
                   (std::cos(delta + theta) * std::cos(theta) * std::pow(1.0 + std::sqrt(r), 2));
  // Keeps only the component along cos(delta), so callers multiply by the load without applying
  // delta again.
  return k * std::cos(delta);
}

double passive_coefficient(double phi, double delta, double theta, double beta) {
  const double r =
      std::max(0.0, std::sin(phi - delta) * std::sin(phi + beta - theta) / (std::cos(-beta) * std::cos(delta - theta)));
  const double k = std::pow(std::cos(phi - theta), 2) /
                   (std::cos(delta - theta) * std::cos(theta) * std::pow(1.0 - std::sqrt(r), 2));
  return k * std::cos(delta);
}

std::optional<double> clay_angle_standard(double overburden, double w, double c, double theta) {
  // Must precede the division by c.
  if (c < 0.00001) return std::nullopt;
  const double r = 1.0 - std::tan(theta) * (overburden + 2.0 * w) / (2.0 * c);
  if (r < 0.0) return std::nullopt;
  return std::atan(std::sqrt(r));
}

std::optional<double> clay_angle_okabe(double overburden, double w, double c, double theta) {
  if (c < 0.00001) return std::nullopt;
  const double x = std::sin(theta) + 2.0 * c * std::cos(theta) / (overburden + w);
  // For a positive load this turns negative only with a negative theta, which the passive side
  // passes.
  const double r = x * x - std::sin(theta) * std::sin(theta);
  if (r < 0.0) return std::nullopt;
  return (kPi / 2.0 - std::atan(std::sin(theta) / std::sqrt(r))) / 2.0;
}
// At zeta = 45 degrees, theta = 0 and factor 1 this reduces to s - 2c; factor 0 drops the cohesion
// term.
double clay_seismic_strength(double s, double c, double zeta, double theta, double cohesion_factor) {
  return s * std::sin(zeta + theta) / (std::cos(theta) * std::sin(zeta)) -
         cohesion_factor * c / (std::cos(zeta) * std::sin(zeta));
}

double okabe_mu(double overburden, double w, double c, double phi, double delta, double theta) {
  const double a = std::sin(delta + theta);
  const double t =
      std::fabs(overburden + w) >= 0.0001 ? 2.0 * c * std::cos(phi) * std::cos(theta) / (overburden / 2.0 + w) : 0.0;
  const double x1 =
      std::cos(theta) * std::sin(phi + delta) - std::cos(delta) * std::sin(-phi + theta) + t * std::cos(delta);
  const double x2 =
      std::sin(delta) * std::sin(-phi + theta) + std::sin(theta) * std::sin(phi + delta) - t * std::sin(delta);
  const double r = x1 * x1 - a * a + x2 * x2;
  if (r < 0.0) return -1.0;
  // Near a zero denominator the angle is fixed at 90 degrees, whatever the numerator's sign.
  const double angle =
      std::fabs(x1 * x1 - a * a) < 0.0001 ? kPi / 2.0 : std::atan2(x1 * x2 + a * std::sqrt(r), x1 * x1 - a * a);
  return (phi - angle + kPi / 2.0) / 2.0;
}

double okabe_p1(double overburden, double w, double zeta, double phi, double delta, double theta) {
  return (overburden + w) * std::sin(zeta - phi + theta) * std::cos(-zeta) /
         (std::cos(theta) * std::cos(-zeta + phi + delta) * std::sin(zeta));
}

double okabe_p2(double c, double zeta, double phi, double delta) {
  return c * std::cos(phi) / (std::cos(-zeta + phi + delta) * std::sin(zeta));
}

Seismic taken_angle(const Seismic& seismic) {
  if (!seismic.angle) return seismic;
  Printed angle = *seismic.angle;
  // A zero half unit makes all three steps of over_theta fall on the same angle.
  angle.half_unit = 0.0;
  return Seismic{std::nullopt, angle};
}

Range over_theta(const Seismic& seismic, const std::function<double(double)>& f) {
  std::vector<double> thetas;
  // Samples only both ends and the middle, so an extreme of f between them is not seen.
  for (double step : {-1.0, 0.0, 1.0}) {
    if (seismic.k) thetas.push_back(std::atan(seismic.k->value + step * seismic.k->half_unit));
    if (seismic.angle) thetas.push_back((seismic.angle->value + step * seismic.angle->half_unit) * kDegree);
  }
  if (thetas.empty()) thetas.push_back(0.0);
  Range range{1e300, -1e300};
  for (double theta : thetas) {
    const double value = f(theta);
    range.low = std::min(range.low, value);
    range.high = std::max(range.high, value);
  }
  return range;
}

}  // namespace sweep
