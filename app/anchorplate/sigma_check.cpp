/*
 * Checks a one-metre strip of the plate by allowable stresses. SetSigma completes the allowables
 * first, since CalSigma's search compares against them to decide when to stop. For each bar tried,
 * compute_bar overwrites the shared results_ and passes judges them, so afterwards results_
 * describes the last bar tried. Rounded values feed the later formulas, which makes the order and
 * the number of decimals part of the result.
 */
#include "app/anchorplate/sigma_check.h"

#include <algorithm>
#include <cmath>

namespace anchorplate {

namespace {

constexpr double kModularRatio = 15.0;
constexpr int kRatioDecimals = 6;
// Serves twice: an allowable below it counts as not given, and a strength this close to a table
// row matches that row.
constexpr double kNotGiven = 0.0001;
constexpr double kExceptionalFactor = 1.5;  // seismic and towing cases

// σsa by bar grade.
constexpr std::array<double, kBarGradeCount> kBarAllowable = {137, 176, 176, 176, 196, 216};
constexpr int kRoundBarGrades = 2;  // grades 0 and 1 are round bars

struct StrengthRow {
  double fdck;
  double Sigmaca;
  double Taua;
  double bond_round;     // τ0a of round bars
  double bond_deformed;  // τ0a of deformed bars
};
constexpr std::array<StrengthRow, 5> kStrengthRows = {{
    {18, 7, 0.40, 0.70, 1.4},
    {21, 8, 0.42, 0.75, 1.5},
    {24, 9, 0.45, 0.80, 1.6},
    {30, 11, 0.50, 0.90, 1.8},
    {40, 14, 0.55, 1.00, 2.0},
}};

// The row of f'ck; the strongest row also serves every strength above it.
const StrengthRow* strength_row(double fdck) {
  for (const StrengthRow& row : kStrengthRows) {
    if (std::fabs(row.fdck - fdck) < kNotGiven) return &row;
  }
  return fdck > kStrengthRows.back().fdck ? &kStrengthRows.back() : nullptr;
}

// The factor applies to table values alone, so a given 150 stays 150 in a seismic case while a
// missing value becomes 196 * 1.5 = 294. Values filled once count as given, so a second SetSigma
// for another case would keep them.
void fill_when_not_given(double& allowable, double table_value, double factor) {
  if (allowable < kNotGiven) allowable = table_value * factor;
}

}  // namespace

bool CCalBanSigma::SetSigma(int inCase, int inTksyu, double infdck) {
  const double factor = inCase != 0 ? kExceptionalFactor : 1.0;
  // The grade is one of the page's list; the clamp only keeps the read inside the table.
  const int grade = std::clamp(inTksyu, 0, kBarGradeCount - 1);
  // Filled before the strength lookup, so the bar allowable is set even when the function returns
  // false.
  fill_when_not_given(Sigmasa, kBarAllowable[static_cast<std::size_t>(grade)], factor);
  const StrengthRow* row = strength_row(infdck);
  if (row == nullptr) return false;
  fill_when_not_given(Sigmaca, row->Sigmaca, factor);
  fill_when_not_given(Taua, row->Taua, factor);
  fill_when_not_given(Tauzeroa, grade < kRoundBarGrades ? row->bond_round : row->bond_deformed, factor);
  return true;
}

// Here inCase is the reinforcement direction, not the load case it means in SetSigma. The strip
// does not depend on the bar, so it is computed once, and Be is stored here because compute_bar
// does not set it.
int CCalBanSigma::CalSigma(int inCase, int inUseTk) {
  const StripDimensions strip = strip_dimensions(BanAtsu, Kaburi, Tenba, Katan);
  results_.Be = strip.Be;
  return search_bars(inUseTk, [&](int bar) {
    compute_bar(inCase, bar, strip);
    return passes();
  });
}

void CCalBanSigma::compute_bar(int direction, int bar, const StripDimensions& strip) {
  const DeformedBar& deformed = kDeformedBars[static_cast<std::size_t>(bar)];
  const BarLayer layer = bar_layer(deformed, Pit, round_);
  const CrackedSection section = cracked_section(layer.TAs, strip.d, kModularRatio, kRatioDecimals, round_);
  Results& r = results_;
  r.TekKei = deformed.name;
  r.TAs = layer.TAs;
  r.U = layer.U;
  r.p = section.p;
  r.k = section.k;
  r.j = section.j;
  // M and S are rounded before the stresses use them; dividing by the unrounded values could shift
  // the last decimal of a stress.
  r.M = round_.round_to_decimals(strip_moment(direction, Ten, tlen, strip), 3);
  r.S = round_.round_to_decimals(strip_shear(direction, Ten, tlen, strip), 3);
  r.Sigmas = round_.round_to_decimals(bar_stress(r.M, r.TAs, r.j, strip.d), 2);
  // 2M / (k j b d²) in N and mm, where 1e6 turns kN m into N mm and each 10 turns d from cm into
  // mm. With M 62.5, k 0.288, j 0.904 and d 40 this gives 3.00.
  r.Sigmac = round_.round_to_decimals(2.0 * r.M * 1e6 / r.k / r.j / kStripWidth / strip.d / 10.0 / strip.d / 10.0, 2);
  r.Tau = round_.round_to_decimals(r.S * 1000.0 / kStripWidth / r.j / strip.d / 10.0, 2);
  // Bond spreads the shear over the bar perimeters U instead of the strip width: 150 kN with U 28
  // cm, j 0.904 and d 40 cm gives 1.48.
  r.Tauzero = round_.round_to_decimals(r.S * 1000.0 / r.U / 10.0 / r.j / strip.d / 10.0, 2);
}

// The order is bar stress, concrete stress, shear, bond; the tests rely on it to tell which check
// failed.
std::array<bool, 4> CCalBanSigma::within_allowables() const {
  const Results& r = results_;
  return {r.Sigmas <= Sigmasa, r.Sigmac <= Sigmaca, r.Tau <= Taua, r.Tauzero <= Tauzeroa};
}

bool CCalBanSigma::passes() const { return all_hold(within_allowables()); }

}  // namespace anchorplate
