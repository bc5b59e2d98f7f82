/*
 * Turns the anchor plate's section checks into files and a result for the caller.
 * check_anchor_plate reads the loads, runs the checks and reads the job header before it writes
 * anything, so a refusal at one of these steps leaves both reports untouched. It then writes the
 * chapter and, if that worked, passes the checks through plate_section_summary into the run's
 * result summary. A failed write is reported beside the results, not instead of them.
 */
#include "app/anchorplate/plate_section_check.h"

#include "app/anchorplate/plate_chapter.h"
#include "formats/cal_file_inf.h"
#include "formats/report_chapters.h"
#include "platform/text.h"
#include "reports/rqdx1trl/trial_chapters.h"

namespace anchorplate {

namespace {

constexpr const char* kCheckCaption = "断面計算";

using rqdx1trl::PlateCheckRow;
using rqdx1trl::PlateDirectionChecks;

// The normal case, cases[0], must be present because the bar name and pitch come from it. Other
// cases may be absent: they get no row, and the rows that follow keep their own case number k.
PlateDirectionChecks sigma_rows(const std::array<std::optional<CCalBanSigma>, kCaseCount>& cases) {
  PlateDirectionChecks direction{cases[0]->results().TekKei, cases[0]->Pit, {}};
  for (int k = 0; k < kCaseCount; ++k) {
    const auto& check = cases[static_cast<std::size_t>(k)];
    if (!check) continue;
    const CCalBanSigma::Results& r = check->results();
    direction.rows.push_back(
        {k,
         false,
         {{r.Sigmas, check->Sigmasa}, {r.Sigmac, check->Sigmaca}, {r.Tau, check->Taua}, {r.Tauzero, check->Tauzeroa}}});
  }
  return direction;
}

// The ultimate limit state of every case, then the serviceability limit
// state, which the normal case's object holds.
PlateDirectionChecks gamma_rows(const std::array<std::optional<CCalBanGanma>, kCaseCount>& cases, int case_count) {
  // Answers 0, 1 and 3 are ratios, so 1.0 is their limit; answer 2 is measured against Wlim
  // instead.
  constexpr double kRatioLimit = 1.0;
  const CCalBanGanma& normal = *cases[0];
  PlateDirectionChecks direction{normal.results().TekKei, normal.Pit, {}};
  // Unlike sigma_rows, this loop has no test for an absent case, so the first case_count entries
  // must all be filled.
  for (int k = 0; k < case_count; ++k) {
    const auto& ans = cases[static_cast<std::size_t>(k)]->results().ans;
    direction.rows.push_back({k, false, {{ans[0], kRatioLimit}, {ans[1], kRatioLimit}}});
  }
  const CCalBanGanma::Results& r = normal.results();
  direction.rows.push_back({0, true, {{r.ans[2], r.Wlim}, {r.ans[3], kRatioLimit}}});
  return direction;
}

}  // namespace

rqdx1trl::PlateSectionSummary plate_section_summary(const PlateChecks& checks) {
  rqdx1trl::PlateSectionSummary summary;
  // Any method other than kAllowableStresses counts as limit states, and this choice also decides
  // which of the two check arrays is read.
  const bool limit_states = checks.method != kAllowableStresses;
  summary.method =
      limit_states ? rqdx1trl::PlateSectionMethod::LimitStates : rqdx1trl::PlateSectionMethod::AllowableStresses;
  for (std::size_t d = 0; d < kDirectionCount; ++d) {
    summary.directions[d] =
        limit_states ? gamma_rows(checks.gamma_checks[d], checks.case_count) : sigma_rows(checks.sigma_checks[d]);
  }
  return summary;
}

PlateCheckOutcome check_anchor_plate(const app::ProjectData& data) {
  PlateCheckOutcome outcome;
  PlateLoads loads;
  // On a refusal the function returns with outcome.results at its defaults, so its checks pointer
  // is null; callers must test refusal first.
  if (const auto read = read_plate_loads(platform::find_file_ci(kPlateLoadsFileName), loads); !read) {
    outcome.refusal = PlateRefusal{read.message, kCheckCaption};
    return outcome;
  }
  auto checked = check_plate_sections(loads, data.anchor_plate, data.basic_conditions.rounding_rule);
  if (auto* refused = std::get_if<PlateRefusal>(&checked)) {
    outcome.refusal = std::move(*refused);
    return outcome;
  }
  // The variant holds PlateChecks here, since the refusal alternative has already returned.
  auto checks = std::make_shared<const PlateChecks>(std::move(std::get<PlateChecks>(checked)));

  formats::JobHeader header;
  // A missing CAL_FILE.INF is no error: the header stays blank (six zeros, no name).
  if (const formats::JobHeaderRead read = formats::read_job_header_checked(header);
      read.status == formats::JobHeaderRead::Status::Damaged) {
    outcome.refusal = PlateRefusal{std::string(formats::kJobHeaderFile) + " の " + std::to_string(read.damaged_line) +
                                  " 行目の途中に改行文字(CR)があります。",
                              kCheckCaption};
    return outcome;
  }
  // The summary is rewritten in the else branch, so a chapter that cannot be written leaves the
  // summary as it was. Of the rewrite's outcomes just Failed is a problem; a run that has no
  // summary passes through silently.
  if (!write_plate_chapter(header, *checks, loads, data.anchor_plate)) {
    outcome.chapter_problem =
        PlateRefusal{std::string("帳票ファイル(") + kPlateChapterName + ")が作成できません。", kCheckCaption};
  } else if (rqdx1trl::write_result_summary_with_plate(header, plate_section_summary(*checks)) ==
             rqdx1trl::SummaryRewrite::Failed) {
    outcome.chapter_problem =
        PlateRefusal{std::string("計算結果の帳票ファイル(") + formats::kResultSummaryChapter + ")に断面計算の結果を書き込めません。",
                     kCheckCaption};
  }
  // The checks move out last because both writers above still read them. This line also runs after
  // a chapter problem, so the results can still be shown.
  outcome.results = {std::move(checks), loads.case_set, loads.towing_flag};
  return outcome;
}

}  // namespace anchorplate
