// CAL_HKE.DAT, the anchorage block: the anchor sheet pile or vertical pile,
// the subgrade reaction, corrosion, projection and embedment, the replacement
// soil, the chosen sections, steel pipe and H piles, the anchor plate and the
// anchor pile group. The data of all three anchorage types are written
// whatever the type; the type only picks whose values a few shared lines carry.

#include "app/run/cal_hke_parts.h"
#include "app/run/engine_blocks.h"
#include "app/run/engine_values.h"

namespace run {

namespace {

enum class AnchorageKind { SheetPile, Plate, PileGroup };

AnchorageKind anchorage_kind(const app::ProjectData& p) {
  switch (p.basic_conditions.anchorage_type) {
    case 0:
      return AnchorageKind::SheetPile;
    case 1:
      return AnchorageKind::Plate;
    default:
      return AnchorageKind::PileGroup;
  }
}

constexpr int kChang = 2;                // anchorage_embedment_method
constexpr int kPcChosenDesignation = 6;  // anchorage_designation: PC sheet piles chosen by the user

void write_failure_plane_options(EngineLines& out, const app::ProjectData& p, AnchorageKind kind) {
  const auto& anchorage = p.anchorage;
  const auto& plate = p.anchor_plate;
  const auto& group = p.anchor_pile_group;
  out.integer(anchorage.anchorage_embedment_method + 1, "$控え矢板計算SW");

  std::int16_t rise_position = anchorage.anchorage_rise_position;
  std::int16_t rise_deeper = anchorage.anchorage_rise_deeper;
  if (kind == AnchorageKind::Plate) {
    rise_position = plate.plate_rise_position;
    rise_deeper = plate.plate_rise_deeper;
  } else if (kind == AnchorageKind::PileGroup) {
    rise_position = group.group_rise_position;
    rise_deeper = group.group_rise_deeper;
  }
  out.value(rise_position == 0 ? "1 " : "2 ", "$崩壊角立ち上げ位置SW");
  out.integer(rise_deeper, "$たわみ曲線法の場合のフラグ");

  constexpr std::string_view kSurchargeLabels[4] = {
      "$上載荷重考慮フラグ(主働土圧)", "$上載荷重考慮フラグ(受働土圧)",
      "$上載荷重考慮フラグ(主働崩壊角)", "$上載荷重考慮フラグ(受働崩壊角)"};
  const std::int16_t plate_flags[4] = {plate.plate_surcharge_pressure[0], plate.plate_surcharge_pressure[1],
                                       plate.plate_surcharge_angle[0], plate.plate_surcharge_angle[1]};
  for (int i = 0; i < 4; ++i) {
    if (kind == AnchorageKind::Plate) {
      out.integer(plate_flags[i], kSurchargeLabels[i]);
    } else {
      out.value("1 ", kSurchargeLabels[i]);
    }
  }

  std::int16_t crossing = anchorage.failure_plane_crossing;
  if (kind == AnchorageKind::Plate) crossing = 1;
  if (kind == AnchorageKind::PileGroup) crossing = group.group_failure_plane_crossing;
  out.integer(crossing, "$崩壊面交点位置SW");
}

void write_anchor_section(EngineLines& out, const app::ProjectData& p, AnchorageKind kind) {
  const auto& anchorage = p.anchorage;
  out.integer(anchorage.anchorage_designation + 1, "$控え矢板の指定方法");
  out.integer(anchorage.anchorage_u_pile_type + 1, "$Ｕ型矢板の指定方法");
  out.integer(anchorage.anchorage_material + 1, "$許容応力SW");
  out.real(anchorage.anchorage_allowable_stress[0], "$許容応力[常時]");
  out.real(anchorage.anchorage_allowable_stress[1], "$許容応力[地震時]");
  out.real(anchorage.anchorage_allowable_stress[2], "$許容応力[けん引時]");
  out.fixed(anchorage.allowable_displacement[0], 2, "$許容変位量(常時)");
  out.fixed(anchorage.allowable_displacement[1], 2, "$許容変位量(地震時)");
  out.fixed(anchorage.allowable_displacement[2], 2, "$許容変位量(けん引時)");
  switch (kind) {
    case AnchorageKind::SheetPile:
      out.fixed(anchorage.anchorage_young_modulus, 1, "$ヤング係数[実数部]");
      break;
    case AnchorageKind::Plate:
      out.real(0.0, "$ヤング係数[実数部]");
      break;
    case AnchorageKind::PileGroup:
      out.fixed(p.anchor_pile_group.group_young_modulus, 1, "$ヤング係数[実数部]");
      break;
  }
  out.real(0.0, "$ヤング係数[指数部]");
  out.fixed(anchorage.effective_width[0], 3, "$地盤の有効幅");
  out.fixed(anchorage.effective_width[1], 3, "$控え工の有効幅");
}

// The subgrade-reaction values by method code (0 to 6): the coefficient
// given directly, or the N value, cohesion or E0 it is computed from.
struct SubgradeValues {
  double direct, n_yokoyama, n_1500, n_road_bridge, cohesion, e0, n_fukuoka;
};

struct SubgradeLabels {
  std::string_view coefficient;
  std::string_view n_value;
};

// The two value lines of a subgrade-reaction method: the coefficient line
// carries the directly given value (method 0), the other line the value the
// coefficient is computed from; the line that carries nothing holds 0.
void write_subgrade_values(EngineLines& out, std::int16_t method, const SubgradeValues& v,
                           const SubgradeLabels& labels) {
  if (method == 0) {
    out.fixed(v.direct, 1, labels.coefficient);
    out.real(0.0, labels.n_value);
    return;
  }
  out.real(0.0, labels.coefficient);
  switch (method) {
    case 1:
      out.fixed(v.n_yokoyama, 1, labels.n_value);
      break;
    case 2:
      out.fixed(v.n_1500, 1, labels.n_value);
      break;
    case 3:
      out.fixed(v.n_road_bridge, 1, labels.n_value);
      break;
    case 4:
      out.fixed(v.cohesion, 3, "$粘着力");
      break;
    case 5:
      out.fixed(v.e0, 1, "$E0");
      break;
    case 6:
      out.fixed(v.n_fukuoka, 1, labels.n_value);
      break;
    default:
      break;
  }
}

void write_port_institute_subgrade(EngineLines& out, const app::Anchorage& a) {
  const bool given = a.lateral_constant_method == 0;
  out.value(given ? "1 " : "2 ", "$kh,ks,kc計算SW");
  if (given) {
    out.fixed(a.lateral_constant, 1, "$地盤反力係数･横抵抗定数SW");
    out.real(0.0, "$Ｎ値･Ｎ値増加率");
  } else {
    out.real(0.0, "$地盤反力係数･横抵抗定数SW");
    if (a.anchorage_embedment_method == 0) {
      out.fixed(a.lateral_mean_n, 1, "$Ｎ値･Ｎ値増加率");
    } else {
      out.fixed(a.lateral_n_increase, 2, "$Ｎ値･Ｎ値増加率");
    }
  }
  out.real(0.0, "$(道路橋)矢板壁の場合の換算載荷幅(ダミー)");
  out.real(0.0, "$(道路橋)常時のα(ダミー)");
  out.real(0.0, "$(道路橋)地震時のα(ダミー)");
}

void write_chang_subgrade(EngineLines& out, const app::Anchorage& a) {
  out.integer(a.anchorage_kh_method + 1, "$kh,ks,kc計算SW");
  write_subgrade_values(out, a.anchorage_kh_method,
                        {a.kh_direct, a.kh_n_yokoyama, a.kh_n_1500, a.kh_n_road_bridge, a.kh_cohesion, a.kh_e0,
                         a.kh_n_fukuoka},
                        {"$地盤反力係数･横抵抗定数SW", "$Ｎ値･Ｎ値増加率"});
  out.fixed(a.road_bridge_loading_width, 1, "$(道路橋)矢板壁の場合の換算載荷幅");
  out.fixed(a.road_bridge_alpha[0], 0, "$(道路橋)常時のα");
  out.fixed(a.road_bridge_alpha[1], 0, "$(道路橋)地震時のα");
}

void write_group_subgrade(EngineLines& out, const app::AnchorPileGroup& g) {
  out.integer(g.group_kh_method + 1, "$kh計算SW");
  write_subgrade_values(out, g.group_kh_method,
                        {g.group_kh_direct, g.group_kh_n_yokoyama, g.group_kh_n_1500, g.group_kh_n_road_bridge,
                         g.group_kh_cohesion, g.group_kh_e0, g.group_kh_n_fukuoka},
                        {"$地盤反力係数", "$Ｎ値"});
  out.real(0.0, "$(道路橋)矢板壁の場合の換算載荷幅(ダミー)");
  out.fixed(g.group_alpha[0], 0, "$(道路橋)常時のα");
  out.fixed(g.group_alpha[1], 0, "$(道路橋)地震時のα");
}

void write_subgrade_block(EngineLines& out, const app::ProjectData& p, AnchorageKind kind) {
  const auto& a = p.anchorage;
  if (kind != AnchorageKind::SheetPile) {
    write_group_subgrade(out, p.anchor_pile_group);
    out.integer(p.anchor_pile_group.group_kh_reduction, "$Ｋ値の低減SW");
    return;
  }
  if (a.anchorage_embedment_method == kChang) {
    write_chang_subgrade(out, a);
  } else {
    write_port_institute_subgrade(out, a);
  }
  out.integer(a.kh_reduction, "$Ｋ値の低減SW");
}

void write_embedment(EngineLines& out, const app::ProjectData& p, AnchorageKind kind) {
  const auto& a = p.anchorage;
  const auto& corrosion = p.corrosion;
  out.integer(corrosion.member_service_life[1], "$控え矢板耐用年数");
  out.fixed(corrosion.member_corrosion_speed[1], 3, "$控え矢板腐食速度");
  out.fixed(corrosion.member_corrosion_allowance[1], 1, "$控え矢板腐食しろ");
  out.integer(corrosion.anchorage_reduction_rate, "$低減率");
  out.integer(corrosion.significant_digits, "$有効桁数");
  const auto& projection =
      kind == AnchorageKind::PileGroup ? p.anchor_pile_group.group_projection : a.virtual_projection;
  out.fixed(projection[0], 3, "$突出長(常時)");
  out.fixed(projection[1], 3, "$突出長(地震時)");
  out.fixed(projection[2], 3, "$突出長(けん引時)");
  out.integer(a.projection_reference, "$仮想突出長フラグ");
  out.fixed(p.basic_conditions.anchorage_top_offset, 2, "$控え工天端からの長さ");
  if (a.anchorage_embedment_factor > 0.0) {
    out.fixed(a.anchorage_embedment_factor, 2, "$根入れ長係数");
  } else {
    out.value("3.00 ", "$根入れ長係数");
  }
  out.real(a.anchorage_embedment_rounding, "$根入れ長丸め単位");
  out.integer(a.anchorage_embedment_input, "$根入れ深度入力SW");
  out.real(a.anchorage_embedment_depth, "$根入れ深度(m)");
  const bool joint_efficiency = a.joint_efficiency_flag == 1;
  const std::pair<double, std::string_view> efficiencies[3] = {
      {a.joint_efficiency_embedment, "$矢板の低減率[根入れ長(I)]"},
      {a.joint_efficiency_section_i, "$矢板の低減率[矢板断面(I)]"},
      {a.joint_efficiency_section_z, "$矢板の低減率[矢板断面(Z)]"}};
  for (const auto& [value, label] : efficiencies) {
    if (joint_efficiency) {
      out.fixed(value, 2, label);
    } else {
      out.value("1.00 ", label);
    }
  }
  out.integer(p.basic_conditions.anchorage_position_mode, "$控え工位置設定フラグ");
  out.real(p.basic_conditions.anchorage_tie_level, "$控え矢板・直杭タイ材取り付け位置");
}

void write_replacement_soil(EngineLines& out, const app::SoilLayers& soil) {
  out.integer(soil.replacement_soil + 1, "$置き換え土SW");
  out.fixed(soil.replacement_soil_properties[0], 3, "$土の単重[飽和]");
  out.fixed(soil.replacement_soil_properties[1], 3, "$土の単重[湿潤]");
  out.fixed(soil.replacement_soil_properties[2], 1, "$土の内部摩擦角");
  out.fixed(soil.replacement_surcharge[0], 3, "$上載荷重[常時]");
  out.fixed(soil.replacement_surcharge[1], 3, "$上載荷重[地震時]");
}

void write_anchor_piles(EngineLines& out, const app::Anchorage& a) {
  const bool pc = a.anchorage_designation == kPcChosenDesignation;
  write_section_selection(out, pc ? a.anchorage_pc_selection : a.anchorage_steel_selection, "$任意矢板指定数",
                  "$任意矢板指定番号");
  write_section_selection(out, pc ? a.anchorage_added_pc_selection : a.anchorage_added_steel_selection,
                  "$任意追加矢板指定数", "$任意追加矢板指定番号");

  std::vector<const app::PipePileRow*> pipes;
  std::vector<const app::HPileRow*> h_piles;
  for (std::size_t r = 0; r < static_cast<std::size_t>(app::kPileRowsStored); ++r) {
    const auto& pipe = a.anchor_pipe_piles[r];
    if (pipe.outer_diameter > 0.0 || pipe.thickness > 0.0) pipes.push_back(&pipe);
    const auto& h = a.anchor_h_piles[r];
    if (h.width > 0.0 && h.height > 0.0 && h.web_thickness > 0.0 && h.flange_thickness > 0.0) {
      h_piles.push_back(&h);
    }
  }
  out.integer(static_cast<std::int64_t>(pipes.size()), "$鋼管杭数");
  for (const auto* pipe : pipes) {
    out.fixed(pipe->outer_diameter, 1, "$鋼管杭外形");
    out.fixed(pipe->thickness, 1, "$鋼管杭厚さ");
    out.fixed(pipe->second_moment, 0, "$鋼管杭 I");
    out.fixed(pipe->section_modulus, 0, "$鋼管杭 Z");
    out.value("9.0 ", "$鋼管杭の場合9.0");
  }
  out.integer(static_cast<std::int64_t>(h_piles.size()), "$Ｈ形鋼数");
  for (const auto* h : h_piles) {
    out.fixed(h->height, 1, "$Ｈ形鋼 H");
    out.fixed(h->width, 1, "$Ｈ形鋼 B");
    out.fixed(h->web_thickness, 1, "$Ｈ形鋼 t1");
    out.fixed(h->flange_thickness, 1, "$Ｈ形鋼 t2");
    out.fixed(h->second_moment, 0, "$Ｈ形鋼 I");
    out.fixed(h->section_modulus, 0, "$Ｈ形鋼 Z");
  }
}

void write_plate_and_cap(EngineLines& out, const app::ProjectData& p) {
  const auto& plate = p.anchor_plate;
  const auto& group = p.anchor_pile_group;
  out.fixed(plate.plate_top_level, 2, "$控え版天端高");
  out.fixed(plate.plate_bottom_level, 2, "$控え版下端高");
  out.fixed(plate.plate_tie_level, 2, "$ﾀｲ材取付け高");
  out.fixed(plate.plate_safety_factor[0], 1, "$安全率[常時]");
  out.fixed(plate.plate_safety_factor[1], 1, "$安全率[地震時]");
  out.fixed(plate.plate_safety_factor[2], 1, "$安全率[けん引時]");
  out.fixed(group.cap_top_level, 2, "$控え組杭上部工天端高");
  out.fixed(group.cap_bottom_level, 2, "$控え組杭上部工下端高");
  out.fixed(group.cap_width, 2, "$控え組杭上部工幅");
  out.fixed(group.group_tie_level, 2, "$ﾀｲ材取付け高");
  out.fixed(group.cap_tie_offset, 2, "$控え工天端からﾀｲ材取付け点までの長さ");
  out.integer(group.group_method, "$控え組杭計算方法");
  out.real(group.concrete_unit_weight, "$コンクリートの単重");
  out.integer(group.pile_head_spring, "$杭頭軸方向ばね係数フラグ");
  out.integer(group.group_pile_kind, "$控え組杭杭フラグ    ");
}

// The two piles of the group (push-in, then pull-out), first as steel pipe
// piles, then as H piles.
void write_group_piles(EngineLines& out, const app::AnchorPileGroup& g) {
  for (const std::size_t pile : {0u, 1u}) {
    out.fixed(g.group_pipe_bottom_level[pile], 2, "$杭の下端深度");
    out.fixed(g.group_pipe_diameter[pile], 1, "$鋼管杭外形");
    out.fixed(g.group_pipe_thickness[pile], 1, "$鋼管杭厚さ");
    out.fixed(g.group_pipe_second_moment[pile], 0, "$鋼管杭 I");
    out.fixed(g.group_pipe_modulus[pile], 0, "$鋼管杭 Z");
    out.integer(g.group_pipe_material[pile], "$鋼管杭材質");
    out.fixed(g.group_pipe_batter[pile], 1, "$傾斜角");
  }
  for (const std::size_t pile : {0u, 1u}) {
    out.fixed(g.group_h_bottom_level[pile], 2, "$杭の下端深度");
    out.fixed(g.group_h_height[pile], 1, "$H");
    out.fixed(g.group_h_width[pile], 1, "$B");
    out.fixed(g.group_h_web[pile], 1, "$t1");
    out.fixed(g.group_h_flange[pile], 1, "$t2");
    out.fixed(g.group_h_second_moment[pile], 0, "$Ｈ形鋼 I");
    out.fixed(g.group_h_modulus[pile], 0, "$Ｈ形鋼 Z");
    out.integer(g.group_h_material[pile], "$鋼管杭材質");
    out.fixed(g.group_h_batter[pile], 1, "$傾斜角");
  }
  out.fixed(g.qu_divisor, 1, "$qu=N/X 計算時の分母の値（Ｘ）　通常 40.0～80.0");
}

}  // namespace

void write_hke_anchorage(EngineLines& out, const app::ProjectData& project) {
  const AnchorageKind kind = anchorage_kind(project);
  write_failure_plane_options(out, project, kind);
  write_anchor_section(out, project, kind);
  write_subgrade_block(out, project, kind);
  write_embedment(out, project, kind);
  write_replacement_soil(out, project.soil_layers);
  write_anchor_piles(out, project.anchorage);
  write_plate_and_cap(out, project);
  write_group_piles(out, project.anchor_pile_group);
}

}  // namespace run
