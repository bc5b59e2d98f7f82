/*
 * Runs one case from its active rows to its output. compute_case_loads marks the clay zero levels,
 * fills the water pressures and diagrams, clamps negatives, picks the virtual sea bottom and then
 * builds the tables and resultants, all in the shared CaseLoads. write_case_loads takes that
 * filled CaseLoads and may cut it before the last block is written, so it has to come second.
 */
#include "engines/epress/load_steps.h"

#include <algorithm>

#include "engines/epress/doatsu_writer.h"
#include "engines/epress/gairyok_writer.h"
#include "engines/epress/layer_tables.h"
#include "engines/epress/pressure_diagrams.h"
#include "engines/epress/resultants.h"
#include "engines/epress/virtual_bottom.h"
#include "engines/epress/water_pressures.h"

namespace epress {

namespace {

// The moment range ends at the design sea bottom: the virtual sea bottom is
// the design sea bottom itself.
bool takes_design_sea_bottom(const formats::CalDatSettings& s) {
  // moment_range_end matters only for free earth support; the deflection curve method takes the
  // design sea bottom whatever its value.
  return s.embedment_method_code == kDeflectionCurveCode ||
         (s.embedment_method_code == kFreeEarthSupportCode && s.moment_range_end == 2);
}

void choose_case_virtual_bottom(const EpressState& state, CaseLoads& loads) {
  const engine::Rounding rounding = state.rounding();
  const formats::CalDatSettings& s = state.settings;
  loads.candidates.count = 0;
  // Stays 0 unless the user gave the level, in which case it takes the result of
  // user_virtual_bottom.
  int user_index = 0;
  if (takes_design_sea_bottom(s)) {
    fixed_virtual_bottom(loads, state.dsb);
  } else {
    find_virtual_bottom(rounding, loads, s.virtual_bottom_method);
    if (s.virtual_bottom_method == kUserGivenLevel) {
      user_index = user_virtual_bottom(rounding, loads, s.virtual_bottom_level[state.case_number]);
    }
  }
  choose_virtual_bottom(loads, state.case_number, s.virtual_bottom_method, user_index);
}

// Runs again after the cut at the tie level, so that the sums match the shortened loads.
void compute_resultants(const EpressState& state, CaseLoads& loads) {
  const engine::Rounding rounding = state.rounding();
  other_load_resultant(rounding, state.settings.other_loads[state.case_number], loads);
  load_strip_resultant(rounding, loads);
}

}  // namespace

void mark_clay_zero_levels(const EpressState& state, int first_row, CaseLoads& loads) {
  // The last active row is skipped, and its flag and level keep their earlier values, as do those
  // of rows above first_row.
  for (int i = std::max(first_row, 0); i + 1 < state.active_row_count; ++i) {
    const engine::active_layer_row& row = state.active_rows[i];
    const engine::active_strength_row& s = state.active_strengths[i];
    loads.zero_flag[i] = 0;
    loads.zero_level[i] = 0.0;
    if (row.soil_kind != formats::kCohesiveSoil) continue;
    if ((s.second[0] > 0.0 && s.second[1] > 0.0) || s.first[0] > 0.0) continue;
    loads.zero_flag[i] = -1;
    // Past this test F is at most 0 at the top and above 0 at the bottom, so the divisor below is
    // always positive.
    if (!(s.first[1] > 0.0 && (s.pressure[0] > 0.0 || s.pressure[1] > 0.0))) continue;

    const double layer_bottom = row.top_level - row.thickness;
    const double band_bottom = state.dsb - kBandDepth;
    double height = row.thickness;
    double base = layer_bottom;
    // F at the bottom of such a layer belongs to the band bottom, not the layer bottom. With the
    // sea bottom at -10 and a 10 m band, marker 1 and a top at -12 give base -20 and height 8.
    if (layer_bottom < state.dsb - kBandTolerance && row.band_marker != 0) {
      base = band_bottom;
      height = row.band_marker == 1 ? row.top_level - band_bottom : kBandDepth;
    }
    loads.zero_flag[i] = 1;
    // Linear interpolation upward from the base: F from -5 to 15 over 4 m above -2 gives -2 + 4 *
    // 15 / 20 = 1.
    loads.zero_level[i] = base + height * s.first[1] / (s.first[1] - s.first[0]);
  }
}

void clamp_negative_strengths(EpressState& state, int first_row, active_pressure_diagram& diagram) {
  for (int i = std::max(first_row, 0); i < state.active_row_count; ++i) {
    for (double& p : state.active_strengths[i].pressure) p = std::max(p, 0.0);
  }
  // Diagram rows are not tied to first_row, so the whole diagram is clamped.
  for (int i = 0; i < diagram.count; ++i) {
    for (double& p : diagram.rows[i].earth) p = std::max(p, 0.0);
  }
}

void compute_case_loads(EpressState& state, CaseLoads& loads) {
  const formats::CalDatSettings& s = state.settings;
  const int ground_top = state.rows.land_ground_top;
  mark_clay_zero_levels(state, ground_top, loads);

  loads.residual_water_pressure = residual_water_pressure(state);
  dynamic_water_points(state, s.superstructure_top, loads.dynamic_water);
  build_pressure_diagrams(state, loads);
  clamp_negative_strengths(state, ground_top, loads.active_diagram);

  choose_case_virtual_bottom(state, loads);
  // Reads the adopted virtual bottom, so it must follow the choice above.
  loads.reference_level = s.program_number != 0 ? s.tie_level : loads.virtual_bottom.level;

  build_reaction_tables(loads);
  build_net_load_table(loads, s.embedment_method_code == kDeflectionCurveCode,
                       loads.active_diagram.dsb_row);
  compute_resultants(state, loads);
}

void write_case_loads(const EpressState& state, CaseLoads& loads, DoatsuPieces& pieces, std::FILE* gairyok) {
  // Must precede the cut, which changes loads; the pieces hold the whole diagram.
  write_case_pieces(state, loads, pieces);
  if (state.settings.moment_range_start == 1) {
    cut_loads_above_tie(loads, state.settings.tie_level);
    compute_resultants(state, loads);
  }
  write_gairyok_case(gairyok, state, loads, loads.dynamic_water.count);
}

}  // namespace epress
