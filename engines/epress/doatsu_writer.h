#pragma once
// The earth-pressure result file DOATSU.SIK (formats/doatsu_sik.h) for the
// earth-pressure report, filled from the run: the run's header, then per case the earth-pressure blocks of both sides,
// the apparent seismic coefficients and the dynamic water pressure (seismic case), the load diagrams and the other
// loads. Each case prints its pieces into memory; after the last case they are gathered into DOATSU.SIK in a fixed
// order.

#include <cstdio>
#include <string>

#include "engines/epress/epress_state.h"
#include "engines/epress/load_tables.h"
#include "formats/doatsu_sik.h"
#include "formats/result_sections.h"

namespace epress {

// The earth-pressure block of one side of the case (label line, header line,
// eight lines per layer), the layout the anchorage engine's result file
// repeats. The active block takes the zero levels of `loads`.
void write_active_pressure_block(std::FILE* file, const EpressState& state,
                                 const CaseLoads& loads);
void write_passive_pressure_block(std::FILE* file, const EpressState& state);

// The pieces of DOATSU.SIK that the cases print, indexed by case (0 ordinary,
// 1 seismic); a piece no case printed is empty.
struct DoatsuPieces {
  std::string earth_pressure_blocks[2];  // active block, then passive block
  std::string apparent_seismic;          // land side, then sea side (seismic case)
  std::string dynamic_water;             // seismic case
  std::string load_diagrams[2];
  std::string other_loads[2];
};

// Prints the case's earth-pressure blocks, load diagrams and other loads, and
// in the seismic case both apparent-seismic tables and the dynamic water
// pressure, into `pieces`.
void write_case_pieces(const EpressState& state, const CaseLoads& loads, DoatsuPieces& pieces);

// The four header lines. `residual_water_pressure` is the run's RWP.
int write_doatsu_header(std::FILE* file, const EpressState& state,
                        double residual_water_pressure);

// Appends the pieces in their order: the ordinary earth-pressure blocks; the
// apparent seismic coefficients, the seismic blocks and the dynamic water
// pressure; the load diagrams of both cases; the other loads of both cases.
void assemble_doatsu_sik(std::FILE* file, const DoatsuPieces& pieces);

// Creates DOATSU.SIK, writes the header and gathers the pieces.
void write_doatsu_sik(const EpressState& state, double residual_water_pressure, const DoatsuPieces& pieces);

}  // namespace epress
