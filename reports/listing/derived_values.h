#pragma once
// Values the listings work out from the project's records rather than print
// as read. Every rounding follows the design's rounding rule.

#include <array>

#include "engines/common/rounding.h"
#include "project/project_data.h"

namespace listing {

// The rule the listings round by: the design's rounding rule.
engine::Rounding rounding_of(const app::BasicConditions& basic);

// The residual water level: rule 0 L.W.L. + 2/3 of (H.W.L. - L.W.L.) rounded
// to 2 decimals, rule 1 L.W.L. + the whole difference, any other rule the
// level as given.
double residual_water_level(const app::BasicConditions& basic);

// The design seismic coefficient from its factors: k = regional coefficient x
// ground factor x importance factor, and r = k rounded to kh_digits decimals
// (kh_rounding 0), or to half steps of the last digit (any other rounding).
struct SeismicCoefficient {
  double k = 0;
  double r = 0;
};
SeismicCoefficient design_seismic_coefficient(engine::Rounding rounding, const app::SeismicConditions& seismic);
// Whether the design seismic coefficient is worked out from its factors: a
// port design under the port standard with the factors chosen.
bool kh_from_factors(const app::ProjectData& project);

// A soil row the lists print: both unit weights given. The first row that is
// not ends the table.
bool soil_row_listed(const app::SoilLayerRow& row);
// A soil row the design-conditions figure draws: either unit weight given.
// The first row that is not ends the table.
bool soil_row_drawn(const app::SoilLayerRow& row);
// The number of rows of `rows` before the first one that `in_use` rejects,
// among the rows a layer table stores.
int soil_rows_in_use(const std::array<app::SoilLayerRow, 16>& rows, bool (*in_use)(const app::SoilLayerRow&));

// Port mode: the years the front wall corrodes on its sea side (protected
// years count by their unprotected fraction), and the allowance of a rate
// over a number of years, rounded to 2 decimals.
double sea_side_years(const app::Corrosion& corrosion);
double corrosion_allowance(engine::Rounding rounding, double rate, double years);
// The allowance of a member that corrodes on both faces, from a rate (port
// mode) or from the allowance of one face (river mode), rounded to 2 decimals.
double both_faces_allowance(engine::Rounding rounding, double rate, double years);
double both_faces_allowance(engine::Rounding rounding, double one_face);

// Young's modulus (kN/mm2) as the engines take it: the given one, else the
// default of the member (a concrete sheet pile or a steel one).
double young_modulus_used(double given, bool concrete);

// The allowable stresses (N/mm2) of the ordinary, seismic and third case
// that a steel front wall or anchor member takes where none is given, by its
// kind and grade (`designation` and `material` as the pages hold them).
std::array<double, 3> steel_allowable_defaults(int designation, int material);

}  // namespace listing
