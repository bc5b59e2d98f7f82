#pragma once
// Water pressures on the land side of the wall: the residual water pressure
// between the residual water level (R.W.L.) and the low water level (L.W.L.),
// and the dynamic water pressure of the seismic case by Westergaard's formula.

#include "engines/epress/epress_state.h"
#include "engines/epress/load_tables.h"

namespace epress {

// Residual water pressure at a level: 0 at and above the R.W.L., growing
// linearly to `full` at the L.W.L., `full` below. Not rounded.
double residual_water_at(double level, double full, double rwl, double lwl);

// RWP = (R.W.L. - L.W.L.) x unit weight of water, 3 decimals. The residual water
// pressures at the top and bottom of every active row from the R.W.L. row down
// to the last layer are written into the active strength rows (3 decimals).
// Returns RWP.
double residual_water_pressure(EpressState& state);

// Westergaard: p = 7/8 kh gamma_w sqrt(H y), H the water depth, y the depth
// below the water surface. Not rounded.
double dynamic_water_pressure(double kh, double water_unit_weight, double water_depth,
                              double depth);

// The points of the dynamic water pressure of the case, 1 m apart from the
// lower of the L.W.L. and the superstructure top down to the design sea bottom.
// None outside the seismic case, with the dynamic-water switch off, or with the
// L.W.L. at or below the design sea bottom.
void dynamic_water_points(const EpressState& state, double superstructure_top,
                          dynamic_water_table& table);

}  // namespace epress
