#pragma once
// The case's block of the loads file GAIRYOK.DAT (formats/gairyok_dat.h),
// filled from the case's loads: the other loads, the load diagrams of both
// sides and, by the embedment method, the ground-reaction tables, the load
// triangles and the virtual sea bottom (free earth support) or the net load
// intensities (deflection curve).

#include <cstdio>

#include "engines/epress/epress_state.h"
#include "engines/epress/load_tables.h"
#include "formats/gairyok_dat.h"

namespace epress {

using formats::kFreeEarthSupportCode;

// The case's other loads at their levels with their arms, moments and sums.
formats::OtherLoadsTable other_loads_of(const EpressState& state, const CaseLoads& loads);

// Appends the block of the current case. Returns 0.
int write_gairyok_case(std::FILE* file, const EpressState& state, const CaseLoads& loads,
                       int dynamic_water_points);

// The number of net load rows above the adopted virtual sea bottom: the first
// row (all but the last) at its level, or the row count minus 1.
int rows_above_virtual_bottom(const CaseLoads& loads);

}  // namespace epress
