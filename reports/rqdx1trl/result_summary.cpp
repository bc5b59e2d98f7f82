// RQDX0000.PDT: the adopted section of each member (its last trial) with its
// checks per printed case, for coupled anchor piles the bearing and
// negative-friction checks, and for an anchor plate its section check or the
// line that says it was not run. A member with no trial prints its block with
// the not-applicable filler in place of its values and no verdict.
#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>

#include "reports/common/chapter_file.h"
#include "reports/rqdx1trl/trial_chapters.h"

namespace rqdx1trl {

namespace {

using report::ChapterFile;
using report::Limit;
using report::Placement;
using namespace formats::negative_friction_value;
namespace bearing_check = formats::bearing_check;

constexpr std::string_view kTitle = "計算結果";
constexpr int kNameField = 99;
constexpr int kUnitField = 98;
constexpr int kRequiredTipMethodField = 97;
constexpr int kDecidedField = 60;
constexpr int kCaptionBase = 80;
constexpr int kResultBlock = 8;
constexpr int kShortResultBlock = 5;
constexpr int kBearingFillerCharacters = 11;
// The columns a checked value may take: the room of its slot in the *KEKKA
// templates up to the relation.
constexpr int kValueColumns = 9;

// The field of column `column` of the case printed at position k.
int case_field(int k, int column) { return 10 * k + column; }

// The last trial of a member, if it has one.
template <typename Trial>
const Trial* last_trial(const std::vector<Trial>& trials) {
  return trials.empty() ? nullptr : &trials.back();
}

// Value `value` of case j of the adopted trial, or nothing when there is none.
template <typename Trial>
std::optional<double> adopted(const Trial* last, int j, std::size_t value) {
  if (last == nullptr) return std::nullopt;
  return last->cases[static_cast<std::size_t>(j)][value];
}

// A value and its limit: printed as numbers with their check, or as fillers.
struct CheckedPair {
  const char* value_format;
  std::optional<double> value;
  const char* limit_format;
  std::optional<double> limit;
  Limit kind = Limit::AtMost;
};

// The value and its limit as fields `value_field` and `value_field` + 1. The
// value keeps within its column: the stress of a section far too weak for
// its load, adopted when no candidate holds, has no bound.
void pair_values(ChapterFile& chapter, int value_field, const CheckedPair& pair) {
  chapter.number_within_width(value_field, pair.value_format, pair.value, kValueColumns);
  chapter.number(value_field + 1, pair.limit_format, pair.limit);
}

// The check of the pair as fields `relation_field` and `relation_field` + 1;
// nothing is judged without a value.
void pair_check(ChapterFile& chapter, int relation_field, const CheckedPair& pair) {
  if (pair.value && pair.limit) {
    chapter.judgement(relation_field, relation_field + 1, *pair.value, *pair.limit, pair.kind);
  }
}

// Values and check written one after the other.
void checked_pair(ChapterFile& chapter, int value_field, int relation_field, const CheckedPair& pair) {
  pair_values(chapter, value_field, pair);
  pair_check(chapter, relation_field, pair);
}

void caption(ChapterFile& chapter, int k, int j, bool limit_states = false) {
  chapter.field(kCaptionBase + k, case_caption(j, limit_states));
}

void block_head(ChapterFile& chapter, int block) {
  chapter.block_size(block);
  chapter.spacer();
}

template <typename Trial>
std::string with_name(std::string_view label, const Trial* last) {
  return std::string(label) + (last != nullptr ? last->name : std::string());
}

// A sheet-pile member's stress (or, for kinds 2 and 4, moment) pair.
CheckedPair sheet_pile_pair(bool by_moment, std::optional<double> moment, std::optional<double> stress,
                            std::optional<double> allowable) {
  if (by_moment) return {"%8.3lf", moment, "%8.3lf", allowable};
  return {"%8.1lf", stress, "%6.1lf", allowable};
}

bool wall_safety_checked(const TrialResults& r) {
  return std::any_of(r.wall_safety.begin(), r.wall_safety.end(),
                     [](const formats::SafetyFactorCheck& check) { return check.checked; });
}

// The safety factor of the embedment at the decided tip, per case, under the
// front wall's decided tip: a given embedment depth can fall short of it.
void front_wall_safety_factors(ChapterFile& chapter, const TrialResults& r) {
  if (!wall_safety_checked(r)) return;
  chapter.place(Placement::Code0, "YKEKKAFS.PFM");
  for (int j : wall_cases(r)) {
    const formats::SafetyFactorCheck& check = r.wall_safety[static_cast<std::size_t>(j)];
    caption(chapter, j, j);
    const CheckedPair pair{"%8.2lf", check.checked ? std::optional(check.factor) : std::nullopt, "%6.2lf",
                           check.checked ? std::optional(check.required) : std::nullopt, Limit::AtLeast};
    checked_pair(chapter, case_field(j, 5), case_field(j, 34), pair);
  }
}

bool wall_rowe_checked(const TrialResults& r) {
  return std::any_of(r.wall_rowe.begin(), r.wall_rowe.end(),
                     [](const formats::DepthRatioCheck& check) { return check.checked; });
}

// With Rowe's method, the embedment ratio D/H at the decided tip against the
// ratio his curve requires, per case: a given embedment depth can fall short
// of it.
void front_wall_rowe_ratios(ChapterFile& chapter, const TrialResults& r) {
  if (!wall_rowe_checked(r)) return;
  chapter.place(Placement::Code0, "YKEKKARW.PFM");
  for (int j : wall_cases(r)) {
    const formats::DepthRatioCheck& check = r.wall_rowe[static_cast<std::size_t>(j)];
    caption(chapter, j, j);
    const CheckedPair pair{"%8.4lf", check.checked ? std::optional(check.ratio) : std::nullopt, "%8.4lf",
                           check.checked ? std::optional(check.required) : std::nullopt, Limit::AtLeast};
    checked_pair(chapter, case_field(j, 5), case_field(j, 34), pair);
  }
}

void front_wall(ChapterFile& chapter, const TrialResults& r) {
  const WallTrial* last = last_trial(r.wall_trials);
  const int kind = last != nullptr ? last->kind : 0;
  const bool by_moment = judged_by_moment(kind);
  const int case_lines = 2 + static_cast<int>(wall_cases(r).size());
  const int safety_lines = wall_safety_checked(r) ? case_lines : 0;
  const bool rowe = wall_rowe_checked(r);
  const int rowe_lines = rowe ? case_lines + 1 : 0;
  block_head(chapter, kResultBlock + safety_lines + rowe_lines);
  chapter.field(kNameField, with_name("前面矢板：", last));
  if (r.cases_computed == 2) {
    chapter.place(Placement::Code0, by_moment ? "YKEKKA21.PFM" : "YKEKKA11.PFM");
  } else {
    chapter.place(Placement::Code0, by_moment ? "YKEKKA22.PFM" : "YKEKKA12.PFM");
  }
  if (by_moment) chapter.field(kUnitField, "/m)");
  // Rowe's method checks the free-earth-support tip against his depth ratio
  // and may deepen the decided tip: the required tips are free earth
  // support's, and the column says so.
  if (rowe) chapter.field(kRequiredTipMethodField, "(フリーアースサポート法)");
  for (int j : wall_cases(r)) {
    caption(chapter, j, j, uses_limit_state_captions(kind));
    const CheckedPair pair = sheet_pile_pair(by_moment, adopted(last, j, kMoment), adopted(last, j, kStress),
                                             adopted(last, j, kLimit));
    pair_values(chapter, case_field(j, 0), pair);
    chapter.number(case_field(j, 2), "%8.3lf", r.wall_depths[j]);
    pair_check(chapter, case_field(j, 30), pair);
  }
  chapter.number(kDecidedField, "%8.3lf", r.wall_depths[2]);
  front_wall_safety_factors(chapter, r);
  front_wall_rowe_ratios(chapter, r);
  chapter.spacer();
}

void tie_member(ChapterFile& chapter, const TrialResults& r) {
  const TieTrial* last = last_trial(r.tie_trials);
  const bool rod = r.tie_member_kind == kTieRodCode;
  const auto cases = member_cases(r);
  block_head(chapter, kResultBlock);
  const std::string& material = r.tie_steel_text;
  if (rod && last != nullptr) {
    chapter.fieldf(kNameField, "タイロッド:%s 径：%1.0lf mm", material.c_str(), last->diameter);
  } else if (rod) {
    chapter.field(kNameField, "タイロッド:" + material);
  } else {
    chapter.field(kNameField, with_name(material + ":", last));
  }
  chapter.place(Placement::Code0, rod ? by_case_count(cases.size(), "TKEKKA10.PFM", "TKEKKA11.PFM", "TKEKKA12.PFM")
                                      : by_case_count(cases.size(), "TKEKKA20.PFM", "TKEKKA21.PFM", "TKEKKA22.PFM"));
  for (std::size_t k = 0; k < cases.size(); ++k) {
    const int j = cases[k];
    const int position = static_cast<int>(k);
    caption(chapter, position, j);
    const auto allowable = adopted(last, j, kLimit);
    const CheckedPair pair = rod ? CheckedPair{"%8.1lf", adopted(last, j, kStress), "%6.1lf", allowable}
                                 : CheckedPair{"%8.3lf", adopted(last, j, kForce), "%8.3lf", allowable};
    pair_values(chapter, case_field(position, 0), pair);
    chapter.number(case_field(position, 2), "%8.3lf", r.tie_lengths[j]);
    pair_check(chapter, case_field(position, 30), pair);
  }
  chapter.number(kDecidedField, "%8.3lf", r.tie_lengths[3]);
  chapter.spacer();
}

void wales(ChapterFile& chapter, const TrialResults& r) {
  constexpr std::string_view kSideLabels[kWaleSides] = {"腹起こし（前面矢板側）:", "腹起こし（ 控え工側 ）:"};
  const auto cases = member_cases(r);
  for (int s = 0; s < kWaleSides; ++s) {
    if (r.wale_sides[s].wale_used != 1) continue;
    const WaleTrial* last = last_trial(r.wale_sides[s].trials);
    block_head(chapter, kShortResultBlock);
    chapter.field(kNameField, with_name(kSideLabels[s], last));
    chapter.place(Placement::Code0, by_case_count(cases.size(), "HKEKKA10.PFM", "HKEKKA11.PFM", "HKEKKA12.PFM"));
    for (std::size_t k = 0; k < cases.size(); ++k) {
      const int j = cases[k];
      const int position = static_cast<int>(k);
      caption(chapter, position, j);
      checked_pair(chapter, case_field(position, 0), case_field(position, 30),
                   {"%8.1lf", adopted(last, j, kStress), "%6.1lf", adopted(last, j, kLimit)});
    }
    chapter.spacer();
  }
}

std::string_view anchor_pile_template(std::size_t cases, bool by_moment, bool displacement) {
  if (by_moment && displacement) return by_case_count(cases, "YKEKKA40.PFM", "YKEKKA41.PFM", "YKEKKA42.PFM");
  if (by_moment) return by_case_count(cases, "YKEKKA20.PFM", "YKEKKA21.PFM", "YKEKKA22.PFM");
  if (displacement) return by_case_count(cases, "YKEKKA30.PFM", "YKEKKA31.PFM", "YKEKKA32.PFM");
  return by_case_count(cases, "YKEKKA10.PFM", "YKEKKA11.PFM", "YKEKKA12.PFM");
}

// A PC sheet pile's moments are taken over the anchorage width, which a line
// below its name states where it is other than 1 m.
void anchor_pile(ChapterFile& chapter, const TrialResults& r, double anchorage_width) {
  const AnchorTrial* last = last_trial(r.anchor_trials);
  const int kind = last != nullptr ? last->kind : 0;
  const bool by_moment = judged_by_moment(kind);
  const bool displacement = r.displacement_checked == 1;
  const auto cases = member_cases(r);
  const auto width_note = by_moment ? anchorage_width_note(kind, anchorage_width) : std::nullopt;
  block_head(chapter, (displacement ? kResultBlock + 2 : kResultBlock) + (width_note ? 1 : 0));
  chapter.field(kNameField, with_name("控 え 工：", last));
  if (width_note) {
    chapter.spacer();
    chapter.field(kNameField, *width_note);
  }
  chapter.place(Placement::Code0, anchor_pile_template(cases.size(), by_moment, displacement));
  if (by_moment) chapter.field(kUnitField, unit_end(kind, anchorage_width));
  for (std::size_t k = 0; k < cases.size(); ++k) {
    const int j = cases[k];
    const int position = static_cast<int>(k);
    caption(chapter, position, j, uses_limit_state_captions(kind));
    const CheckedPair pair = sheet_pile_pair(by_moment, adopted(last, j, kMoment), adopted(last, j, kStress),
                                             adopted(last, j, kLimit));
    pair_values(chapter, case_field(position, 0), pair);
    chapter.number(case_field(position, 2), "%8.3lf", r.anchor_depths[j]);
    pair_check(chapter, case_field(position, 30), pair);
    if (displacement) {
      checked_pair(chapter, case_field(position, 3), case_field(position, 32),
                   {"%8.3lf", adopted(last, j, kDisplacement), "%8.3lf", adopted(last, j, kDisplacementLimit)});
    }
  }
  chapter.number(kDecidedField, "%8.3lf", r.anchor_depths[3]);
  chapter.spacer();
}

void anchor_plate(ChapterFile& chapter, const TrialResults& r) {
  const auto cases = member_cases(r);
  block_head(chapter, kShortResultBlock);
  chapter.field(kNameField, "控え版");
  chapter.place(Placement::Code0, by_case_count(cases.size(), "FKEKKA10.PFM", "FKEKKA11.PFM", "FKEKKA12.PFM"));
  for (std::size_t k = 0; k < cases.size(); ++k) {
    const int j = cases[k];
    const int position = static_cast<int>(k);
    caption(chapter, position, j);
    checked_pair(chapter, case_field(position, 0), case_field(position, 30),
                 {"%8.2lf", plate_cases(r)[j][kSafetyFactor], "%6.2lf", plate_cases(r)[j][kRequiredFactor],
                  Limit::AtLeast});
  }
  chapter.spacer();
}

constexpr std::string_view kDirectionNames[] = {"水平方向", "鉛直方向"};

// The case of a row of the plate's section check; by limit states, with its
// limit state.
std::string plate_row_caption(const PlateCheckRow& row, bool limit_states) {
  const std::string caption(case_caption(row.load_case, false));
  if (!limit_states) return caption;
  return (row.serviceability ? "使用限界状態(" : "終局限界状態(") + caption + ")";
}

std::string_view plate_row_template(const PlateCheckRow& row, bool limit_states) {
  if (!limit_states) return "FKEKKA21.PFM";
  return row.serviceability ? "FKEKKA32.PFM" : "FKEKKA31.PFM";
}

// Each check of the row: its value and limit as fields 2i and 2i + 1, its
// relation and verdict as 30 + 2i and 31 + 2i. The crack width is printed
// in cm to six decimals, as the plate's chapter prints it.
void plate_row(ChapterFile& chapter, const PlateCheckRow& row, bool limit_states) {
  chapter.place(Placement::Code0, plate_row_template(row, limit_states));
  chapter.field(kCaptionBase, plate_row_caption(row, limit_states));
  const bool crack_width_first = limit_states && row.serviceability;
  for (std::size_t i = 0; i < row.checks.size(); ++i) {
    const PlateCheckRow::Check& check = row.checks[i];
    const char* format = crack_width_first && i == 0 ? "%8.6lf" : "%8.2lf";
    const int field = 2 * static_cast<int>(i);
    chapter.number(field, format, check.value);
    chapter.number(field + 1, format, check.limit);
    chapter.judgement(30 + field, 31 + field, check.value, check.limit, Limit::AtMost);
  }
}

// The anchor plate's section check after the chain: per direction its bars
// and a row of checks per case and limit state; without it, the line that
// says it was not run, so that the safety factors above do not pass for the
// whole plate.
void plate_section(ChapterFile& chapter, const std::optional<PlateSectionSummary>& plate) {
  if (!plate) {
    chapter.block_size(2);
    chapter.place(Placement::Code0, "FKEKKANC.PFM");
    chapter.spacer();
    return;
  }
  const bool limit_states = plate->method == PlateSectionMethod::LimitStates;
  const int head_lines = limit_states ? 2 : 3;
  const int row_lines = limit_states ? 2 : 4;
  for (std::size_t d = 0; d < plate->directions.size(); ++d) {
    const PlateDirectionChecks& direction = plate->directions[d];
    block_head(chapter, 2 + head_lines + row_lines * static_cast<int>(direction.rows.size()));
    chapter.fieldf(kNameField, "控え版の断面（%s、%s）：鉄筋 %s ＠%1.0lf mm", std::string(kDirectionNames[d]).c_str(),
                   limit_states ? "限界状態設計法" : "許容応力度法", direction.bar.c_str(), direction.pitch);
    chapter.place(Placement::Code0, limit_states ? "FKEKKA30.PFM" : "FKEKKA20.PFM");
    for (const PlateCheckRow& row : direction.rows) plate_row(chapter, row, limit_states);
    chapter.spacer();
  }
}

// The bearing rows of one pile: a one-line check per printed case, or the
// filler when the pile is not checked.
void bearing_rows(ChapterFile& chapter, const TrialResults& r, const std::vector<int>& cases, int pile,
                  bool checked) {
  const int first_field = pile * static_cast<int>(kCaseCount);
  for (std::size_t k = 0; k < cases.size(); ++k) {
    const int j = cases[k];
    const int position = static_cast<int>(k);
    caption(chapter, position, j);
    if (checked) {
      const formats::PileBearing& bearing = r.bearing_values[j][pile];
      chapter.judgement_line(first_field + position, "%8.3lf", bearing.acting, "%6.1lf", bearing.allowable,
                             Limit::AtMost);
    } else {
      chapter.filler_run(first_field + position, kBearingFillerCharacters);
    }
  }
}

// The piles whose bearing was not checked, because none of their soil layers
// is marked as the supporting layer: named, so that the fillers of the
// bearing block or its absence do not pass for a check that holds.
void unchecked_bearing(ChapterFile& chapter, const TrialResults& r) {
  constexpr std::string_view kPileNames[] = {"押込み杭", "引抜き杭"};
  std::string piles;
  for (std::size_t pile : {bearing_check::kPushIn, bearing_check::kPullOut}) {
    if (r.bearing_checks[pile] == 1) continue;
    if (!piles.empty()) piles += "、";
    piles += kPileNames[pile];
  }
  if (piles.empty()) return;
  chapter.block_size(2);
  chapter.place(Placement::Code0, "KSIJI_NC.PFM");
  chapter.field(0, piles);
  chapter.spacer();
}

void coupled_piles(ChapterFile& chapter, const TrialResults& r) {
  const bool displacement = r.displacement_checked == 1;
  const auto cases = member_cases(r);
  for (std::size_t i = 0; i < r.anchor_trials.size(); ++i) {
    const AnchorTrial& trial = r.anchor_trials[i];
    block_head(chapter, displacement ? 9 : 7);
    chapter.field(kNameField, (i == 0 ? "控 え 工(押込み杭):" : "控 え 工(引抜き杭):") + trial.name);
    chapter.place(Placement::Code0,
                  displacement ? by_case_count(cases.size(), "KKEKKA30.PFM", "KKEKKA31.PFM", "KKEKKA32.PFM")
                               : by_case_count(cases.size(), "KKEKKA10.PFM", "KKEKKA11.PFM", "KKEKKA12.PFM"));
    for (std::size_t k = 0; k < cases.size(); ++k) {
      const int j = cases[k];
      const int position = static_cast<int>(k);
      caption(chapter, position, j);
      const auto& c = trial.cases[j];
      checked_pair(chapter, case_field(position, 0), case_field(position, 30),
                   {"%8.1lf", c[kStress], "%6.1lf", c[kLimit]});
      if (displacement) {
        chapter.number(case_field(position, 3), "%8.3lf", c[kDisplacement]);
        chapter.number(case_field(position, 2), "%8.3lf", c[kDisplacementLimit]);
      }
    }
    chapter.number(kDecidedField, "%8.3lf", r.anchor_depths[i]);
    chapter.spacer();
  }
  const bool push_in_checked = r.bearing_checks[bearing_check::kPushIn] == 1;
  const bool pull_out_checked = r.bearing_checks[bearing_check::kPullOut] == 1;
  if (push_in_checked || pull_out_checked) {
    chapter.block_size(kShortResultBlock);
    chapter.place(Placement::Code0, by_case_count(cases.size(), "KKEKKA13.PFM", "KKEKKA23.PFM", "KKEKKA33.PFM"));
    bearing_rows(chapter, r, cases, 0, push_in_checked);
    bearing_rows(chapter, r, cases, 1, pull_out_checked);
    chapter.spacer();
  }
  unchecked_bearing(chapter, r);
  if (r.bearing_checks[bearing_check::kNegativeFriction] == 1) {
    const auto& f = r.negative_friction;
    chapter.block_size(4);
    chapter.place(Placement::Code0, "KKEKKA24.PFM");
    chapter.number(0, "%6.1lf", f[kBearingForce]);
    chapter.number(1, "%6.1lf", f[kBearingLimit]);
    chapter.judgement(2, 3, f[kBearingForce], f[kBearingLimit], Limit::AtMost);
    chapter.number(4, "%6.1lf", f[kBodyForce]);
    chapter.number(5, "%6.1lf", f[kBodyLimit]);
    chapter.judgement(6, 7, f[kBodyForce], f[kBodyLimit], Limit::AtMost);
    chapter.spacer();
  }
}

void write_summary(ChapterFile& chapter, const TrialResults& results, double anchorage_width,
                   const std::optional<PlateSectionSummary>& plate) {
  chapter.summary_heading(kTitle);
  chapter.place(Placement::Code1, "KEK_TITL.PFM");
  front_wall(chapter, results);
  tie_member(chapter, results);
  wales(chapter, results);
  switch (results.anchorage_kind) {
    case kAnchorPile:
      anchor_pile(chapter, results, anchorage_width);
      break;
    case kAnchorPlate:
      anchor_plate(chapter, results);
      plate_section(chapter, plate);
      break;
    case kAnchorPileGroup:
      coupled_piles(chapter, results);
      break;
  }
}

}  // namespace

void write_result_summary(const TrialResults& results, const formats::JobHeader& header, double anchorage_width) {
  ChapterFile chapter(formats::kResultSummaryChapter, kTitle, header);
  write_summary(chapter, results, anchorage_width, std::nullopt);
  chapter.close();
}

SummaryRewrite write_result_summary_with_plate(const formats::JobHeader& header, const PlateSectionSummary& plate) {
  if (!std::filesystem::exists(formats::kResultSummaryChapter)) return SummaryRewrite::NoSummary;
  const formats::TrialRead read = formats::read_trial_results(".", formats::TrialReading::Tolerant);
  if (!read.problems.empty()) return SummaryRewrite::Failed;
  ChapterFile chapter(formats::kResultSummaryChapter, kTitle, header);
  write_summary(chapter, read.results, anchorage_width_of_run(), plate);
  return chapter.commit() ? SummaryRewrite::Written : SummaryRewrite::Failed;
}

}  // namespace rqdx1trl
