/*
 * These helpers choose the wording that the trial chapters and the summary share: case captions,
 * units, width notes and templates. The section kind decides whether stresses or moments are
 * judged, and the width rule builds on that, so unit and note agree.
 */
#include "reports/rqdx1trl/trial_chapters.h"

#include <cmath>
#include <cstdio>

#include "formats/hikae_sik.h"

namespace rqdx1trl {

namespace {

constexpr std::string_view kCaptions[kCaseCount] = {"常    時", "地 震 時", "けん引時"};
constexpr std::string_view kLimitStateCaptions[kCaseCount] = {"使用限界状態(常    時)", "終局限界状態(地 震 時)",
                                                          "使用限界状態(けん引時)"};

}  // namespace

// `j` is not checked; it must lie between 0 and `kCaseCount` - 1.
std::string_view case_caption(int j, bool limit_states) {
  return limit_states ? kLimitStateCaptions[j] : kCaptions[j];
}

bool uses_limit_state_captions(int section_kind) { return section_kind == formats::kPortPcKind; }

bool judged_by_moment(int section_kind) {
  return section_kind == formats::kPcKind || section_kind == formats::kPortPcKind;
}

namespace {

// A width that the trial files' six decimals and the input's three give as
// 1 m.
constexpr double kMetreWidthTolerance = 0.0005;  // m

bool is_sheet_pile(int section_kind) { return section_kind == formats::kSteelKind || judged_by_moment(section_kind); }

// A width of 0.999 differs by 0.001, more than the tolerance, and counts as other than 1 m.
bool over_the_anchorage_width(int section_kind, double anchorage_width) {
  return is_sheet_pile(section_kind) && std::fabs(anchorage_width - 1.0) >= kMetreWidthTolerance;
}

}  // namespace

// A run without a stored width is treated as 1 m.
double anchorage_width_of_run() { return formats::read_anchor_pile_width(".").value_or(1.0); }

std::string_view unit_end(int section_kind, double anchorage_width) {
  if (!is_sheet_pile(section_kind)) return ")  ";
  return over_the_anchorage_width(section_kind, anchorage_width) ? "/Ba)" : "/m)";
}

std::optional<std::string> anchorage_width_note(int section_kind, double anchorage_width) {
  if (!over_the_anchorage_width(section_kind, anchorage_width)) return std::nullopt;
  char text[96];
  std::snprintf(text, sizeof text, "Ba：控え工の有効幅 %1.3f m", anchorage_width);
  return std::string(text);
}

const std::array<std::array<double, 5>, kCaseCount>& plate_cases(const TrialResults& results) {
  // Static, because the function returns a reference into it when there is no trial.
  static const AnchorTrial kNone;
  return results.anchor_trials.empty() ? kNone.cases : results.anchor_trials.front().cases;
}

std::string_view by_case_count(std::size_t cases, std::string_view three, std::string_view two,
                               std::string_view one) {
  // A count of 0 also takes the one-case text.
  if (cases >= 3) return three;
  return cases == 2 ? two : one;
}

}  // namespace rqdx1trl
