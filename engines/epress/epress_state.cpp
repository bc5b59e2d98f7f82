#include "engines/epress/epress_state.h"

#include "formats/design_modes.h"

namespace epress {

engine::ActiveLayerTable EpressState::active_table(int first_row) {
  return {active_rows, active_strengths, first_row, active_row_count};
}

engine::PassiveLayerTable EpressState::passive_table(int first_row) {
  // The rows hold the bed's slope reversed: it is typed positive falling
  // away from the wall.
  const engine::SlopeAsTyped slope{settings.calculation_mode == formats::kPortMode ? "海底面傾斜角" : "河床面傾斜角",
                                   -1};
  return {passive_rows, passive_strengths, first_row, passive_row_count, slope};
}

}  // namespace epress
