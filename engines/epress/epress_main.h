#pragma once
// The main routine of EPRESS and its small run-level steps.

#include "engines/epress/epress_state.h"

namespace epress {

// The whole run in the current (program) folder. Fatal failures end it through
// platform::ProgramExit (run by engine::run_program).
void epress_main();

// Allocates the run's records (land and sea layer input, land and sea apparent
// seismic tables) and the per-case row tables, zero-cleared. A failure is fatal.
void allocate_run_records(EpressState& state);

// The other-load counts of both cases become 0.
void reset_input_counts(EpressState& state);

// Defaults of the settings that the input file overwrites.
void set_epress_defaults(EpressState& state);

// The half-open range of case numbers of the case mode: 1 gives [0, 1), 2
// gives [1, 2), any other value [0, 2).
void case_range(int case_mode, int& first, int& end);

// Row counts to 0 and key-row indices to -1.
void reset_case_counters(EpressState& state);

// Zero-fills the layer tables and the work rows of the case; each passive
// row's K switch becomes 1.
void reset_case_tables(EpressState& state);

// The start of a case: resets, the copy of both sides' input layers and the
// case's design sea bottom.
void start_case(EpressState& state, int case_number);

// One case up to its earth pressures: resets, layer copy, the layer build, the
// surcharges and seismic angles, the earth-pressure step.
void build_case_pressures(EpressState& state, int case_number);

}  // namespace epress
