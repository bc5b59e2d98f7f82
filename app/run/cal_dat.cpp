// CAL_DAT.DAT, the input of the earth-pressure engine EPRESS: switches,
// levels and loads, seismic coefficients, the soil layers of the land side and
// the sea side, other external forces, customisation values and the
// user-given earth-pressure tables of both sides.

#include "app/run/engine_blocks.h"
#include "app/run/engine_inputs.h"
#include "app/run/engine_values.h"
#include "platform/text.h"
#include "project/other_forces.h"

namespace run {

namespace {

constexpr int kRowe = 2;  // embedment_method: free earth support with Rowe's reduction

void write_switches(EngineLines& out, const app::ProjectData& p) {
  const auto& basic = p.basic_conditions;
  const auto& seismic = p.seismic_conditions;
  const auto& front = p.front_sheet_pile;
  if (basic.embedment_method == kRowe) {
    out.integer(6, "$根入れ部の計算方法(フリーアースサポート法[ロウの方法])");
  } else {
    out.integer(basic.embedment_method + 6, "$根入れ部の計算方法");
  }
  out.value(basic.case_seismic != 0 ? "3 " : "1 ", "$検討SW");
  out.integer(basic.arbitrary_pressure_flag, "$任意土圧入力フラグ");
  out.value("1 ", "$地表面形状(矢板･棚の場合ダミー)");
  out.value("1 ", "$荷重SW(矢板･棚の場合ダミー)");
  out.integer(seismic.kh_at_rwl + 1, "$R.W.L.位置震度の取り扱い");
  out.integer(seismic.kh_at_lwl + 1, "$L.W.L.位置震度の取り扱い");
  out.integer(seismic.clay_seismic_formula + 1, "$地震時粘性土土圧式");
  out.integer(seismic.negative_root_method, "$√内負の値の場合の土圧の計算方法");
  out.integer(seismic.okabe_passive_angle, "$地震時受働崩壊角計算方法");
  out.integer(seismic.clay_seismic_method + 1, "$地震時粘性土土圧計算方法");
  out.integer(seismic.clay_compare_upper, "$地震時粘性土比較方法(DL～DL-10m)");
  out.integer(seismic.clay_compare_deep, "$地震時粘性土比較方法(DL-10m以深)");
  out.integer(front.moment_range_start, "$モーメントの計算範囲(開始)");
  out.integer(front.moment_range_end + 1, "$モーメントの計算範囲(終了)");
  out.integer(basic.clay_active_method_normal, "$常時粘性土主働度圧計算方法");
  out.integer(front.virtual_seabed_method, "$仮想海底面計算方法");
  out.real(front.virtual_seabed_level[0], "$仮想海底面位置[常時]");
  out.real(front.virtual_seabed_level[1], "$仮想海底面位置[地震時]");
}

void write_design_conditions(EngineLines& out, const app::ProjectData& p) {
  const auto& basic = p.basic_conditions;
  out.title("$設計条件データテーブル");
  out.fixed(basic.design_water_level[1], 2, "$設計潮位 L.W.L.");
  out.fixed(residual_water_level(p), 2, "$残留水位");
  out.fixed(p.soil_layers.active_layers[0].top_level, 2, "$地表面天端高");
  out.fixed(basic.superstructure_top_level, 2, "$上部工天端高");
  out.fixed(basic.tie_level, 2, "$タイ材取付高");
  out.fixed(basic.design_seabed_level[0], 2, "$設計海底面高[常時]");
  out.fixed(basic.design_seabed_level[1], 2, "$設計海底面高[地震時]");
  out.fixed(basic.cohesion_reference_level, 2, "$粘着基準高");
  out.fixed(basic.last_layer_bottom_level, 2, "$最終土層下限深さ");
  out.value("0.0 ", "$地表面傾斜角(矢板･棚の場合ダミー)");
  out.fixed(basic.seabed_slope_angle, 1, "$設計海底面傾斜角");
  out.fixed(basic.water_unit_weight, 2, "$水の単位体積重量");
  out.fixed(basic.surcharge_active[0], 2, "$主働側上載荷重[常  時]");
  out.fixed(basic.surcharge_active[1], 2, "$主働側上載荷重[地震時]");
  out.fixed(basic.surcharge_passive[0], 2, "$受働側上載荷重[常  時]");
  out.fixed(basic.surcharge_passive[1], 2, "$受働側上載荷重[地震時]");
}

void write_seismic_coefficients(EngineLines& out, const app::ProjectData& p) {
  const auto& seismic = p.seismic_conditions;
  const int decimals = kh_decimals(p);
  out.title("$震度データテーブル");
  out.integer(seismic.kh_digits, "$震度の桁数");
  out.fixed(design_seismic_coefficient(p), decimals, "$設計震度");
  out.integer(seismic.apparent_kh_method, "$みかけの震度計算SW");
  out.fixed(seismic.apparent_kh, decimals, "$みかけの震度");
  out.integer(seismic.hydrodynamic_pressure, "$動水圧計算SW");
}

enum class Side { Land, Sea };

// Friction angle and the two cohesion values of a layer. The land side keeps
// the friction angle of a c-phi layer; the sea side treats it like clay.
void write_strengths(EngineLines& out, Side side, const app::SoilLayerRow& row) {
  constexpr std::int16_t kSand = 0;
  constexpr std::int16_t kClay = 1;
  const bool with_friction = row.soil_kind == kSand || (side == Side::Land && row.soil_kind != kClay);
  if (with_friction) {
    out.fixed(row.strength[0], 1, "$内部摩擦角");
  } else {
    out.value("0.0 ", "$内部摩擦角");
  }
  write_cohesions(out, row);
}

void write_soil_layers(EngineLines& out, Side side, const app::ProjectData& p) {
  const auto& layers = side == Side::Land ? p.soil_layers.active_layers : p.soil_layers.passive_layers;
  out.title(side == Side::Land ? "$土質常数データテーブル[主働側]" : "$土質常数データテーブル[受働側]");
  const std::vector<int> rows = used_soil_rows(layers);
  out.integer(static_cast<std::int64_t>(rows.size()), "$土層数");
  for (const int r : rows) {
    const app::SoilLayerRow& row = layers[static_cast<std::size_t>(r)];
    out.fixed(row.top_level, 2, "$土層上限の標高");
    out.fixed(row.unit_weight[0], 3, "$土の単重[湿潤]");
    out.fixed(effective_unit_weight(p.cal_mode, row), 3, "$土の単重[有効]");
    out.fixed(row.unit_weight[1], 3, "$土の単重[飽和]");
    out.integer(row.soil_kind, "$土性");
    write_strengths(out, side, row);
    out.value("1 ", "$Ｋ値SW(矢板･棚の場合ダミー)");
    out.value("1.0 ", "$Ｎ値(矢板･棚の場合ダミー)");
    out.value("1.0 ", "$Ｋ値(矢板･棚の場合ダミー)");
  }
}

void write_other_forces(EngineLines& out, std::string_view title,
                        const std::array<app::OtherForceRow, 4>& forces) {
  out.title(title);
  std::vector<const app::OtherForceRow*> acting;
  for (int r = 0; r < app::kForceRowsStored; ++r) {
    const auto& row = forces[static_cast<std::size_t>(r)];
    if (app::acts_in_calculation(row)) acting.push_back(&row);
  }
  out.integer(static_cast<std::int64_t>(acting.size()), "$外力数");
  for (const auto* row : acting) {
    out.name(row->force_name);
    out.fixed(row->horizontal_force, 3, "$水平外力");
    out.fixed(row->acting_level, 3, "$作用位置");
  }
}

void write_customisation(EngineLines& out, const app::ProjectData& p) {
  const auto& basic = p.basic_conditions;
  const auto& seismic = p.seismic_conditions;
  out.title("$カスタマイズ用データテーブル");
  out.fixed(basic.wall_friction_normal[0], 1, "$壁面摩擦角[常　時-主働]");
  out.fixed(basic.wall_friction_normal[1], 1, "$壁面摩擦角[常　時-受働]");
  out.fixed(basic.wall_friction_seismic[0], 1, "$壁面摩擦角[地震時-主働]");
  out.fixed(basic.wall_friction_seismic[1], 1, "$壁面摩擦角[地震時-受働]");
  out.value("0.0 ", "$壁面が鉛直となす角");
  out.fixed(basic.clay_collapse_angle_normal[0], 1, "$粘性土の崩壊角[常　時-主働]");
  out.fixed(basic.clay_collapse_angle_normal[1], 1, "$粘性土の崩壊角[常　時-受働]");
  out.fixed(basic.clay_collapse_angle_seismic[0], 1, "$粘性土の崩壊角[地震時-主働]");
  out.fixed(basic.clay_collapse_angle_seismic[1], 1, "$粘性土の崩壊角[地震時-受働]");
  out.value("0 ", "$天端位置の震度の計算SW");
  out.value("1 ", "$hw計算SW[主働側]");
  out.value("1 ", "$hw計算SW[受動側]");
  out.value("100.0 ", "$地表面形状ダミー長さ");
  out.fixed(basic.consolidation_coefficient, 1, "$圧密平衡係数");
  out.integer(seismic.apparent_kh_rounding, "$みかけの震度丸め方法");
  out.integer(seismic.kh_rounding, "$設計震度丸め方法");
}

// Tables 1 (land side) and 2 (sea side), each normal then seismic case.
void write_pressure_tables(EngineLines& out, const app::ProjectData& p) {
  const auto& tables = p.arbitrary_pressure.arbitrary_tables;
  for (const std::size_t table : {0u, 1u}) {
    for (const std::size_t case_index : {0u, 1u}) write_pressure_table(out, tables[table][case_index]);
  }
}

}  // namespace

std::vector<std::string> cal_dat_lines(const app::ProjectData& project) {
  EngineLines out;
  write_engine_header(out, kProgramTitle, project);
  write_switches(out, project);
  write_design_conditions(out, project);
  write_seismic_coefficients(out, project);
  write_soil_layers(out, Side::Land, project);
  write_soil_layers(out, Side::Sea, project);
  write_other_forces(out, "$その他外力データテーブル[常  時]", project.other_forces.normal_forces);
  write_other_forces(out, "$その他外力データテーブル[地震時]", project.other_forces.seismic_forces);
  write_customisation(out, project);
  write_pressure_tables(out, project);
  return out.take();
}

bool WriteCalDat(const std::filesystem::path& path, const app::ProjectData& project) {
  return platform::write_lines(path, cal_dat_lines(project), platform::LineEnd::CrLf);
}

}  // namespace run
