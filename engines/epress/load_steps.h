#pragma once
// The steps of an EPRESS case after its earth pressures: the zero levels of
// cohesive layers, the water pressures and pressure diagrams, the clamping of
// negative strengths, the virtual sea bottom, the reaction and net load
// tables, the resultants, the case's pieces of DOATSU.SIK, the cut at the tie
// level and the case's block of GAIRYOK.DAT.

#include <cstdio>

#include "engines/epress/doatsu_writer.h"
#include "engines/epress/epress_state.h"
#include "engines/epress/load_tables.h"

namespace epress {

using formats::kDeflectionCurveCode;

// For every cohesive active row from `first_row` whose first component F
// turns from at most 0 at the top to positive at the bottom while its
// intensity is positive somewhere, flag 1 and the level where F passes 0
// (within the layer, or within the 10 m band below the design sea bottom for a
// band layer below it); -1 for the other cohesive rows that are not plainly
// positive, 0 for the rest.
void mark_clay_zero_levels(const EpressState& state, int first_row, CaseLoads& loads);

// Negative active intensities from `first_row` down, and negative earth
// pressures of the active diagram, become 0. Water pressures stay.
void clamp_negative_strengths(EpressState& state, int first_row, active_pressure_diagram& diagram);

// Steps 8 to 14 of a case: zero levels, residual and dynamic water pressure,
// diagrams, clamping, virtual sea bottom, reference level, reaction and net
// load tables, resultants.
void compute_case_loads(EpressState& state, CaseLoads& loads);

// Steps 15 to 17: the case's pieces of DOATSU.SIK (the whole diagram), the
// cut at the tie level when the moment range starts there, and the case's
// block of GAIRYOK.DAT.
void write_case_loads(const EpressState& state, CaseLoads& loads, DoatsuPieces& pieces, std::FILE* gairyok);

}  // namespace epress
