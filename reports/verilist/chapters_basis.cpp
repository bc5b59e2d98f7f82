// Chapters of the design basis, the levels and the seismic conditions.
#include "formats/design_modes.h"
#include "reports/listing/derived_values.h"
#include "reports/listing/line_layout.h"
#include "reports/verilist/chapters.h"

namespace verilist {

// The default for concrete or steel comes from young_modulus_used; comparing its result with the
// input is what decides whether the line is marked.
void young_modulus_line(WorkFile& out, double given, bool concrete) {
  taken_value_line(out, " ◎ ヤング係数(kN/mm$U2$Z)        ", listing::young_modulus_used(given, concrete), given);
}

// The exact comparison works because a value taken over from the input is equal to it. An input
// that happens to equal the default is therefore printed without the mark.
void taken_value_line(WorkFile& out, const char* caption, double used, double given) {
  out.printf("%s%16.1lf%s\n", caption, used, used == given ? "" : "（未入力：既定値）");
}

// Zero and negative inputs both count as not given. With 0 given and a fallback of 180 the line
// shows 180.0 with the default mark; with 180 given it shows 180.0 without it.
void allowable_stress_line(WorkFile& out, const char* caption, double given, double fallback) {
  taken_value_line(out, caption, given > 0.0 ? given : fallback, given);
}

// Index 0 is the normal case, 1 the seismic and 2 towing. Both spans need an element for each case
// that is printed, as indexing a span does not check its bounds.
void allowable_stress_lines(WorkFile& out, const DesignConditions& dc, std::span<const double> given,
                            std::span<const double> fallbacks, bool third_case) {
  const app::BasicConditions& basic = dc.project.basic_conditions;
  allowable_stress_line(out, "  ◇ 常　時                   ", given[0], fallbacks[0]);
  if (basic.case_seismic == 1) allowable_stress_line(out, "  ◇ 地震時                   ", given[1], fallbacks[1]);
  // third_case also guards the index: a member with only two cases passes false, and element 2 is
  // then not read even if the design checks towing.
  if (third_case && basic.case_towing == 1) {
    allowable_stress_line(out, "  ◇ けん引時                 ", given[2], fallbacks[2]);
  }
}

namespace {

using listing::word_for;

using formats::kPortMode;

const char* considered(int flag) { return flag == 0 ? "検討しない" : "検討する"; }

// The wording for a code other than 0 means rounding the last digit to 0 or 5: 0.12 becomes 0.10,
// 0.13 and 0.17 become 0.15, and 0.18 becomes 0.20.
const char* rounding_word(int code) { return code == 0 ? "四捨五入" : "二捨三入・七捨八入"; }

// Shared by the normal-case line of the design basis and the seismic chapter, so a change of
// wording shows in both.
const char* clay_formula_word(int code) {
  return word_for(code, {"２式の比較", "(式-１)のみで計算", "(式-２)のみで計算"});
}

// Used for the R.W.L. and L.W.L. lines alike; code 0 is the split treatment, with a different
// coefficient above and below the level.
const char* kh_treatment_word(int code) {
  return code == 0 ? "上側空中震度・下側見かけの震度" : "上下共に空中震度";
}

// The two friction angles of one case.
void friction_pair(WorkFile& out, const char* case_caption, double active, double passive) {
  // Only the active line carries the case caption. The passive line is indented beneath it and
  // must follow directly to be understood.
  out.printf("  ◇ %s    主働側         %16.1lf\n", case_caption, active);
  out.printf("               受働側         %16.1lf\n", passive);
}

// The parameters are references to arrays of exactly two values, active then passive. The braced
// lists in list_design_basis become temporary arrays that last only until this call returns, so no
// reference to them may be kept.
void wall_frictions(WorkFile& out, const char* heading, const DesignConditions& dc, const double (&normal)[2],
                    const double (&seismic)[2]) {
  out.printf("%s\n", heading);
  friction_pair(out, "常  時", normal[0], normal[1]);
  if (dc.project.basic_conditions.case_seismic == 1) friction_pair(out, "地震時", seismic[0], seismic[1]);
}

void surcharges(WorkFile& out, const char* heading, const DesignConditions& dc, double normal, double seismic) {
  out.printf("%s\n", heading);
  out.printf("  ◇ 常　時                     %16.3lf\n", normal);
  if (dc.project.basic_conditions.case_seismic == 1) out.printf("  ◇ 地震時                     %16.3lf\n", seismic);
}

// There is no case check in here, unlike in surcharges; the caller decides whether the seismic
// pair is printed.
void clay_angles(WorkFile& out, const char* heading, double active, double passive) {
  out.printf("%s\n", heading);
  out.printf("  ◇ 主働側                    %15.1lf\n", active);
  out.printf("  ◇ 受働側                    %15.1lf\n", passive);
}

// The front-wall and anchorage levels common to the three forms of "@-2A" to "@-2C".
void wall_levels(WorkFile& out, const char* marker, const DesignConditions& dc) {
  // Ends with the anchorage heading still open. The calling chapter must go straight on with its
  // own anchorage levels and then write the closing blank line.
  const app::BasicConditions& basic = dc.project.basic_conditions;
  out.printf("%s\n【高さ条件2】\n\n", marker);
  out.text(" ◎ 前面矢板\n");
  out.printf("  ◇ 上部工天端高(m)          %16.2lf\n", basic.superstructure_top_level);
  out.printf("  ◇ 矢板天端高(m)            %16.2lf\n", basic.sheet_pile_top_level);
  out.printf("  ◇ ﾀｲ材取付高(m)            %16.2lf\n", basic.tie_level);
  out.text(" ◎ 控え工\n");
}

}  // namespace

// Writes the chapter marked "@-1" for every design. The case flags shown near its top also decide
// which seismic and towing lines appear further down.
int list_design_basis(WorkFile& out, const DesignConditions& dc) {
  const app::BasicConditions& basic = dc.project.basic_conditions;
  out.text("@-1\n【設計条件】\n\n");
  // The width of 64 is a minimum: a shorter title is padded on the right to keep the bracket in
  // place, and a longer one is not cut.
  out.printf(" ◎ 業務名称 [%-64s]\n", dc.project.job_title.c_str());
  // The choice between the port and the fishing-port standard is shown in port mode only.
  if (dc.project.cal_mode == kPortMode) {
    out.printf(" ◎ 検討基準                  %s\n",
               basic.design_standard == formats::kPortStandard ? "港湾基準" : "漁港基準");
  }
  out.text(" ◎ 検討条件\n");
  out.printf("  ◇ 常  時                   %s\n", considered(basic.case_normal));
  out.printf("  ◇ 地震時                   %s\n", considered(basic.case_seismic));
  out.printf("  ◇ けん引力作用時           %s\n", considered(basic.case_towing));
  if (basic.case_towing == 1) {
    out.printf("  ◇ けん引力(kN)             %16.3lf\n", basic.towing_force);
    out.printf("  ◇ けん引力の分担本数(本)   %16d\n", basic.towing_tie_count);
  }
  out.printf(" ◎ 前面矢板根入れ部の計算法  %s\n",
             word_for(basic.embedment_method, {"ﾌﾘｰｱｰｽｻﾎﾟｰﾄ法", "たわみ曲線法", "ﾛｳの方法"}));
  out.printf(" ◎ 控え工の形式              %s\n", formats::anchorage_name(app::anchorage_type_of(basic)));
  out.printf(" ◎ 土圧強度の設定方法        %s\n",
             basic.arbitrary_pressure_flag == 0 ? "土圧計算により算定" : "入力値により設定");
  wall_frictions(out, " ◎ [前面矢板側]δ:壁面摩擦角(度)", dc,
                 {basic.wall_friction_normal[0], basic.wall_friction_normal[1]},
                 {basic.wall_friction_seismic[0], basic.wall_friction_seismic[1]});
  wall_frictions(out, " ◎ [控え工側]δ:壁面摩擦角(度)", dc,
                 {basic.anchorage_wall_friction_normal[0], basic.anchorage_wall_friction_normal[1]},
                 {basic.anchorage_wall_friction_seismic[0], basic.anchorage_wall_friction_seismic[1]});
  out.printf(" ◎ 水の単位体積重量(kN/m$U3$Z)    %16.2lf\n", basic.water_unit_weight);
  // The index means something else here: surcharges hold normal at 0 and seismic at 1, while the
  // friction and collapse angles hold active at 0 and passive at 1 in a separate array for each
  // case.
  surcharges(out, " ◎ 主働側上載荷重(kN/m$U2$Z)", dc, basic.surcharge_active[0], basic.surcharge_active[1]);
  surcharges(out, " ◎ 受働側上載荷重(kN/m$U2$Z)", dc, basic.surcharge_passive[0], basic.surcharge_passive[1]);
  clay_angles(out, " ◎ 粘性土崩壊角既定値(度) [常時]", basic.clay_collapse_angle_normal[0],
              basic.clay_collapse_angle_normal[1]);
  if (basic.case_seismic == 1) {
    clay_angles(out, " ◎ 粘性土崩壊角既定値(度) [地震時]", basic.clay_collapse_angle_seismic[0],
                basic.clay_collapse_angle_seismic[1]);
  }
  out.printf(" ◎ 粘性土主働土圧計算式[常時]%s\n", clay_formula_word(basic.clay_active_method_normal));
  out.printf(" ◎ 圧密平衡係数              %16.1lf\n", basic.consolidation_coefficient);
  // The two rules differ only on exact halves: rule A rounds 2.5 to the even 2, while rule B
  // rounds it up to 3.
  out.printf(" ◎ 丸め方法                  %s\n",
             basic.rounding_rule == 0 ? "五捨五入(JIS Z8401 規則A)" : "四捨五入(JIS Z8401 規則B)");
  out.text("\n");
  return 0;
}

int list_levels(WorkFile& out, const DesignConditions& dc) {
  const app::BasicConditions& basic = dc.project.basic_conditions;
  const bool port = dc.project.cal_mode == kPortMode;
  out.text("@-2\n【高さ条件1】\n\n");
  // Port mode speaks of tide levels and the sea bed, the other mode of water levels and the river
  // bed.
  out.text(port ? " ◎ 設計潮位(m)\n" : " ◎ 設計水位(m)\n");
  out.printf("  ◇ H.W.L.                   %16.2lf\n", basic.design_water_level[0]);
  out.printf("  ◇ L.W.L.                   %16.2lf\n", basic.design_water_level[1]);
  out.text(" ◎ 残留水位\n");
  out.printf("  ◇ 計算SW                   %s\n",
             word_for(basic.residual_water_method, {"α=2/3で計算", "α=1で計算", "直接入力"}));
  // The level comes from residual_water_level and not straight from an input field, and it is
  // printed for all three methods, direct input included.
  out.printf("  ◇ 残留水位(m)              %16.2lf\n", listing::residual_water_level(basic));
  // The two branches print the same fields in the same formats and differ only in wording, so a
  // change to one belongs in the other as well.
  if (port) {
    out.printf(" ◎ [常  時]前面海底面高(m)   %16.2lf\n", basic.design_seabed_level[0]);
    out.printf(" ◎ [地震時]前面海底面高(m)   %16.2lf\n", basic.design_seabed_level[1]);
    out.printf(" ◎ 海底面傾斜角(度)          %15.1lf\n", basic.seabed_slope_angle);
  } else {
    out.printf(" ◎ [常  時]前面河床面高(m)   %16.2lf\n", basic.design_seabed_level[0]);
    out.printf(" ◎ [地震時]前面河床面高(m)   %16.2lf\n", basic.design_seabed_level[1]);
    out.printf(" ◎ 河床面傾斜角(度)          %15.1lf\n", basic.seabed_slope_angle);
  }
  out.printf(" ◎ 粘着基準高(m)             %16.2lf\n", basic.cohesion_reference_level);
  out.printf(" ◎ 計算範囲下限の深さ(m)     %16.2lf\n", basic.last_layer_bottom_level);
  out.text("\n");
  return 0;
}

int list_levels_sheet_pile(WorkFile& out, const DesignConditions& dc) {
  const app::BasicConditions& basic = dc.project.basic_conditions;
  wall_levels(out, "@-2A", dc);
  out.printf("  ◇ 控え工～ﾀｲ材までの長さ(m)%16.2lf\n", basic.anchorage_top_offset);
  out.printf("  ◇ タイ材取付位置固定方法   %s\n",
             basic.anchorage_position_mode == 0 ? "タイ材の傾斜角を固定して計算" : "タイ材取付位置を固定して計算");
  // Only the quantity held fixed is listed: the tie's inclination in mode 0, otherwise its level
  // at the anchorage. The angle is stored with the tie and wale data, not with the basic
  // conditions.
  if (basic.anchorage_position_mode == 0) {
    out.printf("  ◇ ﾀｲ材の傾斜角度(度)[横断面]%16.3lf\n", dc.project.tie_and_wale.tie_angle_section);
  } else {
    out.printf("  ◇ ﾀｲ材取付高(m)            %16.2lf\n", basic.anchorage_tie_level);
  }
  out.text("\n");
  return 0;
}

// The wall levels come from the basic conditions, but everything below the anchorage heading comes
// from the plate's own record, including the tie level on the plate side.
int list_levels_plate(WorkFile& out, const DesignConditions& dc) {
  const app::AnchorPlate& plate = dc.project.anchor_plate;
  wall_levels(out, "@-2B", dc);
  out.printf("  ◇ 控え版天端高(m)          %16.2lf\n", plate.plate_top_level);
  out.printf("  ◇ 控え版下端高(m)          %16.2lf\n", plate.plate_bottom_level);
  out.printf("  ◇ ﾀｲ材取付高(m)            %16.2lf\n", plate.plate_tie_level);
  out.text("\n");
  return 0;
}

// As with the plate, the lines after wall_levels come from the anchorage's own record. The top
// level printed here is that of the pile group's cap, although its caption matches the one used
// for the front wall.
int list_levels_pile_group(WorkFile& out, const DesignConditions& dc) {
  const app::AnchorPileGroup& group = dc.project.anchor_pile_group;
  wall_levels(out, "@-2C", dc);
  out.printf("  ◇ 上部工天端高(m)          %16.2lf\n", group.cap_top_level);
  out.printf("  ◇ 上部工下端高(m)          %16.2lf\n", group.cap_bottom_level);
  out.printf("  ◇ 上部工幅(m)              %16.2lf\n", group.cap_width);
  out.printf("  ◇ ﾀｲ材取付高(m)            %16.2lf\n", group.group_tie_level);
  out.printf("  ◇ 控え工～ﾀｲ材までの長さ(m)%16.2lf\n", group.cap_tie_offset);
  out.text("\n");
  return 0;
}

int list_seismic_conditions(WorkFile& out, const DesignConditions& dc) {
  const app::SeismicConditions& seismic = dc.project.seismic_conditions;
  // This test stands before the marker is written, so a design without the seismic case gets no
  // chapter at all.
  if (dc.project.basic_conditions.case_seismic != 1) return 0;
  const bool port = dc.project.cal_mode == kPortMode;
  out.text("@-3\n【地震時条件】\n\n");
  out.printf(" ◎ 震度の桁数                %s\n", seismic.kh_digits == 2 ? "小数点以下2桁" : "小数点以下3桁");
  out.text(" ◎ 設計震度\n");
  // The three factors and the rounding rule are listed only where the coefficient is worked out
  // from them; a coefficient entered directly is shown as it is.
  if (listing::kh_from_factors(dc.project)) {
    out.text("  ◇ 計算SW                   設計震度を係数から計算\n");
    out.printf("  ◇ 地域別震度               %16.2lf\n", seismic.regional_kh_factors[0]);
    out.printf("  ◇ 地盤種別係数             %16.2lf\n", seismic.regional_kh_factors[1]);
    out.printf("  ◇ 重要度係数               %16.2lf\n", seismic.regional_kh_factors[2]);
    out.printf(" ◎ 設計震度丸め方法          %s\n", rounding_word(seismic.kh_rounding));
  } else {
    out.text("  ◇ 計算SW                   直接入力\n");
    // The asterisk takes the number of decimals from kh_digits, which must come before the value
    // in the arguments: 0.15 prints as 0.15 with 2 digits and as 0.150 with 3.
    out.printf("  ◇ 設計震度                 %16.*lf\n", seismic.kh_digits, seismic.design_kh);
  }
  out.text(" ◎ 見かけの震度\n");
  out.printf("  ◇ 計算SW                   %s\n",
             word_for(seismic.apparent_kh_method,
                      {"直接入力", "γ／（γ－１０）･ｋで計算", "二建の提案式で計算", "荒井・横井の提案式で計算"}));
  if (seismic.apparent_kh_method == 0) {
    out.printf("  ◇ 見かけの震度             %16.*lf\n", seismic.kh_digits, seismic.apparent_kh);
  }
  out.printf("  ◇ 動水圧作用SW             %s\n", seismic.hydrodynamic_pressure == 1 ? "1:作用する" : "2:作用しない");
  // The counterpart of the test for method 0 above: an apparent coefficient that is entered shows
  // its value, and one that is calculated shows its rounding rule.
  if (seismic.apparent_kh_method != 0) {
    out.printf(" ◎ みかけの震度丸め方法      %s\n", rounding_word(seismic.apparent_kh_rounding));
  }
  // Method 2 is the one listed method left out, so a design using it goes straight on to the clay
  // settings without the R.W.L. and L.W.L. lines.
  if (seismic.apparent_kh_method == 0 || seismic.apparent_kh_method == 1 || seismic.apparent_kh_method == 3) {
    out.text(" ◎ 震度の取り扱い\n");
    out.printf("  ◇ R.W.L.位置               %s\n", kh_treatment_word(seismic.kh_at_rwl));
    out.printf("  ◇ L.W.L.位置               %s\n", kh_treatment_word(seismic.kh_at_lwl));
  }
  out.text(" ◎ 粘性土の取り扱い\n");
  out.printf("  ◇ 土圧強度式               %s\n", clay_formula_word(seismic.clay_seismic_formula));
  out.printf("  ◇ √内が負の値の場合       %s\n",
             word_for(seismic.negative_root_method,
                      {"崩壊角既定値で計算", "岡部の式で計算", "常時土圧式で計算", "Σγｈ＋ｗで計算"}));
  // The line appears only when the option is on; there is no wording for the option being off.
  if (seismic.okabe_passive_angle == 1) out.text("  ◇ 受働崩壊角の計算方法     岡部の式で計算\n");
  out.printf("  ◇ 土圧計算方法             %s\n",
             word_for(seismic.clay_seismic_method,
                      {"土層下限値のみ直線補完(土圧強度)", "直線補完をかけない",
                       "土層上限・下限値共に直線補完(見かけの震度)", "土層上限・下限値共に直線補完(土圧強度)"}));
  const char* bed = port ? "海底面" : "河床面";
  // The bed's name goes in twice, once in the depth range and once in the comparison, so bed is
  // passed two times ahead of the closing word. Here 0 means no comparison is made.
  out.printf("  ◇ 土圧採用値(%s～-10ｍ)土層上限や%sでの土圧強度と比較%s\n", bed, bed,
             seismic.clay_compare_upper == 0 ? "しない" : "する");
  out.printf("  ◇ 土圧採用値(%s-10m以深)   土層上限の土圧強度と比較%s\n", bed,
             seismic.clay_compare_deep == 0 ? "しない" : "する");
  out.text("\n");
  return 0;
}

}  // namespace verilist
