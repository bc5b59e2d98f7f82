#pragma once
// Values the listings work out from the design conditions rather than print
// as read. Every rounding follows the design's rounding rule (the engine's
// rounding_switch, which read_design_conditions sets).

#include "reports/listing/design_conditions.h"

namespace listing {

// The residual water level: rule 0 L.W.L. + 2/3 of (H.W.L. - L.W.L.) rounded
// to 2 decimals, rule 1 L.W.L. + the whole difference, any other rule the
// level as given.
double residual_water_level(const design_conditions& dc);

// The design seismic coefficient from its factors: k = regional coefficient x
// ground factor x importance factor, and r = k rounded to kh_digits decimals
// (kh_rounding 0), or to half steps of the last digit (any other rounding).
struct SeismicCoefficient {
  double k = 0;
  double r = 0;
};
SeismicCoefficient design_seismic_coefficient(const design_conditions& dc);

// Port mode: the years the front wall corrodes on its sea side (protected
// years count by their unprotected fraction), and the allowance of a rate
// over a number of years, rounded to 2 decimals.
double sea_side_years(const design_conditions& dc);
double corrosion_allowance(double rate, double years);
// The allowance of a member that corrodes on both faces, from a rate (port
// mode) or from the allowance of one face (river mode), rounded to 2 decimals.
double both_faces_allowance(double rate, double years);
double both_faces_allowance(double one_face);

}  // namespace listing
