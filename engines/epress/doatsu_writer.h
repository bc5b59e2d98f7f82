#pragma once
// The earth-pressure result file DOATSU.SIK (formats/doatsu_sik.h) for the
// earth-pressure report, filled from the run: the run's header, then per case the earth-pressure blocks of both sides,
// the apparent seismic coefficients and the dynamic water pressure (seismic case), the load diagrams and the other
// loads. Each case writes its pieces into temporary files; after the last case they are gathered into DOATSU.SIK in a
// fixed order and deleted.

#include <cstdio>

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

// DOATSU<c>.TMP, KAJYU<c>.TMP and ETC<c>.TMP of the case, and in the seismic
// case SHINDO.TMP (both apparent-seismic tables) and DOSUI.TMP. Returns 0.
int write_case_temp_files(const EpressState& state, const CaseLoads& loads);

// The four header lines. `residual_water_pressure` is the run's RWP.
int write_doatsu_header(std::FILE* file, const EpressState& state,
                        double residual_water_pressure);

// Appends the temporary files in their order and deletes each. A missing one
// is fatal (its error box, exit code 1).
int assemble_doatsu_sik(std::FILE* file, int case_mode);

// Creates DOATSU.SIK, writes the header and gathers the temporary files.
void write_doatsu_sik(const EpressState& state, double residual_water_pressure);

}  // namespace epress
