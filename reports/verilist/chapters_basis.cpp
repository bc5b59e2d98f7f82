// Chapters of the design basis, the levels and the seismic conditions.
#include "reports/listing/derived_values.h"
#include "reports/listing/line_layout.h"
#include "reports/verilist/chapters.h"

namespace verilist {

namespace {

using listing::word_for;

constexpr int kPort = 0;

const char* considered(int flag) { return flag == 0 ? "検討しない" : "検討する"; }

const char* rounding_word(int code) { return code == 0 ? "四捨五入" : "二捨三入・七捨八入"; }

const char* clay_formula_word(int code) {
  return word_for(code, {"２式の比較", "(式-１)のみで計算", "(式-２)のみで計算"});
}

const char* kh_treatment_word(int code) {
  return code == 0 ? "上側空中震度・下側見かけの震度" : "上下共に空中震度";
}

// The two friction angles of one case.
void friction_pair(WorkFile& out, const char* case_caption, double active, double passive) {
  out.printf("  ◇ %s    主働側         %16.1lf\n", case_caption, active);
  out.printf("               受働側         %16.1lf\n", passive);
}

void wall_frictions(WorkFile& out, const char* heading, const design_conditions& dc,
                    const double (&normal)[2], const double (&seismic)[2]) {
  out.printf("%s\n", heading);
  friction_pair(out, "常  時", normal[0], normal[1]);
  if (dc.case_seismic == 1) friction_pair(out, "地震時", seismic[0], seismic[1]);
}

void surcharges(WorkFile& out, const char* heading, const design_conditions& dc, double normal,
                double seismic) {
  out.printf("%s\n", heading);
  out.printf("  ◇ 常　時                     %16.3lf\n", normal);
  if (dc.case_seismic == 1) out.printf("  ◇ 地震時                     %16.3lf\n", seismic);
}

void clay_angles(WorkFile& out, const char* heading, double active, double passive) {
  out.printf("%s\n", heading);
  out.printf("  ◇ 主働側                    %15.1lf\n", active);
  out.printf("  ◇ 受働側                    %15.1lf\n", passive);
}

// The front-wall and anchorage levels common to the three forms of "@-2A" to "@-2C".
void wall_levels(WorkFile& out, const char* marker, const design_conditions& dc) {
  out.printf("%s\n【高さ条件2】\n\n", marker);
  out.text(" ◎ 前面矢板\n");
  out.printf("  ◇ 上部工天端高(m)          %16.2lf\n", dc.cap_top_level);
  out.printf("  ◇ 矢板天端高(m)            %16.2lf\n", dc.pile_top_level);
  out.printf("  ◇ ﾀｲ材取付高(m)            %16.2lf\n", dc.tie_level);
  out.text(" ◎ 控え工\n");
}

}  // namespace

int list_design_basis(WorkFile& out, const design_conditions& dc) {
  out.text("@-1\n【設計条件】\n\n");
  out.printf(" ◎ 業務名称 [%-64s]\n", dc.job_title.c_str());
  if (dc.cal_mode == kPort) {
    out.printf(" ◎ 検討基準                  %s\n", dc.design_standard == 0 ? "港湾基準" : "漁港基準");
  }
  out.text(" ◎ 検討条件\n");
  out.printf("  ◇ 常  時                   %s\n", considered(dc.case_normal));
  out.printf("  ◇ 地震時                   %s\n", considered(dc.case_seismic));
  out.printf("  ◇ けん引力作用時           %s\n", considered(dc.case_towing));
  if (dc.case_towing == 1) {
    out.printf("  ◇ けん引力(kN)             %16.3lf\n", dc.towing_force);
    out.printf("  ◇ けん引力の分担本数(本)   %16d\n", dc.towing_pile_count);
  }
  out.printf(" ◎ 前面矢板根入れ部の計算法  %s\n",
             word_for(dc.embedment_method, {"ﾌﾘｰｱｰｽｻﾎﾟｰﾄ法", "たわみ曲線法", "ﾛｳの方法"}));
  out.printf(" ◎ 控え工の形式              %s\n",
             word_for(formats::anchorage_code(dc.anchorage_type), {"控え矢板・直杭", "控え版", "控え組杭"}));
  out.printf(" ◎ 土圧強度の設定方法        %s\n",
             dc.arbitrary_pressure_flag == 0 ? "土圧計算により算定" : "入力値により設定");
  wall_frictions(out, " ◎ [前面矢板側]δ:壁面摩擦角(度)", dc,
                 {dc.wall_friction_active_normal, dc.wall_friction_passive_normal},
                 {dc.wall_friction_active_seismic, dc.wall_friction_passive_seismic});
  wall_frictions(out, " ◎ [控え工側]δ:壁面摩擦角(度)", dc,
                 {dc.anchor_friction_active_normal, dc.anchor_friction_passive_normal},
                 {dc.anchor_friction_active_seismic, dc.anchor_friction_passive_seismic});
  out.printf(" ◎ 水の単位体積重量(kN/m$U3$Z)    %16.2lf\n", dc.water_unit_weight);
  surcharges(out, " ◎ 主働側上載荷重(kN/m$U2$Z)", dc, dc.surcharge_active_normal,
             dc.surcharge_active_seismic);
  surcharges(out, " ◎ 受働側上載荷重(kN/m$U2$Z)", dc, dc.surcharge_passive_normal,
             dc.surcharge_passive_seismic);
  clay_angles(out, " ◎ 粘性土崩壊角既定値(度) [常時]", dc.clay_angle_active_normal,
              dc.clay_angle_passive_normal);
  if (dc.case_seismic == 1) {
    clay_angles(out, " ◎ 粘性土崩壊角既定値(度) [地震時]", dc.clay_angle_active_seismic,
                dc.clay_angle_passive_seismic);
  }
  out.printf(" ◎ 粘性土主働土圧計算式[常時]%s\n", clay_formula_word(dc.clay_active_formula));
  out.printf(" ◎ 圧密平衡係数              %16.1lf\n", dc.consolidation_factor);
  out.printf(" ◎ 丸め方法                  %s\n",
             dc.rounding_rule == 0 ? "五捨五入(JIS Z8401 規則A)" : "四捨五入(JIS Z8401 規則B)");
  out.text("\n");
  return 0;
}

int list_levels(WorkFile& out, design_conditions& dc) {
  const bool port = dc.cal_mode == kPort;
  out.text("@-2\n【高さ条件1】\n\n");
  out.text(port ? " ◎ 設計潮位(m)\n" : " ◎ 設計水位(m)\n");
  out.printf("  ◇ H.W.L.                   %16.2lf\n", dc.hwl);
  out.printf("  ◇ L.W.L.                   %16.2lf\n", dc.lwl);
  out.text(" ◎ 残留水位\n");
  out.printf("  ◇ 計算SW                   %s\n",
             word_for(dc.residual_water_rule, {"α=2/3で計算", "α=1で計算", "直接入力"}));
  dc.residual_water_level = listing::residual_water_level(dc);
  out.printf("  ◇ 残留水位(m)              %16.2lf\n", dc.residual_water_level);
  if (port) {
    out.printf(" ◎ [常  時]前面海底面高(m)   %16.2lf\n", dc.seabed_level_normal);
    out.printf(" ◎ [地震時]前面海底面高(m)   %16.2lf\n", dc.seabed_level_seismic);
    out.printf(" ◎ 海底面傾斜角(度)          %15.1lf\n", dc.seabed_slope);
  } else {
    out.printf(" ◎ [常  時]前面河床面高(m)   %16.2lf\n", dc.seabed_level_normal);
    out.printf(" ◎ [地震時]前面河床面高(m)   %16.2lf\n", dc.seabed_level_seismic);
    out.printf(" ◎ 河床面傾斜角(度)          %15.1lf\n", dc.seabed_slope);
  }
  out.printf(" ◎ 粘着基準高(m)             %16.2lf\n", dc.cohesion_reference_level);
  out.printf(" ◎ 計算範囲下限の深さ(m)     %16.2lf\n", dc.calc_range_bottom);
  out.text("\n");
  return 0;
}

int list_levels_sheet_pile(WorkFile& out, const design_conditions& dc) {
  wall_levels(out, "@-2A", dc);
  out.printf("  ◇ 控え工～ﾀｲ材までの長さ(m)%16.2lf\n", dc.anchor_to_tie_length);
  out.printf("  ◇ タイ材取付位置固定方法   %s\n",
             dc.tie_fix_rule == 0 ? "タイ材の傾斜角を固定して計算" : "タイ材取付位置を固定して計算");
  if (dc.tie_fix_rule == 0) {
    out.printf("  ◇ ﾀｲ材の傾斜角度(度)[横断面]%16.3lf\n", dc.tie_angle_section);
  } else {
    out.printf("  ◇ ﾀｲ材取付高(m)            %16.2lf\n", dc.anchor_tie_level);
  }
  out.text("\n");
  return 0;
}

int list_levels_plate(WorkFile& out, const design_conditions& dc) {
  wall_levels(out, "@-2B", dc);
  out.printf("  ◇ 控え版天端高(m)          %16.2lf\n", dc.plate_top_level);
  out.printf("  ◇ 控え版下端高(m)          %16.2lf\n", dc.plate_bottom_level);
  out.printf("  ◇ ﾀｲ材取付高(m)            %16.2lf\n", dc.plate_tie_level);
  out.text("\n");
  return 0;
}

int list_levels_pile_group(WorkFile& out, const design_conditions& dc) {
  wall_levels(out, "@-2C", dc);
  out.printf("  ◇ 上部工天端高(m)          %16.2lf\n", dc.group_cap_top_level);
  out.printf("  ◇ 上部工下端高(m)          %16.2lf\n", dc.group_cap_bottom_level);
  out.printf("  ◇ 上部工幅(m)              %16.2lf\n", dc.group_cap_width);
  out.printf("  ◇ ﾀｲ材取付高(m)            %16.2lf\n", dc.group_tie_level);
  out.printf("  ◇ 控え工～ﾀｲ材までの長さ(m)%16.2lf\n", dc.group_anchor_to_tie_length);
  out.text("\n");
  return 0;
}

int list_seismic_conditions(WorkFile& out, const design_conditions& dc) {
  if (dc.case_seismic != 1) return 0;
  const bool port = dc.cal_mode == kPort;
  out.text("@-3\n【地震時条件】\n\n");
  out.printf(" ◎ 震度の桁数                %s\n", dc.kh_digits == 2 ? "小数点以下2桁" : "小数点以下3桁");
  out.text(" ◎ 設計震度\n");
  if (listing::kh_from_factors(dc)) {
    out.text("  ◇ 計算SW                   設計震度を係数から計算\n");
    out.printf("  ◇ 地域別震度               %16.2lf\n", dc.kh_regional);
    out.printf("  ◇ 地盤種別係数             %16.2lf\n", dc.kh_ground_factor);
    out.printf("  ◇ 重要度係数               %16.2lf\n", dc.kh_importance_factor);
    out.printf(" ◎ 設計震度丸め方法          %s\n", rounding_word(dc.kh_rounding));
  } else {
    out.text("  ◇ 計算SW                   直接入力\n");
    out.printf("  ◇ 設計震度                 %16.*lf\n", dc.kh_digits, dc.kh_design);
  }
  out.text(" ◎ 見かけの震度\n");
  out.printf("  ◇ 計算SW                   %s\n",
             word_for(dc.apparent_kh_method, {"直接入力", "γ／（γ－１０）･ｋで計算",
                                              "二建の提案式で計算", "荒井・横井の提案式で計算"}));
  if (dc.apparent_kh_method == 0) {
    out.printf("  ◇ 見かけの震度             %16.*lf\n", dc.kh_digits, dc.apparent_kh);
  }
  out.printf("  ◇ 動水圧作用SW             %s\n",
             dc.dynamic_water_pressure == 1 ? "1:作用する" : "2:作用しない");
  if (dc.apparent_kh_method != 0) {
    out.printf(" ◎ みかけの震度丸め方法      %s\n", rounding_word(dc.apparent_kh_rounding));
  }
  if (dc.apparent_kh_method == 0 || dc.apparent_kh_method == 1 || dc.apparent_kh_method == 3) {
    out.text(" ◎ 震度の取り扱い\n");
    out.printf("  ◇ R.W.L.位置               %s\n", kh_treatment_word(dc.rwl_kh_rule));
    out.printf("  ◇ L.W.L.位置               %s\n", kh_treatment_word(dc.lwl_kh_rule));
  }
  out.text(" ◎ 粘性土の取り扱い\n");
  out.printf("  ◇ 土圧強度式               %s\n", clay_formula_word(dc.clay_seismic_formula));
  out.printf("  ◇ √内が負の値の場合       %s\n",
             word_for(dc.negative_root_rule, {"崩壊角既定値で計算", "岡部の式で計算",
                                              "常時土圧式で計算", "Σγｈ＋ｗで計算"}));
  if (dc.passive_angle_okabe == 1) out.text("  ◇ 受働崩壊角の計算方法     岡部の式で計算\n");
  out.printf("  ◇ 土圧計算方法             %s\n",
             word_for(dc.pressure_interpolation,
                      {"土層下限値のみ直線補完(土圧強度)", "直線補完をかけない",
                       "土層上限・下限値共に直線補完(見かけの震度)",
                       "土層上限・下限値共に直線補完(土圧強度)"}));
  const char* bed = port ? "海底面" : "河床面";
  out.printf("  ◇ 土圧採用値(%s～-10ｍ)土層上限や%sでの土圧強度と比較%s\n", bed, bed,
             dc.compare_near_seabed == 0 ? "しない" : "する");
  out.printf("  ◇ 土圧採用値(%s-10m以深)   土層上限の土圧強度と比較%s\n", bed,
             dc.compare_below_seabed == 0 ? "しない" : "する");
  out.text("\n");
  return 0;
}

}  // namespace verilist
