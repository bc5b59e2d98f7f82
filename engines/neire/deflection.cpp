/*
 * Finds how deep a wall held by a tie must go, from the depth at which the end angle of a simple
 * beam vanishes, and then the bending moments of that beam. deflection_embedment cuts the net
 * loads at trial depths, brackets the deepest sign change of the angle and halves the bracket. It
 * leaves the cut loads in `step` with both reactions in the header; deflection_max_moment reads
 * them there, so it runs afterwards on that table. Depths count downwards from the tie and levels
 * upwards, with DepthDatum converting between them.
 */
#include "engines/neire/deflection.h"

#include <cmath>
#include <vector>

#include "engines/common/candpick_exchange.h"
#include "engines/common/rounding.h"
#include "engines/common/shell.h"
#include "engines/neire/strip_tables.h"

namespace neire {

namespace {

// Three-point Gauss-Legendre rule on [-1, 1]. It is exact up to degree 5, and the integrand in
// deflection_angle is at most of degree 4 (a linear load times a cubic), so one application per
// strip is enough.
constexpr double kGaussNodes[3] = {-0.774596669241, 0.0, 0.774596669241};
constexpr double kGaussWeights[3] = {0.5555555555555556, 0.888888888888, 0.5555555555555556};
constexpr double kAngleTolerance = 0.00005;
constexpr double kSmallestBracket = 1e-6;
constexpr int kMaxBisections = 30;
constexpr double kZeroTolerance = 0.00001;
constexpr double kTrialStep = 1.0;
constexpr double kSameDepth = 0.001;
// Trial depths are 1 m apart: this many reach far below any wall.
constexpr std::size_t kMaxTrials = 1000;

double rd3(engine::Rounding rounding, double value) { return rounding.round_to_decimals(value, 3); }

// One trial row: the loads cut at z, the angle and both reactions.
formats::DeflectionAngleTable::AngleRow trial_at(engine::Rounding rounding, const formats::LoadStripTable& loads,
                                                 double z, formats::LoadStripTable& step) {
  build_step_loads(loads, z, step);
  const double angle = deflection_angle(step);
  const StripSums sums = strip_forces(rounding, step);
  // Moments about the tie: the support at z alone balances them, so its reaction is moment / z. z
  // must not be 0, which the check of the sea bottom depth in deflection_embedment ensures.
  const double bottom = sums.moment / z;
  return {z, angle, sums.force - bottom, bottom};
}

// The depth of the second trial: the next whole metre below the sea bottom.
double second_trial_depth(const engine::DepthDatum& tie, double sea_bottom_depth) {
  const double level = tie.level_of(sea_bottom_depth);
  double next = std::floor(level);
  // A sea bottom on a whole metre would give the first trial depth again, so the step goes one
  // metre further. Level -10.3 becomes -11 by floor alone; -10.0 has the floor -10, differs by 0
  // and is moved to -11.
  if (std::fabs(level - next) < kSameDepth) next -= kTrialStep;
  return tie.depth_of(next);
}

struct Moment {
  double moment = 0, shear = 0;
};

Moment moment_at(formats::LoadStripTable& work, const formats::LoadStripTable& step, double z) {
  const engine::IntegrationResult r = engine::integrate_load_to_depth(
      {engine::IntegrationMode::WithOtherForces, false, std::nullopt}, work.count, neire::strip_columns(work),
      step.header[formats::kTieReaction], step.header[formats::kLoadTopHeight], z);
  return {r.moment, r.force};
}

}  // namespace

// The strips must be in order of depth, since the walk ends at the first one that starts at or
// below z. `out` must not be the same table as `loads`, because it is emptied before the strips
// are read.
void build_step_loads(const formats::LoadStripTable& loads, double z, formats::LoadStripTable& out) {
  // The header outlives the reset: deflection_embedment sets the load top height once and then
  // cuts the loads into the same table for every trial.
  const double header[3] = {out.header[0], out.header[1], out.header[2]};
  out = formats::LoadStripTable{};
  for (int j = 0; j < 3; ++j) out.header[j] = header[j];
  for (int i = 0; i < loads.count; ++i) {
    if (z <= loads.top[i]) return;
    append_strip(out, loads.top[i], loads.bottom[i], loads.intensity_top[i], loads.intensity_bottom[i]);
    out.concentrated_force[i] = loads.concentrated_force[i];
    if (z > loads.bottom[i]) continue;
    double at_z = loads.intensity_bottom[i];
    engine::interpolate_linear(loads.top[i], loads.intensity_top[i], loads.bottom[i], loads.intensity_bottom[i], z,
                               at_z);
    out.bottom[i] = z;
    out.intensity_bottom[i] = at_z;
    if (std::fabs(loads.bottom[i] - z) >= kBoundaryTolerance) out.concentrated_force[i] = 0;
    return;
  }
}

// Sums -P a (L^2 - a^2) / (6 L) over the loads, with L the bottom of the last strip. A force of 10
// at a = 5 on L = 10 gives -(100 - 25) * 5 * 10 / 10 / 6 = -62.5. Loads above the tie have a
// negative depth and act through an overhang: L / 6 times their moment at the tie turns the
// support the other way.
double deflection_angle(const formats::LoadStripTable& loads) {
  if (loads.count == 0) return 0;
  const double span = loads.bottom[loads.count - 1];
  double result = 0;
  for (int i = 0; i < loads.count; ++i) {
    const double t = loads.top[i];
    const double b = loads.bottom[i];
    double sum = 0;
    for (int n = 0; n < 3; ++n) {
      // Maps the node from [-1, 1] onto [t, b]; the matching factor (b - t) / 2 is applied to the
      // whole sum after the loop.
      const double xi = (b - t) * 0.5 * kGaussNodes[n] + (t + b) * 0.5;
      double p = loads.intensity_top[i];
      engine::interpolate_linear(t, loads.intensity_top[i], b, loads.intensity_bottom[i], xi, p);
      sum += (xi >= 0 ? (span * span - xi * xi) * p * xi / span / 6.0 : (span / 6.0) * p * xi) * kGaussWeights[n];
    }
    result -= (b - t) * 0.5 * sum;
    const double force = loads.concentrated_force[i];
    if (std::fabs(force) > 0) {
      const double a = b;
      result -= a >= 0 ? (span * span - a * a) * a * force / span / 6.0 : (span / 6.0) * force * a;
    }
  }
  return result;
}

void deflection_embedment(engine::Rounding rounding, const engine::DepthDatum& tie, double safety_factor,
                          const formats::LoadStripTable& loads, formats::LoadStripTable& step,
                          formats::DeflectionAngleTable& table, double sea_bottom_depth, const WallLengthInputs& wall) {
  if (!(sea_bottom_depth > 0)) {
    platform::fatal_error("(ERROR)-たわみ曲線法の設計海底面がタイ材取付高より下にありません.");
  }
  if (loads.count == 0) platform::fatal_error("(ERROR)-たわみ曲線法たわみ角０点が検索出来ませんでした.");
  step = formats::LoadStripTable{};
  step.header[formats::kLoadTopHeight] = loads.header[formats::kLoadTopHeight];
  const double last_bottom = loads.bottom[loads.count - 1];

  // Trial depths down the whole loaded length; the deepest sign change of
  // the angle brackets the zero.
  std::vector<formats::DeflectionAngleTable::AngleRow> trials;
  int last_change = -1;
  for (double z = sea_bottom_depth; z < last_bottom;) {
    if (trials.size() >= kMaxTrials) {
      platform::fatal_error("(ERROR)-たわみ曲線法最終土層下端が深すぎるため領域が確保できません.");
    }
    trials.push_back(trial_at(rounding, loads, z, step));
    const std::size_t k = trials.size() - 1;
    if (k > 0 && trials[k].angle * trials[k - 1].angle < 0) last_change = static_cast<int>(k);
    z = k == 0 ? second_trial_depth(tie, sea_bottom_depth) : z + kTrialStep;
  }
  if (last_change < 0) platform::fatal_error("(ERROR)-たわみ曲線法たわみ角０点が検索出来ませんでした.");
  // Rows 0 to last_change are kept and row n takes the zero itself, so n must still be a valid
  // index. The table's count is n and leaves that row out.
  const int n = last_change + 1;
  if (n >= formats::kMaxDeflectionRows) {
    platform::fatal_error("(ERROR)-たわみ曲線法最終土層下端が深すぎるため領域が確保できません.");
  }

  double a = trials[n - 2].depth;
  double angle_a = trials[n - 2].angle;
  double b = trials[n - 1].depth;
  double m = a;
  double angle_m = angle_a;
  // angle_a keeps the sign of the upper end, so the zero stays between a and b. Neighbouring
  // trials are about 1 m apart at most, and 20 halvings bring that below 1e-6, so the bracket
  // width ends the loop if the angle tolerance does not.
  for (int count = 1;; ++count) {
    m = 0.5 * (a + b);
    build_step_loads(loads, m, step);
    angle_m = deflection_angle(step);
    if (angle_a * angle_m >= 0) {
      a = m;
      angle_a = angle_m;
    } else {
      b = m;
    }
    if (std::fabs(angle_m) <= kAngleTolerance || b - a < kSmallestBracket) break;
    if (count >= kMaxBisections) {
      platform::fatal_error("(ERROR)-たわみ角の符号変化は検出しましたが､その中にゼロ点は存在しません.");
    }
  }

  table = formats::DeflectionAngleTable{};
  table.count = n;
  for (int k = 0; k < n; ++k) table.rows[k] = trials[k];
  build_step_loads(loads, m, step);
  const StripSums sums = strip_forces(rounding, step);
  auto& zero = table.rows[n];
  zero.depth = rd3(rounding, m);
  zero.angle = rd3(rounding, angle_m);
  zero.bottom = rd3(rounding, sums.moment / m);
  // The tie takes what the rounded bottom reaction leaves, so the two add up to the total load.
  zero.tie = sums.force - zero.bottom;
  step.header[formats::kBottomReaction] = zero.bottom;
  step.header[formats::kTieReaction] = zero.tie;

  table.sea_bottom_level = tie.level_of(sea_bottom_depth);
  table.zero_angle_level = rd3(rounding, tie.level_of(m));
  // With the sea bottom at -1, the zero at -1.848 and a factor of 1.2 the depth is 1.018. A pile
  // top at 2 then gives a length of 4.018, which a unit of 0.5 raises to 4.5, with the tip at
  // -2.5.
  table.required_depth = rd3(rounding, (table.sea_bottom_level - table.zero_angle_level) * safety_factor);
  table.pile_top_level = wall.pile_top_level;
  table.length = wall.pile_top_level - (table.sea_bottom_level - table.required_depth);
  table.rounded_length = round_up_to_unit(rounding, table.length, wall.rounding_unit);
  table.tip_level = wall.pile_top_level - table.rounded_length;
}

namespace {

struct MomentCandidate {
  int row = 0;  // the diagram row below the zero of the shear
  double depth = 0, moment = 0, shear = 0;
};

MomentCandidate zero_shear_between(formats::LoadStripTable& work, const formats::LoadStripTable& step,
                                   const MomentDiagram& t, int row) {
  double upper = t.depth[row - 1];
  double lower = t.depth[row];
  double upper_shear = t.shear[row - 1];
  // Starts from the row above the crossing, so a shear already within the tolerance there is
  // returned without any halving.
  MomentCandidate c{row, upper, t.moment[row - 1], upper_shear};
  // Where a concentrated force makes the shear jump over 0, the tolerance may never be met. The
  // halvings then close in on the jump, and the last midpoint is returned without an error.
  for (int count = 0; std::fabs(c.shear) > kZeroTolerance && count < kMaxBisections; ++count) {
    const double mid = 0.5 * (upper + lower);
    const Moment at = moment_at(work, step, mid);
    c = {row, mid, at.moment, at.shear};
    if (upper_shear * at.shear <= 0) {
      lower = mid;
    } else {
      upper = mid;
      upper_shear = at.shear;
    }
  }
  return c;
}

// The first point of zero moment below the first candidate; the end of the
// loads (moment 0 there) when the moment keeps its sign down to the end.
Moment zero_moment_below(formats::LoadStripTable& work, const formats::LoadStripTable& step, const MomentDiagram& t,
                         int first_row, double& depth) {
  const double reference = t.moment[first_row - 1];
  for (int r = first_row; r < t.count; ++r) {
    // A product of 0 is no change of sign, so the end row with its moment of 0 is passed over here
    // and handled after the loop.
    if (reference * t.moment[r] >= 0) continue;
    double same_sign = t.depth[r - 1];  // same sign as the reference
    double other_sign = t.depth[r];
    Moment at{t.moment[r], t.shear[r]};
    depth = other_sign;
    for (int count = 0; std::fabs(at.moment) > kZeroTolerance && count < kMaxBisections; ++count) {
      depth = 0.5 * (same_sign + other_sign);
      at = moment_at(work, step, depth);
      (at.moment * reference > 0 ? same_sign : other_sign) = depth;
    }
    return {0.0, at.shear};
  }
  depth = t.depth[t.count - 1];
  return {0.0, t.shear[t.count - 1]};
}

}  // namespace

void deflection_max_moment(const engine::DepthDatum& tie, int case_index, formats::LoadStripTable& step,
                           MomentDiagram& table) {
  // Strip 0 is taken as the zero-load part, so the loads begin at the top of strip 1. The height
  // must be set before moment_diagram_rows hands it to the integration.
  step.header[formats::kLoadTopHeight] = step.count > 1 ? -step.top[1] : 0.0;
  moment_diagram_rows(step, table, std::nullopt);
  formats::LoadStripTable work = step;

  std::vector<MomentCandidate> candidates;
  // The tie reaction gives the sign of the shear just below the tie, and each crossing makes the
  // new sign the reference. With 10 over 8 m and a reaction of 40, the shear is 0 at 4 m, which
  // changes nothing, and -5 at 4.5 m, which gives a candidate; the search then returns the row at
  // 4 m.
  double reference = step.header[formats::kTieReaction];
  for (int r = 1; r < table.count; ++r) {
    if (table.depth[r] <= 0 || reference * table.shear[r] >= 0) continue;
    candidates.push_back(zero_shear_between(work, step, table, r));
    reference = table.shear[r];
  }
  if (candidates.empty()) platform::fatal_error("(ERROR)-たわみ曲線法最大曲げモーメント位置が検索出来ませんでした.");

  std::vector<formats::CandidateEntry> entries;
  for (const MomentCandidate& c : candidates) entries.push_back({tie.level_of(c.depth), c.moment});
  const MomentCandidate& chosen =
      candidates[engine::choose_candidate(case_index, formats::CandidateKind::MaximumMoment, entries)];
  const int max_row = table.count;
  // Both results go behind the diagram rows without raising `count`, so loops over the diagram do
  // not meet them. moment_diagram_rows stops two rows short of the capacity to leave this room.
  table.depth[max_row] = chosen.depth;
  table.moment[max_row] = chosen.moment;
  table.shear[max_row] = chosen.shear;
  table.max_row = max_row;

  double zero_depth = 0;
  const Moment zero = zero_moment_below(work, step, table, candidates.front().row, zero_depth);
  table.depth[max_row + 1] = zero_depth;
  table.moment[max_row + 1] = 0;
  table.shear[max_row + 1] = zero.shear;
  table.second_row = max_row + 1;
}

}  // namespace neire
