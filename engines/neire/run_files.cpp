/*
 * Writes the results that follow the section trial, reading the finished case, section and Rowe
 * records without changing them. The embedment method decides much of the content: safety factors
 * and Rowe ratios are written for free earth support alone, and the reaction file takes different
 * tables for each method. Depths below the tie are turned into levels on the way out.
 */
#include "engines/neire/run_files.h"

#include <cmath>
#include <memory>

#include "engines/common/rounding.h"
#include "engines/neire/result_records.h"
#include "formats/neire_dat.h"
#include "formats/neire_sik.h"
#include "formats/trial_files.h"

namespace neire {

namespace {

constexpr double kPiOverThree = 1.0471975511965976;

}  // namespace

void write_trial_verdict(std::FILE* trl, TrialVerdict verdict) { formats::write_zkeka(trl, static_cast<int>(verdict)); }

void write_trial_safety_factors(std::FILE* trl, const formats::CalNir& s, const formats::SectionCheckRecord& r) {
  if (s.method != formats::kFreeEarthSupport) return;
  for (int c = 0; c < s.case_count; ++c) {
    formats::write_znef(trl, c, r.tip_safety_factor[c], fes_required_factor(s, c));
  }
}

void write_trial_rowe_ratios(std::FILE* trl, const formats::CalNir& s, const formats::RoweRecord& rowe) {
  if (s.method != formats::kFreeEarthSupport || s.rowe_switch != 1) return;
  for (int c = 0; c < s.case_count; ++c) formats::write_zrow(trl, c, rowe.tip_ratio[c], rowe.required_ratio[c]);
}

void write_trial_embedment(std::FILE* trl, const formats::CalNir& s, const formats::SectionCheckRecord& r) {
  // A missing case: free earth support has no balance point (999.9); the
  // deflection curve's sea bottom and depth are both 999.9, so 0.
  const double missing = s.method == formats::kFreeEarthSupport ? kTopSentinelLevel : 0.0;
  double value[kWallCaseCount] = {missing, missing};
  for (int c = 0; c < s.case_count; ++c) {
    // The deflection curve yields a depth, so its level is the sea bottom less that depth: -8.0
    // and 4.5 give -12.5.
    value[c] =
        s.method == formats::kFreeEarthSupport ? r.required_tip_level[c] : r.sea_bottom_level[c] - r.case_depth[c];
  }
  formats::write_zneir(trl, value[0], value[1], r.tip_level);
}

void write_neire_dat(std::FILE* file, const formats::CalNir& s, const std::vector<std::unique_ptr<CaseResults>>& cases,
                     const formats::SectionCheckRecord& r, const formats::RoweRecord& rowe) {
  const auto dat = std::make_unique<formats::NeireDat>();
  dat->wall_width = r.width;
  dat->case_count = s.case_count;
  dat->free_earth_support = s.method == formats::kFreeEarthSupport;
  for (int c = 0; c < s.case_count; ++c) {
    // The vector must hold a non-null entry for each case below case_count.
    const CaseResults& results = *cases[c];
    if (dat->free_earth_support) {
      dat->reactions[c] = results.reaction;
      // The reduced force replaces the tie force in the copy, so the case's own results keep the
      // unreduced one. rowe_reduction must have filled this case before.
      if (s.rowe_switch == 1) dat->reactions[c].header[formats::kTieReaction] = rowe.reduced_tie[c];
      dat->virtual_bottoms[c] = results.virtual_bottom;
    } else {
      dat->reactions[c] = results.step;
      dat->moments[c] = moment_table_of(engine::DepthDatum{s.tie_level}, results.diagram);
    }
  }
  formats::write_neire_dat(file, *dat, s.tie_level);
}

double arc_length_term(engine::Rounding rounding, double kh, double ei) {
  // Written as negated tests so that a NaN stiffness or kh also gives 0.
  if (!(ei > 0) || !(kh > 0)) return 0.0;
  // With kh = 4000 and ei = 16000 the inner value is 0.0625, beta is 0.5 and the term about 2.094.
  const double beta = rounding.round_to_decimals(std::sqrt(std::sqrt(kh * 1.0 / 4.0 / ei)), 3);
  // A very small beta can round to 0, so it is tested again before it divides.
  return beta > 0 && std::isfinite(beta) ? kPiOverThree / beta : 0.0;
}

void write_exp_enk(std::FILE* file, const formats::CalNir& s, const CaseResults& cr,
                   const formats::SectionCheckRecord& r) {
  const engine::Rounding rounding = engine::Rounding::from_switch(s.rounding_switch);
  std::fprintf(file, "%lf\n", r.gov_pile_top_level);
  std::fprintf(file, "%lf\n", r.tip_level);
  std::fprintf(file, "%lf\n", r.a_corroded);
  std::fprintf(file, "%lf\n", arc_length_term(rounding, s.arc_kh, r.ei_corroded));
  const engine::DepthDatum tie{s.tie_level};
  // Each row gives two lines, one for its top and one for its bottom, so a jump in intensity
  // between rows is kept.
  for (int k = 0; k < cr.passive.count; ++k) {
    const pressure_load_row& row = cr.passive.rows[k];
    std::fprintf(file, "%lf,%lf\n", tie.level_of(row.top), row.intensity[0]);
    std::fprintf(file, "%lf,%lf\n", tie.level_of(row.bottom), row.intensity[1]);
  }
}

}  // namespace neire
