// Chapters of an anchor plate and of an anchor pile group.
#include "formats/anchorage_types.h"
#include "formats/design_modes.h"
#include "reports/listing/derived_values.h"
#include "reports/listing/line_layout.h"
#include "reports/verilist/chapters.h"
#include "reports/verilist/rising_point.h"
#include "reports/verilist/section_tables.h"
#include "reports/verilist/subgrade_section.h"

namespace verilist {

namespace {

using listing::word_for;

// The value of plate_check_method that selects the allowable stress method. Any other value is
// handled as the limit state method, both in the method line of the conditions chapter and in the
// reinforcement and concrete blocks, so the three tests must stay in step.
constexpr int kAllowableStresses = 0;

// Exactly 1 reads as considered; 0 and any other value give the negative word.
const char* considered_word(int flag) { return flag == 1 ? "考慮する" : "考慮しない"; }

// Lines listed for the normal case always, for the seismic and the towing case
// when they are considered.
void seismic_line(WorkFile& out, const DesignConditions& dc, const char* format, double value) {
  // The format is handed to printf as it stands, so a caller must pass a string with exactly one
  // conversion, and that one for a double. The caption is part of the format, so a case that is
  // not considered leaves no empty caption behind.
  if (dc.project.basic_conditions.case_seismic == 1) out.printf(format, value);
}

void towing_line(WorkFile& out, const DesignConditions& dc, const char* format, double value) {
  if (dc.project.basic_conditions.case_towing == 1) out.printf(format, value);
}

// The word is picked by its place in the list, which therefore has to follow the order of the
// stored codes. The first entry stands for minimum reinforcement rather than a diameter, so the
// sizes start at the second one.
const char* bar_size_word(int code) {
  return word_for(code, {"最小鉄筋", "D6", "D10", "D13", "D16", "D19", "D22", "D25", "D29", "D32",
                         "D35", "D38", "D41", "D51"});
}

// Cover, pitch and bar size are pairs with the horizontal bars in element 0 and the vertical bars
// in element 1. The strength part depends on the check method: allowable stresses are given per
// load case, a yield strength just once.
void rebar(WorkFile& out, const DesignConditions& dc) {
  const app::AnchorPlate& plate = dc.project.anchor_plate;
  out.text(" ◎ 鉄筋\n");
  out.printf("  ◇ かぶり(cm)  水平筋       %16.1lf\n", plate.bar_cover[0]);
  out.printf("                 鉛直筋       %16.1lf\n", plate.bar_cover[1]);
  out.printf("  ◇ ピッチ(mm)  水平筋       %16.1lf\n", plate.bar_pitch[0]);
  out.printf("                 鉛直筋       %16.1lf\n", plate.bar_pitch[1]);
  out.printf("  ◇ 鉄筋の種類               %s\n",
             word_for(plate.bar_grade, {"SR235", "SR295", "SD295A", "SD295B", "SD345", "SD390"}));
  // Element 0 is the normal case, 1 the seismic case and 2 the towing case. The captions of the
  // later lines are blank up to the case name so that they read as a continuation of the first
  // line.
  if (plate.plate_check_method == kAllowableStresses) {
    out.printf("  ◇ 許容引張応力度(N/mm$U2$Z)  常　時%12.2lf\n", plate.bar_allowable_tension[0]);
    seismic_line(out, dc, "  ◇                        地震時%12.2lf\n", plate.bar_allowable_tension[1]);
    towing_line(out, dc, "  ◇                      けん引時%12.2lf\n", plate.bar_allowable_tension[2]);
  } else {
    out.printf("  ◇ 引張降伏点強度(N/mm$U2$Z)    %16.1lf\n", plate.bar_yield_strength);
  }
  out.printf("  ◇ 使用鉄筋径  水平筋       %s\n", bar_size_word(plate.bar_size[0]));
  out.printf("  ◇             鉛直筋       %s\n", bar_size_word(plate.bar_size[1]));
}

void concrete(WorkFile& out, const DesignConditions& dc) {
  const app::AnchorPlate& plate = dc.project.anchor_plate;
  out.text(" ◎ 鉄筋コンクリート\n");
  out.printf("  ◇ 設計基準強度(N/mm$U2$Z)      %16.1lf\n", plate.concrete_strength);
  // The allowable stresses below have no meaning for the limit state method, so its block ends
  // after the design strength.
  if (plate.plate_check_method != kAllowableStresses) return;
  // The compression, shear and bond values share one layout: element 0 normal, 1 seismic, 2
  // towing. With the seismic case on and the towing case off, each of the three groups prints two
  // lines.
  out.printf("  ◇ 許容圧縮応力度(N/mm$U2$Z)    常　時%10.2lf\n", plate.concrete_allowable_compression[0]);
  seismic_line(out, dc, "  ◇                          地震時%10.2lf\n", plate.concrete_allowable_compression[1]);
  towing_line(out, dc, "  ◇                        けん引時%10.2lf\n", plate.concrete_allowable_compression[2]);
  out.printf("  ◇ 許容せん断応力度(N/mm$U2$Z)  常　時%10.2lf\n", plate.concrete_allowable_shear[0]);
  seismic_line(out, dc, "  ◇                          地震時%10.2lf\n", plate.concrete_allowable_shear[1]);
  towing_line(out, dc, "  ◇                        けん引時%10.2lf\n", plate.concrete_allowable_shear[2]);
  out.printf("  ◇ 許容付着応力度(N/mm$U2$Z)    常　時%10.2lf\n", plate.concrete_allowable_bond[0]);
  seismic_line(out, dc, "  ◇                          地震時%10.2lf\n", plate.concrete_allowable_bond[1]);
  towing_line(out, dc, "  ◇                        けん引時%10.2lf\n", plate.concrete_allowable_bond[2]);
}

// The ultimate values and, under 使用限界, the serviceability value of a factor.
void member_factors(WorkFile& out, const char* normal_caption, double normal, const DesignConditions& dc,
                    double seismic, double service) {
  // The caption comes in as an argument and goes through %s, so it may hold any text; the caller
  // pads it to bring the number under the ultimate column.
  out.printf("%s%16.2lf\n", normal_caption, normal);
  seismic_line(out, dc, "  ◇                  地震時  %16.2lf\n", seismic);
  // Printed whatever the cases are, because the serviceability value does not depend on the
  // seismic switch. The long blank after the mark moves the number into the second column of the
  // heading.
  out.printf("  ◇                                          %16.2lf\n", service);
}

// Pile 0 is the push-in pile and pile 1 the pull-out pile. The pile tables index their two-element
// arrays the same way, so the captions and the data must keep this order.
const char* pile_caption(int pile) { return pile == 0 ? " 押込み杭" : " 引抜き杭"; }

// Continues the line that list_bearing_conditions has begun with the method name and no line
// break. Every branch therefore has to write text that ends in a newline, or the next item would
// run on in the same line.
void inner_excavation_pile(WorkFile& out, const DesignConditions& dc) {
  const app::AnchorPileGroup& group = dc.project.anchor_pile_group;
  // Each tip method reads its own row of bearing_n_values: method 1 takes row 2, method 2 row 3
  // and method 3 row 4. Method 5 lists a compressive strength instead, and methods 4 and 6 have no
  // value to show.
  switch (group.bored_tip_method) {
    case 1:
      out.text("(最終打撃方式)\n");
      out.printf("  ◇ a:換算根入れ/杭径        %16.2lf\n", group.bored_ratio[0]);
      out.printf("  ◇ N:先端地盤平均N値        %16.2lf\n", group.bearing_n_values[2][0]);
      break;
    case 2:
      out.text("(ｾﾒﾝﾄﾐﾙｸ噴出攪拌方式[先端砂層])\n");
      out.printf("  ◇ N:杭先端位置でのN値      %16.2lf\n", group.bearing_n_values[3][0]);
      break;
    case 3:
      out.text("(ｾﾒﾝﾄﾐﾙｸ噴出攪拌方式[先端砂礫砂層])\n");
      out.printf("  ◇ N:杭先端位置でのN値      %16.2lf\n", group.bearing_n_values[4][0]);
      break;
    case 4:
      out.text("(ｺﾝｸﾘｰﾄ打設方式[砂礫層及び砂層])\n");
      break;
    case 5:
      out.text("(ｺﾝｸﾘｰﾄ打設方式[硬質粘土層])\n");
      out.printf("  ◇ qu:一軸圧縮強度          %16.2lf\n", group.bearing_qu[0][0]);
      break;
    case 6:
      out.text("(ｺﾝｸﾘｰﾄ打設方式[良質な砂礫層])\n");
      break;
    default:
      out.text("\n");  // no tip method to name: the installation line ends here
      break;
  }
  out.text(" ◎ 杭周面に働くfiの推定      \n");
  // Code 0 names the H8 rule and any other code the H14 rule. The line states the estimating rule
  // alone; no friction value is worked out here.
  out.text(group.skin_friction_code == 0 ? "  ◇ (H8)  砂質土　N≦50，粘性土　0.5c（≦100）\n"
                                         : "  ◇ (H14) 砂質土　2N（≦100），粘性土　0.8c（≦100）\n");
}

}  // namespace

// Opens with the chapter marker @-9, which list_pile_group_conditions uses too, along with the
// same title. General settings come first, then the rebar and concrete blocks, which choose their
// own lines from the check method.
int list_plate_conditions(WorkFile& out, const DesignConditions& dc) {
  const app::AnchorPlate& plate = dc.project.anchor_plate;
  out.text("@-9\n【控え工条件】\n\n");
  out.text(" ◎ 控え版安全率\n");
  out.printf("  ◇ 常　時                   %16.1lf\n", plate.plate_safety_factor[0]);
  seismic_line(out, dc, "  ◇ 地震時                   %16.1lf\n", plate.plate_safety_factor[1]);
  towing_line(out, dc, "  ◇ けん引時                 %16.1lf\n", plate.plate_safety_factor[2]);
  // The wording depends on the calculation mode as well as on the two stored settings, so it is
  // left to rising_point_word, which the pile group chapter calls with its own fields.
  out.printf(" ◎ 主働崩壊面の立ち上げ位置  %s\n",
             rising_point_word(dc.project.cal_mode, plate.plate_rise_position, plate.plate_rise_deeper));
  out.text(" ◎ 上載荷重の考慮\n");
  // In both surcharge arrays element 0 is the active side and element 1 the passive side. Pressure
  // and failure angle have separate flags, so one may consider the surcharge while the other does
  // not.
  out.printf("  ◇ 土圧        主働         %s\n", considered_word(plate.plate_surcharge_pressure[0]));
  out.printf("                 受働         %s\n", considered_word(plate.plate_surcharge_pressure[1]));
  out.printf("  ◇ 崩壊角      主働         %s\n", considered_word(plate.plate_surcharge_angle[0]));
  out.printf("                 受働         %s\n", considered_word(plate.plate_surcharge_angle[1]));
  out.printf(" ◎ 断面の検討方法            %s\n",
             plate.plate_check_method == kAllowableStresses ? "許容応力度法" : "限界状態設計法");
  out.printf(" ◎ 控え版の厚さ(m)           %16.2lf\n", plate.plate_thickness);
  rebar(out, dc);
  concrete(out, dc);
  out.text("\n");
  return 0;
}

// Lists the factors of the limit state method in two columns, ultimate and serviceability. Where a
// factor differs by case, element 0 is normal, 1 seismic and 2 serviceability; this is not the
// order of the plate's allowable stresses, where element 2 is the towing case.
int list_plate_safety_factors(WorkFile& out, const DesignConditions& dc) {
  const app::AnchorPlate& plate = dc.project.anchor_plate;
  out.text("@-9A\n【安全係数】\n\n");
  out.text(" ◎ ヤング係数\n");
  out.printf("  ◇ コンクリート             %16.1lf\n", plate.concrete_young_modulus);
  out.printf("  ◇ 鉄筋                     %16.1lf\n", plate.bar_young_modulus);
  out.text(" ◎ 材料係数(γm)                     終局限界        使用限界\n");
  // The material factors do not vary by load case, so one line holds both columns: element 0
  // ultimate, element 1 serviceability.
  out.printf("  ◇ コンクリート             %16.2lf%16.2lf\n", plate.gamma_c[0], plate.gamma_c[1]);
  out.printf("  ◇ 鉄筋                     %16.2lf%16.2lf\n", plate.gamma_s[0], plate.gamma_s[1]);
  out.text(" ◎ 荷重係数(γf)[けん引力以外]       終局限界        使用限界\n");
  // The first index of gamma_f tells the load apart: row 0 is for loads other than the towing
  // force, row 1 for the towing force. The second index is the normal, seismic or serviceability
  // place.
  out.printf("  ◇ 常時　　　　             %16.2lf\n", plate.gamma_f[0][0]);
  seismic_line(out, dc, "  ◇ 地震時                   %16.2lf\n", plate.gamma_f[0][1]);
  out.printf("  ◇                                          %16.2lf\n", plate.gamma_f[0][2]);
  // The heading belongs to the towing force as well, so the whole block is tested here rather than
  // line by line through towing_line. It lists elements 0 and 2 of the row.
  if (dc.project.basic_conditions.case_towing == 1) {
    out.text(" ◎ 荷重係数(γf)[けん引力]           終局限界        使用限界\n");
    out.printf("  ◇ 常時　　　　             %16.2lf\n", plate.gamma_f[1][0]);
    out.printf("  ◇                                          %16.2lf\n", plate.gamma_f[1][2]);
  }
  out.text(" ◎ 部材係数(γb)                     終局限界        使用限界\n");
  // Bending and shear share member_factors so that their columns and their treatment of the
  // seismic case stay alike; only the caption and the array differ.
  member_factors(out, "  ◇ 曲げ･軸方向耐力  常時    ", plate.gamma_b_bending[0], dc, plate.gamma_b_bending[1],
                 plate.gamma_b_bending[2]);
  out.text("\n");
  member_factors(out, "  ◇ せん断耐力       常時    ", plate.gamma_b_shear[0], dc, plate.gamma_b_shear[1],
                 plate.gamma_b_shear[2]);
  out.text(" ◎ 構造物係数(γi)                   終局限界        使用限界\n");
  out.printf("  ◇ 常時　　　　             %16.2lf\n", plate.gamma_i[0]);
  seismic_line(out, dc, "  ◇ 地震時                   %16.2lf\n", plate.gamma_i[1]);
  out.printf("  ◇                                          %16.2lf\n", plate.gamma_i[2]);
  out.printf(" ◎ 許容ひび割れ幅係数        %16.4lf\n", plate.crack_width_coefficient);
  out.printf(" ◎ 曲げひび割れの検討方法    %s\n",
             plate.crack_check_code == 0 ? "平成8年制定示方書" : "2002年制定示方書");
  out.text("\n");
  return 0;
}

// The counterpart of list_plate_conditions for a pile group, under the same marker and title. The
// choices of pile kind and calculation method are two-way: a value other than the named constant
// takes the second word.
int list_pile_group_conditions(WorkFile& out, const DesignConditions& dc) {
  const app::AnchorPileGroup& group = dc.project.anchor_pile_group;
  out.text("@-9\n【控え工条件】\n\n");
  out.printf(" ◎ 組杭の種類                %s\n",
             group.group_pile_kind == formats::kGroupPipePiles ? "鋼管杭" : "Ｈ形鋼杭");
  out.printf(" ◎ 組杭の計算方法            %s\n",
             group.group_method == formats::kHkeGroupAxialMethod ? "軸方向支持力" : "軸方向・軸直角方向抵抗");
  out.printf(" ◎ 主働崩壊面の立ち上げ位置  %s\n",
             rising_point_word(dc.project.cal_mode, group.group_rise_position, group.group_rise_deeper));
  out.printf(" ◎ ｺﾝｸﾘｰﾄ単位体積重量(kN/m$U3$Z) %16.1lf\n", group.concrete_unit_weight);
  young_modulus_line(out, group.group_young_modulus, false);
  out.printf(" ◎ 崩壊面の交差位置          %s\n", group.group_failure_plane_crossing == 0 ? "ﾀｲ材位置" : "地表面位置");
  // The braces fill the argument by position, so the order of the values must match the members of
  // the receiving type. The last place is passed as std::nullopt, meaning that the group supplies
  // no value there.
  subgrade_reaction(out, dc,
                    {group.group_kh_method, group.group_kh_direct, group.group_kh_n_yokoyama, group.group_kh_n_1500,
                     group.group_kh_n_road_bridge, group.group_kh_cohesion, group.group_kh_e0, group.group_kh_n_fukuoka,
                     group.group_alpha[0], group.group_alpha[1], std::nullopt});
  out.printf(" ◎ 杭頭軸方向ばね係数        %s\n",
             word_for(group.pile_head_spring, {"支持杭", "摩擦杭（粘性土）", "摩擦杭（砂質土）"}));
  out.printf(" ◎ 粘性土 qu=N/X の分母値(X) %16.1lf\n", group.qu_divisor);
  out.text("\n");
  return 0;
}

// One table row per pile, in a layout set by the pile kind. Pipe and H piles have separate fields
// for level, section, material and batter, so each branch must read its own set.
int list_pile_conditions(WorkFile& out, const DesignConditions& dc) {
  const app::AnchorPileGroup& group = dc.project.anchor_pile_group;
  out.text("@-9A\n【杭条件】\n\n");
  if (group.group_pile_kind == formats::kGroupPipePiles) {
    out.text("           下端高(m)   外径(mm)   厚さ(mm)    Ｉ(cm$U4$Z)     Ｚ(cm$U3$Z)   材質   傾斜角(度)\n");
    for (int p = 0; p < 2; ++p) {
      // The strings from property_or_computed are temporaries that last until the end of this
      // statement, so their c_str() pointers are valid during the call. Storing such a pointer for
      // later use would leave it dangling.
      out.printf("%s   %7.2lf    %7.1lf    %7.1lf  %s  %s%s    %7.1lf\n", pile_caption(p),
                 group.group_pipe_bottom_level[p], group.group_pipe_diameter[p], group.group_pipe_thickness[p],
                 property_or_computed(group.group_pipe_second_moment[p], 0).c_str(),
                 property_or_computed(group.group_pipe_modulus[p], 0).c_str(),
                 group.group_pipe_material[p] == 0 ? "   SKK400" : "   SKK490", group.group_pipe_batter[p]);
    }
  } else {
    out.text("        下端高(m)      H×B×t1×t2(mm)        Ｉ(cm$U4$Z)    Ｚ(cm$U3$Z)    材質   傾斜角(度)\n");
    for (int p = 0; p < 2; ++p) {
      // The four dimensions are joined into one text first, so the row treats them as a single
      // field. For 300, 300, 10 and 15 it reads " 300.0× 300.0×10.0×15.0", in the order height,
      // width, web, flange.
      const std::string size = listing::format("%6.1lf×%6.1lf×%4.1lf×%4.1lf", group.group_h_height[p],
                                               group.group_h_width[p], group.group_h_web[p], group.group_h_flange[p]);
      out.printf("%s%7.2lf %s %s %s%s    %7.1lf\n", pile_caption(p), group.group_h_bottom_level[p], size.c_str(),
                 property_or_computed(group.group_h_second_moment[p], 1).c_str(),
                 property_or_computed(group.group_h_modulus[p], 1).c_str(),
                 group.group_h_material[p] == 0 ? "   SHK400" : "   SHK490", group.group_h_batter[p]);
    }
  }
  out.text("\n");
  return 0;
}

namespace {

const char* negative_friction_word(int flag) { return word_for(flag, {"なし", "作用する", "支持層"}); }

// The layers along the piles as the bearing and the negative-friction pages
// take them: the replacement soil where there is one, else the land side; per
// layer its level, its mean N value and what each pile meets there.
void pile_soil_layers(WorkFile& out, const DesignConditions& dc) {
  // This one flag picks the layers, the pile data and the heading, so the three always refer to
  // the same soil. Both tables are taken by reference and no rows are copied.
  const bool replacement = dc.project.soil_layers.replacement_soil == 1;
  const std::array<app::SoilLayerRow, 16>& layers =
      replacement ? dc.project.soil_layers.replacement_layers : dc.project.soil_layers.active_layers;
  const std::array<app::PileSoilRow, 16>& piles =
      replacement ? dc.project.soil_layers.replacement_pile_soil : dc.project.soil_layers.active_pile_soil;
  out.text(replacement ? " ◎ 杭周面の土層[置換え土]\n" : " ◎ 杭周面の土層[陸側]\n");
  out.text("                         負の周面摩擦\n");
  out.text(" NO  標  高   平均N値   押込み杭  引抜き杭\n");
  out.text("       (m)\n");
  // The number of rows comes from the soil layers alone. The pile rows are read with the same
  // index, so row r of both tables must describe the same layer.
  const int listed = listing::soil_rows_in_use(layers, listing::soil_row_listed);
  for (int r = 0; r < listed; ++r) {
    const app::PileSoilRow& row = piles[r];
    out.printf(" %2d  %6.2lf  %8.1lf   %-8s  %s\n", r + 1, layers[r].top_level, row.mean_n,
               negative_friction_word(row.negative_friction[0]), negative_friction_word(row.negative_friction[1]));
  }
}

}  // namespace

// The method line is begun before the switch and finished inside it. Methods 2 and the default
// leave the newline to a later text, while 1 and 3 end the line at once and then list their
// values.
int list_bearing_conditions(WorkFile& out, const DesignConditions& dc) {
  const app::AnchorPileGroup& group = dc.project.anchor_pile_group;
  out.text("@-9B\n【支持力条件】\n\n");
  out.text(" ◎ 打設工法                  ");
  switch (group.driving_method) {
    case 1:
      out.text("打ち込み杭\n");
      out.printf("  ◇ 杭先端位置でのN値        %16.2lf\n", group.bearing_n_values[0][0]);
      out.printf("  ◇ 杭先端から4BまでのN値    %16.2lf\n", group.bearing_n_values[1][0]);
      break;
    case 2:
      out.text("中堀り杭[道路橋]");
      inner_excavation_pile(out, dc);
      break;
    case 3:
      out.text("埋込み杭[漁港]\n");
      out.printf("  ◇ η:開端杭の閉塞効力      %16.2lf\n", group.embedded_eta[0]);
      out.printf("  ◇  N:先端抵抗N値           %16.2lf\n", group.bearing_n_values[5][0]);
      break;
    // Any method other than 1 to 3 is listed as a cast-in-place pile. The switch value 4 names
    // sand and gravel without a figure; other values name hard clay and add the strength from row
    // 1 of bearing_qu, row 0 being that of the inner excavation pile.
    default:
      out.text("場所打ち杭");
      if (group.bearing_third_switch == 4) {
        out.text("(砂礫層及び砂層[N≧30])\n");
      } else {
        out.text("(硬質粘土層)\n");
        out.printf("  ◇ qu:一軸圧縮強度          %16.2lf\n", group.bearing_qu[1][0]);
      }
      break;
  }
  // Follows every driving method, since the table along the shaft does not depend on how the pile
  // is installed.
  pile_soil_layers(out, dc);
  out.text("\n");
  return 0;
}

}  // namespace verilist
