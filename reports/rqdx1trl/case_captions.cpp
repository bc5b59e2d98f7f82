#include "reports/rqdx1trl/trial_chapters.h"

namespace rqdx1trl {

namespace {

constexpr std::string_view kCaptions[kCaseCount] = {"常    時", "地 震 時", "けん引時"};
constexpr std::string_view kLimitStateCaptions[kCaseCount] = {"使用限界状態(常    時)", "終局限界状態(地 震 時)",
                                                          "使用限界状態(けん引時)"};

}  // namespace

std::string_view case_caption(int j, bool limit_states) {
  return limit_states ? kLimitStateCaptions[j] : kCaptions[j];
}

bool uses_limit_state_captions(int section_kind) { return section_kind == formats::kPortPcKind; }

bool judged_by_moment(int section_kind) {
  return section_kind == formats::kPcKind || section_kind == formats::kPortPcKind;
}

std::string_view unit_end(int section_kind) {
  const bool sheet_pile = section_kind == formats::kSteelKind || judged_by_moment(section_kind);
  return sheet_pile ? "/m)" : ")  ";
}

const std::array<std::array<double, 5>, kCaseCount>& plate_cases(const TrialResults& results) {
  static const AnchorTrial kNone;
  return results.anchor_trials.empty() ? kNone.cases : results.anchor_trials.front().cases;
}

std::string_view by_case_count(std::size_t cases, std::string_view three, std::string_view two,
                               std::string_view one) {
  if (cases >= 3) return three;
  return cases == 2 ? two : one;
}

}  // namespace rqdx1trl
