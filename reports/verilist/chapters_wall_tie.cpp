// Chapters of the front wall, the sections chosen one by one, the tie members
// and the wales.
#include "formats/anchorage_types.h"
#include "reports/listing/line_layout.h"
#include "reports/verilist/chapters.h"
#include "reports/verilist/member_catalogs.h"
#include "reports/verilist/section_tables.h"

namespace verilist {

namespace {

using listing::word_for;

constexpr int kPort = 0;
constexpr int kDeflectionCurve = 1;
constexpr int kRowe = 2;
constexpr int kPickedSteel = 2;
constexpr int kPipeSheetPiles = 3;
constexpr int kPickedPc = 6;

// Steel front walls (forms 0 to 3) have a grade and allowable stresses.
bool steel_wall(int form) { return form >= 0 && form <= kPipeSheetPiles; }

const char* wall_grade_word(const design_conditions& dc) {
  if (dc.wall_form == kPipeSheetPiles) return dc.wall_grade == 0 ? "SKY400" : "SKY490";
  return dc.wall_grade == 0 ? "SY295" : "SY390";
}

const char* moment_range_end_word(const design_conditions& dc) {
  const bool port = dc.cal_mode == kPort;
  if (dc.embedment_method == kDeflectionCurve || dc.moment_range_bottom != 0) {
    return port ? "設計海底面" : "設計河床面";
  }
  return port ? "仮想海底面" : "仮想地盤面";
}

void virtual_bottom(WorkFile& out, const design_conditions& dc) {
  const bool port = dc.cal_mode == kPort;
  out.printf("%s%s\n", port ? " ◎ 仮想海底面                " : " ◎ 仮想地盤面                ",
             dc.virtual_bottom_rule == 0 ? "主働側･受働側強度のつりあい位置" : "任意指定");
  if (dc.virtual_bottom_rule != 1) return;
  out.text(port ? " ◎ 仮想海底面位置(m)\n" : " ◎ 仮想地盤面位置(m)\n");
  if (dc.case_normal == 1) out.printf("  ◇ 常  時                   %16.3lf\n", dc.virtual_bottom_normal);
  if (dc.case_seismic == 1) {
    out.printf("  ◇ 地震時                   %16.3lf\n", dc.virtual_bottom_seismic);
  }
}

const char* joint_text(int code) {
  switch (code) {
    case 1: return "(L-T)型[L-65x65x8]";
    case 2: return "(P-T)型[φ165.2xt9.0]";
    case 3: return "(P-P)型[φ165.2xt11.0]";
    case 4: return "(L-T)型[L-75x75x9]";
    case 5: return "(L-T)型[L-100x75x10]";
    default: return nullptr;
  }
}

void pipe_sheet_piles(WorkFile& out, const design_conditions& dc) {
  out.text("【鋼管矢板指定】\n\n");
  out.text(" NO   外径(mm)   厚さ(mm)     継手\n");
  const int rows = given_pipe_rows(dc.wall_pipe_rows);
  for (int r = 0; r < rows; ++r) {
    const app::PipeSheetPileRow& row = dc.wall_pipe_rows[r];
    const char* joint = joint_text(row.joint_code);
    const std::string text = joint != nullptr ? joint : listing::format("%6.1lf", row.joint_spacing);
    out.printf(" %2d    %7.1lf    %7.1lf    %s\n", r + 1, row.outer_diameter, row.thickness, text.c_str());
  }
  out.text("\n");
  out.text(" NO    Ｉ(cm$U4$Z/m)　  Ｚ(cm$U3$Z/m)　  Ａ(cm$U2$Z/m)\n");
  for (int r = 0; r < rows; ++r) {
    const app::PipeSheetPileRow& row = dc.wall_pipe_rows[r];
    out.printf(" %2d   %s   %s   %s\n", r + 1, property_or_computed(row.second_moment, 0).c_str(),
               property_or_computed(row.section_modulus, 0).c_str(), property_or_computed(row.section_area, 1).c_str());
  }
}

const char* tie_kind_word(const design_conditions& dc) {
  if (dc.tie_kind == formats::kTieRodIndex) {
    return word_for(dc.tie_rod_grade,
                    {"タイロッド(SS400)", "タイロッド(SS490)", "タイロッド(高張力鋼490)",
                     "タイロッド(高張力鋼590)", "タイロッド(高張力鋼690)", "タイロッド(高張力鋼740)"});
  }
  return word_for(dc.tie_kind, {"", "タイブル", "タイケーブル", "タイロープ"});
}

// Tie rods of SS400 and SS490 have an allowable stress per diameter class.
void tie_rod_stresses(WorkFile& out, const design_conditions& dc) {
  out.text(" ◎ タイロッドの許容応力度(N/mm$U2$Z)\n");
  const bool two_classes = dc.tie_rod_grade == 0 || dc.tie_rod_grade == 1;
  struct Case {
    bool listed;
    const char* caption;
  };
  const Case cases[3] = {{true, "  ◇ 常　時    "},
                         {dc.case_seismic == 1, "  ◇ 地震時    "},
                         {dc.case_towing == 1, "  ◇ けん引時  "}};
  for (int c = 0; c < 3; ++c) {
    if (!cases[c].listed) continue;
    if (two_classes) {
      out.printf("%s  φ≦40mm     %16.1lf\n", cases[c].caption, dc.tie_allowable[c][0]);
      out.printf("                 φ＞40mm     %16.1lf\n", dc.tie_allowable[c][1]);
    } else {
      out.printf("%s               %16.1lf\n", cases[c].caption, dc.tie_allowable[c][0]);
    }
  }
}

void tension_rules(WorkFile& out, const design_conditions& dc) {
  auto rule = [](int code) { return code == 0 ? "常時扱い" : "異常時扱い"; };
  out.text(" ◎ 許容引張荷重の取扱い\n");
  out.printf("  ◇ 常　時                   %s\n", rule(dc.tie_tension_rule_normal));
  if (dc.case_seismic == 1) {
    out.printf("  ◇ 地震時                   %s\n", rule(dc.tie_tension_rule_seismic));
  }
  if (dc.case_towing == 1) {
    out.printf("  ◇ けん引時                 %s\n", rule(dc.tie_tension_rule_towing));
  }
}

void tie_selection(WorkFile& out, const design_conditions& dc) {
  const int kind = dc.tie_kind >= formats::kTieRodIndex && dc.tie_kind < formats::kTieKindCount
                       ? dc.tie_kind
                       : formats::kTieRopeIndex;
  const int count = dc.tie_selection_count[kind];
  if (count < 0) {
    out.text(" ◎ タイ材選択                全選択\n");
    return;
  }
  const std::vector<std::string> names = tie_member_names(kind);
  out.printf("%s\n", word_for(kind, {" ◎ タイロッド選択              径",
                                     " ◎ タイブル選択               型番",
                                     " ◎ タイケーブル選択           型番",
                                     " ◎ タイロープ選択             型番"}));
  for (int n = 0; n < count; ++n) {
    const int row = dc.tie_selection[kind][n];
    if (row >= 0 && row < static_cast<int>(names.size())) {
      out.printf("                              %s\n", names[row].c_str());
    }
  }
}

void wale_selection(WorkFile& out, const design_conditions& dc) {
  if (dc.wale_selection_count < 0) {
    out.text(" ◎ 腹おこし材選択            全選択\n");
    return;
  }
  const std::vector<std::string> texts = wale_texts();
  out.text(" ◎ 腹おこし材選択     H         B        t1        t2         I          Z\n");
  for (int n = 0; n < dc.wale_selection_count; ++n) {
    const int row = dc.wale_selection[n];
    if (row >= 0 && row < static_cast<int>(texts.size())) {
      out.printf("                  %s\n", texts[row].c_str());
    }
  }
}

void wales(WorkFile& out, const design_conditions& dc) {
  out.text(" ◎ 腹おこしの有無\n");
  out.printf("  ◇ 前面矢板側               %s\n", dc.front_wale == 1 ? "取付ける" : "取付けない");
  out.printf("  ◇ 控え工側                 %s\n", dc.anchor_wale == 1 ? "取付ける" : "取付けない");
  if (dc.front_wale != 1 && dc.anchor_wale != 1) return;
  out.text(" ◎ 腹おこし材の許容応力度(N/mm$U2$Z)\n");
  out.printf("  ◇ 常　時                   %16.1lf\n", dc.wale_allowable_normal);
  if (dc.case_seismic == 1) out.printf("  ◇ 地震時                   %16.1lf\n", dc.wale_allowable_seismic);
  if (dc.case_towing == 1) out.printf("  ◇ けん引時                 %16.1lf\n", dc.wale_allowable_towing);
  out.printf(" ◎ 最大曲げﾓｰﾒﾝﾄ算出式分母値 %16.1lf\n", dc.wale_moment_denominator);
  wale_selection(out, dc);
}

}  // namespace

int list_front_wall_conditions(WorkFile& out, const design_conditions& dc) {
  out.text("@-4\n【前面矢板条件】\n\n");
  out.text(" ◎ 矢板形式\n");
  out.printf("  ◇ 形式1                    %s\n",
             word_for(dc.wall_form, {"Ｕ型", "Ｚ型", "矢板任意指定", "鋼管矢板指定",
                                     "ＰＣ矢板(塩害対策用)", "ＰＣ矢板", "ＰＣ矢板任意指定"}));
  if (dc.wall_form == 0) {
    out.printf("  ◇ 形式2                    %s\n",
               word_for(dc.wall_u_type, {"改良型[添字A,L]", "一般型", "広幅型", "ハット型"}));
  }
  if (steel_wall(dc.wall_form)) {
    out.printf("  ◇ 材質                     %s\n", wall_grade_word(dc));
    out.text(" ◎ 矢板の許容応力度(N/mm$U2$Z)\n");
    out.printf("  ◇ 常　時                   %16.1lf\n", dc.wall_allowable_normal);
    if (dc.case_seismic == 1) {
      out.printf("  ◇ 地震時                   %16.1lf\n", dc.wall_allowable_seismic);
    }
  }
  out.printf(" ◎ ヤング係数(kN/mm$U2$Z)        %16.1lf\n", dc.wall_young_modulus);
  out.text(" ◎ ﾌﾘｰｱｰｽｻﾎﾟｰﾄ法根入れ安全率 \n");
  out.text(dc.fes_soil_kind == 0 ? "  ◇                          砂質土 F=1.5\n"
                                 : "  ◇                          粘性土 F=1.2\n");
  out.printf("  ◇ 常  時                   %16.1lf\n", dc.fes_safety_normal);
  if (dc.case_seismic == 1) out.printf("  ◇ 地震時                   %16.1lf\n", dc.fes_safety_seismic);
  if (dc.embedment_method == kDeflectionCurve) {
    out.text(" ◎ たわみ曲線法根入れ安全率  \n");
    out.printf("  ◇ 常  時                   %16.1lf\n", dc.deflection_safety_normal);
    if (dc.case_seismic == 1) {
      out.printf("  ◇ 地震時                   %16.1lf\n", dc.deflection_safety_seismic);
    }
  }
  out.printf(" ◎ ﾓｰﾒﾝﾄを計算する範囲       %s%s\n",
             dc.moment_range_top == 0 ? "上部工天端～" : "タイ材取付点～", moment_range_end_word(dc));
  if (dc.embedment_method != kDeflectionCurve && dc.moment_range_bottom == 0) virtual_bottom(out, dc);
  if (dc.embedment_method == kRowe) {
    out.text(" ◎ ロウの方法\n");
    out.printf("  ◇ 地盤反力係数(MN/m$U3$Z)      %16.1lf\n", dc.rowe_subgrade);
    out.text("  ◇ Mmax,ﾀｲ材取付点反力修正用\n");
    out.printf("     断面性能                 %s\n", dc.rowe_section == 0 ? "腐食前を使用" : "腐食後を使用");
  }
  out.printf(" ◎ 根入れ長丸め単位(m)       %1.1lfm 単位で丸める\n", dc.wall_embedment_rounding);
  out.printf(" ◎ 根入れ深度                %s\n",
             dc.wall_depth_given == 1 ? "根入れ深度に入力値を使用" : "根入れ深度に計算値を使用");
  if (dc.wall_depth_given == 1) out.printf("  ◇ 根入れ深度(m)            %16.2lf\n", dc.wall_depth);
  out.text("\n");
  return 0;
}

int list_chosen_wall_sections(WorkFile& out, const design_conditions& dc) {
  if (dc.wall_form != kPickedSteel && dc.wall_form != kPipeSheetPiles && dc.wall_form != kPickedPc) {
    return 0;
  }
  out.text("@-5\n");
  if (dc.wall_form == kPickedSteel) {
    picked_steel_sections(out, chosen_sections(dc.wall_sections, dc.wall_added_sections, false),
                          true);
  } else if (dc.wall_form == kPipeSheetPiles) {
    pipe_sheet_piles(out, dc);
  } else {
    picked_pc_sections(out, chosen_sections(dc.wall_pc_sections, dc.wall_pc_added_sections, true),
                       true);
  }
  out.text("\n");
  return 0;
}

int list_tie_conditions(WorkFile& out, const design_conditions& dc) {
  out.text("@-8\n【タイ材条件】\n\n");
  out.printf(" ◎ タイ材の種類              %s\n", tie_kind_word(dc));
  if (dc.tie_kind == formats::kTieRodIndex) {
    tie_rod_stresses(out, dc);
  } else {
    tension_rules(out, dc);
  }
  out.printf(" ◎ タイ材の負担幅            %s\n", dc.tie_width_rule == 0 ? "負担幅を指定" : "前面矢板から計算");
  if (dc.tie_width_rule == 0) {
    out.printf("  ◇ 負担幅(m)                %16.3lf\n", dc.tie_load_width);
  } else {
    out.printf("  ◇ 負担矢板枚数(枚)         %16d\n", dc.tie_pile_count);
  }
  out.printf(" ◎ ﾀｲ材の傾斜角度(度)[平面]  %16.3lf\n", dc.tie_angle_plan);
  out.printf(" ◎ 前面矢板-控え工間距離丸め単位(m)%10.1lf\n", dc.distance_rounding);
  out.printf(" ◎ 前面矢板-控え工間距離     %s\n", dc.distance_given == 1 ? "入力値を使用" : "計算値を使用");
  if (dc.distance_given == 1) {
    out.printf("  ◇ 前面矢板-控え工間距離(m) %16.2lf\n", dc.wall_anchor_distance);
  }
  tie_selection(out, dc);
  wales(out, dc);
  out.text("\n");
  return 0;
}

}  // namespace verilist
