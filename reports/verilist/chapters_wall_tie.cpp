// Chapters of the front wall, the sections chosen one by one, the tie members
// and the wales.
#include "engines/hikae/wales.h"
#include "formats/anchorage_types.h"
#include "formats/cal_nir.h"
#include "formats/design_modes.h"
#include "formats/load_cases.h"
#include "formats/tie_rod_steels.h"
#include "reports/listing/derived_values.h"
#include "reports/listing/line_layout.h"
#include "reports/verilist/chapters.h"
#include "reports/verilist/member_catalogs.h"
#include "reports/verilist/section_tables.h"

namespace verilist {

namespace {

using listing::word_for;

using formats::kPortMode;
// This value and kRowe belong to embedment_method. The three constants after them are values of
// front_pile_designation and match the positions of the form words in list_front_wall_conditions.
constexpr int kDeflectionCurve = 1;
constexpr int kRowe = 2;
constexpr int kPickedSteel = 2;
constexpr int kPipeSheetPiles = 3;
constexpr int kPickedPc = 6;

// Steel front walls (forms 0 to 3) have a grade and allowable stresses.
bool steel_wall(int form) { return form >= 0 && form <= kPipeSheetPiles; }

// Meaningful for steel walls only, so the caller checks steel_wall first. Material 0 is the lower
// grade of the form, and any other value names the higher one.
const char* wall_grade_word(const DesignConditions& dc) {
  const app::FrontSheetPile& wall = dc.project.front_sheet_pile;
  if (wall.front_pile_designation == kPipeSheetPiles) return wall.front_material == 0 ? "SKY400" : "SKY490";
  return wall.front_material == 0 ? "SY295" : "SY390";
}

// The deflection curve method ends the range at the design bottom whatever moment_range_end says.
// Otherwise 0 means the virtual bottom, and list_front_wall_conditions tests for the same case
// before it calls virtual_bottom, so the two conditions must change together.
const char* moment_range_end_word(const DesignConditions& dc) {
  const bool port = dc.project.cal_mode == kPortMode;
  if (dc.project.basic_conditions.embedment_method == kDeflectionCurve ||
      dc.project.front_sheet_pile.moment_range_end != 0) {
    return port ? "設計海底面" : "設計河床面";
  }
  return port ? "仮想海底面" : "仮想地盤面";
}

void virtual_bottom(WorkFile& out, const DesignConditions& dc) {
  const app::BasicConditions& basic = dc.project.basic_conditions;
  const app::FrontSheetPile& wall = dc.project.front_sheet_pile;
  const bool port = dc.project.cal_mode == kPortMode;
  out.printf("%s%s\n", port ? " ◎ 仮想海底面                " : " ◎ 仮想地盤面                ",
             wall.virtual_seabed_method == 0 ? "主働側･受働側強度のつりあい位置" : "任意指定");
  // Levels exist only when they were specified. With the balance of active and passive pressures
  // as the method, the word above is the whole entry.
  if (wall.virtual_seabed_method != 1) return;
  out.text(port ? " ◎ 仮想海底面位置(m)\n" : " ◎ 仮想地盤面位置(m)\n");
  if (basic.case_normal == 1) out.printf("  ◇ 常  時                   %16.3lf\n", wall.virtual_seabed_level[0]);
  if (basic.case_seismic == 1) {
    out.printf("  ◇ 地震時                   %16.3lf\n", wall.virtual_seabed_level[1]);
  }
}

// Returns null for a code outside 1 to 5. The caller must test for it and list the joint spacing
// instead.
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

void pipe_sheet_piles(WorkFile& out, const DesignConditions& dc) {
  const app::FrontSheetPile& wall = dc.project.front_sheet_pile;
  out.text("【鋼管矢板指定】\n\n");
  out.text(" NO   外径(mm)   厚さ(mm)     継手\n");
  // Both tables run over this one count, so that number n in the second refers to the same pipe as
  // number n in the first.
  const int rows = given_pipe_rows(wall.pipe_sheet_piles);
  for (int r = 0; r < rows; ++r) {
    const app::PipeSheetPileRow& row = wall.pipe_sheet_piles[r];
    const char* joint = joint_text(row.joint_code);
    // A std::string holds either the fixed joint text or the formatted spacing, so a single printf
    // serves both.
    const std::string text = joint != nullptr ? joint : listing::format("%6.1lf", row.joint_spacing);
    out.printf(" %2d    %7.1lf    %7.1lf    %s\n", r + 1, row.outer_diameter, row.thickness, text.c_str());
  }
  out.text("\n");
  out.text(" NO    Ｉ(cm$U4$Z/m)　  Ｚ(cm$U3$Z/m)　  Ａ(cm$U2$Z/m)\n");
  for (int r = 0; r < rows; ++r) {
    const app::PipeSheetPileRow& row = wall.pipe_sheet_piles[r];
    // The second argument of property_or_computed is the number of decimals, and a property left
    // at 0 is listed as computed. The temporary strings live until the printf call ends, so their
    // c_str pointers stay valid for it.
    out.printf(" %2d   %s   %s   %s\n", r + 1, property_or_computed(row.second_moment, 0).c_str(),
               property_or_computed(row.section_modulus, 0).c_str(), property_or_computed(row.section_area, 1).c_str());
  }
}

std::string tie_kind_word(const DesignConditions& dc) {
  const app::TieAndWale& tie = dc.project.tie_and_wale;
  const std::string name = formats::tie_kind_name(tie.tie_kind);
  // Only rods carry a steel name in parentheses. It comes from the same lookup as in
  // tie_rod_stresses, so the steel named and the default stresses listed below it agree.
  if (tie.tie_kind == formats::kTieRodIndex) return name + "(" + formats::tie_rod_steel_or_last(tie.tie_material).name + ")";
  return name;
}

// Tie rods of SS400 and SS490 have an allowable stress per diameter class.
void tie_rod_stresses(WorkFile& out, const DesignConditions& dc) {
  const app::BasicConditions& basic = dc.project.basic_conditions;
  const app::TieAndWale& tie = dc.project.tie_and_wale;
  out.text(" ◎ タイロッドの許容応力度(N/mm$U2$Z)\n");
  const formats::TieRodSteel& steel = formats::tie_rod_steel_or_last(tie.tie_material);
  // Decides between two lines per load case and one. A steel with a single class uses only the
  // first given stress and the up_to_40 defaults.
  const bool two_classes = formats::has_diameter_classes(steel);
  struct Case {
    bool listed;
    const char* caption;
  };
  // The order is that of the first index of tie_rod_allowable_stress and of the steel's default
  // arrays. Skipped cases keep their index, so towing reads entry 2 even when seismic is off.
  const Case cases[3] = {{true, "  ◇ 常　時    "},
                         {basic.case_seismic == 1, "  ◇ 地震時    "},
                         {basic.case_towing == 1, "  ◇ けん引時  "}};
  // A stress left out is the steel's, of the rod's diameter class.
  for (std::size_t c = 0; c < 3; ++c) {
    if (!cases[c].listed) continue;
    const app::Doubles<3>& given = tie.tie_rod_allowable_stress[c];
    if (two_classes) {
      // The given stress goes along with the default, so a class left at 0 is filled in by itself.
      // For SS400 in the ordinary case with only the thicker class given as 90.0, the lines show a
      // marked 94.0 and then 90.0.
      allowable_stress_line(out, (std::string(cases[c].caption) + "  φ≦40mm     ").c_str(), given[0],
                            steel.up_to_40[c]);
      allowable_stress_line(out, "                 φ＞40mm     ", given[1], steel.over_40[c]);
    } else {
      // The caption is padded where the diameter class would stand, which keeps the figures in the
      // same column as those of two-class steels.
      allowable_stress_line(out, (std::string(cases[c].caption) + "               ").c_str(), given[0],
                            steel.up_to_40[c]);
    }
  }
}

void tension_rules(WorkFile& out, const DesignConditions& dc) {
  const app::BasicConditions& basic = dc.project.basic_conditions;
  const app::TieAndWale& tie = dc.project.tie_and_wale;
  // Code 0 treats the load as ordinary, and any other code as extraordinary.
  auto rule = [](int code) { return code == 0 ? "常時扱い" : "異常時扱い"; };
  out.text(" ◎ 許容引張荷重の取扱い\n");
  out.printf("  ◇ 常　時                   %s\n", rule(tie.tie_tension_handling[0]));
  if (basic.case_seismic == 1) {
    out.printf("  ◇ 地震時                   %s\n", rule(tie.tie_tension_handling[1]));
  }
  if (basic.case_towing == 1) {
    out.printf("  ◇ けん引時                 %s\n", rule(tie.tie_tension_handling[2]));
  }
}

// The catalog rows chosen one by one, counted from 0: slot i of a catalog's
// selection flags is its row i - 1.
template <class FlagAt>
std::vector<int> chosen_rows(FlagAt flag_at) {
  std::vector<int> rows;
  // Starts at 1 because slot 0 is the flag for selecting all, which the callers test first. The
  // upper bound is included, so flag_at must accept kCatalogRowsMax itself. Flags in slots 1 and 3
  // give rows 0 and 2.
  for (int slot = 1; slot <= app::kCatalogRowsMax; ++slot) {
    if (flag_at(slot) == 1) rows.push_back(slot - 1);
  }
  return rows;
}

void tie_selection(WorkFile& out, const DesignConditions& dc) {
  const int tie_kind = dc.project.tie_and_wale.tie_kind;
  // An unknown kind falls back to tie ropes. This keeps the index valid for the selection flags,
  // the member names and the heading words, which all use it.
  const int kind = tie_kind >= 0 && tie_kind < formats::kTieKindCount ? tie_kind : formats::kTieRopeIndex;
  const app::TaiZaiKind& chosen = dc.ties.kinds[kind];
  // Selecting all replaces the list, so the single flags are not looked at and the catalog is not
  // read.
  if (chosen.selected[0] == 1) {
    out.text(" ◎ タイ材選択                全選択\n");
    return;
  }
  const std::vector<std::string> names = tie_member_names(kind);
  out.printf("%s\n", word_for(kind, {" ◎ タイロッド選択              径",
                                     " ◎ タイブル選択               型番",
                                     " ◎ タイケーブル選択           型番",
                                     " ◎ タイロープ選択             型番"}));
  for (const int row : chosen_rows([&chosen](int slot) { return chosen.selected[slot]; })) {
    // A flag may be set in a slot for which the catalog has no row. Such a slot is skipped, as
    // reading the name would go past the end of the vector.
    if (row < static_cast<int>(names.size())) out.printf("                              %s\n", names[row].c_str());
  }
}

void wale_selection(WorkFile& out, const DesignConditions& dc) {
  if (dc.wales.rows[0].selected == 1) {
    out.text(" ◎ 腹おこし材選択            全選択\n");
    return;
  }
  // The texts hold the catalog wales followed by the added ones, and chosen rows index that joined
  // list. With 14 catalog wales, slot 15 is row 14 and picks the first added wale.
  const std::vector<std::string> texts = wale_texts();
  out.text(" ◎ 腹おこし材選択     H         B        t1        t2         I          Z\n");
  for (const int row : chosen_rows([&dc](int slot) { return dc.wales.rows[slot].selected; })) {
    if (row < static_cast<int>(texts.size())) out.printf("                  %s\n", texts[row].c_str());
  }
}

void wales(WorkFile& out, const DesignConditions& dc) {
  const app::TieAndWale& tie = dc.project.tie_and_wale;
  out.text(" ◎ 腹おこしの有無\n");
  out.printf("  ◇ 前面矢板側               %s\n", tie.wale_present[0] == 1 ? "取付ける" : "取付けない");
  out.printf("  ◇ 控え工側                 %s\n", tie.wale_present[1] == 1 ? "取付ける" : "取付けない");
  // Stresses, divisor and selection are listed once for both sides, so a wale on either side is
  // enough to need them.
  if (tie.wale_present[0] != 1 && tie.wale_present[1] != 1) return;
  out.text(" ◎ 腹おこし材の許容応力度(N/mm$U2$Z)\n");
  // The defaults are the constants of the engine itself, so the listing shows the stress a run
  // takes when none is given.
  allowable_stress_lines(out, dc, tie.wale_allowable_stress, hikae::kDefaultWaleAllowableStresses, true);
  out.printf(" ◎ 最大曲げﾓｰﾒﾝﾄ算出式分母値 %16.1lf\n", tie.wale_moment_divisor);
  wale_selection(out, dc);
}

}  // namespace

int list_front_wall_conditions(WorkFile& out, const DesignConditions& dc) {
  const app::BasicConditions& basic = dc.project.basic_conditions;
  const app::FrontSheetPile& wall = dc.project.front_sheet_pile;
  out.text("@-4\n【前面矢板条件】\n\n");
  out.text(" ◎ 矢板形式\n");
  out.printf("  ◇ 形式1                    %s\n",
             word_for(wall.front_pile_designation, {"Ｕ型", "Ｚ型", "矢板任意指定", "鋼管矢板指定",
                                                    "ＰＣ矢板(塩害対策用)", "ＰＣ矢板", "ＰＣ矢板任意指定"}));
  // Only form 0, the U type, is divided into subtypes, so the second form line is left out for the
  // others.
  if (wall.front_pile_designation == 0) {
    out.printf("  ◇ 形式2                    %s\n",
               word_for(wall.front_u_pile_type, {"改良型[添字A,L]", "一般型", "広幅型", "ハット型"}));
  }
  if (steel_wall(wall.front_pile_designation)) {
    out.printf("  ◇ 材質                     %s\n", wall_grade_word(dc));
    out.text(" ◎ 矢板の許容応力度(N/mm$U2$Z)\n");
    allowable_stress_lines(out, dc, wall.front_allowable_stress,
                           listing::steel_allowable_defaults(wall.front_pile_designation, wall.front_material), false);
  }
  // The flag is true for forms that are not steel, since the default modulus depends on the
  // material. The line is written for both, unlike the grade and stresses above.
  young_modulus_line(out, wall.front_young_modulus, !steel_wall(wall.front_pile_designation));
  out.text(" ◎ ﾌﾘｰｱｰｽｻﾎﾟｰﾄ法根入れ安全率 \n");
  if (wall.front_safety_factor_switch == 0) {
    out.printf("  ◇                          砂質土 F=%.1lf\n", formats::kFreeEarthSandyOrdinarySafetyFactor);
  } else {
    out.printf("  ◇                          粘性土 F=%.1lf\n", formats::kFreeEarthSafetyFactor);
  }
  const bool sandy = wall.front_safety_factor_switch == 0;
  // Yields the factor in force for case c: the given one, or the default for the soil and case
  // when it was left out. The case constants passed in also index the given factors, so they must
  // match the literal 0 and 1 used in the lines below.
  const auto free_earth_factor = [&](int c) {
    return formats::required_free_earth_safety_factor(wall.free_support_safety_factor[c], sandy, c);
  };
  // Both the value in force and the value given are passed, as the comparison decides the mark.
  // Nothing given lists 1.5 with the mark on sandy soil, and a given 1.3 is listed plain.
  taken_value_line(out, "  ◇ 常  時                   ", free_earth_factor(formats::kOrdinaryCase),
                   wall.free_support_safety_factor[0]);
  if (basic.case_seismic == 1) {
    taken_value_line(out, "  ◇ 地震時                   ", free_earth_factor(formats::kSeismicCase),
                     wall.free_support_safety_factor[1]);
  }
  // The free earth factors above are listed whatever the method, and the deflection curve method
  // adds its own set after them.
  if (basic.embedment_method == kDeflectionCurve) {
    out.text(" ◎ たわみ曲線法根入れ安全率  \n");
    taken_value_line(out, "  ◇ 常  時                   ",
                     formats::required_deflection_safety_factor(wall.deflection_safety_factor[0]),
                     wall.deflection_safety_factor[0]);
    if (basic.case_seismic == 1) {
      taken_value_line(out, "  ◇ 地震時                   ",
                       formats::required_deflection_safety_factor(wall.deflection_safety_factor[1]),
                       wall.deflection_safety_factor[1]);
    }
  }
  out.printf(" ◎ ﾓｰﾒﾝﾄを計算する範囲       %s%s\n", wall.moment_range_start == 0 ? "上部工天端～" : "タイ材取付点～",
             moment_range_end_word(dc));
  // Follows the range line because it explains the virtual bottom named there. When the range ends
  // at the design bottom there is nothing to explain.
  if (basic.embedment_method != kDeflectionCurve && wall.moment_range_end == 0) virtual_bottom(out, dc);
  if (basic.embedment_method == kRowe) {
    out.text(" ◎ ロウの方法\n");
    out.printf("  ◇ 地盤反力係数(MN/m$U3$Z)      %16.1lf\n", wall.rowe_subgrade_coefficient);
    out.text("  ◇ Mmax,ﾀｲ材取付点反力修正用\n");
    out.printf("     断面性能                 %s\n",
               wall.correction_section_state == 0 ? "腐食前を使用" : "腐食後を使用");
  }
  out.printf(" ◎ 根入れ長丸め単位(m)       %1.1lfm 単位で丸める\n", wall.front_embedment_rounding);
  out.printf(" ◎ 根入れ深度                %s\n",
             wall.front_embedment_input == 1 ? "根入れ深度に入力値を使用" : "根入れ深度に計算値を使用");
  // A depth is printed only when it is used, so a number left over in the field is not mistaken
  // for part of the design.
  if (wall.front_embedment_input == 1) out.printf("  ◇ 根入れ深度(m)            %16.2lf\n", wall.front_embedment_depth);
  out.text("\n");
  return 0;
}

int list_chosen_wall_sections(WorkFile& out, const DesignConditions& dc) {
  const app::FrontSheetPile& wall = dc.project.front_sheet_pile;
  // Wall forms taken from the catalogs have no sections chosen one by one. Returning here, before
  // the chapter mark, leaves no empty page heading.
  if (wall.front_pile_designation != kPickedSteel && wall.front_pile_designation != kPipeSheetPiles &&
      wall.front_pile_designation != kPickedPc) {
    return 0;
  }
  out.text("@-5\n");
  if (wall.front_pile_designation == kPickedSteel) {
    // The selection flags cover the catalog sections and the added ones separately, and
    // chosen_sections joins them. Its last argument is false for steel and true for PC, so it must
    // agree with the pair of selections passed.
    picked_steel_sections(out, chosen_sections(wall.front_steel_selection, wall.front_added_steel_selection, false),
                          true);
  } else if (wall.front_pile_designation == kPipeSheetPiles) {
    pipe_sheet_piles(out, dc);
  } else {
    picked_pc_sections(out, chosen_sections(wall.front_pc_selection, wall.front_added_pc_selection, true), true);
  }
  out.text("\n");
  return 0;
}

int list_tie_conditions(WorkFile& out, const DesignConditions& dc) {
  const app::TieAndWale& tie = dc.project.tie_and_wale;
  out.text("@-8\n【タイ材条件】\n\n");
  out.printf(" ◎ タイ材の種類              %s\n", tie_kind_word(dc).c_str());
  // Rods are checked by stress and list allowable stresses. The other kinds list instead how their
  // allowable tension is treated in each load case.
  if (tie.tie_kind == formats::kTieRodIndex) {
    tie_rod_stresses(out, dc);
  } else {
    tension_rules(out, dc);
  }
  // The mode decides which field counts: 0 lists a width in metres, and any other value a number
  // of sheet piles, from which the width follows.
  out.printf(" ◎ タイ材の負担幅            %s\n", tie.tie_load_width_mode == 0 ? "負担幅を指定" : "前面矢板から計算");
  if (tie.tie_load_width_mode == 0) {
    out.printf("  ◇ 負担幅(m)                %16.3lf\n", tie.tie_load_width);
  } else {
    out.printf("  ◇ 負担矢板枚数(枚)         %16d\n", tie.tie_load_width_piles);
  }
  out.printf(" ◎ ﾀｲ材の傾斜角度(度)[平面]  %16.3lf\n", tie.tie_angle_plan);
  out.printf(" ◎ 前面矢板-控え工間距離丸め単位(m)%10.1lf\n", tie.pile_distance_rounding);
  out.printf(" ◎ 前面矢板-控え工間距離     %s\n", tie.pile_distance_input == 1 ? "入力値を使用" : "計算値を使用");
  // The distance is listed only when the entered value is used, whereas the rounding unit above
  // appears in both cases.
  if (tie.pile_distance_input == 1) {
    out.printf("  ◇ 前面矢板-控え工間距離(m) %16.2lf\n", tie.pile_distance);
  }
  tie_selection(out, dc);
  wales(out, dc);
  out.text("\n");
  return 0;
}

}  // namespace verilist
