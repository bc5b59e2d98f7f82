/*
 * Loads the input of a tied-wall run from a text file into one settings struct and two soil layer
 * tables, land and sea. read_cal_dat() opens the file and hands a ValueReader to read_values(),
 * which takes the values one after another and calls the table helpers where a table begins.
 * Position decides which field a value goes to, so the order of the reads is the file format
 * itself. check_run_settings() judges the filled settings and therefore belongs after a successful
 * read.
 */
#include "engines/epress/cal_dat_reader.h"

#include <cstdio>
#include <string>

#include "engines/common/readers.h"
#include "engines/common/shell.h"
#include "engines/epress/gairyok_writer.h"
#include "engines/epress/load_steps.h"
#include "platform/file.h"
#include "platform/text.h"

namespace epress {

namespace {

// The switches the main program always writes as 1: the ground-surface shape,
// the load switch, the K switch and the hw switches.
constexpr int kFixedOne = 1;

// The other-load names stand alone on their lines, each followed by a blank
// and its label.
std::string other_load_name(engine::ValueReader& in) {
  // A name may hold blanks itself, so just the last one ends it: "風 荷重 $名称" gives "風 荷重". The
  // label goes first and the length cut second; the other way round, a long name would lose its
  // label to the limit and then its own text after an inner blank.
  std::string line = in.line();
  cut_at_last_blank(line);
  return platform::cut_at_char_boundary(line, kOtherLoadNameBytes);
}

void read_layer_table(engine::ValueReader& in, layer_input_table& table, const char* what) {
  // A count outside 0 to kMaxLayers ends the run here, which keeps the index inside rows. Rows
  // from count onward keep whatever they held before.
  table.count = in.count(kMaxLayers, what);
  for (int i = 0; i < table.count; ++i) {
    layer_input_row& row = table.rows[i];
    row.top_level = in.real();
    row.wet_unit_weight = in.real();
    row.effective_unit_weight = in.real();
    row.saturated_unit_weight = in.real();
    // A row carries all eleven values whatever its soil kind. Skipping the angle or the cohesion
    // for a kind without one would shift every later value in the file.
    row.soil_kind = in.within_range(kSandySoil, kFrictionalCohesiveSoil, "土質");
    row.phi = in.real();
    row.cohesion_c0 = in.real();
    row.cohesion_gradient = in.real();
    row.k_switch = in.within_range(kFixedOne, kFixedOne, "Ｋ値SW");
    row.n_value = in.real();
    row.k_value = in.real();
  }
}

void read_other_loads(engine::ValueReader& in, other_loads_input& table, const char* what) {
  table.count = in.count(kMaxOtherLoads, what);
  for (int i = 0; i < table.count; ++i) {
    other_load_input_row& row = table.rows[i];
    row.name = other_load_name(in);
    row.horizontal_force = in.real();
    row.acting_level = in.real();
  }
}

void read_arbitrary(engine::ValueReader& in, arbitrary_pressure_input& table, const char* what) {
  // A count of 0 is valid: no row follows, and the next value read belongs to whatever comes after
  // this table.
  table.count = in.count(kMaxArbitraryRows, what);
  for (int i = 0; i < table.count; ++i) {
    engine::arbitrary_pressure_entry& row = table.entries[i];
    row.top_level = in.real();
    row.bottom_level = in.real();
    row.pressure_top = in.real();
    row.pressure_bottom = in.real();
  }
}

void read_values(engine::ValueReader& in, cal_dat_settings& s, layer_input_table& land,
                 layer_input_table& sea) {
  // The range holds a single number, so a file made for another program is refused at its first
  // value.
  s.program_number = in.within_range(kTiedWallProgram, kTiedWallProgram, "プログラム番号");
  s.calculation_mode = in.within_range(engine::kCalculationModeDomain);
  s.rounding_switch = in.within_range(engine::kRoundingDomain);
  s.embedment_method_code = in.within_range(kFreeEarthSupportCode, kDeflectionCurveCode, "根入れ部の計算方法");
  s.case_mode = in.within_range(1, 3, "検討SW");  // 1 or 3, 2 refused by check_run_settings()
  s.arbitrary_pressure_flag = in.within_range(engine::kArbitraryPressureDomain);
  s.ground_surface_shape = in.within_range(kFixedOne, kFixedOne, "地表面形状");
  s.load_switch = in.within_range(kFixedOne, kFixedOne, "荷重SW");
  s.rwl_seismic_handling = in.within_range(engine::kWaterLevelSeismicDomain);
  s.lwl_seismic_handling = in.within_range(engine::kWaterLevelSeismicDomain);
  s.seismic_clay_formula = in.within_range(engine::kSeismicClayFormulaDomain);
  s.negative_root_method = in.within_range(engine::kNegativeRootDomain);
  s.seismic_passive_angle_method = in.within_range(engine::kPassiveAngleDomain);
  s.seismic_clay_method = in.within_range(engine::kSeismicClayMethodDomain);
  s.seismic_clay_comparison_upper = in.within_range(engine::kClayComparisonDomain);
  s.seismic_clay_comparison_lower = in.within_range(engine::kClayComparisonDomain);
  s.moment_range_start = in.within_range(0, 1, "モーメントの計算範囲(開始)");
  // The start is 0 or 1 and the end 1 or 2, so the end can't lie below the start.
  s.moment_range_end = in.within_range(1, 2, "モーメントの計算範囲(終了)");
  s.ordinary_clay_active_method = in.within_range(engine::kClayActiveMethodDomain);
  s.virtual_bottom_method = in.within_range(0, 1, "仮想海底面計算方法");
  s.virtual_bottom_level[0] = in.real();
  s.virtual_bottom_level[1] = in.real();
  s.lwl = in.real();
  s.rwl = in.real();
  s.ground_top = in.real();
  s.superstructure_top = in.real();
  s.tie_level = in.real();
  s.design_sea_bottom[0] = in.real();
  s.design_sea_bottom[1] = in.real();
  s.cohesion_reference_level = in.real();
  s.last_layer_bottom = in.real();
  s.ground_slope = in.real();
  s.sea_bottom_slope = in.real();
  s.water_unit_weight = in.real();
  s.active_surcharge[0] = in.real();
  s.active_surcharge[1] = in.real();
  s.passive_surcharge[0] = in.real();
  s.passive_surcharge[1] = in.real();
  s.seismic_digits = in.digits("震度の桁数");
  s.design_kh = in.real();
  s.apparent_seismic_switch = in.within_range(engine::kApparentSeismicDomain);
  s.apparent_kh = in.real();
  // 1 acts, 2 does not; a design that never chose holds 0, which does not act.
  s.dynamic_water_switch = in.within_range(0, 2, "動水圧計算SW");
  read_layer_table(in, land, "主働側の土層数");
  read_layer_table(in, sea, "受働側の土層数");
  read_other_loads(in, s.other_loads[0], "その他外力数[常時]");
  read_other_loads(in, s.other_loads[1], "その他外力数[地震時]");
  // From here the file goes case by case, active then passive for index 0, then both for index 1.
  // The surcharges above go side by side instead, so the two orders must not be made alike.
  s.active_wall_friction[0] = in.real();
  s.passive_wall_friction[0] = in.real();
  s.active_wall_friction[1] = in.real();
  s.passive_wall_friction[1] = in.real();
  s.wall_angle = in.real();
  s.active_clay_collapse_angle[0] = in.real();
  s.passive_clay_collapse_angle[0] = in.real();
  s.active_clay_collapse_angle[1] = in.real();
  s.passive_clay_collapse_angle[1] = in.real();
  s.top_seismic_switch = in.within_range(0, 0, "天端位置の震度の計算SW");
  s.active_hw_switch = in.within_range(kFixedOne, kFixedOne, "hw計算SW");
  s.passive_hw_switch = in.within_range(kFixedOne, kFixedOne, "hw計算SW");
  s.ground_shape_length = in.real();
  s.consolidation_coefficient = in.real();
  s.apparent_kh_rounding = in.within_range(engine::kCoefficientRoundingDomain);
  s.design_kh_rounding = in.within_range(engine::kCoefficientRoundingDomain);
  // The four tables are read whatever arbitrary_pressure_flag holds, since their counts stand in
  // the file either way.
  read_arbitrary(in, s.arbitrary_active[0], "任意土圧データ数[主働側･常時]");
  read_arbitrary(in, s.arbitrary_active[1], "任意土圧データ数[主働側･地震時]");
  read_arbitrary(in, s.arbitrary_passive[0], "任意土圧データ数[受働側･常時]");
  read_arbitrary(in, s.arbitrary_passive[1], "任意土圧データ数[受働側･地震時]");
}

}  // namespace

// Erases from the last blank to the end, in place. Text without a blank stays whole, and a line
// whose only blank comes first becomes empty.
void cut_at_last_blank(std::string& line) {
  const auto blank = line.rfind(' ');
  if (blank != std::string::npos) line.erase(blank);
}

int read_cal_dat(const std::filesystem::path& path, cal_dat_settings& settings,
                 layer_input_table& land, layer_input_table& sea) {
  const platform::File file = platform::open_file(path, "rb");
  // Nothing has been read yet, so the caller's settings and tables keep their contents. A missing
  // file is reported by this return value, while bad content ends the run inside the reader.
  if (file == nullptr) return 1;
  // The reader works on the raw handle, so file has to outlive it. The name given here is the one
  // shown in error messages, whatever path was opened.
  engine::ValueReader in(file.get(), "CAL_DAT.DAT");
  read_values(in, settings, land, sea);
  return 0;
}

void check_run_settings(const cal_dat_settings& settings) {
  if (settings.case_mode != 1 && settings.case_mode != 3) {
    engine::fatal_error("(ERROR)-検討SWの値(" + std::to_string(settings.case_mode) +
                        ")には対応していません.");
  }
  // The digits count just for case mode 3: mode 1 with 0 digits passes, mode 3 with 0 digits ends
  // the run.
  if (settings.case_mode == 3 && settings.seismic_digits < 1) {
    engine::fatal_error("(ERROR)-震度の桁数(" + std::to_string(settings.seismic_digits) +
                        ")が正しくありません.");
  }
}

}  // namespace epress
