/*
 * Reads and writes the input file named by kCalDatFileName, a text of one value per line, most
 * with a "$" label behind it. read_values() takes the values strictly in file order into a CalDat,
 * and cal_dat_lines() produces the lines in that same order, so the two must be changed together.
 * The writer sends those lines to disk. The reader uses them as well, handing the lines made from
 * the values just read to ValueReader as the expected layout. In the paired fields index 0 is the
 * ordinary case and index 1 the seismic one.
 */
#include "formats/cal_dat.h"

#include <algorithm>
#include <string>

#include "formats/engine_input_text.h"
#include "formats/readers.h"
#include "platform/file.h"
#include "platform/text.h"

namespace formats {

namespace {

// The method code alone does not tell Rowe's method apart; this label does. Reading compares it
// exactly, so a changed character here would make existing files read as not using Rowe's method.
constexpr std::string_view kRoweMethodLabel = "$根入れ部の計算方法(フリーアースサポート法[ロウの方法])";
constexpr std::string_view kEmbedmentMethodLabel = "$根入れ部の計算方法";

// The switches the main program always writes as 1: the ground-surface shape,
// the load switch, the K switch and the hw switches.
constexpr int kFixedOne = 1;
// Value of virtual_bottom_method with which the levels in the file are real input and are checked
// against the level domain.
constexpr int kGivenVirtualBottom = 1;
constexpr int kWithSeismicCase = 3;  // the ordinary and the seismic case

// --- reading ---

// The line without its last blank and everything after it; a line without a
// blank stays whole.
void cut_at_last_blank(std::string& line) {
  // Searching from the end keeps blanks inside a name: "A B $x" becomes "A B". It relies on the
  // label itself holding no blank.
  const auto blank = line.rfind(' ');
  if (blank != std::string::npos) line.erase(blank);
}

// The other-load names stand alone on their lines, each followed by a blank
// and its label.
std::string other_load_name(formats::ValueReader& in) {
  // The label has to go first, or it would count towards kOtherLoadNameBytes. The length cut then
  // falls on a character boundary, so a multi-byte name is not left with half a character.
  std::string line = in.line();
  cut_at_last_blank(line);
  return platform::cut_at_char_boundary(formats::name_of_line(line), kOtherLoadNameBytes);
}

// Serves both sides of the wall; `what` names the count in messages. Each layer takes eleven
// lines, in the order write_layers() puts them out. Rows past the count keep what they held
// before.
void read_layer_table(formats::ValueReader& in, CalDatLayerTable& table, const char* what) {
  // The count is read against the table's size before the loop uses it as an index bound.
  table.count = in.count(kCalDatMaxLayers, what);
  for (int i = 0; i < table.count; ++i) {
    CalDatLayer& row = table.rows[i];
    row.top_level = in.real(formats::kLevelDomain);
    row.wet_unit_weight = in.real(formats::kUnitWeightDomain);
    row.effective_unit_weight = in.real(formats::kEffectiveUnitWeightDomain);
    row.saturated_unit_weight = in.real(formats::kUnitWeightDomain);
    // The code is checked against the table's first and last code before kind() turns it into a
    // soil kind. write_layers() goes back through code() of the same table.
    row.soil_kind = kCalDatSoilKinds.kind(in.within_range(kCalDatSoilKinds.first_code(), kCalDatSoilKinds.last_code(), "土質"));
    row.phi = in.real(formats::kFrictionAngleDomain);
    row.cohesion_c0 = in.real(formats::kCohesionDomain);
    row.cohesion_gradient = in.real(formats::kCohesionGradientDomain);
    // A range from 1 to 1: the switch is a fixed value, yet its line must still be read to stay in
    // step with the file.
    row.k_switch = in.within_range(kFixedOne, kFixedOne, "Ｋ値SW");
    row.n_value = in.real(formats::kGroundConstantDomain);
    row.k_value = in.real(formats::kGroundConstantDomain);
  }
}

// Three lines per load: the name with its label, the force, the level. The name goes through
// other_load_name() because it is text, not a number.
void read_other_loads(formats::ValueReader& in, CalDatOtherLoads& table, const char* what) {
  table.count = in.count(kCalDatMaxOtherLoads, what);
  for (int i = 0; i < table.count; ++i) {
    CalDatOtherLoad& row = table.rows[i];
    row.name = other_load_name(in);
    row.horizontal_force = in.real(formats::kForceDomain);
    row.acting_level = in.real(formats::kLevelDomain);
  }
}

// A table of given pressures; one the design does not take (`in_use`
// false) is carried as the page holds it.
void read_arbitrary(formats::ValueReader& in, CalDatPressureTable& table, const char* what, bool in_use) {
  // Both branches consume exactly one value, so the reader stays in step whether or not the table
  // is in use. Only the domain check is dropped for an unused table.
  const auto real = [&in, in_use](const formats::ValueDomain& domain) { return in_use ? in.real(domain) : in.real(); };
  // The count is limited even for an unused table, since it still bounds the index into entries.
  table.count = in.count(CalDatPressureTable::kMaxEntries, what);
  for (int i = 0; i < table.count; ++i) {
    CalDatPressureRow& row = table.entries[i];
    row.top_level = real(formats::kLevelDomain);
    row.bottom_level = real(formats::kLevelDomain);
    row.pressure_top = real(formats::kIntensityDomain);
    row.pressure_bottom = real(formats::kIntensityDomain);
  }
}

// The embedment method and whether its label names Rowe's method.
void read_embedment_method(formats::ValueReader& in, CalDatSettings& s) {
  // Takes number and label from the same line, because here the label carries information too.
  const formats::ValueText value = in.value_text();
  s.embedment_method_code = formats::to_int(value.number);
  in.check_range(s.embedment_method_code, kFreeEarthSupportCode, kDeflectionCurveCode, "根入れ部の計算方法");
  // Any other label simply gives false; write_switches() then writes the plain one.
  s.rowe_method_label = value.label == kRoweMethodLabel;
}

// The order of these calls is the file format: each takes the next value, so a call moved or left
// out shifts everything after it. Some later steps also depend on earlier ones, such as case_mode,
// virtual_bottom_method and arbitrary_pressure_flag, which decide how strictly later values are
// checked.
void read_values(formats::ValueReader& in, CalDat& file) {
  CalDatSettings& s = file.settings;
  s.program_number = in.within_range(kTiedWallProgram, kTiedWallProgram, "プログラム番号");
  s.calculation_mode = in.within_range(formats::kCalculationModeDomain);
  s.rounding_switch = in.within_range(formats::kRoundingDomain);
  read_embedment_method(in, s);
  s.case_mode = in.within_range(1, 3, "検討SW");  // 1 or 3, 2 refused by check_run_settings()
  s.arbitrary_pressure_flag = in.within_range(formats::kArbitraryPressureDomain);
  s.ground_surface_shape = in.within_range(kFixedOne, kFixedOne, "地表面形状");
  s.load_switch = in.within_range(kFixedOne, kFixedOne, "荷重SW");
  s.rwl_seismic_handling = in.within_range(formats::kWaterLevelSeismicDomain);
  s.lwl_seismic_handling = in.within_range(formats::kWaterLevelSeismicDomain);
  s.seismic_clay_formula = in.within_range(formats::kSeismicClayFormulaDomain);
  s.negative_root_method = in.within_range(formats::kNegativeRootDomain);
  s.seismic_passive_angle_method = in.within_range(formats::kPassiveAngleDomain);
  s.seismic_clay_method = in.within_range(formats::kSeismicClayMethodDomain);
  s.seismic_clay_comparison_upper = in.within_range(formats::kClayComparisonDomain);
  s.seismic_clay_comparison_lower = in.within_range(formats::kClayComparisonDomain);
  // The two ranges meet only at 1, so the end can never lie before the start.
  s.moment_range_start = in.within_range(0, 1, "モーメントの計算範囲(開始)");
  s.moment_range_end = in.within_range(1, 2, "モーメントの計算範囲(終了)");
  s.ordinary_clay_active_method = in.within_range(formats::kClayActiveMethodDomain);
  s.virtual_bottom_method = in.within_range(0, 1, "仮想海底面計算方法");
  // The levels of a virtual sea bottom the run finds, or of the seismic case
  // it does not compute, are carried as the page holds them.
  const bool given = s.virtual_bottom_method == kGivenVirtualBottom;
  // Each level is read either way; only the check differs. With method 1 and case_mode 1 the
  // ordinary level must lie in the level domain while the seismic one is taken as any number. With
  // case_mode 3 both are checked.
  s.virtual_bottom_level[0] = given ? in.real(formats::kLevelDomain) : in.real();
  s.virtual_bottom_level[1] = given && s.case_mode == kWithSeismicCase ? in.real(formats::kLevelDomain) : in.real();
  s.lwl = in.real(formats::kLevelDomain);
  s.rwl = in.real(formats::kLevelDomain);
  s.ground_top = in.real(formats::kLevelDomain);
  s.superstructure_top = in.real(formats::kLevelDomain);
  s.tie_level = in.real(formats::kLevelDomain);
  s.design_sea_bottom[0] = in.real(formats::kLevelDomain);
  s.design_sea_bottom[1] = in.real(formats::kLevelDomain);
  s.cohesion_reference_level = in.real(formats::kLevelDomain);
  s.last_layer_bottom = in.real(formats::kLevelDomain);
  s.ground_slope = in.real(formats::kSlopeAngleDomain);
  s.sea_bottom_slope = in.real(formats::kSlopeAngleDomain);
  s.water_unit_weight = in.real(formats::kUnitWeightDomain);
  // Surcharges go side by side with their cases: active ordinary, active seismic, then the passive
  // pair. The wall friction and collapse angles further down are ordered differently.
  s.active_surcharge[0] = in.real(formats::kIntensityDomain);
  s.active_surcharge[1] = in.real(formats::kIntensityDomain);
  s.passive_surcharge[0] = in.real(formats::kIntensityDomain);
  s.passive_surcharge[1] = in.real(formats::kIntensityDomain);
  s.seismic_digits = in.digits("震度の桁数");
  s.design_kh = in.real(formats::kSeismicCoefficientDomain);
  s.apparent_seismic_switch = in.within_range(formats::kApparentSeismicDomain);
  s.apparent_kh = in.real(formats::kSeismicCoefficientDomain);
  // 1 acts, 2 does not; a design that never chose holds 0, which does not act.
  s.dynamic_water_switch = in.within_range(0, 2, "動水圧計算SW");
  read_layer_table(in, file.land, "主働側の土層数");
  read_layer_table(in, file.sea, "受働側の土層数");
  read_other_loads(in, s.other_loads[0], "その他外力数[常時]");
  read_other_loads(in, s.other_loads[1], "その他外力数[地震時]");
  // Ordered by case, not by side: active and passive for the ordinary case, then both for the
  // seismic case. The clay collapse angles below follow the same pattern.
  s.active_wall_friction[0] = in.real(formats::kWallFrictionAngleDomain);
  s.passive_wall_friction[0] = in.real(formats::kWallFrictionAngleDomain);
  s.active_wall_friction[1] = in.real(formats::kWallFrictionAngleDomain);
  s.passive_wall_friction[1] = in.real(formats::kWallFrictionAngleDomain);
  s.wall_angle = in.real(formats::kSlopeAngleDomain);
  s.active_clay_collapse_angle[0] = in.real(formats::kCollapseAngleDomain);
  s.passive_clay_collapse_angle[0] = in.real(formats::kCollapseAngleDomain);
  s.active_clay_collapse_angle[1] = in.real(formats::kCollapseAngleDomain);
  s.passive_clay_collapse_angle[1] = in.real(formats::kCollapseAngleDomain);
  // Only 0 is accepted here, unlike the two hw switches after it, which must be 1.
  s.top_seismic_switch = in.within_range(0, 0, "天端位置の震度の計算SW");
  s.active_hw_switch = in.within_range(kFixedOne, kFixedOne, "hw計算SW");
  s.passive_hw_switch = in.within_range(kFixedOne, kFixedOne, "hw計算SW");
  s.ground_shape_length = in.real(formats::kLengthDomain);
  s.consolidation_coefficient = in.real(formats::kConsolidationCoefficientDomain);
  s.apparent_kh_rounding = in.within_range(formats::kCoefficientRoundingDomain);
  s.design_kh_rounding = in.within_range(formats::kCoefficientRoundingDomain);
  // The flag was read near the top of the file. Unless it is 1, the four tables below are still
  // read line by line, but their levels and pressures are not checked.
  const bool given_pressures = s.arbitrary_pressure_flag == 1;
  read_arbitrary(in, s.arbitrary_active[0], "任意土圧データ数[主働側･常時]", given_pressures);
  read_arbitrary(in, s.arbitrary_active[1], "任意土圧データ数[主働側･地震時]", given_pressures);
  read_arbitrary(in, s.arbitrary_passive[0], "任意土圧データ数[受働側･常時]", given_pressures);
  read_arbitrary(in, s.arbitrary_passive[1], "任意土圧データ数[受働側･地震時]", given_pressures);
}

// --- writing ---

void write_switches(EngineLines& out, const CalDatSettings& s) {
  // The code is written unchanged for both variants; the choice of label is what lets
  // read_embedment_method() restore rowe_method_label.
  out.integer(s.embedment_method_code, s.rowe_method_label ? kRoweMethodLabel : kEmbedmentMethodLabel);
  out.plain(s.case_mode, "$検討SW");
  out.integer(s.arbitrary_pressure_flag, "$任意土圧入力フラグ");
  out.plain(s.ground_surface_shape, "$地表面形状(矢板･棚の場合ダミー)");
  out.plain(s.load_switch, "$荷重SW(矢板･棚の場合ダミー)");
  out.integer(s.rwl_seismic_handling, "$R.W.L.位置震度の取り扱い");
  out.integer(s.lwl_seismic_handling, "$L.W.L.位置震度の取り扱い");
  out.integer(s.seismic_clay_formula, "$地震時粘性土土圧式");
  out.integer(s.negative_root_method, "$√内負の値の場合の土圧の計算方法");
  out.integer(s.seismic_passive_angle_method, "$地震時受働崩壊角計算方法");
  out.integer(s.seismic_clay_method, "$地震時粘性土土圧計算方法");
  out.integer(s.seismic_clay_comparison_upper, "$地震時粘性土比較方法(DL～DL-10m)");
  out.integer(s.seismic_clay_comparison_lower, "$地震時粘性土比較方法(DL-10m以深)");
  out.integer(s.moment_range_start, "$モーメントの計算範囲(開始)");
  out.integer(s.moment_range_end, "$モーメントの計算範囲(終了)");
  out.integer(s.ordinary_clay_active_method, "$常時粘性土主働度圧計算方法");
  out.integer(s.virtual_bottom_method, "$仮想海底面計算方法");
  // Written with real(), without a set number of decimals, unlike the levels of the design
  // conditions. These may be values the run does not use and the reader did not check.
  out.real(s.virtual_bottom_level[0], "$仮想海底面位置[常時]");
  out.real(s.virtual_bottom_level[1], "$仮想海底面位置[地震時]");
}

// The second argument of fixed() is the number of decimals: two for levels, unit weight and
// surcharges, one for slopes. Finer digits are lost in the file, so a level of 12.344 goes out as
// 12.34. read_values() has no step of its own for the title line.
void write_design_conditions(EngineLines& out, const CalDatSettings& s) {
  out.title("$設計条件データテーブル");
  out.fixed(s.lwl, 2, "$設計潮位 L.W.L.");
  out.fixed(s.rwl, 2, "$残留水位");
  out.fixed(s.ground_top, 2, "$地表面天端高");
  out.fixed(s.superstructure_top, 2, "$上部工天端高");
  out.fixed(s.tie_level, 2, "$タイ材取付高");
  out.fixed(s.design_sea_bottom[0], 2, "$設計海底面高[常時]");
  out.fixed(s.design_sea_bottom[1], 2, "$設計海底面高[地震時]");
  out.fixed(s.cohesion_reference_level, 2, "$粘着基準高");
  out.fixed(s.last_layer_bottom, 2, "$最終土層下限深さ");
  out.fixed(s.ground_slope, 1, "$地表面傾斜角(矢板･棚の場合ダミー)");
  out.fixed(s.sea_bottom_slope, 1, "$設計海底面傾斜角");
  out.fixed(s.water_unit_weight, 2, "$水の単位体積重量");
  out.fixed(s.active_surcharge[0], 2, "$主働側上載荷重[常  時]");
  out.fixed(s.active_surcharge[1], 2, "$主働側上載荷重[地震時]");
  out.fixed(s.passive_surcharge[0], 2, "$受働側上載荷重[常  時]");
  out.fixed(s.passive_surcharge[1], 2, "$受働側上載荷重[地震時]");
}

void write_seismic_coefficients(EngineLines& out, const CalDatSettings& s) {
  // The digits setting governs how both coefficients are printed, so it must be the one stored
  // with them; the file carries it ahead of the coefficients.
  const int decimals = seismic_coefficient_decimals(s.seismic_digits);
  out.title("$震度データテーブル");
  out.integer(s.seismic_digits, "$震度の桁数");
  out.fixed(s.design_kh, decimals, "$設計震度");
  out.integer(s.apparent_seismic_switch, "$みかけの震度計算SW");
  out.fixed(s.apparent_kh, decimals, "$みかけの震度");
  out.integer(s.dynamic_water_switch, "$動水圧計算SW");
}

// Used for both sides, which differ only in title and table. The lines per layer must keep the
// order of read_layer_table().
void write_layers(EngineLines& out, std::string_view title, const CalDatLayerTable& table) {
  out.title(title);
  out.integer(table.count, "$土層数");
  // The bound comes from rows_to_write() with the table's capacity, not from the count alone, as
  // the index goes straight into a fixed table.
  for (int r = 0; r < rows_to_write(table.count, kCalDatMaxLayers); ++r) {
    const CalDatLayer& row = table.rows[static_cast<std::size_t>(r)];
    out.fixed(row.top_level, 2, "$土層上限の標高");
    out.fixed(row.wet_unit_weight, 3, "$土の単重[湿潤]");
    out.fixed(row.effective_unit_weight, 3, "$土の単重[有効]");
    out.fixed(row.saturated_unit_weight, 3, "$土の単重[飽和]");
    out.integer(kCalDatSoilKinds.code(row.soil_kind), "$土性");
    out.fixed(row.phi, 1, "$内部摩擦角");
    out.fixed(row.cohesion_c0, 3, "$基準粘着力");
    out.fixed(row.cohesion_gradient, 3, "$粘着勾配");
    out.plain(row.k_switch, "$Ｋ値SW(矢板･棚の場合ダミー)");
    out.fixed(row.n_value, 1, "$Ｎ値(矢板･棚の場合ダミー)");
    out.fixed(row.k_value, 1, "$Ｋ値(矢板･棚の場合ダミー)");
  }
}

// Levels here have three decimals, not the two used for the design conditions and layers. The name
// line takes no label argument; other_load_name() cuts the label off again when reading.
void write_other_loads(EngineLines& out, std::string_view title, const CalDatOtherLoads& loads) {
  out.title(title);
  out.integer(loads.count, "$外力数");
  for (int r = 0; r < rows_to_write(loads.count, kCalDatMaxOtherLoads); ++r) {
    const CalDatOtherLoad& row = loads.rows[static_cast<std::size_t>(r)];
    out.name(row.name);
    out.fixed(row.horizontal_force, 3, "$水平外力");
    out.fixed(row.acting_level, 3, "$作用位置");
  }
}

// Friction and collapse angles go out by case, active before passive, matching the order in
// read_values(). The three switches in the middle have one accepted value each when read back.
void write_customisation(EngineLines& out, const CalDatSettings& s) {
  out.title("$カスタマイズ用データテーブル");
  out.fixed(s.active_wall_friction[0], 1, "$壁面摩擦角[常　時-主働]");
  out.fixed(s.passive_wall_friction[0], 1, "$壁面摩擦角[常　時-受働]");
  out.fixed(s.active_wall_friction[1], 1, "$壁面摩擦角[地震時-主働]");
  out.fixed(s.passive_wall_friction[1], 1, "$壁面摩擦角[地震時-受働]");
  out.fixed(s.wall_angle, 1, "$壁面が鉛直となす角");
  out.fixed(s.active_clay_collapse_angle[0], 1, "$粘性土の崩壊角[常　時-主働]");
  out.fixed(s.passive_clay_collapse_angle[0], 1, "$粘性土の崩壊角[常　時-受働]");
  out.fixed(s.active_clay_collapse_angle[1], 1, "$粘性土の崩壊角[地震時-主働]");
  out.fixed(s.passive_clay_collapse_angle[1], 1, "$粘性土の崩壊角[地震時-受働]");
  out.plain(s.top_seismic_switch, "$天端位置の震度の計算SW");
  out.plain(s.active_hw_switch, "$hw計算SW[主働側]");
  out.plain(s.passive_hw_switch, "$hw計算SW[受動側]");
  out.fixed(s.ground_shape_length, 1, "$地表面形状ダミー長さ");
  out.fixed(s.consolidation_coefficient, 1, "$圧密平衡係数");
  out.integer(s.apparent_kh_rounding, "$みかけの震度丸め方法");
  out.integer(s.design_kh_rounding, "$設計震度丸め方法");
}

// Both pressure lines of a row carry the label of the top.
void write_pressure_table(EngineLines& out, const CalDatPressureTable& table) {
  // These tables have no title, and this label is the one the soil layers use too. Only their
  // position at the end of the file tells the four apart.
  out.integer(table.count, "$土層数");
  for (int r = 0; r < rows_to_write(table.count, CalDatPressureTable::kMaxEntries); ++r) {
    const CalDatPressureRow& row = table.entries[static_cast<std::size_t>(r)];
    out.fixed(row.top_level, 2, "$土層上限の標高");
    out.fixed(row.bottom_level, 2, "$土層下限の標高");
    out.fixed(row.pressure_top, 3, "$土層上限の土圧強度");
    out.fixed(row.pressure_bottom, 3, "$土層上限の土圧強度");
  }
}

}  // namespace

// Returns 1 when the file cannot be opened and 0 once it has been read and its layout checked.
// read_values() has no result, so a bad value does not show in these codes. `file` is filled in
// place as the reading goes on.
int read_cal_dat(const std::filesystem::path& path, CalDat& file) {
  // Declared before the reader, which works on the pointer from handle.get(), so the file is
  // closed only after the reader is gone.
  const platform::File handle = platform::open_file(path, "rb");
  if (handle == nullptr) return 1;
  formats::ValueReader in(handle.get(), std::string(kCalDatFileName));
  // Passes a function, not finished lines, because nothing has been read yet. It refers to `file`,
  // so a call sees the values as they stand at that moment.
  in.keep_labels([&file] { return cal_dat_lines(file); });
  read_values(in, file);
  // Has to follow read_values(), as the number of expected lines depends on the counts just read.
  // Two layers on the land side, for example, give 1 title, 1 count and 2 x 11 values, 24 lines in
  // all.
  in.check_layout(cal_dat_lines(file));
  return 0;
}

// The one place that fixes the order of the sections, shared by writing, label keeping and the
// layout check. A new value needs a line here and a step at the same place in read_values().
std::vector<std::string> cal_dat_lines(const CalDat& file) {
  const CalDatSettings& s = file.settings;
  EngineLines out;
  write_input_header(out, kProgramTitle, s.program_number, s.calculation_mode, s.rounding_switch);
  write_switches(out, s);
  write_design_conditions(out, s);
  write_seismic_coefficients(out, s);
  write_layers(out, "$土質常数データテーブル[主働側]", file.land);
  write_layers(out, "$土質常数データテーブル[受働側]", file.sea);
  write_other_loads(out, "$その他外力データテーブル[常  時]", s.other_loads[0]);
  write_other_loads(out, "$その他外力データテーブル[地震時]", s.other_loads[1]);
  write_customisation(out, s);
  // Visits active ordinary, active seismic, passive ordinary, passive seismic, the order of the
  // read_arbitrary() calls. Pointers avoid copying the tables.
  for (const auto* tables : {&s.arbitrary_active, &s.arbitrary_passive}) {
    for (const CalDatPressureTable& table : *tables) write_pressure_table(out, table);
  }
  return out.take();
}

// Writes the same lines the reader checks against, and passes on whether write_input_file()
// succeeded.
bool write_cal_dat(const std::filesystem::path& path, const CalDat& file) {
  return write_input_file(path, cal_dat_lines(file));
}

}  // namespace formats
