/*
 * Carries one calculation from the input file to its two result files. Settings and input layers
 * are read once into an EpressState; each case then clears its working tables, copies the layers
 * in afresh, builds the earth pressures and derives its loads from them. One result file is filled
 * case by case, the other is written after the last case from the pieces collected on the way.
 * Allocation has to come first, because the resets and copies work on the records it creates.
 */
#include "engines/epress/epress_main.h"

#include <memory>
#include <new>

#include "engines/common/rounding.h"
#include "engines/common/shell.h"
#include "engines/epress/doatsu_writer.h"
#include "engines/epress/gairyok_writer.h"
#include "engines/epress/layer_tables.h"
#include "engines/epress/load_steps.h"
#include "engines/epress/output_file.h"
#include "engines/epress/surcharges.h"
#include "formats/cal_dat.h"
#include "platform/text.h"

namespace epress {

namespace {

// One zero-cleared record on the heap; a failure shows `failure_text` and ends
// the run.
template <typename T>
std::unique_ptr<T> allocate_record(const char* failure_text) {
  engine::check_table_size(sizeof(T));
  try {
    return std::make_unique<T>();
  } catch (const std::bad_alloc&) {
    platform::fatal_error(failure_text);
  }
}

}  // namespace

void allocate_run_records(EpressState& state) {
  state.land_input = allocate_record<formats::CalDatLayerTable>("(ERROR)-主働側土層入力用データ領域が確保できません.");
  state.sea_input = allocate_record<formats::CalDatLayerTable>("(ERROR)-受働側土層入力用データ領域が確保できません.");
  state.land_seismic =
      allocate_record<formats::ApparentSeismicTable>("(ERROR)-主働側見かけの震度算出用データ領域が確保できません.");
  state.sea_seismic =
      allocate_record<formats::ApparentSeismicTable>("(ERROR)-受働側見かけの震度算出用データ領域が確保できません.");
  state.active_rows = engine::allocate_table<engine::active_layer_row>(kMaxLayers);
  state.active_strengths = engine::allocate_table<engine::active_strength_row>(kMaxLayers);
  state.passive_rows = engine::allocate_table<engine::passive_layer_row>(kMaxLayers);
  state.passive_strengths = engine::allocate_table<engine::passive_strength_row>(kMaxLayers);
}

void reset_input_counts(EpressState& state) {
  state.settings.other_loads[kOrdinaryCase].count = 0;
  state.settings.other_loads[kSeismicCase].count = 0;
}

void set_epress_defaults(EpressState& state) {
  state.job_header = formats::JobHeader{};
  formats::CalDatSettings& s = state.settings;
  // Has to precede the single assignments, since it replaces the whole struct. The values set here
  // last only until epress_main assigns the input's settings, again as a whole.
  s = formats::CalDatSettings{};  // levels, weights, surcharges, coefficients and loads 0
  s.embedment_method_code = 1;
  s.case_mode = 3;
  s.ground_surface_shape = 1;
  s.load_switch = 1;
  s.rwl_seismic_handling = 1;
  s.lwl_seismic_handling = 1;
  s.seismic_clay_formula = 1;
  s.seismic_clay_method = 2;
}

void case_range(int case_mode, int& first, int& end) {
  switch (case_mode) {
    case 1:
      first = 0;
      end = 1;
      break;
    case 2:
      first = 1;
      end = 2;
      break;
    // Mode 3 lands here together with unknown values; epress_main has check_run_settings refuse
    // modes 0 and 2 before it asks for the range.
    default:
      first = 0;
      end = 2;
      break;
  }
}

void reset_case_counters(EpressState& state) {
  state.active_row_count = 0;
  state.passive_row_count = 0;
  // A fresh key_rows holds -1 in its indices; a zero fill would point at row 0, which is a real
  // row.
  state.rows = key_rows{};
}

void reset_case_tables(EpressState& state) {
  state.land = layer_work_table{};
  state.sea = layer_work_table{};
  state.clay_spans_bottom = 0;
  for (auto& row : state.active_rows) row = engine::active_layer_row{};
  for (auto& row : state.active_strengths) row = engine::active_strength_row{};
  for (auto& row : state.passive_rows) {
    row = engine::passive_layer_row{};
    // Set after the row is replaced, which would otherwise wipe it.
    row.k_switch = 1;
  }
  for (auto& row : state.passive_strengths) row = engine::passive_strength_row{};
}

void start_case(EpressState& state, int case_number) {
  reset_case_counters(state);
  reset_case_tables(state);
  // The copies follow the resets, which would empty them. Key levels are inserted into these
  // copies, so the input stays intact for the next case.
  copy_layer_input(*state.land_input, state.land);
  copy_layer_input(*state.sea_input, state.sea);
  state.dsb = state.settings.design_sea_bottom[case_number];
}

void build_case_pressures(EpressState& state, int case_number) {
  start_case(state, case_number);
  build_layer_tables(state, case_number);
  // Until here state.case_number still holds the previous case (0 on the first), so the layer
  // build takes the number as an argument. The output stage reads it from the state.
  state.case_number = case_number;
  set_ordinary_surcharges(state);
  set_seismic_layer_angles(state, *state.land_seismic, *state.sea_seismic);
  compute_case_earth_pressures(state);
}

void epress_main() {
  auto state = std::make_unique<EpressState>();
  allocate_run_records(*state);
  reset_input_counts(*state);
  set_epress_defaults(*state);
  // A missing CAL_FILE.INF is no error: the header stays blank (six zeros, no name).
  formats::read_job_header(state->job_header);  // a missing header reads as empty
  const auto input = std::make_unique<formats::CalDat>();
  if (formats::read_cal_dat(platform::find_file_ci(formats::kCalDatFileName), *input) != 0) {
    platform::fatal_error("(ERROR)-入力データファイル(" + std::string(formats::kCalDatFileName) +
                          ")がオープンできません.");
  }
  state->settings = input->settings;
  *state->land_input = input->land;
  *state->sea_input = input->sea;
  // Ends the run on settings the engine cannot serve before the output file is set up.
  check_run_settings(state->settings);

  int first = 0;
  int end = 0;
  case_range(state->settings.case_mode, first, end);

  OutputFile gairyok(formats::kGairyokDatFileName);
  formats::write_gairyok_start(gairyok.get());
  // Lives outside the loop because write_doatsu_sik reads the residual water pressure after it;
  // with case mode 3 that is the seismic case's.
  auto loads = std::make_unique<CaseLoads>();
  DoatsuPieces doatsu_pieces;
  for (int case_number = first; case_number < end; ++case_number) {
    *loads = CaseLoads{};
    build_case_pressures(*state, case_number);
    compute_case_loads(*state, *loads);
    write_case_loads(*state, *loads, doatsu_pieces, gairyok.get());
  }
  gairyok.close();
  // Reached only when the whole case loop succeeded, since a fatal error in a case leaves the
  // function earlier.
  write_doatsu_sik(*state, loads->residual_water_pressure, doatsu_pieces);
}

}  // namespace epress
