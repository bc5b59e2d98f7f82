#pragma once
// The anchor plate's stability against sliding: the passive resistance in
// front of the plate against the tie force plus the active pressure behind
// it, per metre of wall, for every computed case. The pressures over the
// plate's height are cut into slices and each slice into rectangle or
// triangle strips whose forces add up to the resultants.
//
// Depths are metres below the front wall's tie point, intensities kN/m2,
// forces kN/m.

#include <array>
#include <optional>
#include <vector>

#include "engines/common/rounding.h"
#include "engines/hikae/hikae_input.h"
#include "formats/soil_kinds.h"

namespace hikae {

struct pressure_slice {
  double top = 0, bottom = 0;
  double intensity_top = 0, intensity_bottom = 0;  // never negative
};

inline constexpr int kRectangleStrip = 1;
inline constexpr int kTriangleStrip = 0;

struct pressure_strip {
  int kind = kTriangleStrip;
  double width = 0;   // intensity
  double height = 0;
  double force = 0;
};

// One side of the plate in one case. The header values of the top layer and
// the reduction belong to the passive side.
struct pressure_strip_table {
  std::vector<pressure_slice> slices;
  std::optional<formats::SoilKind> top_kind;  // the passive side's top layer
  double top_kp = 0;
  double top_unit_weight = 0;
  double top_thickness = 0;
  double reduction_depth = 0;
  double reduction_force = 0;   // delta Pp
  int reduced = 0;
  std::vector<pressure_strip> strips;
  double total = 0;
};

struct plate_case_result {
  double active = 0;        // Pa
  double net_passive = 0;   // Pp - delta Pp
  double tie_force = 0;     // T, per metre of wall
  double safety_factor = 0;
  double required = 0;
};

struct plate_safety_result {
  double plate_top = 0, plate_bottom = 0, plate_tie_level = 0;
  std::array<plate_case_result, kCaseCount> cases{};
  double tie_spacing = 0;  // l of the towing case's tie force (m)
};

// Adds the strips of one slice with corner intensities x (0, top, 0, bottom)
// at the depths y (top, top, bottom, bottom): nothing for a slice without
// pressure, one rectangle for a constant one, else a triangle on each edge
// that carries pressure.
void split_pressure_strip(engine::Rounding rounding, pressure_strip_table& table, const std::array<double, 4>& x,
                          const std::array<double, 4>& y);

// The strips and the total force of every slice of the table.
void pressure_diagram_resultants(engine::Rounding rounding, pressure_strip_table& table);

// The safety factors of every computed case from the plate's strip tables
// (indexed by case) and the tie reactions per metre. A case with neither a
// tie force nor an active resultant has no factor: that is refused.
void plate_safety_factors(const hikae_input& input, std::array<pressure_strip_table, kCaseCount>& active,
                          std::array<pressure_strip_table, kCaseCount>& passive, double ordinary_reaction,
                          double seismic_reaction, plate_safety_result& safety);

// Orientation of a closed polygon (the last point repeats the first): 1 when
// it runs counterclockwise around its lowest vertex.
int polygon_is_counterclockwise(const std::vector<double>& x, const std::vector<double>& y);

// Winding test of (px, py) against a closed polygon, traversed backward when
// `reverse` is 1 so that the traversal is clockwise: 0 inside, 1 outside,
// 2 on the outline (a point on an edge or at a vertex).
int point_in_polygon(double px, double py, const std::vector<double>& x, const std::vector<double>& y, int reverse);

inline constexpr int kInsidePolygon = 0;
inline constexpr int kOutsidePolygon = 1;
inline constexpr int kOnPolygon = 2;

}  // namespace hikae
