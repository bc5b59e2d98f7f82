#pragma once
// The loads file GAIRYOK.DAT, from the earth-pressure engine to the embedment
// engine: the stage flag line, then one block per computed case with the
// dynamic-water flag, the other loads, the load diagrams of both sides and,
// by the embedment method, the net load intensities (deflection curve) or the
// ground-reaction tables, the load triangles and the virtual sea bottom (free
// earth support).

#include <cstdio>

#include "engines/epress/epress_state.h"
#include "engines/epress/load_tables.h"

namespace epress {

inline constexpr const char* kGairyokFileName = "GAIRYOK.DAT";

using formats::kFreeEarthSupportCode;

// The first line: the stage flag, always 0.
void write_gairyok_start(std::FILE* file);

// Appends the block of the current case. Returns 0.
int write_gairyok_case(std::FILE* file, const EpressState& state, const CaseLoads& loads,
                       int dynamic_water_points);

// The number of net load rows above the adopted virtual sea bottom: the first
// row (all but the last) at its level, or the row count minus 1.
int rows_above_virtual_bottom(const CaseLoads& loads);

}  // namespace epress
