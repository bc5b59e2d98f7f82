#pragma once
// Small case states for the tests of the load stages: layer rows given by
// their levels and intensities, the rest of the state as the layer build
// leaves it.

#include <memory>
#include <string>
#include <vector>

#include "engines/epress/epress_main.h"
#include "engines/epress/epress_state.h"
#include "engines/epress/load_tables.h"
#include "tests/support/box_recorder.h"
#include "tests/support/exit_code.h"

namespace epress::testing {

struct LoadTestLayer {
  double level;
  double pressure_top;
  double pressure_bottom;
};

// A state with both sides' rows: each point a layer from its level down to the
// next one; `closing` the bottom level of the last layer.
inline std::unique_ptr<EpressState> make_state(const std::vector<LoadTestLayer>& land,
                                               const std::vector<LoadTestLayer>& sea, double closing) {
  auto state = std::make_unique<EpressState>();
  allocate_run_records(*state);
  state->settings.program_number = 2;
  state->active_row_count = static_cast<int>(land.size()) + 1;
  state->passive_row_count = static_cast<int>(sea.size()) + 1;
  for (std::size_t i = 0; i < land.size(); ++i) {
    state->active_rows[i].top_level = land[i].level;
    state->active_strengths[i].pressure[0] = land[i].pressure_top;
    state->active_strengths[i].pressure[1] = land[i].pressure_bottom;
  }
  state->active_rows[land.size()].top_level = closing;
  for (std::size_t i = 0; i + 1 < land.size() + 1; ++i) {
    state->active_rows[i].thickness = state->active_rows[i].top_level - state->active_rows[i + 1].top_level;
  }
  for (std::size_t j = 0; j < sea.size(); ++j) {
    state->passive_rows[j].top_level = sea[j].level;
    state->passive_strengths[j].pressure[0] = sea[j].pressure_top;
    state->passive_strengths[j].pressure[1] = sea[j].pressure_bottom;
  }
  state->passive_rows[sea.size()].top_level = closing;
  state->rows.land_superstructure_top = 0;
  state->rows.land_ground_top = 0;
  state->rows.sea_sea_bottom = 0;
  return state;
}

using test_support::BoxRecorder;
using test_support::exit_code_of;

}  // namespace epress::testing
