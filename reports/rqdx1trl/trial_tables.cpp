// RQDX0001.PDT: one trial table per member, every trial with its check per
// printed case.
#include <string>

#include "reports/common/chapter_file.h"
#include "reports/rqdx1trl/trial_chapters.h"

namespace rqdx1trl {

namespace {

using report::ChapterFile;
using report::Limit;
using report::Placement;

constexpr std::string_view kTitle = "トライアル結果";
constexpr std::string_view kTableTitle = "TRI_TITL.PFM";
constexpr int kTitleField = 99;
constexpr int kSubtitleField = 98;
constexpr int kCaptionField = 98;
constexpr int kRelationField = 20;
constexpr int kVerdictField = 21;
constexpr double kSmallRodDiameter = 40.0;  // mm: rods up to it have their own allowable stress

// Lines of a trial block: the head, the spacer and the block lines, plus one
// line per case beyond the first.
int trial_block_size(const trial_results& r) { return 4 + (r.case_count == 2) + (r.towing_flag == 1); }

void table_title(ChapterFile& chapter, std::string_view title) {
  chapter.place(Placement::Code1, kTableTitle);
  chapter.field(kTitleField, title);
}

void check(ChapterFile& chapter, double value, double limit, Limit kind = Limit::AtMost) {
  chapter.judgement(kRelationField, kVerdictField, value, limit, kind);
}

// A sheet-pile trial row (front wall, anchor pile): by stress, or for kinds 2
// and 4 by bending moment.
struct SheetPileRow {
  int kind;
  double modulus, moment, stress, allowable;
  const char* moment_format;  // the by-moment form's moment column
};

void sheet_pile_row(ChapterFile& chapter, const SheetPileRow& row, std::string_view caption) {
  const bool by_moment = judged_by_moment(row.kind);
  chapter.place(Placement::Code0, row.kind == 2 ? "ZTRIAL21.PFM" : row.kind == 4 ? "ZTRIAL31.PFM" : "ZTRIAL11.PFM");
  chapter.field(kCaptionField, caption);
  chapter.number(0, "%10.0lf", row.modulus);
  if (by_moment) {
    chapter.number(1, row.moment_format, row.moment);
    chapter.number(3, "%8.3lf", row.allowable);
    check(chapter, row.moment, row.allowable);
  } else {
    chapter.number(1, "%14.3lf", row.moment);
    chapter.number(2, "%8.1lf", row.stress);
    chapter.number(3, "%6.1lf", row.allowable);
    check(chapter, row.stress, row.allowable);
  }
}

std::string_view sheet_pile_head(int kind) {
  return kind == 2 ? "ZTRIAL20.PFM" : kind == 4 ? "ZTRIAL30.PFM" : "ZTRIAL10.PFM";
}

void front_wall(ChapterFile& chapter, const trial_results& r) {
  table_title(chapter, "＜前面矢板計算トライアル結果表＞");
  for (int i = 0; i < r.wall_trial_count; ++i) {
    chapter.block_size(4 + (r.case_count == 2));
    chapter.place(Placement::Code0, sheet_pile_head(r.wall_kind[i]));
    chapter.field(kTitleField, r.wall_name[i].view());
    chapter.field(kSubtitleField, "/m)");
    for (int j : wall_cases(r)) {
      const SheetPileRow row{r.wall_kind[i], r.wall_modulus[i], r.wall_moment[i][j], r.wall_stress[i][j],
                             r.wall_allowable[i][j], "%10.3lf"};
      sheet_pile_row(chapter, row, case_caption(j, uses_limit_state_captions(r.wall_kind[i])));
    }
    chapter.spacer();
  }
}

// The allowable stress a rod is judged by: for the grades 1 and 2 it depends
// on the diameter.
double rod_limit(const trial_results& r, int t, int j) {
  if (r.tie_material == 1 || r.tie_material == 2) {
    return r.tie_allowable_by_diameter[t][r.tie_diameter[t] <= kSmallRodDiameter ? 0 : 1][j];
  }
  return r.tie_allowable[t][j];
}

void tie_member(ChapterFile& chapter, const trial_results& r) {
  const bool rod = r.tie_kind == kTieRod;
  table_title(chapter, "＜タイ材計算トライアル結果表＞");
  chapter.place(Placement::Code0, "TRI_TIZI.PFM");
  chapter.field(kTitleField, (rod ? "タイロッド:" : "") + std::string(r.tie_material_name.view()));
  for (int t = 0; t < r.tie_trial_count; ++t) {
    chapter.block_size(trial_block_size(r));
    if (rod) {
      chapter.place(Placement::Code0, "TTRIAL10.PFM");
      chapter.fieldf(kTitleField, "径:%1.0lf mm", r.tie_diameter[t]);
    } else {
      chapter.place(Placement::Code0, "TTRIAL20.PFM");
      chapter.field(kTitleField, r.tie_name[t].view());
    }
    for (int j : member_cases(r)) {
      if (rod) {
        chapter.place(Placement::Code0, "TTRIAL11.PFM");
        chapter.field(kCaptionField, case_caption(j, false));
        chapter.number(0, "%10.2lf", r.tie_area[t]);
        chapter.number(1, "%10.3lf", r.tie_tension[t][j]);
        chapter.number(2, "%8.1lf", r.tie_stress[t][j]);
        chapter.number(3, "%6.1lf", rod_limit(r, t, j));
        check(chapter, r.tie_stress[t][j], rod_limit(r, t, j));
      } else {
        chapter.place(Placement::Code0, "TTRIAL21.PFM");
        chapter.field(kCaptionField, case_caption(j, false));
        chapter.number(1, "%10.3lf", r.tie_tension[t][j]);
        chapter.number(3, "%8.3lf", r.tie_allowable[t][j]);
        check(chapter, r.tie_tension[t][j], r.tie_allowable[t][j]);
      }
    }
    chapter.spacer();
  }
}

void wales(ChapterFile& chapter, const trial_results& r) {
  constexpr std::string_view kSideTitles[kWaleSides] = {"＜腹起こし（前面矢板側）計算トライアル結果表＞",
                                                        "＜腹起こし（ 控え工側 ）計算トライアル結果表＞"};
  for (int s = 0; s < kWaleSides; ++s) {
    if (r.wale_check_flag[s] != 1) continue;
    table_title(chapter, kSideTitles[s]);
    for (int w = 0; w < r.wale_trial_count[s]; ++w) {
      chapter.block_size(trial_block_size(r));
      chapter.place(Placement::Code0, "ZTRIAL10.PFM");
      chapter.field(kTitleField, r.wale_name[s][w].view());
      chapter.field(kSubtitleField, ")  ");
      for (int j : member_cases(r)) {
        chapter.place(Placement::Code0, "ZTRIAL11.PFM");
        chapter.field(kCaptionField, case_caption(j, false));
        chapter.number(0, "%10.1lf", r.wale_modulus[s][w]);
        chapter.number(1, "%14.3lf", r.wale_moment[s][w][j]);
        chapter.number(2, "%8.1lf", r.wale_stress[s][w][j]);
        chapter.number(3, "%6.1lf", r.wale_allowable[s][w][j]);
        check(chapter, r.wale_stress[s][w][j], r.wale_allowable[s][w][j]);
      }
      chapter.spacer();
    }
  }
}

void anchor_piles(ChapterFile& chapter, const trial_results& r) {
  const bool displacement = r.allowable_displacement_switch == 1;
  const int extra_cases = (r.case_count == 2) + (r.towing_flag == 1);
  const int block = 4 + extra_cases + (displacement ? 3 + extra_cases : 0);
  for (int i = 0; i < r.anchor_trial_count; ++i) {
    chapter.block_size(block);
    chapter.place(Placement::Code0, sheet_pile_head(r.anchor_kind[i]));
    chapter.field(kTitleField, r.anchor_name[i].view());
    chapter.field(kSubtitleField, ")  ");
    for (int j : member_cases(r)) {
      const SheetPileRow row{r.anchor_kind[i], r.anchor_modulus[i], r.anchor_moment[i][j], r.anchor_stress[i][j],
                             r.anchor_allowable[i][j], "%8.3lf"};
      sheet_pile_row(chapter, row, case_caption(j, uses_limit_state_captions(r.anchor_kind[i])));
    }
    chapter.spacer();
    if (!displacement) continue;
    chapter.place(Placement::Code0, "HTRIAL10.PFM");
    for (int j : member_cases(r)) {
      chapter.place(Placement::Code0, "HTRIAL11.PFM");
      chapter.field(kCaptionField, case_caption(j, false));
      chapter.number(1, "%8.3lf", r.anchor_displacement[i][j]);
      chapter.number(3, "%8.3lf", r.anchor_displacement_limit[i][j]);
      check(chapter, r.anchor_displacement[i][j], r.anchor_displacement_limit[i][j]);
    }
    chapter.spacer();
  }
}

void anchor_plate(ChapterFile& chapter, const trial_results& r) {
  chapter.block_size(trial_block_size(r));
  chapter.place(Placement::Code0, "FTRIAL10.PFM");
  for (int j : member_cases(r)) {
    chapter.place(Placement::Code0, "FTRIAL11.PFM");
    chapter.field(kCaptionField, case_caption(j, false));
    chapter.number(1, "%8.2lf", r.anchor_stress[0][j]);
    chapter.number(3, "%8.2lf", r.anchor_allowable[0][j]);
    check(chapter, r.anchor_stress[0][j], r.anchor_allowable[0][j], Limit::AtLeast);
  }
  chapter.spacer();
}

void coupled_piles(ChapterFile& chapter, const trial_results& r) {
  for (int i = 0; i < r.anchor_trial_count; ++i) {
    chapter.block_size(trial_block_size(r));
    chapter.place(Placement::Code0, "KTRIAL10.PFM");
    chapter.field(kTitleField, (i == 0 ? "押込み杭:" : "引抜き杭:") + std::string(r.anchor_name[i].view()));
    for (int j : member_cases(r)) {
      chapter.place(Placement::Code0, "KTRIAL11.PFM");
      chapter.field(kCaptionField, case_caption(j, false));
      chapter.number(0, "%10.1lf", r.anchor_modulus[i]);
      chapter.number(1, "%14.3lf", r.anchor_moment[i][j]);
      chapter.number(2, "%8.1lf", r.anchor_stress[i][j]);
      chapter.number(3, "%6.1lf", r.anchor_allowable[i][j]);
      check(chapter, r.anchor_stress[i][j], r.anchor_allowable[i][j]);
    }
    chapter.spacer();
  }
}

void anchorage(ChapterFile& chapter, const trial_results& r) {
  table_title(chapter, "＜控え工計算トライアル結果表＞");
  if (r.anchorage_type == kAnchorPile) {
    anchor_piles(chapter, r);
  } else if (r.anchorage_type == kAnchorPlate) {
    anchor_plate(chapter, r);
  } else {
    coupled_piles(chapter, r);
  }
}

}  // namespace

void write_trial_tables(const trial_results& results, const engine::JobHeader& header) {
  ChapterFile chapter("RQDX0001.PDT", kTitle, header);
  chapter.summary_heading(kTitle);
  front_wall(chapter, results);
  tie_member(chapter, results);
  wales(chapter, results);
  anchorage(chapter, results);
  chapter.close();
}

}  // namespace rqdx1trl
