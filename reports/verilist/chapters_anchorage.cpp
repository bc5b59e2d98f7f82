// Chapters of an anchorage by anchor sheet pile or vertical pile.
#include "reports/listing/line_layout.h"
#include "reports/verilist/chapters.h"
#include "reports/verilist/member_catalogs.h"
#include "reports/verilist/rising_point.h"
#include "reports/verilist/section_tables.h"
#include "reports/verilist/subgrade_section.h"

namespace verilist {

namespace {

using listing::word_for;

constexpr int kPickedSteel = 2;
constexpr int kPipeSheetPiles = 3;
constexpr int kPickedPc = 6;
constexpr int kHPiles = 7;
constexpr int kPipePiles = 8;
constexpr int kChang = 2;

// Steel anchorages (forms 0 to 3, H piles and steel pipe piles) have a grade
// and allowable stresses.
bool steel_anchorage(int form) {
  return (form >= 0 && form <= kPipeSheetPiles) || form == kHPiles || form == kPipePiles;
}

const char* anchor_grade_word(const design_conditions& dc) {
  const bool first = dc.anchor_grade == 0;
  switch (dc.anchor_form) {
    case kPipePiles: return first ? "SKK400" : "SKK490";
    case kHPiles: return first ? "SHK400" : "SHK490";
    case kPipeSheetPiles: return first ? "SKY400" : "SKY490";
    default: return first ? "SY295" : "SY390";
  }
}

// One value per case: normal always, seismic and towing when considered.
void case_values(WorkFile& out, const design_conditions& dc, const char* format, double normal,
                 double seismic, double towing) {
  out.text("  ◇ 常　時                   ");
  out.printf(format, normal);
  if (dc.case_seismic == 1) {
    out.text("  ◇ 地震時                   ");
    out.printf(format, seismic);
  }
  if (dc.case_towing == 1) {
    out.text("  ◇ けん引時                 ");
    out.printf(format, towing);
  }
}

// The loading width applies to sheet-pile walls only.
void anchor_subgrade_reaction(WorkFile& out, const design_conditions& dc) {
  const bool sheet_pile_wall = (dc.anchor_form >= 0 && dc.anchor_form <= kPickedSteel) ||
                               (dc.anchor_form >= 4 && dc.anchor_form <= kPickedPc);
  SubgradeInputs in{dc.anchor_subgrade_method,
                    dc.anchor_subgrade_value,
                    dc.anchor_n_yokoyama,
                    dc.anchor_n_1500,
                    dc.anchor_n_road_bridge,
                    dc.anchor_c,
                    dc.anchor_e0,
                    dc.anchor_n_fukuoka,
                    dc.anchor_alpha_normal,
                    dc.anchor_alpha_seismic,
                    std::nullopt};
  if (sheet_pile_wall) in.loading_width = dc.converted_load_width;
  subgrade_reaction(out, dc, in);
}

void lateral_resistance(WorkFile& out, const design_conditions& dc) {
  out.text(" ◎ 横抵抗定数\n");
  out.printf("  ◇ 計算SW                   %s\n",
             word_for(dc.lateral_constant_method, {"直接入力", "平均Ｎ値より計算", "Ｎ値の増加率より計算"}));
  if (dc.lateral_constant_method == 0) {
    out.printf("  ◇ 地盤反力係数             %16.1lf\n", dc.lateral_constant_value);
  } else if (dc.lateral_constant_method == 1) {
    out.printf("  ◇ Ｎ値                     %16.1lf\n", dc.lateral_mean_n);
  } else {
    out.printf("  ◇ Ｎ値                     %16.1lf\n", dc.lateral_n_rate);
  }
}

void pipe_piles(WorkFile& out, const design_conditions& dc) {
  out.text("【鋼管杭指定】\n\n");
  out.text(" NO   外径(mm)   厚さ(mm)    Ｉ(cm$U4$Z)  　  Ｚ(cm$U3$Z)\n");
  const int rows = given_pipe_rows(dc.anchor_pipe_rows);
  for (int r = 0; r < rows; ++r) {
    const app::PipePileRow& row = dc.anchor_pipe_rows[r];
    out.printf(" %2d    %7.1lf    %7.1lf   %s   %s\n", r + 1, row.outer_diameter, row.thickness,
               property_or_computed(row.second_moment, 0).c_str(),
               property_or_computed(row.section_modulus, 0).c_str());
  }
}

// H piles are listed up to the first row with a dimension below 0.1 mm.
void h_piles(WorkFile& out, const design_conditions& dc) {
  constexpr double kNoSize = 0.1;
  out.text("【Ｈ形鋼指定】\n\n");
  out.text(" NO       Ｈ(mm)      Ｂ(mm)      t1(mm)      t2(mm)     Ｉ(cm$U4$Z)     Ｚ(cm$U3$Z)\n");
  for (int r = 0; r < app::kPileRowsStored; ++r) {
    const app::HPileRow& row = dc.anchor_h_rows[r];
    if (row.height < kNoSize || row.width < kNoSize || row.web_thickness < kNoSize || row.flange_thickness < kNoSize) {
      break;
    }
    out.printf(" %2d   %10.1lf  %10.1lf  %10.1lf  %10.1lf  %10d  %10d\n", r + 1, row.height, row.width,
               row.web_thickness, row.flange_thickness, row.second_moment, row.section_modulus);
  }
}

}  // namespace

int list_anchorage_conditions(WorkFile& out, const design_conditions& dc) {
  out.text("@-9\n【控え工条件1】\n\n");
  out.printf(" ◎ 根入れ部の計算方法        %s\n",
             word_for(dc.anchor_pile_method, {"Ｃ型地盤", "Ｓ型地盤", "ﾁｬﾝの方式"}));
  out.text(" ◎ 断面の決定方法\n");
  out.text("  ◇ 許容応力度               ○\n");
  out.printf("  ◇ 許容変位量               %s\n", dc.displacement_check == 1 ? "○" : "×");
  out.text(" ◎ 控え工形式\n");
  out.printf("  ◇ 形式1                    %s\n",
             word_for(dc.anchor_form, {"Ｕ型", "Ｚ型", "矢板任意指定", "鋼管矢板指定",
                                       "ＰＣ矢板(塩害対策用)", "ＰＣ矢板", "ＰＣ矢板任意指定",
                                       "Ｈ形鋼指定", "鋼管杭指定"}));
  if (dc.anchor_form == 0) {
    out.printf("  ◇ 形式2                    %s\n",
               word_for(dc.anchor_u_type, {"改良型[添字A,L]", "一般型", "広幅型", "ハット型"}));
  }
  if (steel_anchorage(dc.anchor_form)) {
    out.printf("  ◇ 材質                     %s\n", anchor_grade_word(dc));
    out.text(" ◎ 控え工の許容応力度(N/mm$U2$Z)\n");
    case_values(out, dc, "%16.1lf\n", dc.anchor_allowable_normal, dc.anchor_allowable_seismic,
                dc.anchor_allowable_towing);
  }
  if (dc.displacement_check == 1) {
    out.text(" ◎ 控え工の許容変位量(cm)\n");
    case_values(out, dc, "%16.2lf\n", dc.anchor_displacement_normal, dc.anchor_displacement_seismic,
                dc.anchor_displacement_towing);
  }
  out.printf(" ◎ ヤング係数(kN/mm$U2$Z)        %16.1lf\n", dc.anchor_young_modulus);
  out.text(" ◎ 有効幅 Ｂ(m)\n");
  out.printf("  ◇ 地盤                     %16.1lf\n", dc.effective_width_ground);
  out.printf("  ◇ 控え工                   %16.1lf\n", dc.effective_width_anchor);
  out.text(" ◎ 杭の突出長\n");
  case_values(out, dc, "%16.3lf\n", dc.pile_projection_normal, dc.pile_projection_seismic,
              dc.pile_projection_towing);
  out.printf(" ◎ 仮想突出長を考える場合のlm1/3基準位置  %s\n",
             dc.lm_reference == 0 ? "仮想地表面" : "タイ材取付位置");
  out.text("\n");
  return 0;
}

int list_anchorage_conditions_2(WorkFile& out, const design_conditions& dc) {
  out.text("@-9A\n【控え工条件2】\n\n");
  out.printf(" ◎ 主働崩壊面の立ち上げ位置  %s\n",
             rising_point_word(dc.cal_mode, dc.anchor_rise_position, dc.anchor_moment_zero_rule));
  out.printf(" ◎ 崩壊面の交差位置          %s\n", dc.crossing_position == 0 ? "ﾀｲ材位置" : "地表面位置");
  if (dc.anchor_pile_method == kChang) {
    out.printf(" ◎ 根入れ長係数              %16.3lf\n", dc.anchor_embedment_factor);
  }
  out.printf(" ◎ 根入れ長丸め単位(m)       %1.1lfm 単位で丸める\n", dc.anchor_embedment_rounding);
  out.printf(" ◎ 根入れ深度                %s\n",
             dc.anchor_depth_given == 1 ? "根入れ深度に入力値を使用" : "根入れ深度に計算値を使用");
  if (dc.anchor_depth_given == 1) out.printf("  ◇ 根入れ深度(m)            %16.2lf\n", dc.anchor_depth);
  if (dc.joint_efficiency_on == 1) {
    out.text(" ◎ 矢板の継手効率\n");
    out.printf("  ◇ 根入れ長計算時（Ｉ）     %16.2lf\n", dc.joint_efficiency_embedment_i);
    out.printf("  ◇ 矢板断面計算時（Ｉ）     %16.2lf\n", dc.joint_efficiency_section_i);
    out.printf("  ◇ 矢板断面計算時（Ｚ）     %16.2lf\n", dc.joint_efficiency_section_z);
  }
  if (dc.anchor_pile_method == kChang) {
    anchor_subgrade_reaction(out, dc);
  } else {
    lateral_resistance(out, dc);
  }
  out.printf(" ◎ Ｋ値に3/4をかける             %s\n", dc.k_three_quarters == 0 ? "かけない" : "かける");
  out.text("\n");
  return 0;
}

int list_chosen_anchor_sections(WorkFile& out, const design_conditions& dc) {
  switch (dc.anchor_form) {
    case kPickedSteel:
      out.text("@-11\n");
      picked_steel_sections(out, chosen_sections(dc.anchor_sections, dc.anchor_added_sections, false),
                            false);
      break;
    case kPipePiles:
      out.text("@-11\n");
      pipe_piles(out, dc);
      break;
    case kPickedPc:
      out.text("@-11\n");
      picked_pc_sections(out,
                         chosen_sections(dc.anchor_pc_sections, dc.anchor_pc_added_sections, true),
                         false);
      break;
    case kHPiles:
      out.text("@-11\n");
      h_piles(out, dc);
      break;
    default:
      return 0;
  }
  out.text("\n");
  return 0;
}

}  // namespace verilist
