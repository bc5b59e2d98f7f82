// CAL_NIR.DAT, the input of the embedment engine NEIRE: switches, safety
// factors, levels, the front sheet pile with its candidate sections and
// steel-pipe sheet piles, corrosion, Rowe's method, the given embedment depth
// and the levels at which bending moments are wanted.

#include "app/run/engine_blocks.h"
#include "app/run/engine_inputs.h"
#include "app/run/engine_values.h"
#include "platform/text.h"

namespace run {

namespace {

constexpr int kRowe = 2;                   // embedment_method
constexpr int kPcChosenDesignation = 6;    // front_pile_designation: PC sheet piles chosen freely

void write_switches(EngineLines& out, const app::ProjectData& p) {
  const auto& basic = p.basic_conditions;
  const auto& front = p.front_sheet_pile;
  const bool rowe = basic.embedment_method == kRowe;
  out.integer(basic.design_standard + 1, "$設計基準");
  out.value(basic.case_seismic != 0 ? "2 " : "1 ", "$検討SW");
  out.integer(p.corrosion.corroded_section_method, "$腐食SW");
  out.integer(rowe ? 1 : basic.embedment_method + 1, "$矢板計算SW");
  if (rowe) {
    out.integer(1, "$ロウの方法で照査する");
  } else {
    out.integer(0, "$ロウの方法で照査しない");
  }
  out.integer(front.front_safety_factor_switch + 1, "$根入れ安全率SW");
  out.real(front.free_support_safety_factor[0], "$フリーアースサポート法根入れ安全率（常時）");
  out.real(front.free_support_safety_factor[1], "$フリーアースサポート法根入れ安全率（地震時）");
  out.real(front.deflection_safety_factor[0], "$たわみ曲線法根入れ安全率（常時）");
  out.real(front.deflection_safety_factor[1], "$たわみ曲線法根入れ安全率（地震時）");
  out.integer(front.moment_range_end + 1, "$仮想海底面計算SW");
}

void write_levels(EngineLines& out, const app::ProjectData& p) {
  const auto& basic = p.basic_conditions;
  out.fixed(basic.design_seabed_level[0], 2, "$設計海底面高[常時]");
  out.fixed(basic.design_seabed_level[1], 2, "$設計海底面高[地震時]");
  out.fixed(p.soil_layers.active_layers[0].top_level, 2, "$地表面天端高");
  out.fixed(basic.sheet_pile_top_level, 2, "$矢板天端高");
  out.fixed(basic.tie_level, 2, "$タイ材取付高");
  out.fixed(basic.design_water_level[1], 2, "$設計潮位 L.W.L.");
}

void write_sheet_pile(EngineLines& out, const app::ProjectData& p) {
  const auto& front = p.front_sheet_pile;
  const auto& corrosion = p.corrosion;
  out.integer(front.front_pile_designation + 1, "$矢板の指定方法");
  out.integer(front.front_u_pile_type + 1, "$Ｕ型矢板の指定方法");
  out.integer(front.front_material + 1, "$許容応力SW");
  out.real(front.front_allowable_stress[0], "$許容応力[常時]");
  out.real(front.front_allowable_stress[1], "$許容応力[地震時]");
  out.value("0 ", "$許容応力[施工時]");
  out.fixed(front.front_young_modulus, 1, "$ヤング係数[実数部]");
  out.real(0.0, "$ヤング係数[指数部]");
  out.integer(corrosion.front_service_life, "$前面矢板耐用年数");
  out.fixed(corrosion.front_corrosion_speed[0], 3, "$腐食速度[海側]");
  out.fixed(corrosion.front_corrosion_speed[1], 3, "$腐食速度[陸側]");
  out.fixed(corrosion.front_corrosion_allowance[0], 1, "$腐食しろ[水側]");
  out.fixed(corrosion.front_corrosion_allowance[1], 1, "$腐食しろ[陸側]");
  out.integer(corrosion.cathodic_protection, "$電気防食SW");
  out.fixed(corrosion.cathodic_protection_rate, 2, "$電気防食率");
  out.integer(corrosion.cathodic_protection_years, "$電気防食耐用年数");
  out.integer(corrosion.front_reduction_rate, "$低減率");
  out.integer(corrosion.significant_digits, "$有効桁数");
  out.real(front.rowe_subgrade_coefficient, "$ロウの方法のための横方向地盤反力係数(MN/cm3)");
  out.integer(front.front_embedment_input, "$根入れ深度入力SW");
  out.real(front.front_embedment_depth, "$根入れ深度(m)");
  out.integer(front.correction_section_state, "$Mmax,タイ材反力修正断面選択用SW");
  out.real(front.front_embedment_rounding, "$根入れ長丸め単位");
  out.integer(front.virtual_seabed_method, "$仮想海底面計算方法");
}

void write_pipe_sheet_piles(EngineLines& out, const app::FrontSheetPile& front) {
  std::vector<const app::PipeSheetPileRow*> used;
  for (int r = 0; r < app::kPileRowsStored; ++r) {
    const auto& row = front.pipe_sheet_piles[static_cast<std::size_t>(r)];
    if (row.outer_diameter > 0.0 && row.thickness > 0.0) used.push_back(&row);
  }
  out.integer(static_cast<std::int64_t>(used.size()), "$鋼管矢板数");
  for (const auto* row : used) {
    out.fixed(row->outer_diameter, 1, "$鋼管矢板外形");
    out.fixed(row->thickness, 1, "$鋼管矢板厚さ");
    if (row->joint_code != 0) {
      out.integer(row->joint_code, "$継手有効間隔");
    } else {
      out.fixed(row->joint_spacing, 1, "$継手有効間隔");
    }
    out.fixed(row->second_moment, 0, "$鋼管矢板 I");
    out.fixed(row->section_modulus, 0, "$鋼管矢板 Z");
    out.fixed(row->section_area, 1, "$鋼管矢板 A");
  }
}

void write_sections_and_levels(EngineLines& out, const app::ProjectData& p) {
  const auto& front = p.front_sheet_pile;
  const bool pc = front.front_pile_designation == kPcChosenDesignation;
  write_section_selection(out, pc ? front.front_pc_selection : front.front_steel_selection, "$任意矢板指定数",
                  "$任意矢板指定番号");
  write_section_selection(out, pc ? front.front_added_pc_selection : front.front_added_steel_selection,
                  "$任意追加矢板指定数", "$任意追加矢板指定番号");
  write_pipe_sheet_piles(out, front);
  out.fixed(p.soil_layers.slip_circle_kh, 1, "$円弧データ作成用ｋｈ");
  out.integer(front.front_moment_level_count, "$任意位置曲げモーメント算出個数");
  for (std::size_t i = 0; i < list_length(front.front_moment_level_count, front.front_moment_levels.size());
       ++i) {
    out.fixed(front.front_moment_levels[i], 2, "$標高");
  }
}

}  // namespace

std::vector<std::string> cal_nir_lines(const app::ProjectData& project) {
  EngineLines out;
  write_engine_header(out, kProgramTitleNir, project);
  write_switches(out, project);
  write_levels(out, project);
  write_sheet_pile(out, project);
  write_sections_and_levels(out, project);
  return out.take();
}

bool WriteCalNir(const std::filesystem::path& path, const app::ProjectData& project) {
  return platform::write_lines(path, cal_nir_lines(project), platform::LineEnd::CrLf);
}

}  // namespace run
