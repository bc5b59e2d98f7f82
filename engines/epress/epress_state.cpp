#include "engines/epress/epress_state.h"

namespace epress {

engine::ActiveLayerTable EpressState::active_table(int first_row) {
  return {active_rows, active_strengths, first_row, active_row_count};
}

engine::PassiveLayerTable EpressState::passive_table(int first_row) {
  return {passive_rows, passive_strengths, first_row, passive_row_count};
}

}  // namespace epress
