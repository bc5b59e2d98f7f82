#pragma once
// Test fixtures of the earth-pressure engine: CAL_DAT.DAT files written from a
// settings record and two layer tables, line by line in the layout the main
// program writes (CP932, CR LF, one value per line followed by its label).
//
// port_fixture() is a small anchored quay wall in port mode with ordinary and
// seismic cases; tests change the fields they need and write the file.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <functional>
#include <memory>
#include <system_error>
#include <unistd.h>

#include "engines/common/rounding.h"
#include "engines/common/shell.h"
#include "engines/epress/cal_dat_reader.h"
#include "engines/epress/epress_main.h"
#include "platform/boxes.h"
#include "tests/support/box_recorder.h"
#include "tests/support/exit_code.h"
#include "tests/support/scratch_folder.h"

namespace epress::testing {

struct CalDatFixture {
  cal_dat_settings settings;
  layer_input_table land;
  layer_input_table sea;
  bool rowe_label = false;  // the embedment method line carries the Rowe label
};

// --- value texts as the main program writes them ---

// An integer or a real in the number form: a sign position, the shortest text,
// one blank.
inline std::string number_form(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.15g", value);
  return (value < 0 ? std::string() : std::string(" ")) + text + " ";
}
inline std::string integer_form(int value) { return number_form(value); }

// A fixed-point pattern "###0.0 ", "###0.00 " or "###0.000 ".
inline std::string pattern(double value, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f ", decimals, value);
  return text;
}

// --- layers ---

// Effective unit weight as the port mode writes it (saturated - 10).
inline layer_input_row sand_layer(double top, double wet, double saturated, double phi) {
  layer_input_row row;
  row.top_level = top;
  row.wet_unit_weight = wet;
  row.effective_unit_weight = saturated - 10.0;
  row.saturated_unit_weight = saturated;
  row.soil_kind = 0;
  row.phi = phi;
  row.k_switch = 1;
  row.n_value = 1.0;
  row.k_value = 1.0;
  return row;
}

inline layer_input_row clay_layer(double top, double wet, double saturated, double c0,
                                  double gradient) {
  layer_input_row row = sand_layer(top, wet, saturated, 0.0);
  row.soil_kind = 1;
  row.cohesion_c0 = c0;
  row.cohesion_gradient = gradient;
  return row;
}

inline layer_input_row c_phi_layer(double top, double wet, double saturated, double phi,
                                   double c0, double gradient) {
  layer_input_row row = clay_layer(top, wet, saturated, c0, gradient);
  row.soil_kind = 2;
  row.phi = phi;
  return row;
}

inline void add_layer(layer_input_table& table, const layer_input_row& row) {
  table.rows[table.count++] = row;
}

// A port quay: superstructure top +3.0, tie +1.5, ground +3.0, R.W.L. +1.0,
// L.W.L. 0.0, design sea bottom -10.0, last layer bottom -25.0; sand over
// clay on the land side, sand on the sea side; ordinary and seismic cases.
inline CalDatFixture port_fixture() {
  CalDatFixture f;
  cal_dat_settings& s = f.settings;
  s.program_number = 2;
  s.calculation_mode = 0;
  s.rounding_switch = 0;
  s.embedment_method_code = 6;
  s.case_mode = 3;
  s.arbitrary_pressure_flag = 0;
  s.ground_surface_shape = 1;
  s.load_switch = 1;
  s.rwl_seismic_handling = 1;
  s.lwl_seismic_handling = 1;
  s.seismic_clay_formula = 1;
  s.negative_root_method = 0;
  s.seismic_passive_angle_method = 0;
  s.seismic_clay_method = 2;
  s.seismic_clay_comparison_upper = 0;
  s.seismic_clay_comparison_lower = 0;
  s.moment_range_start = 0;
  s.moment_range_end = 1;
  s.ordinary_clay_active_method = 0;
  s.virtual_bottom_method = 0;
  s.virtual_bottom_level = {0.0, 0.0};
  s.lwl = 0.0;
  s.rwl = 1.0;
  s.ground_top = 3.0;
  s.superstructure_top = 3.0;
  s.tie_level = 1.5;
  s.design_sea_bottom = {-10.0, -10.0};
  s.cohesion_reference_level = -10.0;
  s.last_layer_bottom = -25.0;
  s.ground_slope = 0.0;
  s.sea_bottom_slope = 0.0;
  s.water_unit_weight = 10.1;
  s.active_surcharge = {10.0, 5.0};
  s.passive_surcharge = {0.0, 0.0};
  s.seismic_digits = 2;
  s.design_kh = 0.15;
  s.apparent_seismic_switch = 1;
  s.apparent_kh = 0.0;
  s.dynamic_water_switch = 1;
  s.active_wall_friction = {15.0, 15.0};
  s.passive_wall_friction = {-15.0, -15.0};
  s.wall_angle = 0.0;
  s.active_clay_collapse_angle = {45.0, 45.0};
  s.passive_clay_collapse_angle = {45.0, 45.0};
  s.top_seismic_switch = 0;
  s.active_hw_switch = 1;
  s.passive_hw_switch = 1;
  s.ground_shape_length = 100.0;
  s.consolidation_coefficient = 0.0;
  s.apparent_kh_rounding = 0;
  s.design_kh_rounding = 0;
  add_layer(f.land, sand_layer(3.0, 18.0, 20.0, 30.0));
  add_layer(f.land, clay_layer(-12.0, 16.0, 16.0, 30.0, 2.0));
  add_layer(f.sea, sand_layer(-10.0, 18.0, 20.0, 35.0));
  return f;
}

// --- the file ---

class CalDatLines {
 public:
  void title(const std::string& text) { lines_.push_back(text); }
  void value(const std::string& text, const std::string& label) { lines_.push_back(text + label); }
  const std::vector<std::string>& lines() const { return lines_; }

