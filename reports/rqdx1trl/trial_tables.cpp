// RQDX0001.PDT: one trial table per member, every trial with its check per
// printed case.
#include <array>
#include <cstddef>
#include <string>

#include "formats/report_chapters.h"
#include "formats/tie_rod_steels.h"
#include "reports/common/chapter_file.h"
#include "reports/common/number_text.h"
#include "reports/rqdx1trl/trial_chapters.h"

namespace rqdx1trl {

namespace {

using report::ChapterFile;
using report::Limit;
using report::Placement;

constexpr std::string_view kTitle = "トライアル結果";
constexpr std::string_view kTableTitle = "TRI_TITL.PFM";
// A line of a trial table above its trials, at the indent of their names.
constexpr std::string_view kTableLine = "TRI_TIZI.PFM";
constexpr int kTitleField = 99;
constexpr int kSubtitleField = 98;
constexpr int kCaptionField = 98;
constexpr int kRelationField = 20;
constexpr int kVerdictField = 21;
// The columns a stress may take in a trial row (ZTRIAL11.PFM, TTRIAL11.PFM,
// KTRIAL11.PFM): its slot's room up to the relation. A section far too weak
// for its load has a stress of any size.
constexpr int kStressColumns = 9;
// The room of a trial's section modulus or area in its row templates: a
// user-added section's may be of any size within its domain.
constexpr int kModulusColumns = 11;
// The room of an anchor pile's head displacement in its row (HTRIAL11.PFM)
// up to the relation: a section far too weak for its load, tried before the
// one adopted, has a displacement of any size.
constexpr int kDisplacementColumns = 12;

// Lines of a trial block: the head, the spacer and the block lines, plus one
// line per case beyond the first.
int trial_block_size(const TrialResults& r) { return 4 + (r.cases_computed == 2) + (r.towing_computed == 1); }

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
  chapter.place(Placement::Code0, row.kind == formats::kPcKind       ? "ZTRIAL21.PFM"
                                  : row.kind == formats::kPortPcKind ? "ZTRIAL31.PFM"
                                                                     : "ZTRIAL11.PFM");
  chapter.field(kCaptionField, caption);
  chapter.number_within_width(0, "%10.0lf", row.modulus, kModulusColumns);
  if (by_moment) {
    chapter.number(1, row.moment_format, row.moment);
    chapter.number(3, "%8.3lf", row.allowable);
    check(chapter, row.moment, row.allowable);
  } else {
    chapter.number(1, "%14.3lf", row.moment);
    chapter.number_within_width(2, "%8.1lf", row.stress, kStressColumns);
    chapter.number(3, "%6.1lf", row.allowable);
    check(chapter, row.stress, row.allowable);
  }
}

// The row of case `j` of a wale's or a group pile's trial, judged by stress:
// the trial's value (section modulus, or a group pile's area), then the
// case's moment (a group pile's axial force), stress and allowable stress.
template <std::size_t N>
void stress_row(ChapterFile& chapter, std::string_view row_template, int j, double value,
                const std::array<double, N>& c) {
  chapter.place(Placement::Code0, row_template);
  chapter.field(kCaptionField, case_caption(j, false));
  chapter.number_within_width(0, report::modulus_format(10, 1, value).c_str(), value, kModulusColumns);
  chapter.number(1, "%14.3lf", c[kMoment]);
  chapter.number_within_width(2, "%8.1lf", c[kStress], kStressColumns);
  chapter.number(3, "%6.1lf", c[kLimit]);
  check(chapter, c[kStress], c[kLimit]);
}

std::string_view sheet_pile_head(int kind) {
  return kind == 2 ? "ZTRIAL20.PFM" : kind == 4 ? "ZTRIAL30.PFM" : "ZTRIAL10.PFM";
}

void front_wall(ChapterFile& chapter, const TrialResults& r) {
  table_title(chapter, "＜前面矢板計算トライアル結果表＞");
  for (const WallTrial& trial : r.wall_trials) {
    chapter.block_size(4 + (r.cases_computed == 2));
    chapter.place(Placement::Code0, sheet_pile_head(trial.kind));
    chapter.field(kTitleField, trial.name);
    chapter.field(kSubtitleField, "/m)");
    for (int j : wall_cases(r)) {
      const auto& c = trial.cases[j];
      const SheetPileRow row{trial.kind, trial.value, c[kMoment], c[kStress], c[kLimit], "%10.3lf"};
      sheet_pile_row(chapter, row, case_caption(j, uses_limit_state_captions(trial.kind)));
    }
    chapter.spacer();
  }
}

// The allowable stress a rod is judged by: for a grade with two diameter
// classes it depends on the diameter.
double rod_limit(const TrialResults& r, const TieTrial& trial, int j) {
  const auto& c = trial.cases[j];
  const formats::TieRodSteel* steel = formats::tie_rod_steel_of_code(r.tie_steel_code);
  if (steel != nullptr && formats::has_diameter_classes(*steel)) {
    return trial.diameter <= formats::kTieRodClassDiameter ? c[kLimitUpTo40] : c[kLimitOver40];
  }
  return c[kLimit];
}

void tie_member(ChapterFile& chapter, const TrialResults& r) {
  const bool rod = r.tie_member_kind == kTieRodCode;
  table_title(chapter, "＜タイ材計算トライアル結果表＞");
  chapter.place(Placement::Code0, kTableLine);
  chapter.field(kTitleField, (rod ? "タイロッド:" : "") + r.tie_steel_text);
  for (const TieTrial& trial : r.tie_trials) {
    chapter.block_size(trial_block_size(r));
    if (rod) {
      chapter.place(Placement::Code0, "TTRIAL10.PFM");
      chapter.fieldf(kTitleField, "径:%1.0lf mm", trial.diameter);
    } else {
      chapter.place(Placement::Code0, "TTRIAL20.PFM");
      chapter.field(kTitleField, trial.name);
    }
    for (int j : member_cases(r)) {
      const auto& c = trial.cases[j];
      if (rod) {
        chapter.place(Placement::Code0, "TTRIAL11.PFM");
        chapter.field(kCaptionField, case_caption(j, false));
        chapter.number(0, "%10.2lf", trial.area);
        chapter.number(1, "%10.3lf", c[kForce]);
        chapter.number_within_width(2, "%8.1lf", c[kStress], kStressColumns);
        chapter.number(3, "%6.1lf", rod_limit(r, trial, j));
        check(chapter, c[kStress], rod_limit(r, trial, j));
      } else {
        chapter.place(Placement::Code0, "TTRIAL21.PFM");
        chapter.field(kCaptionField, case_caption(j, false));
        chapter.number(1, "%10.3lf", c[kForce]);
        chapter.number(3, "%8.3lf", c[kLimit]);
        check(chapter, c[kForce], c[kLimit]);
      }
    }
    chapter.spacer();
  }
}

void wales(ChapterFile& chapter, const TrialResults& r) {
  constexpr std::string_view kSideTitles[kWaleSides] = {"＜腹起こし（前面矢板側）計算トライアル結果表＞",
                                                        "＜腹起こし（ 控え工側 ）計算トライアル結果表＞"};
  for (int s = 0; s < kWaleSides; ++s) {
    const WaleSide& side = r.wale_sides[s];
    if (side.wale_used != 1) continue;
    table_title(chapter, kSideTitles[s]);
    for (const std::string& name : side.refused) {
      chapter.place(Placement::Code0, kTableLine);
      chapter.field(kTitleField, name + "：腐食でウェブかフランジの厚さが 0 以下となり断面とならない");
    }
    for (const WaleTrial& trial : side.trials) {
      chapter.block_size(trial_block_size(r));
      chapter.place(Placement::Code0, "ZTRIAL10.PFM");
      chapter.field(kTitleField, trial.name);
      chapter.field(kSubtitleField, ")  ");
      for (int j : member_cases(r)) stress_row(chapter, "ZTRIAL11.PFM", j, trial.value, trial.cases[j]);
      chapter.spacer();
    }
  }
}

// The trials of an anchor sheet pile or pile; a sheet pile's Z and M (and a
// PC pile's allowable) are taken over the anchorage width, which the table
// states above its trials where it is other than 1 m.
void anchor_piles(ChapterFile& chapter, const TrialResults& r, double anchorage_width) {
  const bool displacement = r.displacement_checked == 1;
  const int extra_cases = (r.cases_computed == 2) + (r.towing_computed == 1);
  const int block = 4 + extra_cases + (displacement ? 3 + extra_cases : 0);
  if (!r.anchor_trials.empty()) {
    if (const auto note = anchorage_width_note(r.anchor_trials.front().kind, anchorage_width)) {
      chapter.place(Placement::Code0, kTableLine);
      chapter.field(kTitleField, *note);
    }
  }
  for (const AnchorTrial& trial : r.anchor_trials) {
    chapter.block_size(block);
    chapter.place(Placement::Code0, sheet_pile_head(trial.kind));
    chapter.field(kTitleField, trial.name);
    chapter.field(kSubtitleField, unit_end(trial.kind, anchorage_width));
    for (int j : member_cases(r)) {
      const auto& c = trial.cases[j];
      const SheetPileRow row{trial.kind, trial.value, c[kMoment], c[kStress], c[kLimit], "%8.3lf"};
      sheet_pile_row(chapter, row, case_caption(j, uses_limit_state_captions(trial.kind)));
    }
    chapter.spacer();
    if (!displacement) continue;
    chapter.place(Placement::Code0, "HTRIAL10.PFM");
    for (int j : member_cases(r)) {
      const auto& c = trial.cases[j];
      chapter.place(Placement::Code0, "HTRIAL11.PFM");
      chapter.field(kCaptionField, case_caption(j, false));
      chapter.number_within_width(1, "%8.3lf", c[kDisplacement], kDisplacementColumns);
      chapter.number(3, "%8.3lf", c[kDisplacementLimit]);
      check(chapter, c[kDisplacement], c[kDisplacementLimit]);
    }
    chapter.spacer();
  }
}

void anchor_plate(ChapterFile& chapter, const TrialResults& r) {
  chapter.block_size(trial_block_size(r));
  chapter.place(Placement::Code0, "FTRIAL10.PFM");
  for (int j : member_cases(r)) {
    const auto& c = plate_cases(r)[j];
    chapter.place(Placement::Code0, "FTRIAL11.PFM");
    chapter.field(kCaptionField, case_caption(j, false));
    chapter.number(1, "%8.2lf", c[kSafetyFactor]);
    chapter.number(3, "%8.2lf", c[kRequiredFactor]);
    check(chapter, c[kSafetyFactor], c[kRequiredFactor], Limit::AtLeast);
  }
  chapter.spacer();
}

void coupled_piles(ChapterFile& chapter, const TrialResults& r) {
  for (std::size_t i = 0; i < r.anchor_trials.size(); ++i) {
    const AnchorTrial& trial = r.anchor_trials[i];
    chapter.block_size(trial_block_size(r));
    chapter.place(Placement::Code0, "KTRIAL10.PFM");
    chapter.field(kTitleField, (i == 0 ? "押込み杭:" : "引抜き杭:") + trial.name);
    for (int j : member_cases(r)) stress_row(chapter, "KTRIAL11.PFM", j, trial.value, trial.cases[j]);
    chapter.spacer();
  }
}

void anchorage(ChapterFile& chapter, const TrialResults& r, double anchorage_width) {
  table_title(chapter, "＜控え工計算トライアル結果表＞");
  switch (r.anchorage_kind) {
    case kAnchorPile:
      anchor_piles(chapter, r, anchorage_width);
      break;
    case kAnchorPlate:
      anchor_plate(chapter, r);
      break;
    case kAnchorPileGroup:
      coupled_piles(chapter, r);
      break;
  }
}

}  // namespace

void write_trial_tables(const TrialResults& results, const formats::JobHeader& header, double anchorage_width) {
  ChapterFile chapter(formats::kTrialTablesChapter, kTitle, header);
  chapter.summary_heading(kTitle);
  front_wall(chapter, results);
  tie_member(chapter, results);
  wales(chapter, results);
  anchorage(chapter, results, anchorage_width);
  chapter.close();
}

}  // namespace rqdx1trl
