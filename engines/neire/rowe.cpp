/*
 * Reduces the moment and tie reaction of one case at a time and checks embedment depths, with all
 * results kept in a shared RoweRecord. rowe_reduction has to run first for a case, because it
 * stores the H and the required ratio that both depth checks read. Each value is rounded before it
 * feeds the next, so moving a rounding step changes the results. The last function reads the
 * finished flexibility numbers and the governing case, which the caller must have set.
 */
#include "engines/neire/rowe.h"

#include <cmath>
#include <string>

#include "engines/common/rounding.h"
#include "engines/common/shell.h"

namespace neire {

namespace {

// Constants of a * omega^-0.2 + b; the depth ratio subtracts b instead. For omega = 1024 the power
// is 0.25, so the ordinary moment factor is 3.8625 * 0.25 + 0.2255 = 1.1911 to 4 decimals.
struct CurveConstants {
  double a, b;
};
// Per case: ordinary, seismic.
constexpr CurveConstants kTieFactor[2] = {{1.8259, 0.6232}, {2.3174, 0.5514}};
constexpr CurveConstants kMomentFactor[2] = {{3.8625, 0.2255}, {4.5647, 0.1329}};
constexpr CurveConstants kDepthRatio[2] = {{4.951, 0.2486}, {5.0916, 0.2591}};
constexpr double kExponent = -0.2;
constexpr double kSmallestOmega = 500.0;
constexpr double kLargestOmega = 15000.0;

// H^4 / (E I) with E in MN/m2 and I in m4.
double flexibility(engine::Rounding rounding, double h, double e, double i) {
  // e comes in kN/mm2 and i in cm4/m, hence the factors 1000 and 1e-8. With h = 10, e = 200 and i
  // = 50000 the result is 100.
  return rounding.round_to_decimals(std::pow(h, 4) / e / 1000.0 / i / 1e-8, 3);
}

double curve(double omega, double a) { return a * std::pow(omega, kExponent); }

bool outside_range(double omega) { return omega < kSmallestOmega || omega > kLargestOmega; }

}  // namespace

double rowe_reduction(engine::Rounding rounding, int c, formats::RoweRecord& r, const RoweInputs& in) {
  // The negated form also stops the run on NaN, which fails every comparison.
  if (!(in.k > 0 && in.e > 0 && in.i_before > 0 && in.i_after > 0 && in.h > 0)) {
    platform::fatal_error("(ERROR)-ロウの方法の計算に必要な値(k,E,I,H)が0以下です.");
  }
  r.section_switch = in.section_switch;
  r.k = in.k;
  r.e = in.e;
  r.i[0] = in.i_before;
  r.i[1] = in.i_after;
  r.h[c] = in.h;
  r.max_moment[c] = in.max_moment;
  r.tie_reaction[c] = in.tie_reaction;

  r.rho[c] = flexibility(rounding, in.h, in.e, in.section_switch == 0 ? in.i_before : in.i_after);
  r.omega[c] = rounding.round_to_decimals(in.k * r.rho[c], 3);
  r.rho_before[c] = flexibility(rounding, in.h, in.e, in.i_before);
  r.omega_before[c] = rounding.round_to_decimals(in.k * r.rho_before[c], 3);
  // A small positive product can round to 0 at 3 decimals, and 0 to a negative power is not
  // finite.
  if (!(r.omega[c] > 0 && r.omega_before[c] > 0)) {
    platform::fatal_error("(ERROR)-ロウの方法のシミラリティナンバー(ω)が0になりました.");
  }

  r.tie_factor[c] = rounding.round_to_decimals(curve(r.omega[c], kTieFactor[c].a) + kTieFactor[c].b, 4);
  r.reduced_tie[c] = rounding.round_to_decimals(in.tie_reaction * r.tie_factor[c], 3);
  r.moment_factor[c] = rounding.round_to_decimals(curve(r.omega[c], kMomentFactor[c].a) + kMomentFactor[c].b, 4);
  r.reduced_moment[c] = rounding.round_to_decimals(in.max_moment * r.moment_factor[c], 3);
  // The required depth ratio uses the flexibility before corrosion, whichever section the switch
  // picks for the tie and moment factors.
  r.required_ratio[c] = rounding.round_to_decimals(curve(r.omega_before[c], kDepthRatio[c].a) - kDepthRatio[c].b, 4);
  return r.reduced_moment[c];
}

void rowe_check_embedment(engine::Rounding rounding, int c, formats::RoweRecord& r, double required_depth) {
  r.fes_depth[c] = required_depth;
  r.adopted_depth[c] = required_depth;
  r.actual_ratio[c] = r.h[c] > 0 ? rounding.round_to_decimals(required_depth / r.h[c], 4) : 0.0;
  r.check[c] = r.required_ratio[c] <= r.actual_ratio[c] ? 1 : 0;
  // With H = 10 and a required ratio of 0.45, a depth of 4 gives 0.4 and fails, so 4.5 is adopted.
  if (r.check[c] == 0) r.adopted_depth[c] = rounding.round_to_decimals(r.h[c] * r.required_ratio[c], 3);
}

void rowe_check_decided_tip(engine::Rounding rounding, int c, formats::RoweRecord& r, double tip_depth) {
  r.tip_depth[c] = rounding.round_to_decimals(tip_depth, 3);
  r.tip_ratio[c] = r.h[c] > 0 ? rounding.round_to_decimals(r.tip_depth[c] / r.h[c], 4) : 0.0;
  r.tip_check[c] = r.required_ratio[c] <= r.tip_ratio[c] ? 1 : 0;
}

void check_similarity_number(const formats::RoweRecord& r, int case_count) {
  std::string lines;
  if (outside_range(r.omega[kOrdinaryCase])) lines += "ﾀｲ材･Mmax用[常  時]\n";
  // The number behind the depth ratio is tested for the governing case alone, the one behind the
  // tie and moment factors for each case run.
  if (r.governing_case == kOrdinaryCase && outside_range(r.omega_before[kOrdinaryCase])) lines += "根入れ長用\n";
  if (case_count == 2) {
    if (outside_range(r.omega[kSeismicCase])) lines += "ﾀｲ材･Mmax用[地震時]\n";
    if (r.governing_case == kSeismicCase && outside_range(r.omega_before[kSeismicCase])) lines += "根入れ長用\n";
  }
  if (lines.empty()) return;
  engine::ask_or_end(lines + "\n上記のシミラリティナンバー(ω)が範囲外の可能性があります.\n\n計算を続行しますか？");
}

}  // namespace neire
