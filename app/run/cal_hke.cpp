// CAL_HKE.DAT, the input of the anchorage engine HIKAE. This file writes the
// header and the condition table: design switches, levels, loads, seismic
// coefficients, clay options, the tie member with its chosen catalog rows and
// the wales with theirs.

#include <algorithm>

#include "app/run/cal_hke_parts.h"
#include "app/run/engine_blocks.h"
#include "app/run/engine_inputs.h"
#include "app/run/engine_values.h"
#include "platform/text.h"

namespace run {

namespace {

constexpr int kDeflectionCurve = 1;  // embedment_method

void write_design_switches(EngineLines& out, const app::ProjectData& p) {
  const auto& basic = p.basic_conditions;
  out.integer(basic.design_standard + 1, "$設計基準");
  out.value(basic.case_seismic != 0 ? "2 " : "1 ", "$検討SW");
  out.integer(basic.case_towing, "$けん引時フラグ");
  out.fixed(basic.towing_force, 3, "$けん引力");
  out.integer(basic.towing_tie_count, "$分担本数");
  out.integer(basic.arbitrary_pressure_flag, "$任意土圧入力フラグ");
  out.integer(basic.anchorage_type, "$控え工形式");
  out.integer(p.anchorage.displacement_check, "$許容変位量SW");
  out.integer(p.corrosion.corroded_section_method, "$腐食SW");
  // Rowe's method reaches the anchorage engine as free earth support.
  out.integer(basic.embedment_method == kDeflectionCurve ? 2 : 1, "$矢板計算SW");
  out.integer(p.seismic_conditions.kh_at_rwl + 1, "$R.W.L.位置震度の取り扱い");
}

void write_levels_and_seismic(EngineLines& out, const app::ProjectData& p) {
  const auto& basic = p.basic_conditions;
  const auto& seismic = p.seismic_conditions;
  const int decimals = kh_decimals(p);
  out.fixed(basic.cohesion_reference_level, 2, "$粘着基準高");
  out.fixed(basic.surcharge_active[0], 2, "$上載荷重[常  時]");
  out.fixed(basic.surcharge_active[1], 2, "$上載荷重[地震時]");
  out.fixed(residual_water_level(p), 2, "$残留水位");
  out.fixed(basic.design_seabed_level[0], 2, "$設計海底面高[常時]");
  out.fixed(basic.design_seabed_level[1], 2, "$設計海底面高[地震時]");
  out.fixed(basic.water_unit_weight, 2, "$水の単位体積重量");
  out.integer(seismic.kh_digits, "$震度の桁数");
  out.fixed(design_seismic_coefficient(p), decimals, "$設計震度");
  out.integer(seismic.kh_rounding, "$設計震度丸め方法");
  out.integer(seismic.apparent_kh_method, "$みかけの震度計算SW");
  out.fixed(seismic.apparent_kh, decimals, "$みかけの震度");
  out.integer(seismic.apparent_kh_rounding, "$みかけの震度丸め方法");
}

void write_clay_options(EngineLines& out, const app::ProjectData& p) {
  const auto& basic = p.basic_conditions;
  const auto& seismic = p.seismic_conditions;
  out.fixed(basic.clay_collapse_angle_normal[0], 1, "$崩壊角既定値(常時･主働)");
  out.fixed(basic.clay_collapse_angle_normal[1], 1, "$崩壊角既定値(常時･受働)");
  out.fixed(basic.clay_collapse_angle_seismic[0], 1, "$崩壊角既定値(地震時･主働)");
  out.fixed(basic.clay_collapse_angle_seismic[1], 1, "$崩壊角既定値(地震時･受働)");
  out.integer(basic.clay_active_method_normal, "$常時粘性土主働度圧計算方法");
  out.integer(seismic.clay_seismic_formula + 1, "$地震時粘性土土圧式");
  out.fixed(basic.consolidation_coefficient, 1, "$圧密平衡係数");
  out.integer(seismic.negative_root_method, "$√内負の値の場合の土圧の計算方法");
  out.integer(seismic.okabe_passive_angle, "$地震時受働崩壊角計算方法");
  out.integer(seismic.clay_seismic_method + 1, "$地震時粘性土土圧計算方法");
  out.integer(seismic.clay_compare_upper, "$地震時粘性土比較方法(DL～DL-10m)");
  out.integer(seismic.clay_compare_deep, "$地震時粘性土比較方法(DL-10m以深)");
  out.fixed(p.soil_layers.active_layers[0].top_level, 2, "$地表面天端高");
  out.fixed(basic.superstructure_top_level, 2, "$上部工天端高");
  out.fixed(basic.tie_level, 2, "$タイ材取付高");
}

void write_tie_member(EngineLines& out, const app::ProjectData& p) {
  const auto& tie = p.tie_and_wale;
  const auto& corrosion = p.corrosion;
  out.integer(tie.tie_load_width_mode, "$タイ材負担幅ﾌﾗｸﾞ");
  out.fixed(tie.tie_load_width, 3, "$タイ材負担幅");
  out.integer(tie.tie_load_width_piles, "$タイ材負担幅矢板枚数");
  out.fixed(tie.tie_angle_section, 3, "$タイ材取付角(横断面)");
  out.fixed(tie.tie_angle_plan, 3, "$タイ材取付角(平面)");
  out.integer(tie.tie_kind + 1, "$タイ材種類");
  out.integer(tie.tie_material + 1, "$タイ材材質");
  out.integer(corrosion.member_service_life[0], "$タイ材耐用年数");
  out.fixed(corrosion.member_corrosion_speed[0], 3, "$タイ材腐食速度");
  out.fixed(corrosion.member_corrosion_allowance[0], 1, "$タイ材腐食しろ");
  const auto& stress = tie.tie_rod_allowable_stress;
  out.real(stress[0][0], "$タイロッドの許容応力[常時]SS400,490はφ≦40mm");
  out.real(stress[1][0], "$タイロッドの許容応力[地震時]SS400,490はφ≦40mm");
  out.real(stress[2][0], "$タイロッドの許容応力[けん引時]SS400,490はφ≦40mm");
  out.real(stress[0][1], "$タイロッドの許容応力[常時]SS400,490はφ＞40mm");
  out.real(stress[1][1], "$タイロッドの許容応力[地震時]SS400,490はφ＞40mm");
  out.real(stress[2][1], "$タイロッドの許容応力[けん引時]SS400,490はφ＞40mm");
  out.integer(tie.tie_tension_handling[0], "$タイ材の引張り荷重の取り扱い(常時)");
  out.integer(tie.tie_tension_handling[1], "$タイ材の引張り荷重の取り扱い(地震時)");
  out.integer(tie.tie_tension_handling[2], "$タイ材の引張り荷重の取り扱い(けん引時)");
  out.real(tie.pile_distance_rounding, "$矢板間距離丸め単位");
  out.integer(tie.pile_distance_input, "$矢板間距離入力SW");
  out.real(tie.pile_distance, "$矢板間距離(m)");
}

struct ListLabels {
  std::string_view all;
  std::string_view count;
  std::string_view row;
};

// A catalog selection: -1 when the select-all flag (slot 0) is set, otherwise
// the number of flagged rows 1 to row_count followed by their row numbers.
template <typename FlagOf>
void write_catalog_selection(EngineLines& out, std::int16_t row_count, FlagOf flag_of, const ListLabels& labels) {
  if (flag_of(0) == 1) {
    out.integer(-1, labels.all);
    return;
  }
  std::vector<int> rows;
  for (int i = 1; i <= std::min<int>(row_count, app::kCatalogRowsMax); ++i) {
    if (flag_of(i) == 1) rows.push_back(i);
  }
  out.integer(static_cast<std::int64_t>(rows.size()), labels.count);
  for (const int row : rows) out.integer(row, labels.row);
}

void write_tie_list(EngineLines& out, const app::ProjectData& p, const app::TaiZaiTable& ties) {
  // A tie kind outside the four catalogs has no selection (the check refuses it).
  static const app::TaiZaiKind kNoKind{};
  const std::int16_t tie_kind = p.tie_and_wale.tie_kind;
  const bool known_kind = tie_kind >= 0 && tie_kind < app::kTieKindCount;
  const auto& kind = known_kind ? ties.kinds[static_cast<std::size_t>(tie_kind)] : kNoKind;
  write_catalog_selection(
      out, kind.row_count, [&kind](int i) { return kind.selected[static_cast<std::size_t>(i)]; },
      {"$選択タイ材数(全選択)", "$選択タイ材数", "$タイ材指定番号"});
}

void write_wales(EngineLines& out, const app::ProjectData& p, const app::HroksTable& wales) {
  const auto& tie = p.tie_and_wale;
  const auto& corrosion = p.corrosion;
  out.integer(tie.wale_present[0], "$腹おこし材の有無(前面矢板)");
  out.integer(tie.wale_present[1], "$腹おこし材の有無(控え工)");
  out.integer(corrosion.member_service_life[3], "$腹おこし耐用年数[前面矢板側]");
  out.fixed(corrosion.member_corrosion_speed[3], 3, "$腹おこし腐食速度[前面矢板側]");
  out.fixed(corrosion.member_corrosion_allowance[3], 1, "$腹おこし腐食しろ[前面矢板側]");
  out.integer(corrosion.member_service_life[2], "$腹おこし耐用年数[控え工側]");
  out.fixed(corrosion.member_corrosion_speed[2], 3, "$腹おこし腐食速度[控え工側]");
  out.fixed(corrosion.member_corrosion_allowance[2], 1, "$腹おこし腐食しろ[控え工側]");
  out.real(tie.wale_allowable_stress[0], "$腹おこし材の許容応力[常時]");
  out.real(tie.wale_allowable_stress[1], "$腹おこし材の許容応力[地震時]");
  out.real(tie.wale_allowable_stress[2], "$腹おこし材の許容応力[けん引時]");
  out.real(tie.wale_moment_divisor, "$腹おこし材の曲げモーメント算出式分母値");
  write_catalog_selection(
      out, wales.row_count, [&wales](int i) { return wales.rows[static_cast<std::size_t>(i)].selected; },
      {"$選択腹おこし材数(全選択)", "$選択腹おこし材数", "$腹おこし材指定番号"});
}

}  // namespace

void write_hke_conditions(EngineLines& out, const app::ProjectData& project, const app::TaiZaiTable& ties,
                          const app::HroksTable& wales) {
  write_design_switches(out, project);
  write_levels_and_seismic(out, project);
  write_clay_options(out, project);
  write_tie_member(out, project);
  write_tie_list(out, project, ties);
  write_wales(out, project, wales);
}

std::vector<std::string> cal_hke_lines(const app::ProjectData& project, const app::TaiZaiTable& ties,
                                       const app::HroksTable& wales) {
  EngineLines out;
  write_engine_header(out, project);
  write_hke_conditions(out, project, ties, wales);
  write_hke_anchorage(out, project);
  write_hke_soil_and_tables(out, project);
  return out.take();
}

bool WriteCalHke(const std::filesystem::path& path, const app::ProjectData& project,
                 const app::TaiZaiTable& ties, const app::HroksTable& wales) {
  return platform::write_lines(path, cal_hke_lines(project, ties, wales), platform::LineEnd::CrLf);
}

}  // namespace run
