#include "engines/epress/doatsu_writer.h"

#include <cmath>
#include <filesystem>
#include <string>

#include "engines/common/rounding.h"
#include "engines/common/shell.h"
#include "engines/epress/apparent_seismic_io.h"
#include "engines/epress/output_file.h"
#include "platform/text.h"

namespace epress {

namespace {

const char* case_tag(int case_number) { return case_number == kSeismicCase ? "地震時" : "常  時"; }

// Degrees of an angle in radians, 1 decimal.
double degrees_1(double radians) {
  return engine::round_to_decimals(radians * 180.0 / engine::kPi, 1);
}

// The seismic angle of a seismic coefficient, degrees, 1 decimal.
double seismic_angle_degrees(double coefficient) { return degrees_1(std::atan(coefficient)); }

std::string numbered(const char* format, int case_number) {
  char name[32];
  std::snprintf(name, sizeof name, format, case_number);
  return name;
}

void write_diagrams(OutputFile& out, const CaseLoads& loads, int case_number) {
  const char* tag = case_tag(case_number);
  const active_pressure_diagram& active = loads.active_diagram;
  out.line("$ 荷重データ[%s][主働側]", tag);
  out.line("%d", active.count - 1);
  for (int i = 0; i + 1 < active.count; ++i) {
    const active_diagram_row& r = active.rows[i];
    out.line("%f %f %f %f %f %f %f %f", r.level, active.rows[i + 1].level, r.earth[0], r.earth[1],
             r.residual[0], r.residual[1], r.dynamic[0], r.dynamic[1]);
  }
  const passive_pressure_diagram& passive = loads.passive_diagram;
  out.line("$ 荷重データ[%s][受働側]", tag);
  out.line("%d", passive.count - 1);
  for (int j = 0; j + 1 < passive.count; ++j) {
    const passive_diagram_row& r = passive.rows[j];
    out.line("%f %f %f %f -9999.9 -9999.9 -9999.9 -9999.9", r.level, passive.rows[j + 1].level,
             r.passive[0], r.passive[1]);
  }
}

void write_other_loads(OutputFile& out, const EpressState& state, const CaseLoads& loads) {
  const formats::CalDatOtherLoads& others = state.settings.other_loads[state.case_number];
  out.line("$ その他外力データ[%s]", case_tag(state.case_number));
  out.line("%d", others.count);
  for (int k = 0; k < others.count; ++k) {
    const formats::CalDatOtherLoad& load = others.rows[k];
    out.line("%f %f %f %f", load.acting_level, loads.other_results[k].arm, load.horizontal_force,
             loads.other_results[k].moment);
    out.line("%s", load.name.c_str());
  }
  if (others.count > 0) out.line("%f %f", loads.sums.other_moment, loads.sums.other_force);
}

void write_dynamic_water(OutputFile& out, const EpressState& state, const CaseLoads& loads) {
  const dynamic_water_table& water = loads.dynamic_water;
  out.line("$ 動水圧データ");
  out.line("%d %f %f", water.count, kDynamicWaterStep,
           std::min(state.settings.lwl, state.settings.superstructure_top));
  for (int k = 0; k < water.count; ++k) out.line("%f %f", water.depth[k], water.pressure[k]);
}

void copy_temp_file(std::FILE* file, const char* name, const char* missing_message) {
  const auto path = platform::find_file_ci(name);
  const auto lines = platform::read_lines(path);
  if (!lines) engine::fatal_error(missing_message);
  for (const std::string& line : *lines) std::fprintf(file, "%s\n", line.c_str());
  std::error_code ignored;
  std::filesystem::remove(path, ignored);
}

}  // namespace

void write_active_pressure_block(std::FILE* file, const EpressState& state,
                                 const CaseLoads& loads) {
  const int layers = state.active_row_count - 1;
  std::fprintf(file, "$ 土圧データ[%s][主働側]\n", case_tag(state.case_number));
  std::fprintf(file, "%d %d %d %f %f\n", layers, state.rows.land_ground_top,
               state.rows.land_superstructure_top,
               state.settings.active_wall_friction[state.case_number], state.settings.ground_slope);
  for (int i = 0; i < layers; ++i) {
    const engine::active_layer_row& r = state.active_rows[i];
    const engine::active_strength_row& s = state.active_strengths[i];
    std::fprintf(file, "%d %f %f %f %f\n", r.soil_kind + 1, r.seismic_coefficient[0],
                 r.seismic_coefficient[1], r.top_level, state.active_rows[i + 1].top_level);
    std::fprintf(file, "%f %f %f\n", r.thickness, r.surcharge[0], r.surcharge[1]);
    std::fprintf(file, "%f %f %f -9999.9 -9999.9 %f\n", r.overburden[0], r.overburden[1],
                 r.saturated_unit_weight, r.unit_weight);
    std::fprintf(file, "%f %f -9999.9 -9999.9 %f %f\n", degrees_1(r.phi), degrees_1(r.psi),
                 r.cohesion[0], r.cohesion[1]);
    std::fprintf(file, "%f %f %f %f %f %f\n", s.k[0], s.k[1],
                 seismic_angle_degrees(r.seismic_coefficient[0]),
                 seismic_angle_degrees(r.seismic_coefficient[1]), s.first[0], s.first[1]);
    std::fprintf(file, "%f %f %f %f %f %f %f %f\n", s.second[0], s.second[1], s.pressure[0],
                 s.pressure[1], s.residual_water_pressure[0], s.residual_water_pressure[1],
                 degrees_1(r.collapse_angle[0]), degrees_1(r.collapse_angle[1]));
    std::fprintf(file, "%f %f %f %f %f %f %f %f\n", r.band_overburden[0], r.band_overburden[1],
                 r.band_cohesion[0], r.band_cohesion[1], s.band_first, s.first[1], s.band_second,
                 s.second[1]);
    const bool crosses = loads.zero_flag[i] == 1;
    std::fprintf(file, "%d %f\n", loads.zero_flag[i], crosses ? loads.zero_level[i] : 0.0);
  }
}

void write_passive_pressure_block(std::FILE* file, const EpressState& state) {
  const int layers = state.passive_row_count - 1;
  std::fprintf(file, "$ 土圧データ[%s][受働側]\n", case_tag(state.case_number));
  std::fprintf(file, "%d %d %d %f %f\n", layers, state.rows.sea_sea_bottom,
               state.rows.sea_sea_bottom, state.settings.passive_wall_friction[state.case_number],
               state.settings.sea_bottom_slope);
  for (int j = 0; j < layers; ++j) {
    const engine::passive_layer_row& r = state.passive_rows[j];
    const engine::passive_strength_row& s = state.passive_strengths[j];
    std::fprintf(file, "%d %f %f %f %f\n", r.soil_kind + 1, r.seismic_coefficient[0],
                 r.seismic_coefficient[1], r.top_level, state.passive_rows[j + 1].top_level);
    std::fprintf(file, "%f %f %f\n", r.thickness, r.surcharge[0], r.surcharge[1]);
    std::fprintf(file, "%f %f %f -9999.9 -9999.9 %f\n", r.overburden[0], r.overburden[1],
                 r.saturated_unit_weight, r.unit_weight);
    std::fprintf(file, "%f %f -9999.9 -9999.9 %f %f\n", degrees_1(r.phi), degrees_1(r.psi),
                 r.cohesion[0], r.cohesion[1]);
    std::fprintf(file, "%f %f %f %f -9999.9 -9999.9\n", s.kp[0], s.kp[1],
                 seismic_angle_degrees(r.seismic_coefficient[0]),
                 seismic_angle_degrees(r.seismic_coefficient[1]));
    std::fprintf(file, "-9999.9 -9999.9 %f %f -9999.9 -9999.9 %f %f\n", s.pressure[0],
                 s.pressure[1], degrees_1(r.collapse_angle[0]), degrees_1(r.collapse_angle[1]));
    std::fprintf(file,
                 "-9999.9 -9999.9 -9999.9 -9999.9 -9999.9 -9999.9 -9999.9 -9999.9\n");
    std::fprintf(file, "-999 -9999.9\n");
  }
}

int write_case_temp_files(const EpressState& state, const CaseLoads& loads) {
  const int c = state.case_number;
  if (c == kSeismicCase) {
    OutputFile shindo("SHINDO.TMP");
    write_apparent_seismic(shindo.get(), *state.land_seismic);
    write_apparent_seismic(shindo.get(), *state.sea_seismic);
    shindo.close();
  }
  OutputFile blocks(numbered("DOATSU%1d.TMP", c));
  write_active_pressure_block(blocks.get(), state, loads);
  write_passive_pressure_block(blocks.get(), state);
  blocks.close();

  OutputFile diagrams(numbered("KAJYU%1d.TMP", c));
  write_diagrams(diagrams, loads, c);
  diagrams.close();

  OutputFile others(numbered("ETC%1d.TMP", c));
  write_other_loads(others, state, loads);
  others.close();

  if (c == kSeismicCase) {
    OutputFile dosui("DOSUI.TMP");
    write_dynamic_water(dosui, state, loads);
    dosui.close();
  }
  return 0;
}

int write_doatsu_header(std::FILE* file, const EpressState& state,
                        double residual_water_pressure) {
  const formats::CalDatSettings& s = state.settings;
  std::fprintf(file, "%d %d %d %d %d %d %d %d %d %d %d %d %d %d\n", s.calculation_mode,
               s.rounding_switch, s.case_mode == 3 ? 2 : 1, s.arbitrary_pressure_flag,
               s.apparent_seismic_switch, s.seismic_clay_formula, s.seismic_clay_method,
               s.rwl_seismic_handling, s.lwl_seismic_handling, s.ordinary_clay_active_method,
               s.negative_root_method, s.seismic_passive_angle_method,
               s.seismic_clay_comparison_upper, s.seismic_clay_comparison_lower);
  std::fprintf(file, "%f %f %f %f %f %f %f %f %f %f %f %f\n", s.active_wall_friction[0],
               s.passive_wall_friction[0], s.active_wall_friction[1], s.passive_wall_friction[1],
               s.design_kh, s.apparent_kh, s.consolidation_coefficient, s.sea_bottom_slope,
               s.design_sea_bottom[0], s.design_sea_bottom[1], s.design_sea_bottom[0] - kBandDepth,
               s.design_sea_bottom[1] - kBandDepth);
  std::fprintf(file, "%f %f %f %f %f %f %f\n", s.water_unit_weight, s.ground_top,
               s.superstructure_top, s.lwl, s.rwl, residual_water_pressure,
               s.active_clay_collapse_angle[1]);
  std::fprintf(file, "%d\n", s.seismic_digits);
  return 0;
}

int assemble_doatsu_sik(std::FILE* file, int case_mode) {
  const bool both = case_mode == 3;
  copy_temp_file(file, "DOATSU0.TMP", "(ERROR)-土圧用中間ファイル(doatsu0.tmp)がオープンできません.");
  if (both) {
    copy_temp_file(file, "SHINDO.TMP",
                   "(ERROR)-見かけの震度用中間ファイル(shindo.tmp)がオープンできません.");
    copy_temp_file(file, "DOATSU1.TMP",
                   "(ERROR)-土圧用中間ファイル(doatsu1.tmp)がオープンできません.");
    copy_temp_file(file, "DOSUI.TMP", "(ERROR)-動水圧用中間ファイル(dosui.tmp)がオープンできません.");
  }
  copy_temp_file(file, "KAJYU0.TMP", "(ERROR)-荷重用中間ファイル(kajyu0.tmp)がオープンできません.");
  if (both) {
    copy_temp_file(file, "KAJYU1.TMP", "(ERROR)-荷重用中間ファイル(kajyu1.tmp)がオープンできません.");
  }
  copy_temp_file(file, "ETC0.TMP", "(ERROR)-その他外力用中間ファイル(etc0.tmp)がオープンできません.");
  if (both) {
    copy_temp_file(file, "ETC1.TMP", "(ERROR)-その他外力用中間ファイル(etc1.tmp)がオープンできません.");
  }
  return 0;
}

void write_doatsu_sik(const EpressState& state, double residual_water_pressure) {
  OutputFile out(kDoatsuFileName);
  write_doatsu_header(out.get(), state, residual_water_pressure);
  assemble_doatsu_sik(out.get(), state.settings.case_mode);
  out.close();
}

}  // namespace epress
