/*
 * Works out moment, zero-moment depth, head displacement, slope and required length of an anchor
 * pile for each computed load case. The lateral constant and then the section setup must fill the
 * phri_values record before the cases run, since these read K, the method and the stiffnesses from
 * it. Each case takes closed forms or standard curves depending on its projection. When the curves
 * do not reach, a failure code travels up to the question loop, which drops the projection and
 * starts the cases again.
 */
#include "engines/hikae/phri.h"

#include <cmath>
#include <cstdio>

#include "engines/common/rounding.h"
#include "engines/common/shell.h"

namespace hikae {

namespace {

constexpr int kProjectionAttempts = 10;
constexpr double kEmbedmentOverZero = 1.5;  // Le = 1.5·lm1

// Closed forms without projection, per ground type: log X = (a·log T + b·log
// EI + c·log KB)/d + e.
struct ClosedForm {
  double t, ei, kb, divisor, constant;
  // Works in base-10 logarithms throughout; the caller raises 10 to the result.
  double operator()(double log_t, double log_ei, double log_kb) const {
    return (t * log_t + ei * log_ei + kb * log_kb) / divisor + constant;
  }
};
struct GroundForms {
  ClosedForm moment, zero, displacement, slope;
};
// Example for the zero depth: T = 100, EI = 10000 and KB = 1000 give (2 + 4 - 2·3)/5 + 0.55205 =
// 0.55205, so lm1 is about 3.565 m.
constexpr GroundForms kCType = {{6, 1, -2, 5, -0.28846}, {1, 1, -2, 5, 0.55205},
                                {8, -2, -6, 5, 0.11328}, {7, -3, -4, 5, -0.00634}};
constexpr GroundForms kSType = {{8, 1, -2, 7, -0.05825}, {1, 1, -2, 7, 0.53473},
                                {10, -4, -6, 7, 0.38958}, {9, -5, -4, 7, 0.22539}};

// Any method but 1 and 2 ends the run, so no other ground type can fall through to the S-type
// constants.
const GroundForms& ground_forms(int method) {
  if (method == 1) return kCType;
  if (method != 2) platform::fatal_error("(ERROR)-港研方式該当する計算式がありません.");
  return kSType;
}

// Powers of h in the scale terms u1, u2, u3, u4.
struct HeightPowers {
  int a1, a2, a3, a4;
};
HeightPowers height_powers(int method) {
  if (method == 1) return {5, 6, 7, 8};
  if (method != 2) platform::fatal_error("(ERROR)-港研方式該当する計算式がありません.");
  return {7, 8, 9, 10};
}

// E·P in kN·m2 of a product P (cm4), to 10 kN·m2.
double stiffness(engine::Rounding rounding, double e_modulus, double product) {
  // The factor 1e-8 turns cm4 into m4. Rounding is done in units of 10000 kN·m2 to 3 decimals: E =
  // 200 and P = 8613 give 17226, then 1.7226, and to the nearest 1.723, so 17230.
  return rounded_unless_none(rounding, e_modulus * 1e6 * product * 1e-8 / 1e4, 3) * 1e4;
}

// Flag 1 keeps the full value; the embedment length taken from it is still rounded later.
double zero_depth_value(engine::Rounding rounding, int rounding_flag, double value) {
  return rounding_flag == 1 ? value : rounding.round_to_decimals(value, 3);
}

// The bk values must be set before this call. The zero depth uses the first width with ei[0][1],
// the other three results the second width with ei[1][0], the same pairing that the curve branch
// picks.
void case_without_projection(engine::Rounding rounding, int k, int rounding_flag, phri_values& r) {
  const GroundForms& f = ground_forms(r.method);
  // The tie force must be above zero, or the logarithm has no finite value.
  const double log_t = std::log10(r.tie_force[k]);
  const double log_kb = std::log10(r.bk[0]);
  const double log_kb2 = std::log10(r.bk[1]);
  const double log_eim = std::log10(r.ei[1][0]);
  r.max_moment[k] = rounding.round_to_decimals(std::pow(10.0, f.moment(log_t, log_eim, log_kb2)), 3);
  r.first_zero_depth[k] =
      zero_depth_value(rounding, rounding_flag, std::pow(10.0, f.zero(log_t, std::log10(r.ei[0][1]), log_kb)));
  // Rounded in metres to 5 decimals, then turned into cm, so the result has steps of 0.001 cm:
  // 0.012346 m becomes 1.235 cm.
  r.head_displacement[k] = rounding.round_to_decimals(std::pow(10.0, f.displacement(log_t, log_eim, log_kb2)), 5) * 100;
  r.kept_values[k] = std::pow(10.0, f.slope(log_t, log_eim, log_kb2));
}

}  // namespace

void phri_lateral_constant(const hikae_input& in, int method, phri_values& r) {
  const engine::Rounding rounding = in.rounding();
  r.method = method;
  if (in.kh_switch == 1)
    r.k_value = in.subgrade_coefficient;
  else if (in.kh_switch == 2)
    r.k_value = lateral_resistance_constants(rounding, method == 1 ? 3 : 2, in.kh_n_value);
  else
    platform::fatal_error("(ERROR)-横抵抗定数(Kc,Ks)が計算できません.");
  // A vanishing constant must stop here because its logarithm is taken later.
  if (r.k_value < 0.0001) platform::fatal_error("(ERROR)-横抵抗定数(Kc,Ks)が0.0となっています.");
  // The reduced value goes to k_used alone, so k_value still shows the constant before reduction:
  // 150 stays 150 while k_used becomes 112.5.
  r.k_used = in.k_reduction == 1 ? rounding.round_to_decimals(3 * r.k_value / 4, 1) : r.k_value;
}

// Expects young_modulus to be in the record already; the stiffnesses are formed from it here.
void phri_section_setup(const hikae_input& in, const anchor_section_values& s, phri_values& r) {
  const engine::Rounding rounding = in.rounding();
  r.section_number = s.number;
  r.candidate_name = s.name;
  r.section = section_products(in, s, r.widths);
  // E·P of the reduced products: EIrI (rI·IB), EIL (rL·IB), EIm (rI·I'B),
  // EIrL' (rL·I'B).
  r.ei[0][0] = stiffness(rounding, r.young_modulus, r.section.reduced[1]);
  r.ei[0][1] = stiffness(rounding, r.young_modulus, r.section.reduced[2]);
  r.ei[1][0] = stiffness(rounding, r.young_modulus, r.section.reduced[4]);
  r.ei[1][1] = stiffness(rounding, r.young_modulus, r.section.reduced[5]);
  for (int j = 0; j < 5; ++j) r.corrosion_table[j] = s.corrosion_columns[j];
  for (int j = 0; j < 4; ++j) r.candidate_allowables[j] = s.candidate_allowables[j];
}

// Needs a projection above zero, since log h is taken. On a return of 1 the combinations from the
// failing one onward are not filled, so the caller must not use the results.
int phri_curve_values(engine::Rounding rounding, int rounding_flag, int k, phri_values& r, phri_bracket_record& bracket,
                      phri_curve_results& c, const std::string& folder) {
  const HeightPowers a = height_powers(r.method);
  const double stiffnesses[kCombinations] = {r.ei[0][0], r.ei[0][1], r.ei[1][0], r.ei[1][1]};
  const double log_t = std::log10(r.tie_force[k]);
  c.h = rounding.round_to_decimals(r.projection_length[k] / 1.0, 3);
  c.log_h = rounding.round_to_decimals(std::log10(c.h), 3);
  for (int i = 0; i < 2; ++i) {
    r.bk[i] = rounding.round_to_decimals(r.k_used * r.widths.ground[i], 3);
    c.kbr[i] = rounding.round_to_decimals(r.bk[i] / 1000, 3);
    c.log_kbr[i] = rounding.round_to_decimals(std::log10(c.kbr[i]), 3);
  }
  const std::string file = folder + formats::standard_curve_file_name(formats::curve_ground_of(r.method));
  for (int n = 0; n < kCombinations; ++n) {
    // Integer division picks the width: combinations 0 and 1 take the first, 2 and 3 the second.
    const double log_kbr = c.log_kbr[n / 2];
    // kbr is in thousands and eir in ten-thousands, and the scale terms are built from logarithms
    // of these scaled values.
    c.eir[n] = rounded_unless_none(rounding, stiffnesses[n] * 0.0001, 3);
    c.log_eir[n] = rounding.round_to_decimals(std::log10(c.eir[n]), 3);
    c.u1[n] = phri_log_term(rounding, a.a1 * c.log_h, c.log_eir[n], log_kbr);
    c.u2[n] = phri_log_term(rounding, a.a2 * c.log_h, c.log_eir[n], log_kbr);
    c.u3[n] = phri_log_term(rounding, a.a3 * c.log_h, 2 * c.log_eir[n], log_kbr);
    c.u4[n] = phri_log_term(rounding, a.a4 * c.log_h, 2 * c.log_eir[n], log_kbr);
    // log Ts is the tie force with the scale term u1 taken off, and it is the key for the search
    // in the curve table.
    const double log_ts = rounding.round_to_decimals(log_t - c.u1[n], 3);
    bracket.log_ts[n] = log_ts;
    formats::CurveBracket& rows = bracket.rows[n];
    if (formats::read_standard_curve_bracket(file, log_ts, rows) != 0) return 1;
    const double* lower = rows.lower.column;
    const double* upper = rows.upper.column;
    // Column 0 is log Ts itself, so it serves as the abscissa and the loop starts at 1. Between
    // rows at 1.0 and 1.1, a log Ts of 1.04 lies 0.4 of the way up.
    for (int col = 1; col < formats::kCurveColumns; ++col) {
      c.column[col][n] =
          phri_interpolate(rounding, lower[col], log_ts, lower[0], upper[col] - lower[col], upper[0] - lower[0]);
    }
    // Adding a scale term to a curve logarithm brings back the real size. For the zero depth the
    // term is log h: a column value of 0.2 with h = 2 m gives 0.501, or about 3.170 m.
    c.log_moment[n] = c.column[2][n] + c.u2[n];
    c.log_zero[n] = c.column[3][n] + c.log_h;
    c.log_y5[n] = c.column[4][n] + c.u4[n];
    c.log_slope[n] = c.column[6][n] + c.u3[n];
    c.log_y2[n] = c.column[1][n] + c.u4[n];
    c.moment[n] = rounding.round_to_decimals(std::pow(10.0, c.log_moment[n]), 3);
    c.zero_depth[n] = zero_depth_value(rounding, rounding_flag, std::pow(10.0, c.log_zero[n]));
    c.y5[n] = rounding.round_to_decimals(std::pow(10.0, c.log_y5[n]) * 100, 3);
    // Rounded in thousandths to 3 decimals and scaled back, which keeps 6 decimals of the slope.
    c.slope[n] = rounding.round_to_decimals(std::pow(10.0, c.log_slope[n]) * 1000, 3) / 1000;
    c.y2[n] = rounding.round_to_decimals(std::pow(10.0, c.log_y2[n]) * 100, 3);
  }
  return 0;
}

int phri_case_values(engine::Rounding rounding, int k, int rounding_flag, phri_values& r, phri_bracket_record& bracket,
                     phri_curve_results& results, double& check, double& displacement, const std::string& folder) {
  const double h0 = r.projection_length[k];
  if (h0 < kNoProjection) {
    r.bk[0] = rounding.round_to_decimals(r.k_used * r.widths.ground[0], 3);
    r.bk[1] = rounding.round_to_decimals(r.k_used * r.widths.ground[1], 3);
    case_without_projection(rounding, k, rounding_flag, r);
  } else {
    if (phri_curve_values(rounding, rounding_flag, k, r, bracket, results, folder) != 0) return 1;
    // Index 2 is combination (1,0) and index 1 is (0,1), the stiffness and width pairs that the
    // closed forms use as well.
    r.max_moment[k] = results.moment[2];
    r.first_zero_depth[k] = results.zero_depth[1];
    r.head_displacement[k] = results.y2[2];
    r.kept_values[k] = 0.0;
  }
  r.embedment_length[k] = rounding.round_to_decimals(kEmbedmentOverZero * r.first_zero_depth[k], 3);
  // A projection under the threshold counts as nothing. With lm1 = 3.5 the embedment is 5.25, and
  // a projection of 2.0 makes the required length 7.25.
  r.required_length[k] = (h0 < kNoProjection ? 0.0 : h0) + r.embedment_length[k];
  check = stress_or_moment(rounding, r.pile_kind, r.max_moment[k], r.section.stress_z, r.stress[k]);
  displacement = r.head_displacement[k];
  return 0;
}

case_check_result phri_cases_and_checks(const hikae_input& in, int rounding_flag, phri_values& r,
                                        phri_bracket_record brackets[kCaseCount],
                                        phri_curve_results results[kCaseCount], int& uncovered_case,
                                        const std::string& folder) {
  const engine::Rounding rounding = in.rounding();
  double check[kCaseCount] = {};
  double displacement[kCaseCount] = {};
  uncovered_case = 0;
  for (int k = 0; k < kCaseCount; ++k) {
    // A case that is not computed keeps a check value and displacement of 0.
    if (!case_computed(in, k)) continue;
    if (phri_case_values(rounding, k, rounding_flag, r, brackets[k], results[k], check[k], displacement[k], folder) !=
        0) {
      // Stored as k + 1 so that 0 can mean that the curves covered the cases; the empty result
      // returned next holds no checks.
      uncovered_case = k + 1;
      return {};
    }
  }
  r.top_to_tie = in.anchorage_top_offset;
  // Stands after the loop because the pile length is decided from the required lengths of the
  // cases together.
  anchor_pile_length(in, r.required_length, r.decided_length, r.pile_length, r.pile_length_rounded);
  return anchor_pile_checks(in, check, r.resisting, displacement);
}

case_check_result phri_cases_with_projection_question(hikae_input& in, int rounding_flag, phri_values& r,
                                                      phri_bracket_record brackets[kCaseCount],
                                                      phri_curve_results results[kCaseCount],
                                                      const std::string& folder) {
  // Every attempt recomputes the cases from the first one, so results left by a broken-off attempt
  // are overwritten.
  for (int attempt = 1;; ++attempt) {
    int uncovered = 0;
    const case_check_result result =
        phri_cases_and_checks(in, rounding_flag, r, brackets, results, uncovered, folder);
    if (uncovered == 0) return result;
    const int k = uncovered - 1;
    char text[512];
    std::snprintf(text, sizeof text,
                  "指定した logＴs が基準曲線表内に収まっていません.\n\n突出長が短すぎる可能性があります。\n"
                  "突出長を0.0として計算を続行しますか？\n\n突出長=%1.3lfm",
                  r.projection_length[k]);
    engine::ask_or_end(text);
    // Tested after the question, so a tenth failure is still asked about before the run stops.
    if (attempt == kProjectionAttempts)
      platform::fatal_error(
          "(ERROR)-突出長を変更して再計算しても次のエラーは解決しませんでした.(指定した logＴs "
          "が基準曲線表内に収まっていません.)");
    // Without a projection the case goes to the closed forms, which need no curve rows, so the
    // next attempt can get past it.
    r.projection_length[k] = 0.0;
    in.projection[k] = 0.0;
  }
}

}  // namespace hikae
