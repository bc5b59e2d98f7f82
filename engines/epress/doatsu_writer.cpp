/*
 * Turns one run's results into the sections of DOATSU.SIK. For each case, the fill functions copy
 * layer rows and strength rows from the run state into table structs, and the format library
 * prints those structs as text. Since the file's section order mixes the two cases,
 * write_case_pieces prints each section into a string of its own first. write_doatsu_sik then
 * writes the header and joins the strings, so it has to run after the last case. Columns that have
 * no meaning on a side get a filler value, which keeps the line layout the same for both sides.
 */
#include "engines/epress/doatsu_writer.h"

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "engines/common/rounding.h"
#include "engines/common/shell.h"
#include "engines/epress/gairyok_writer.h"
#include "engines/epress/output_file.h"
#include "formats/doatsu_sik.h"
#include "platform/text.h"

namespace epress {

namespace {

using formats::kUnusedValue;

// Degrees of an angle in radians, 1 decimal.
double degrees_1(engine::Rounding rounding, double radians) {
  // The rounding follows the run's rounding setting, so printed angles agree with that choice. An
  // angle of pi/6 gives 30.0.
  return rounding.round_to_decimals(radians * 180.0 / engine::kPi, 1);
}

// The seismic angle of a seismic coefficient, degrees, 1 decimal.
double seismic_angle_degrees(engine::Rounding rounding, double coefficient) {
  // The angle whose tangent is the coefficient: 0.10 gives 5.71 degrees, printed as 5.7, and a
  // coefficient of 0 gives 0.0.
  return degrees_1(rounding, std::atan(coefficient));
}

// The values every layer of a block carries, whichever side.
template <typename LayerRow>
void fill_layer_soil(engine::Rounding rounding, formats::EarthPressureBlock& b, int i, const LayerRow& r,
                     double next_top_level) {
  // Works for active and passive rows alike because both row types use the same field names for
  // these values. In each two-element field, index 0 is the layer's top and index 1 its bottom.
  b.soil_kind[i] = formats::kPressureBlockSoilKinds.code(r.soil_kind);
  b.seismic_coef_top[i] = r.seismic_coefficient[0];
  b.seismic_coef_bottom[i] = r.seismic_coefficient[1];
  b.level_top[i] = r.top_level;
  // A row holds only its own top level, so the bottom comes from the row below, and consecutive
  // layers meet without a gap.
  b.level_bottom[i] = next_top_level;
  b.thickness[i] = r.thickness;
  b.surcharge_top[i] = r.surcharge[0];
  b.surcharge_bottom[i] = r.surcharge[1];
  b.overburden_top[i] = r.overburden[0];
  b.overburden_bottom[i] = r.overburden[1];
  b.saturated_unit_weight[i] = r.saturated_unit_weight;
  // The reserved columns are still filled, as the printed line keeps a place for them.
  b.reserved_c4[i] = kUnusedValue;
  b.reserved_c5[i] = kUnusedValue;
  b.unit_weight[i] = r.unit_weight;
  b.friction_angle[i] = degrees_1(rounding, r.phi);
  b.wall_angle[i] = degrees_1(rounding, r.psi);
  b.reserved_d3[i] = kUnusedValue;
  b.reserved_d4[i] = kUnusedValue;
  b.cohesion_top[i] = r.cohesion[0];
  b.cohesion_bottom[i] = r.cohesion[1];
  b.seismic_angle_top[i] = seismic_angle_degrees(rounding, r.seismic_coefficient[0]);
  b.seismic_angle_bottom[i] = seismic_angle_degrees(rounding, r.seismic_coefficient[1]);
  b.collapse_angle_top[i] = degrees_1(rounding, r.collapse_angle[0]);
  b.collapse_angle_bottom[i] = degrees_1(rounding, r.collapse_angle[1]);
}

// Fills column i of the block from row i of the state. Rows and strengths are parallel arrays, so
// the same index must address the same layer in both.
void fill_active_layer(formats::EarthPressureBlock& b, int i, const EpressState& state, const CaseLoads& loads) {
  const engine::Rounding rounding = state.rounding();
  const engine::active_layer_row& r = state.active_rows[i];
  const engine::active_strength_row& s = state.active_strengths[i];
  // Reads row i + 1, so i must stay below the row count minus one; the last row only closes the
  // layer above it.
  fill_layer_soil(rounding, b, i, r, state.active_rows[i + 1].top_level);
  b.pressure_coef_top[i] = s.k[0];
  b.pressure_coef_bottom[i] = s.k[1];
  b.clay_strength_a_top[i] = s.first[0];
  b.clay_strength_a_bottom[i] = s.first[1];
  b.clay_strength_b_top[i] = s.second[0];
  b.clay_strength_b_bottom[i] = s.second[1];
  b.pressure_top[i] = s.pressure[0];
  b.pressure_bottom[i] = s.pressure[1];
  b.water_pressure_top[i] = s.residual_water_pressure[0];
  b.water_pressure_bottom[i] = s.residual_water_pressure[1];
  // The order here is the order in which the values are stored in the block: band overburden and
  // band cohesion as pairs, then each band strength followed by the strength at the layer's
  // bottom.
  const double seabed_check[formats::kSeabedCheckValues] = {
      r.band_overburden[0], r.band_overburden[1], r.band_cohesion[0], r.band_cohesion[1],
      s.band_first,         s.first[1],           s.band_second,      s.second[1]};
  // The block is indexed by value first and layer second, so this writes one column across the
  // eight value rows.
  for (int v = 0; v < formats::kSeabedCheckValues; ++v) b.seabed_check[v][i] = seabed_check[v];
  b.sign_change_flag[i] = loads.zero_flag[i];
  // The level counts only when the flag is 1; otherwise 0.0 is stored in place of whatever
  // zero_level holds. For a clay layer running from -24 at level -12 to 24 at level -20, the flag
  // is 1 and the level -16.
  b.sign_change_level[i] = loads.zero_flag[i] == 1 ? loads.zero_level[i] : 0.0;
}

// The passive side has no clay strength pair, residual water, seabed check or zero level here.
// Those columns are filled explicitly so that every layer still has a value in each place.
void fill_passive_layer(formats::EarthPressureBlock& b, int j, const EpressState& state) {
  const engine::Rounding rounding = state.rounding();
  const engine::passive_layer_row& r = state.passive_rows[j];
  const engine::passive_strength_row& s = state.passive_strengths[j];
  fill_layer_soil(rounding, b, j, r, state.passive_rows[j + 1].top_level);
  b.pressure_coef_top[j] = s.kp[0];
  b.pressure_coef_bottom[j] = s.kp[1];
  b.clay_strength_a_top[j] = kUnusedValue;
  b.clay_strength_a_bottom[j] = kUnusedValue;
  b.clay_strength_b_top[j] = kUnusedValue;
  b.clay_strength_b_bottom[j] = kUnusedValue;
  b.pressure_top[j] = s.pressure[0];
  b.pressure_bottom[j] = s.pressure[1];
  b.water_pressure_top[j] = kUnusedValue;
  b.water_pressure_bottom[j] = kUnusedValue;
  for (auto& values : b.seabed_check) values[j] = kUnusedValue;
  b.sign_change_flag[j] = formats::kNoSignChangeRow;
  b.sign_change_level[j] = kUnusedValue;
}

void write_diagrams(std::FILE* file, const CaseLoads& loads, int case_number) {
  const auto table = std::make_unique<formats::LoadDiagramTable>();
  const active_pressure_diagram& active = loads.active_diagram;
  // Diagram rows are levels, and a strip lies between two of them, so n rows make n - 1 strips.
  table->row_count = active.count - 1;
  for (int i = 0; i + 1 < active.count; ++i) {
    const active_diagram_row& r = active.rows[i];
    table->level_top[i] = r.level;
    table->level_bottom[i] = active.rows[i + 1].level;
    table->earth_top[i] = r.earth[0];
    // Both pressures come from the strip's upper row, not from the next one. This keeps a step in
    // pressure at a shared level, where the strip above and the strip below have different values.
    table->earth_bottom[i] = r.earth[1];
    table->water_top[i] = r.residual[0];
    table->water_bottom[i] = r.residual[1];
    table->dynamic_top[i] = r.dynamic[0];
    table->dynamic_bottom[i] = r.dynamic[1];
  }
  formats::write_load_diagram(file, *table, formats::doatsu_side_heading("荷重データ", case_number, false));
  *table = formats::LoadDiagramTable{};
  // The table has just been reset, so no active rows are left behind when the passive diagram is
  // shorter.
  const passive_pressure_diagram& passive = loads.passive_diagram;
  table->row_count = passive.count - 1;
  for (int j = 0; j + 1 < passive.count; ++j) {
    const passive_diagram_row& r = passive.rows[j];
    table->level_top[j] = r.level;
    table->level_bottom[j] = passive.rows[j + 1].level;
    table->earth_top[j] = r.passive[0];
    table->earth_bottom[j] = r.passive[1];
    // Passive strips carry earth pressure only; the water and dynamic columns get the filler
    // value.
    table->water_top[j] = table->water_bottom[j] = kUnusedValue;
    table->dynamic_top[j] = table->dynamic_bottom[j] = kUnusedValue;
  }
  formats::write_load_diagram(file, *table, formats::doatsu_side_heading("荷重データ", case_number, true));
}

void write_dynamic_water(std::FILE* file, const EpressState& state, const CaseLoads& loads) {
  const dynamic_water_table& water = loads.dynamic_water;
  const auto table = std::make_unique<formats::DynamicWaterTable>();
  table->row_count = water.count;
  table->depth_step = kDynamicWaterStep;
  // Despite the field's name this is a level, the lower of the L.W.L. and the superstructure top:
  // 0.0 for an L.W.L. of 0.0 under a top at +3.0.
  table->depth_range = std::min(state.settings.lwl, state.settings.superstructure_top);
  for (int k = 0; k < water.count; ++k) {
    table->depth[k] = water.depth[k];
    table->pressure[k] = water.pressure[k];
  }
  formats::write_dynamic_water(file, *table);
}

// What `write` prints, as text.
template <typename Write>
std::string printed(Write write) {
  // open_memstream allocates and grows this buffer, and the caller must free it.
  char* buffer = nullptr;
  std::size_t size = 0;
  std::FILE* text = ::open_memstream(&buffer, &size);
  if (text == nullptr)
    platform::fatal_error("(ERROR)-ファイル(" + platform::ascii_lowercase(formats::kDoatsuSikFileName) +
                          ")の領域が確保できません.");
  write(text);
  // Closing flushes the stream and settles buffer and size, so it must come before the string is
  // built from them.
  std::fclose(text);
  std::string result(buffer, size);
  std::free(buffer);
  return result;
}

}  // namespace

void write_active_pressure_block(std::FILE* file, const EpressState& state,
                                 const CaseLoads& loads) {
  const auto block = std::make_unique<formats::EarthPressureBlock>();
  // The closing row is not a layer, which also keeps the read of row i + 1 within the rows.
  block->layer_count = state.active_row_count - 1;
  block->ground_top_layer = state.rows.land_ground_top;
  block->superstructure_top_layer = state.rows.land_superstructure_top;
  block->wall_friction_angle = state.settings.active_wall_friction[state.case_number];
  block->surface_slope_angle = state.settings.ground_slope;
  for (int i = 0; i < block->layer_count; ++i) fill_active_layer(*block, i, state, loads);
  formats::write_earth_pressure_block(file, *block,
                                      formats::doatsu_side_heading("土圧データ", state.case_number, false));
}

void write_passive_pressure_block(std::FILE* file, const EpressState& state) {
  const auto block = std::make_unique<formats::EarthPressureBlock>();
  block->layer_count = state.passive_row_count - 1;
  // The sea side has no separate superstructure row, so both indices point at the sea bottom row.
  block->ground_top_layer = state.rows.sea_sea_bottom;
  block->superstructure_top_layer = state.rows.sea_sea_bottom;
  block->wall_friction_angle = state.settings.passive_wall_friction[state.case_number];
  block->surface_slope_angle = state.settings.sea_bottom_slope;
  for (int j = 0; j < block->layer_count; ++j) fill_passive_layer(*block, j, state);
  formats::write_earth_pressure_block(file, *block,
                                      formats::doatsu_side_heading("土圧データ", state.case_number, true));
}

void write_case_pieces(const EpressState& state, const CaseLoads& loads, DoatsuPieces& pieces) {
  const int c = state.case_number;
  // The seismic tables are dereferenced only in this case, and both must be set by then.
  if (c == kSeismicCase) {
    pieces.apparent_seismic = printed([&](std::FILE* file) {
      formats::write_apparent_seismic(file, *state.land_seismic);
      formats::write_apparent_seismic(file, *state.sea_seismic);
    });
  }
  pieces.earth_pressure_blocks[c] = printed([&](std::FILE* file) {
    write_active_pressure_block(file, state, loads);
    write_passive_pressure_block(file, state);
  });
  pieces.load_diagrams[c] = printed([&](std::FILE* file) { write_diagrams(file, loads, c); });
  pieces.other_loads[c] = printed([&](std::FILE* file) {
    formats::write_other_loads(file, other_loads_of(state, loads), formats::doatsu_case_heading("その他外力データ", c));
  });
  if (c == kSeismicCase) {
    pieces.dynamic_water = printed([&](std::FILE* file) { write_dynamic_water(file, state, loads); });
  }
}

// Copies the settings into the header struct and always returns 0.
int write_doatsu_header(std::FILE* file, const EpressState& state,
                        double residual_water_pressure) {
  const formats::CalDatSettings& s = state.settings;
  formats::DoatsuSikHeader h;
  h.cal_mode = s.calculation_mode;
  h.rounding_switch = s.rounding_switch;
  // Case mode 3 runs both cases; any other mode counts as one. A reader uses this count to decide
  // which sections follow.
  h.case_count = s.case_mode == 3 ? 2 : 1;
  h.arbitrary_pressure_flag = s.arbitrary_pressure_flag;
  h.apparent_seismic_method = s.apparent_seismic_switch;
  h.seismic_clay_formula = s.seismic_clay_formula;
  h.seismic_clay_method = s.seismic_clay_method;
  h.rwl_seismic_handling = s.rwl_seismic_handling;
  h.lwl_seismic_handling = s.lwl_seismic_handling;
  h.clay_active_method = s.ordinary_clay_active_method;
  h.negative_root_method = s.negative_root_method;
  h.seismic_passive_angle_method = s.seismic_passive_angle_method;
  h.seismic_clay_compare_upper = s.seismic_clay_comparison_upper;
  h.seismic_clay_compare_lower = s.seismic_clay_comparison_lower;
  // The order is active then passive for the ordinary case, then the same pair for the seismic
  // case.
  h.wall_friction_angles[0] = s.active_wall_friction[0];
  h.wall_friction_angles[1] = s.passive_wall_friction[0];
  h.wall_friction_angles[2] = s.active_wall_friction[1];
  h.wall_friction_angles[3] = s.passive_wall_friction[1];
  h.design_seismic_coefficient = s.design_kh;
  h.apparent_seismic_coefficient = s.apparent_kh;
  h.consolidation_coefficient = s.consolidation_coefficient;
  h.seabed_slope_angle = s.sea_bottom_slope;
  for (int c = 0; c < 2; ++c) {
    h.seabed_level[c] = s.design_sea_bottom[c];
    h.seabed_level_minus10[c] = s.design_sea_bottom[c] - kBandDepth;
  }
  h.water_unit_weight = s.water_unit_weight;
  h.ground_top_level = s.ground_top;
  h.superstructure_top_level = s.superstructure_top;
  h.low_water_level = s.lwl;
  h.residual_water_level = s.rwl;
  h.residual_water_pressure = residual_water_pressure;
  // Index 1 is the seismic case.
  h.seismic_active_collapse_angle = s.active_clay_collapse_angle[1];
  h.seismic_digits = s.seismic_digits;
  formats::write_doatsu_sik_header(file, h);
  return 0;
}

void assemble_doatsu_sik(std::FILE* file, const DoatsuPieces& pieces) {
  // Pointers avoid copying the texts. A piece that no case printed is empty and adds no bytes, so
  // an ordinary-only run needs no separate path.
  for (const std::string* piece : {&pieces.earth_pressure_blocks[0], &pieces.apparent_seismic,
                                   &pieces.earth_pressure_blocks[1], &pieces.dynamic_water, &pieces.load_diagrams[0],
                                   &pieces.load_diagrams[1], &pieces.other_loads[0], &pieces.other_loads[1]}) {
    std::fwrite(piece->data(), 1, piece->size(), file);
  }
}

// The header goes first because its case count tells a reader how to take the sections after it.
void write_doatsu_sik(const EpressState& state, double residual_water_pressure, const DoatsuPieces& pieces) {
  OutputFile out(formats::kDoatsuSikFileName);
  write_doatsu_header(out.get(), state, residual_water_pressure);
  assemble_doatsu_sik(out.get(), pieces);
  out.close();
}

}  // namespace epress
