#pragma once
// The earth-pressure formulas as the chapters print them: the collapse
// angles and coefficients of sand, the seismic collapse angle of clay (the
// standard formula and Okabe's form), the seismic strength of clay, and the
// modified Okabe form of c-phi soil. Angles in radians.

#include <functional>
#include <optional>

#include "tools/run_checks/chapter_items.h"
#include "tools/run_checks/printed_check.h"

namespace sweep {

inline constexpr double kPi = 3.141592653589793;
inline constexpr double kDegree = kPi / 180.0;

double sand_angle_active(double phi, double delta, double theta, double beta);
double sand_angle_passive(double phi, double delta, double theta, double beta);
double active_coefficient(double phi, double delta, double theta, double beta);
double passive_coefficient(double phi, double delta, double theta, double beta);

// The seismic collapse angle of clay by the standard formula; nothing when
// its root is negative or the layer has no cohesion.
std::optional<double> clay_angle_standard(double overburden, double w, double c, double theta);
// By Okabe's form; nothing where it has no root either or no cohesion.
std::optional<double> clay_angle_okabe(double overburden, double w, double c, double theta);

double clay_seismic_strength(double s, double c, double zeta, double theta, double cohesion_factor);

// The modified Okabe form of c-phi soil: its collapse angle mu (-1 where its
// root is negative) and its two terms P1 and P2.
double okabe_mu(double overburden, double w, double c, double phi, double delta, double theta);
double okabe_p1(double overburden, double w, double zeta, double phi, double delta, double theta);
double okabe_p2(double c, double zeta, double phi, double delta);

// The seismic coefficient of a point and its seismic angle in degrees, as
// the soil-constant table prints them; neither for the ordinary case or a
// point that has no coefficient of its own (its angle is 0).
struct Seismic {
  std::optional<Printed> k, angle;
};

// The seismic angle the engines take: the printed angle as it stands (they
// round atan k to the digit the table prints), where the table prints one.
Seismic taken_angle(const Seismic& seismic);

// The range of f over the seismic angles the printed values stand for: the
// angle of the coefficient and the printed angle, each within the half of
// its last digit.
Range over_theta(const Seismic& seismic, const std::function<double(double)>& f);

}  // namespace sweep