 private:
  std::vector<std::string> lines_;
};

inline void write_layer_table(CalDatLines& out, const char* title, const layer_input_table& t,
                              bool land) {
  out.title(title);
  out.value(integer_form(t.count), "$土層数");
  for (int i = 0; i < t.count; ++i) {
    const layer_input_row& r = t.rows[i];
    out.value(pattern(r.top_level, 2), "$土層上限の標高");
    out.value(pattern(r.wet_unit_weight, 3), "$土の単重[湿潤]");
    out.value(pattern(r.effective_unit_weight, 3), "$土の単重[有効]");
    out.value(pattern(r.saturated_unit_weight, 3), "$土の単重[飽和]");
    out.value(integer_form(r.soil_kind), "$土性");
    const bool sandy = r.soil_kind == 0;
    const bool friction = sandy || (land && r.soil_kind != 1);
    out.value(friction ? pattern(r.phi, 1) : "0.0 ", "$内部摩擦角");
    out.value(sandy ? "0.000 " : pattern(r.cohesion_c0, 3), "$基準粘着力");
    out.value(sandy ? "0.000 " : pattern(r.cohesion_gradient, 3), "$粘着勾配");
    out.value("1 ", "$Ｋ値SW(矢板･棚の場合ダミー)");
    out.value("1.0 ", "$Ｎ値(矢板･棚の場合ダミー)");
    out.value("1.0 ", "$Ｋ値(矢板･棚の場合ダミー)");
  }
}

inline void write_other_loads(CalDatLines& out, const char* title, const other_loads_input& t) {
  out.title(title);
  out.value(integer_form(t.count), "$外力数");
  for (int i = 0; i < t.count; ++i) {
    out.value(t.rows[i].name, " $名称");
    out.value(pattern(t.rows[i].horizontal_force, 3), "$水平外力");
    out.value(pattern(t.rows[i].acting_level, 3), "$作用位置");
  }
}

inline void write_arbitrary(CalDatLines& out, const arbitrary_pressure_input& t) {
  out.value(integer_form(t.count), "$土層数");
  for (int i = 0; i < t.count; ++i) {
    out.value(pattern(t.entries[i].top_level, 2), "$土層上限の標高");
    out.value(pattern(t.entries[i].bottom_level, 2), "$土層下限の標高");
    out.value(pattern(t.entries[i].pressure_top, 3), "$土層上限の土圧強度");
    out.value(pattern(t.entries[i].pressure_bottom, 3), "$土層上限の土圧強度");
  }
}

// The lines of the file, without line ends.
inline std::vector<std::string> cal_dat_lines(const CalDatFixture& f) {
  const cal_dat_settings& s = f.settings;
  CalDatLines out;
  out.title("$プログラム名:Traskel");
  out.title(std::to_string(s.program_number));
  out.title("$各種SWデータテーブル");
  out.value(integer_form(s.calculation_mode), "$計算モードフラグ");
  out.value(integer_form(s.rounding_switch), "$丸め方法");
  out.value(integer_form(s.embedment_method_code),
            f.rowe_label ? "$根入れ部の計算方法(フリーアースサポート法[ロウの方法])"
                         : "$根入れ部の計算方法");
  out.value(std::to_string(s.case_mode) + " ", "$検討SW");
  out.value(integer_form(s.arbitrary_pressure_flag), "$任意土圧入力フラグ");
  out.value(std::to_string(s.ground_surface_shape) + " ", "$地表面形状(矢板･棚の場合ダミー)");
  out.value(std::to_string(s.load_switch) + " ", "$荷重SW(矢板･棚の場合ダミー)");
  out.value(integer_form(s.rwl_seismic_handling), "$R.W.L.位置震度の取り扱い");
  out.value(integer_form(s.lwl_seismic_handling), "$L.W.L.位置震度の取り扱い");
  out.value(integer_form(s.seismic_clay_formula), "$地震時粘性土土圧式");
  out.value(integer_form(s.negative_root_method), "$√内負の値の場合の土圧の計算方法");
  out.value(integer_form(s.seismic_passive_angle_method), "$地震時受働崩壊角計算方法");
  out.value(integer_form(s.seismic_clay_method), "$地震時粘性土土圧計算方法");
  out.value(integer_form(s.seismic_clay_comparison_upper), "$地震時粘性土比較方法(DL～DL-10m)");
  out.value(integer_form(s.seismic_clay_comparison_lower), "$地震時粘性土比較方法(DL-10m以深)");
  out.value(integer_form(s.moment_range_start), "$モーメントの計算範囲(開始)");
  out.value(integer_form(s.moment_range_end), "$モーメントの計算範囲(終了)");
  out.value(integer_form(s.ordinary_clay_active_method), "$常時粘性土主働度圧計算方法");
  out.value(integer_form(s.virtual_bottom_method), "$仮想海底面計算方法");
  out.value(number_form(s.virtual_bottom_level[0]), "$仮想海底面位置[常時]");
  out.value(number_form(s.virtual_bottom_level[1]), "$仮想海底面位置[地震時]");
  out.title("$設計条件データテーブル");
  out.value(pattern(s.lwl, 2), "$設計潮位 L.W.L.");
  out.value(pattern(s.rwl, 2), "$残留水位");
  out.value(pattern(s.ground_top, 2), "$地表面天端高");
  out.value(pattern(s.superstructure_top, 2), "$上部工天端高");
  out.value(pattern(s.tie_level, 2), "$タイ材取付高");
  out.value(pattern(s.design_sea_bottom[0], 2), "$設計海底面高[常時]");
  out.value(pattern(s.design_sea_bottom[1], 2), "$設計海底面高[地震時]");
  out.value(pattern(s.cohesion_reference_level, 2), "$粘着基準高");
  out.value(pattern(s.last_layer_bottom, 2), "$最終土層下限深さ");
  out.value(pattern(s.ground_slope, 1), "$地表面傾斜角(矢板･棚の場合ダミー)");
  out.value(pattern(s.sea_bottom_slope, 1), "$設計海底面傾斜角");
  out.value(pattern(s.water_unit_weight, 2), "$水の単位体積重量");
  out.value(pattern(s.active_surcharge[0], 2), "$主働側上載荷重[常  時]");
  out.value(pattern(s.active_surcharge[1], 2), "$主働側上載荷重[地震時]");
  out.value(pattern(s.passive_surcharge[0], 2), "$受働側上載荷重[常  時]");
  out.value(pattern(s.passive_surcharge[1], 2), "$受働側上載荷重[地震時]");
  out.title("$震度データテーブル");
  const int kh_decimals = s.seismic_digits == 2 ? 2 : 3;
  out.value(integer_form(s.seismic_digits), "$震度の桁数");
  out.value(pattern(s.design_kh, kh_decimals), "$設計震度");
  out.value(integer_form(s.apparent_seismic_switch), "$みかけの震度計算SW");
  out.value(pattern(s.apparent_kh, kh_decimals), "$みかけの震度");
  out.value(integer_form(s.dynamic_water_switch), "$動水圧計算SW");
  write_layer_table(out, "$土質常数データテーブル[主働側]", f.land, true);
  write_layer_table(out, "$土質常数データテーブル[受働側]", f.sea, false);
  write_other_loads(out, "$その他外力データテーブル[常  時]", s.other_loads[0]);
  write_other_loads(out, "$その他外力データテーブル[地震時]", s.other_loads[1]);
  out.title("$カスタマイズ用データテーブル");
  out.value(pattern(s.active_wall_friction[0], 1), "$壁面摩擦角[常　時-主働]");
  out.value(pattern(s.passive_wall_friction[0], 1), "$壁面摩擦角[常　時-受働]");
  out.value(pattern(s.active_wall_friction[1], 1), "$壁面摩擦角[地震時-主働]");
  out.value(pattern(s.passive_wall_friction[1], 1), "$壁面摩擦角[地震時-受働]");
  out.value(pattern(s.wall_angle, 1), "$壁面が鉛直となす角");
  out.value(pattern(s.active_clay_collapse_angle[0], 1), "$粘性土の崩壊角[常　時-主働]");
  out.value(pattern(s.passive_clay_collapse_angle[0], 1), "$粘性土の崩壊角[常　時-受働]");
  out.value(pattern(s.active_clay_collapse_angle[1], 1), "$粘性土の崩壊角[地震時-主働]");
  out.value(pattern(s.passive_clay_collapse_angle[1], 1), "$粘性土の崩壊角[地震時-受働]");
  out.value(std::to_string(s.top_seismic_switch) + " ", "$天端位置の震度の計算SW");
  out.value(std::to_string(s.active_hw_switch) + " ", "$hw計算SW[主働側]");
  out.value(std::to_string(s.passive_hw_switch) + " ", "$hw計算SW[受動側]");
  out.value(pattern(s.ground_shape_length, 1), "$地表面形状ダミー長さ");
  out.value(pattern(s.consolidation_coefficient, 1), "$圧密平衡係数");
  out.value(integer_form(s.apparent_kh_rounding), "$みかけの震度丸め方法");
  out.value(integer_form(s.design_kh_rounding), "$設計震度丸め方法");
  write_arbitrary(out, s.arbitrary_active[0]);
  write_arbitrary(out, s.arbitrary_active[1]);
  write_arbitrary(out, s.arbitrary_passive[0]);
  write_arbitrary(out, s.arbitrary_passive[1]);
  return out.lines();
}

// Writes the lines with CR LF ends, as bytes (the literals are CP932 already).
inline void write_lines_crlf(const std::filesystem::path& path,
                             const std::vector<std::string>& lines) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  for (const std::string& line : lines) file << line << "\r\n";
}

inline void write_cal_dat(const std::filesystem::path& path, const CalDatFixture& fixture) {
  write_lines_crlf(path, cal_dat_lines(fixture));
}

// --- running engine code in a test ---

using test_support::BoxRecorder;
using test_support::exit_code_of;
using test_support::ScratchFolder;

// A run state holding the fixture's input as if read from the file, with the
// run's rounding rule set.
inline std::unique_ptr<EpressState> state_from(const CalDatFixture& f) {
  auto state = std::make_unique<EpressState>();
  allocate_run_records(*state);
  state->settings = f.settings;
  *state->land_input = f.land;
  *state->sea_input = f.sea;
  engine::rounding_switch = f.settings.rounding_switch;
  return state;
}

}  // namespace epress::testing
