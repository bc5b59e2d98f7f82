#pragma once
// Forces and moments about the reference level (the tie level) of the loads
// above the virtual sea bottom: the other external loads and the load
// triangles of the net load strips.

#include "engines/common/rounding.h"
#include "engines/epress/load_tables.h"
#include "engines/epress/run_settings.h"

namespace epress {

// force x arm, 3 decimals.
double strip_moment(engine::Rounding rounding, double force, double arm);

// Arm and moment of every other load of the case; their force and moment sums
// (not rounded). Resets the other-load sums first.
void other_load_resultant(engine::Rounding rounding, const formats::CalDatOtherLoads& loads_input, CaseLoads& loads);

// The triangles of one strip: the top one with corners (0, t), (p_top, t),
// (0, b) when p_top is not 0 at 3 decimals, the bottom one with corners
// (p_top, t), (p_bottom, b), (0, b) when p_bottom is not 0 at 3 decimals.
// Corners are (pressure, level).
void split_strip_triangles(engine::Rounding rounding, int strip, double top, double bottom, double p_top,
                           double p_bottom, CaseLoads& loads);

// Adds one triangle (three corners, its base value and height) to the case's
// triangles and triangle sums.
void add_triangle(engine::Rounding rounding, int strip, int slot, const double (&pressure)[3], const double (&level)[3],
                  double base, double height, CaseLoads& loads);

// The triangles of the net load strips down to the virtual sea bottom (a strip
// that reaches below it is cut there with 0 at the cut), then the totals with
// the other loads and the lever arm of the resultant (0 when the total force
// is 0).
void load_strip_resultant(engine::Rounding rounding, CaseLoads& loads);

}  // namespace epress
