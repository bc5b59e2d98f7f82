// Chapters of an anchorage by anchor sheet pile or vertical pile.
#include "reports/listing/derived_values.h"
#include "reports/listing/line_layout.h"
#include "reports/verilist/chapters.h"
#include "reports/verilist/member_catalogs.h"
#include "reports/verilist/rising_point.h"
#include "reports/verilist/section_tables.h"
#include "reports/verilist/subgrade_section.h"

namespace verilist {

namespace {

using listing::word_for;

// The codes match positions, counted from 0, in the list of form names in
// list_anchorage_conditions: 2 is 矢板任意指定, 6 is ＰＣ矢板任意指定, 8 is 鋼管杭指定. Forms 0, 1, 4 and 5 have no
// constant and appear below only inside ranges, so renumbering a form means checking the ranges
// too.
constexpr int kPickedSteel = 2;
constexpr int kPipeSheetPiles = 3;
constexpr int kPickedPc = 6;
constexpr int kHPiles = 7;
constexpr int kPipePiles = 8;

// Steel anchorages (forms 0 to 3, H piles and steel pipe piles) have a grade
// and allowable stresses.
bool steel_anchorage(int form) {
  // The range leaves out forms 4 to 6, the PC sheet piles. list_anchorage_conditions treats them
  // as concrete and gives them neither a grade nor allowable stresses.
  return (form >= 0 && form <= kPipeSheetPiles) || form == kHPiles || form == kPipePiles;
}

// Material 0 is the first grade of the form's family and any other value the second. The default
// branch would also give PC forms a steel grade, so call this only where steel_anchorage holds.
const char* anchor_grade_word(const DesignConditions& dc) {
  const app::Anchorage& anchorage = dc.project.anchorage;
  const bool first = anchorage.anchorage_material == 0;
  switch (anchorage.anchorage_designation) {
    case kPipePiles: return first ? "SKK400" : "SKK490";
    case kHPiles: return first ? "SHK400" : "SHK490";
    case kPipeSheetPiles: return first ? "SKY400" : "SKY490";
    default: return first ? "SY295" : "SY390";
  }
}

// Piles and steel-pipe sheet piles take their widths from their own
// diameter or width, not from the effective widths of the input.
bool width_from_pile(int form) { return form == kPipeSheetPiles || form == kHPiles || form == kPipePiles; }

// An effective width as the run takes it: the given one; where none is given
// the pile's own width, the wall per metre when neither is given, else the
// tie spacing.
void effective_width_line(WorkFile& out, const char* caption, double width, const app::Anchorage& anchorage) {
  // A width below this threshold counts as not given, which avoids an exact comparison with zero.
  constexpr double kNoWidth = 0.0001;
  if (width >= kNoWidth) {
    out.printf("%s%16.1lf\n", caption, width);
  } else if (width_from_pile(anchorage.anchorage_designation)) {
    // This test comes before the look at the two widths because these forms never fall back on the
    // wall per metre or the tie spacing.
    out.printf("%s未入力（杭の径・幅による）\n", caption);
  } else if (anchorage.effective_width[0] < kNoWidth && anchorage.effective_width[1] < kNoWidth) {
    // Both widths are tested, not just the one being printed. For a U-type wall with widths 0 and
    // 1.5, the ground line names the tie spacing and the anchorage line prints 1.5; with 0 and 0,
    // both lines say per metre of wall.
    out.printf("%s未入力（壁 1 m 当たりで計算）\n", caption);
  } else {
    out.printf("%s未入力（タイ材の取付間隔による）\n", caption);
  }
}

// One value per case: normal always, seismic and towing when considered.
void case_values(WorkFile& out, const DesignConditions& dc, const char* format, double normal, double seismic,
                 double towing) {
  // The caller's format is used once per printed case, so it must take exactly one double and end
  // with a newline; the captions are written without one.
  const app::BasicConditions& basic = dc.project.basic_conditions;
  out.text("  ◇ 常　時                   ");
  out.printf(format, normal);
  if (basic.case_seismic == 1) {
    out.text("  ◇ 地震時                   ");
    out.printf(format, seismic);
  }
  if (basic.case_towing == 1) {
    out.text("  ◇ けん引時                 ");
    out.printf(format, towing);
  }
}

// The loading width applies to sheet-pile walls only.
void anchor_subgrade_reaction(WorkFile& out, const DesignConditions& dc) {
  const app::Anchorage& anchorage = dc.project.anchorage;
  // Forms 0 to 2 and 4 to 6 are walls. Form 3, the steel-pipe sheet pile, lies between the two
  // ranges and is left out, like the H and pipe piles.
  const bool sheet_pile_wall =
      (anchorage.anchorage_designation >= 0 && anchorage.anchorage_designation <= kPickedSteel) ||
      (anchorage.anchorage_designation >= 4 && anchorage.anchorage_designation <= kPickedPc);
  // The values are matched to the members of SubgradeInputs by position. Keep this order in step
  // with the struct, since two swapped numbers of the same type would still compile. The loading
  // width starts empty.
  SubgradeInputs in{anchorage.anchorage_kh_method,
                    anchorage.kh_direct,
                    anchorage.kh_n_yokoyama,
                    anchorage.kh_n_1500,
                    anchorage.kh_n_road_bridge,
                    anchorage.kh_cohesion,
                    anchorage.kh_e0,
                    anchorage.kh_n_fukuoka,
                    anchorage.road_bridge_alpha[0],
                    anchorage.road_bridge_alpha[1],
                    std::nullopt};
  // For the other forms the optional stays empty, which keeps "does not apply" distinct from a
  // loading width of 0.
  if (sheet_pile_wall) in.loading_width = anchorage.road_bridge_loading_width;
  subgrade_reaction(out, dc, in);
}

// Written for the embedment methods other than Chang's; list_anchorage_conditions_2 chooses
// between this and anchor_subgrade_reaction. Method 0 prints the constant itself, 1 the mean N
// value, and any other code the rate of increase of N. Both N lines share one caption, so only the
// method line above tells them apart.
void lateral_resistance(WorkFile& out, const DesignConditions& dc) {
  const app::Anchorage& anchorage = dc.project.anchorage;
  out.text(" ◎ 横抵抗定数\n");
  out.printf("  ◇ 計算SW                   %s\n",
             word_for(anchorage.lateral_constant_method, {"直接入力", "平均Ｎ値より計算", "Ｎ値の増加率より計算"}));
  if (anchorage.lateral_constant_method == 0) {
    out.printf("  ◇ 地盤反力係数             %16.1lf\n", anchorage.lateral_constant);
  } else if (anchorage.lateral_constant_method == 1) {
    out.printf("  ◇ Ｎ値                     %16.1lf\n", anchorage.lateral_mean_n);
  } else {
    out.printf("  ◇ Ｎ値                     %16.1lf\n", anchorage.lateral_n_increase);
  }
}

void pipe_piles(WorkFile& out, const DesignConditions& dc) {
  const app::Anchorage& anchorage = dc.project.anchorage;
  out.text("【鋼管杭指定】\n\n");
  out.text(" NO   外径(mm)   厚さ(mm)    Ｉ(cm$U4$Z)  　  Ｚ(cm$U3$Z)\n");
  // given_pipe_rows sets how many rows are listed, so the loop has no test for an empty row of its
  // own, unlike h_piles.
  const int rows = given_pipe_rows(anchorage.anchor_pipe_piles);
  for (int r = 0; r < rows; ++r) {
    const app::PipePileRow& row = anchorage.anchor_pipe_piles[r];
    // The second moment and the section modulus arrive as finished text from property_or_computed,
    // hence %s here where the H pile table prints integers.
    out.printf(" %2d    %7.1lf    %7.1lf   %s   %s\n", r + 1, row.outer_diameter, row.thickness,
               property_or_computed(row.second_moment, 0).c_str(),
               property_or_computed(row.section_modulus, 0).c_str());
  }
}

// H piles are listed up to the first row with a dimension below 0.1 mm.
void h_piles(WorkFile& out, const DesignConditions& dc) {
  constexpr double kNoSize = 0.1;
  out.text("【Ｈ形鋼指定】\n\n");
  out.text(" NO       Ｈ(mm)      Ｂ(mm)      t1(mm)      t2(mm)     Ｉ(cm$U4$Z)     Ｚ(cm$U3$Z)\n");
  // The first incomplete row ends the table instead of being skipped: with rows 1 and 3 filled and
  // row 2 empty, only row 1 is listed. The stored row count bounds the loop when every row is
  // filled.
  for (int r = 0; r < app::kPileRowsStored; ++r) {
    const app::HPileRow& row = dc.project.anchorage.anchor_h_piles[r];
    if (row.height < kNoSize || row.width < kNoSize || row.web_thickness < kNoSize || row.flange_thickness < kNoSize) {
      break;
    }
    out.printf(" %2d   %10.1lf  %10.1lf  %10.1lf  %10.1lf  %10d  %10d\n", r + 1, row.height, row.width,
               row.web_thickness, row.flange_thickness, row.second_moment, row.section_modulus);
  }
}

}  // namespace

// Writes the chapter marked "@-9" for any form; the form and the displacement flag decide which
// blocks go in. The marker has to come first, ahead of the chapter's text.
int list_anchorage_conditions(WorkFile& out, const DesignConditions& dc) {
  const app::Anchorage& anchorage = dc.project.anchorage;
  out.text("@-9\n【控え工条件1】\n\n");
  out.printf(" ◎ 根入れ部の計算方法        %s\n",
             word_for(anchorage.anchorage_embedment_method, {"Ｃ型地盤", "Ｓ型地盤", "ﾁｬﾝの方式"}));
  out.text(" ◎ 断面の決定方法\n");
  out.text("  ◇ 許容応力度               ○\n");
  // The same flag controls the block of allowable displacements further down, so a × here means
  // that no limits follow.
  out.printf("  ◇ 許容変位量               %s\n", anchorage.displacement_check == 1 ? "○" : "×");
  out.text(" ◎ 控え工形式\n");
  out.printf(
      "  ◇ 形式1                    %s\n",
      word_for(anchorage.anchorage_designation, {"Ｕ型", "Ｚ型", "矢板任意指定", "鋼管矢板指定", "ＰＣ矢板(塩害対策用)",
                                                 "ＰＣ矢板", "ＰＣ矢板任意指定", "Ｈ形鋼指定", "鋼管杭指定"}));
  // Only form 0, the U type, has a subtype line.
  if (anchorage.anchorage_designation == 0) {
    out.printf("  ◇ 形式2                    %s\n",
               word_for(anchorage.anchorage_u_pile_type, {"改良型[添字A,L]", "一般型", "広幅型", "ハット型"}));
  }
  // This guard keeps PC forms away from anchor_grade_word, whose default branch would name a steel
  // grade for them.
  if (steel_anchorage(anchorage.anchorage_designation)) {
    out.printf("  ◇ 材質                     %s\n", anchor_grade_word(dc));
    out.text(" ◎ 控え工の許容応力度(N/mm$U2$Z)\n");
    // The defaults depend on both form and grade. They replace the given stresses case by case, so
    // one missing value does not affect the others. The final true allows the towing line.
    allowable_stress_lines(out, dc, anchorage.anchorage_allowable_stress,
                           listing::steel_allowable_defaults(anchorage.anchorage_designation,
                                                             anchorage.anchorage_material),
                           true);
  }
  if (anchorage.displacement_check == 1) {
    out.text(" ◎ 控え工の許容変位量(cm)\n");
    case_values(out, dc, "%16.2lf\n", anchorage.allowable_displacement[0], anchorage.allowable_displacement[1],
                anchorage.allowable_displacement[2]);
  }
  // Whatever is not a steel form counts as concrete here, which for codes 0 to 8 means the PC
  // forms 4 to 6.
  young_modulus_line(out, anchorage.anchorage_young_modulus, !steel_anchorage(anchorage.anchorage_designation));
  out.text(" ◎ 有効幅 Ｂ(m)\n");
  // Index 0 is the width for the ground and index 1 the width for the anchorage member. The whole
  // record is passed as well, because the wording for a missing width depends on the form and on
  // both widths.
  effective_width_line(out, "  ◇ 地盤                     ", anchorage.effective_width[0], anchorage);
  effective_width_line(out, "  ◇ 控え工                   ", anchorage.effective_width[1], anchorage);
  out.text(" ◎ 杭の突出長\n");
  case_values(out, dc, "%16.3lf\n", anchorage.virtual_projection[0], anchorage.virtual_projection[1],
              anchorage.virtual_projection[2]);
  out.printf(" ◎ 仮想突出長を考える場合のlm1/3基準位置  %s\n",
             anchorage.projection_reference == 0 ? "仮想地表面" : "タイ材取付位置");
  out.text("\n");
  return 0;
}

int list_anchorage_conditions_2(WorkFile& out, const DesignConditions& dc) {
  const app::Anchorage& anchorage = dc.project.anchorage;
  out.text("@-9A\n【控え工条件2】\n\n");
  out.printf(
      " ◎ 主働崩壊面の立ち上げ位置  %s\n",
      rising_point_word(dc.project.cal_mode, anchorage.anchorage_rise_position, anchorage.anchorage_rise_deeper));
  out.printf(" ◎ 崩壊面の交差位置          %s\n", anchorage.failure_plane_crossing == 0 ? "ﾀｲ材位置" : "地表面位置");
  if (anchorage.anchorage_embedment_method == app::kChangAnchorPileMethod) {
    // The factor in use is compared with the input exactly, so the default mark appears whenever
    // embedment_factor_used returns anything but the entered number.
    const double factor = app::embedment_factor_used(anchorage);
    out.printf(" ◎ 根入れ長係数              %16.3lf%s\n", factor,
               factor == anchorage.anchorage_embedment_factor ? "" : "（未入力：既定値）");
  }
  out.printf(" ◎ 根入れ長丸め単位(m)       %1.1lfm 単位で丸める\n", anchorage.anchorage_embedment_rounding);
  out.printf(" ◎ 根入れ深度                %s\n",
             anchorage.anchorage_embedment_input == 1 ? "根入れ深度に入力値を使用" : "根入れ深度に計算値を使用");
  // With a calculated depth there is no input to show, so the line above stands alone.
  if (anchorage.anchorage_embedment_input == 1)
    out.printf("  ◇ 根入れ深度(m)            %16.2lf\n", anchorage.anchorage_embedment_depth);
  if (anchorage.joint_efficiency_flag == 1) {
    out.text(" ◎ 矢板の継手効率\n");
    out.printf("  ◇ 根入れ長計算時（Ｉ）     %16.2lf\n", anchorage.joint_efficiency_embedment);
    out.printf("  ◇ 矢板断面計算時（Ｉ）     %16.2lf\n", anchorage.joint_efficiency_section_i);
    out.printf("  ◇ 矢板断面計算時（Ｚ）     %16.2lf\n", anchorage.joint_efficiency_section_z);
  }
  // Chang's method is listed with its subgrade reaction and the other methods with the lateral
  // resistance constant, so one of the two blocks is always present.
  if (anchorage.anchorage_embedment_method == app::kChangAnchorPileMethod) {
    anchor_subgrade_reaction(out, dc);
  } else {
    lateral_resistance(out, dc);
  }
  out.printf(" ◎ Ｋ値に3/4をかける             %s\n", anchorage.kh_reduction == 0 ? "かけない" : "かける");
  out.text("\n");
  return 0;
}

// Lists the sections to try for the four forms where the user picks or enters them. Each case
// writes the marker itself, so that the remaining forms leave no empty chapter behind.
int list_chosen_anchor_sections(WorkFile& out, const DesignConditions& dc) {
  const app::Anchorage& anchorage = dc.project.anchorage;
  switch (anchorage.anchorage_designation) {
    case kPickedSteel:
      out.text("@-11\n");
      picked_steel_sections(
          out, chosen_sections(anchorage.anchorage_steel_selection, anchorage.anchorage_added_steel_selection, false),
          false);
      break;
    case kPipePiles:
      out.text("@-11\n");
      pipe_piles(out, dc);
      break;
    case kPickedPc:
      out.text("@-11\n");
      picked_pc_sections(
          out, chosen_sections(anchorage.anchorage_pc_selection, anchorage.anchorage_added_pc_selection, true), false);
      break;
    case kHPiles:
      out.text("@-11\n");
      h_piles(out, dc);
      break;
    default:
      // Returning here, not breaking, also skips the closing blank line, so nothing at all is
      // appended.
      return 0;
  }
  out.text("\n");
  return 0;
}

}  // namespace verilist
