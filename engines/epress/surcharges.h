#pragma once
// Surcharges of the case in the active and passive work rows and, in the
// seismic case, the seismic coefficients and angles of every row and the
// seismic collapse angles of the land-side layers.

#include "engines/epress/epress_state.h"

namespace epress {

// Ordinary case: the ordinary surcharges from the ground-top row (active) and
// the sea-bottom row (passive) down, collapse angles cleared. Nothing in the
// seismic case.
void set_ordinary_surcharges(EpressState& state);

// Seismic case: surcharges, apparent seismic coefficients and angles from the
// two tables, and the land layers' collapse angles. Nothing in the ordinary
// case.
void set_seismic_layer_angles(EpressState& state, formats::ApparentSeismicTable& land,
                              formats::ApparentSeismicTable& sea);

// The seismic active surcharge in every land row from the ground top down.
void set_seismic_surcharges(EpressState& state);

// The seismic collapse angles of active row `row` (sandy and cohesive layers).
void seismic_collapse_angles(EpressState& state, int row);

// The angle used for a cohesive layer from its top and bottom angles (negative:
// none) and the default seismic active angle (degrees); `code` 0 neither, 1
// bottom only, 2 top only, 3 both.
double average_clay_angles(double top_angle, double bottom_angle, double default_angle_deg,
                           int& code);

}  // namespace epress
