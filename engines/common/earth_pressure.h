#pragma once
// Earth-pressure formulas of the port design standard shared by the earth-
// pressure engine and the anchorage engine: collapse angles of sandy and
// cohesive soil, Mononobe-Okabe coefficients, the intensities of sandy and
// cohesive layers and the blending of cohesive seismic pressures in the 10 m
// below the reference level.
//
// Angles are radians, lengths metres, unit weights kN/m3, pressures kN/m2.
// The questions these routines ask end the program (ProgramExit, code 1) when
// answered No.

#include "engines/common/rounding.h"

namespace engine {

// Side of the wall a collapse angle belongs to.
enum class WallSide { Active = 0, Passive = 1 };

// Form of the cohesive seismic collapse angle.
enum class ClayAngleForm { Standard = 0, Okabe = 1 };

// Point of a layer.
enum class LayerPoint { Top = 0, Bottom = 1 };

// Marker of a cohesive pressure candidate that was not formed.
inline constexpr double kNoCandidate = -99999.9;

// The value under the root of a sandy layer's collapse-angle formula (beta
// ground slope, phi internal friction, delta wall friction, psi wall angle,
// theta seismic angle): the formula has no angle where it is negative.
double sand_collapse_root(double beta, double phi, double delta, double psi, double theta, WallSide side);

// Collapse angle of a sandy layer, with the angles named as above. A negative
// root asks whether to go on with 0.
double sand_collapse_angle(double beta, double phi, double delta, double psi, double theta,
                           WallSide side);

// Horizontal Mononobe-Okabe coefficients, rounded to 4 decimals.
double active_pressure_coefficient(Rounding rounding, double beta, double phi, double delta, double psi, double theta);
double passive_pressure_coefficient(Rounding rounding, double beta, double phi, double delta, double psi, double theta);

// Whether the passive coefficient's formula has a value: the root sqrt(R) of
// its denominator's (1 - sqrt(R))^2 lies below 1. As the ground rises in
// front of the wall (or phi and the wall friction grow) R grows; at 1 the
// denominator vanishes and the coefficient has no bound, and beyond 1 the
// formula's values come back from the far side of that pole, falling as the
// ground rises further, which no wedge of soil gives.
bool passive_coefficient_bounded(double beta, double phi, double delta, double psi, double theta);

// K (overburden + w cos psi / cos(psi - beta)), rounded to 3 decimals.
double sand_pressure_intensity(Rounding rounding, double k, double overburden, double surcharge, double delta,
                               double psi, double beta);

// Seismic collapse angle of a cohesive layer, or a negative value when none
// results (-1 without cohesion). formula_switch 3 takes the default angle
// (degrees) in the standard form. show_notice_box 1 shows the negative-root
// notice.
double clay_seismic_collapse_angle(int show_notice_box, double level, double overburden,
                                   double surcharge, double cohesion, double theta,
                                   ClayAngleForm form, int formula_switch,
                                   double default_angle_deg);

// Seismic collapse angle of a cohesive active point by the Okabe form, where
// the standard form's root is negative. A point without cohesion has no angle
// by this form either (its root closes only on a flat wedge, whose pressure
// has no bound): it takes the default angle (degrees), as a point does
// wherever no angle results. show_notice_box as above.
double clay_okabe_angle_or_default(int show_notice_box, double level, double overburden, double surcharge,
                                   double cohesion, double theta, double default_angle_deg);

// Switches of the cohesive active intensity.
struct ClayPressureSwitches {
  int ordinary_method = 0;               // 0 max(F, L), 1 F, other L
  double consolidation_coefficient = 0;  // k: lower bound L = k (overburden + w)
  int seismic_formula = 1;               // 1 max(F, L), 2 F, other L
  int seismic_method = 2;                // 1..4: handling of the 10 m band
};

// Whether the seismic intensity of a cohesive point takes the ordinary
// formula S - 2c instead of the seismic one: from 10 m below the reference
// level on (depth 10 or more), and under seismic methods 1 and 4 at a layer
// bottom below the reference level, whose values were taken 10 m below it.
bool clay_point_takes_ordinary_formula(double depth, LayerPoint point, int seismic_method);

// Active intensity of a cohesive point, rounded to 3 decimals; the formula
// value and the lower bound go to formula_value and lower_bound (each rounded,
// kNoCandidate when not formed). depth is the point's depth below the
// reference level; cohesion_factor 1 keeps the cohesion term, 0 drops it. A
// seismic point that needs the formula with a collapse angle below 0.0001 is
// fatal.
double clay_pressure_intensity(Rounding rounding, int seismic_switch, double depth, double overburden, double surcharge,
                               double cohesion, double collapse_angle, double theta, LayerPoint point,
                               const ClayPressureSwitches& switches, double cohesion_factor, double& formula_value,
                               double& lower_bound);

// Adjusts the top and bottom intensities of a cohesive layer in the seismic
// case near and below the reference level datum_level (the design sea bottom
// in the earth-pressure engine); reference_pressure is the upper comparison
// value. Nothing happens in the ordinary case.
void blend_pressure_near_level(Rounding rounding, int seismic_switch, double top_level, double thickness,
                               double& pressure_top, double& pressure_bottom, double reference_pressure,
                               double datum_level, int seismic_method, int upper_comparison, int lower_comparison);

// Passive intensity of a cohesive point: overburden + w + 2c, 3 decimals.
double clay_passive_pressure(Rounding rounding, double overburden, double surcharge, double cohesion);

}  // namespace engine
