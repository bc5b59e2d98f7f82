#include "engines/hikae/projection_search.h"

#include <cmath>
#include <functional>

#include "engines/common/shell.h"
#include "engines/hikae/anchor_pile_trials.h"

namespace hikae {

namespace {

constexpr double kStepTolerance = 1e-9;
// No anchor pile projects further above its virtual ground (m): a longer scan
// comes from levels no design holds.
constexpr double kLongestScan = 100.0;
constexpr double kStartStep = 0.001;
constexpr int kStartTries = 100;

// One case of one candidate: the method's case calculation at a projection
// and the distance it requires.
struct case_search {
  tie_length_context& ctx;
  tie_length_case& tables;
  int k;
  double* projection;                 // the working record's projection of the case
  std::function<bool()> calculate;    // false when the curves do not cover the case
  std::function<double()> zero_depth; // lm1 of the case after the calculation

  const hikae_input& input() const { return ctx.tables.input; }

  // The distance with the record's current projection (already calculated).
  double distance() {
    const double p = *projection;
    double l = zero_depth() / 3;
    if (input().virtual_projection_flag != 0) {
      l -= p;
      if (l < 0) platform::fatal_error("(ERROR)-計算した突出長がlm1/3を超えました.");
    }
    return required_distance(input().rounding(), PlaneMode::Trial, ctx, tables, k, p, l);
  }

  double distance_at(double p) {
    *projection = p;
    calculate();
    return distance();
  }

  double rising_bound() const {
    const double ref = plane_settings_of(input(), ctx.ground_below_tie).crossing_reference_depth;
    return ctx.neire.rising_depth[static_cast<std::size_t>(k)] - ref;
  }

  // The coarse scan from `start`, then the bisection between the last two
  // projections; false when no projection up to the bound meets the distance.
  bool scan(double start, double bound) {
    if (bound < start) {
      platform::fatal_error("(ERROR)-崩壊面の立ち上がり位置が交点の基準位置より上にあるため、突出長が検索できません.");
    }
    if (!(bound - start <= kLongestScan)) {
      platform::fatal_error("(ERROR)-突出長の検索範囲が大きすぎるため、突出長が検索できません.");
    }
    const std::vector<double> tries = coarse_projections(start, bound);
    double previous = start;
    for (std::size_t i = 0; i < tries.size(); ++i) {
      if (distance_at(tries[i]) <= input().distance) {
        *projection = i == 0 ? tries[i] : bisect(previous, tries[i]);
        return true;
      }
      previous = tries[i];
    }
    return false;
  }

  double bisect(double lower, double upper) {
    const double given = input().distance;
    double p = (lower + upper) / 2;
    for (int step = 0; step < kBisectionSteps; ++step) {
      const double d = distance_at(p);
      if (std::fabs(given - d) < kDistanceTolerance) return p;
      (d <= given ? upper : lower) = p;
      p = (lower + upper) / 2;
    }
    return p;
  }
};

bool search_case_chang(case_search& s) {
  double bound = s.rising_bound();
  if (s.input().virtual_projection_flag != 0) {
    s.distance_at(0.0);
    bound = s.zero_depth() / 3 - plane_settings_of(s.input(), s.ctx.ground_below_tie).crossing_reference_depth;
  }
  return s.scan(0.0, bound);
}

// The start of the scan: the least projection from 0.0 up whose case the
// curves cover.
double phri_start(case_search& s) {
  double p = 0.0;
  for (int attempt = 0; attempt < kStartTries; ++attempt) {
    *s.projection = p;
    if (!s.calculate()) {
      p += kStartStep;
      continue;
    }
    const bool within = s.distance() <= s.input().distance;
    if (attempt == 0 && !within) {
      p += kStartStep;
      continue;
    }
    if (attempt > 0 && within) {
      engine::show_notice("ﾒｯｾｰｼﾞ", "突出長なしで計算した距離と、指定した距離が非常に近いため、これ以上調整できません.",
                          platform::boxes::BoxIcon::Warning);
    }
    return p;
  }
  platform::fatal_error("(ERROR)-0.0～0.1の範囲でも指定した logＴs が基準曲線表内に収まっていません.");
}

bool search_case_phri(case_search& s) { return s.scan(phri_start(s), s.rising_bound()); }

// The candidates in order: for each the per-case searches of every computed
// case, then the checks with the found projections.
template <typename Record, typename SetUp, typename Calculate, typename Search>
bool search_candidates(tie_length_context& ctx, tie_length_result& result, Record& r, SetUp set_up,
                       Calculate calculate, Search search_case) {
  hikae_input& in = ctx.tables.input;
  anchor_pile_stage& stage = *ctx.pile;
  for (int i = 0; i < stage.candidates.count; ++i) {
    prepared_candidate c;
    if (!set_up(i, c)) continue;
    for (double& p : r.projection_length) p = 0.0;
    bool every_case = true;
    for (int k = 0; k < kCaseCount && every_case; ++k) {
      if (!case_computed(in, k)) continue;
      case_search s{ctx,
                    result.cases[static_cast<std::size_t>(k)],
                    k,
                    &r.projection_length[k],
                    [&] { return calculate().second; },
                    [&r, k] { return r.first_zero_depth[k]; }};
      every_case = search_case(s);
      if (every_case) in.projection[static_cast<std::size_t>(k)] = r.projection_length[k];
    }
    if (!every_case) continue;
    const auto [checks, covered] = calculate();
    if (covered && candidate_passes(in, checks)) {
      warn_adopted_candidate(stage.settings, stage.candidates, i, c);
      return true;
    }
  }
  return false;
}

}  // namespace

std::vector<double> coarse_projections(double start, double bound) {
  const double span = bound - start;
  int steps = static_cast<int>(std::floor(span / kProjectionStep));
  double remainder = span - steps * kProjectionStep;
  if (remainder > kStepTolerance) {
    ++steps;
  } else {
    remainder = 0.0;
  }
  std::vector<double> tries;
  double p = start;
  for (int i = 0; i <= steps; ++i) {
    tries.push_back(p);
    p += i + 1 == steps && remainder > 0.0 ? remainder : kProjectionStep;
  }
  tries.back() = steps > 0 ? bound : start;
  return tries;
}

void search_projection(tie_length_context& ctx, tie_length_result& result) {
  hikae_input& in = ctx.tables.input;
  anchor_pile_stage& stage = *ctx.pile;
  write_anchorage_trial_header(ctx.trials.get(), kAnchorPile, in.displacement_switch);
  bool found = false;
  if (stage.chang) {
    chang_values& r = stage.chang_result;
    found = search_candidates(
        ctx, result, r,
        [&](int i, prepared_candidate& c) {
          return set_up_chang_candidate(in, stage.settings, stage.candidates, i, r, c);
        },
        [&] { return std::pair{chang_cases_and_checks(in, 1, r, stage.diagrams), true}; }, search_case_chang);
  } else {
    phri_values& r = stage.phri_result;
    found = search_candidates(
        ctx, result, r,
        [&](int i, prepared_candidate& c) {
          return set_up_phri_candidate(in, stage.settings, stage.candidates, i, r, c);
        },
        [&] {
          int uncovered = 0;
          const case_check_result checks = phri_cases_and_checks(in, 1, r, stage.brackets, stage.curves, uncovered);
          return std::pair{checks, uncovered == 0};
        },
        search_case_phri);
  }
  if (!found) platform::fatal_error("(ERROR)-全てのケースで指定距離を満足する突出長は検索できません.");
}

}  // namespace hikae
