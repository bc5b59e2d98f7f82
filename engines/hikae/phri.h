#pragma once
// Anchor sheet pile or vertical pile by the port-research-institute method
// (港研方式): a pile in ground whose reaction grows with the square root of
// the deflection, on C-type ground (method 1, constant Kc) or S-type ground
// (method 2, constant Ks). Without a projection closed forms give Mmax, lm1,
// the head displacement and slope; with a projection the standard curves
// (standard_curves.h) give them through the load parameter log Ts.
//
// Units as Chang's method: T kN, m, K kN/m2.5 or kN/m3.5, EI kN·m2, cm.

#include <string>

#include "engines/common/rounding.h"
#include "engines/hikae/chang.h"
#include "engines/hikae/standard_curves.h"
#include "formats/standard_curves.h"

namespace hikae {

// Combinations (i, j) of the curves: i the ground width (Bg, Bg2), j the
// stiffness of that width, in the order (0,0), (0,1), (1,0), (1,1).
inline constexpr int kCombinations = 4;

// The port-research-institute method on one candidate: its section of
// HIKAE.SIK, which the method fills as it goes (k_value the lateral-resistance
// constant K as computed, k_used after the optional 3/4 reduction, bk the K·Bg
// of each width, ei the E·I stiffnesses [state][efficiency set] of the
// reduced products in kN·m2, first_zero_depth lm1, kept_values the slope at
// the head), the common working values and the ground type.
struct phri_values : formats::PhriSection, anchor_pile_work {
  phri_values() : formats::PhriSection{} {}

  int method = 0;  // 1 C-type ground, 2 S-type ground
};

// The two rows that bracket log Ts, per combination.
struct phri_bracket_record {
  double log_ts[kCombinations] = {};
  formats::CurveBracket rows[kCombinations];
};

// The working values of the curves of one case, per combination.
struct phri_curve_results {
  double h = 0, log_h = 0;
  double eir[kCombinations] = {}, log_eir[kCombinations] = {};
  double kbr[2] = {}, log_kbr[2] = {};
  double u1[kCombinations] = {}, u2[kCombinations] = {}, u4[kCombinations] = {}, u3[kCombinations] = {};
  // Curve columns 2 to 7 interpolated at log Ts (index = column - 1).
  double column[formats::kCurveColumns][kCombinations] = {};
  double log_moment[kCombinations] = {}, log_zero[kCombinations] = {}, log_y5[kCombinations] = {};
  double log_slope[kCombinations] = {}, log_y2[kCombinations] = {};
  double moment[kCombinations] = {}, zero_depth[kCombinations] = {}, y5[kCombinations] = {};
  double slope[kCombinations] = {}, y2[kCombinations] = {};
};

// The lateral-resistance constant of the main routine: kh switch 1 the given
// value, 2 from N (curve 3 for C-type, 2 for S-type ground); the used value
// after the optional reduction. Zero and other switches are fatal.
void phri_lateral_constant(const hikae_input& in, int method, phri_values& r);

// Section products and the four stiffnesses.
void phri_section_setup(const hikae_input& in, const anchor_section_values& s, phri_values& r);

// The curve values of case k; 1 when the curves do not cover log Ts.
int phri_curve_values(engine::Rounding rounding, int rounding_flag, int k, phri_values& r, phri_bracket_record& bracket,
                      phri_curve_results& results, const std::string& folder = "");

// One case; 1 when the curves do not cover log Ts.
int phri_case_values(engine::Rounding rounding, int k, int rounding_flag, phri_values& r, phri_bracket_record& bracket,
                     phri_curve_results& results, double& check, double& displacement, const std::string& folder = "");

// Every active case, the pile length and the checks; `uncovered_case`
// receives 1, 2 or 3 for the first case whose log Ts lies outside the
// curves (0 when all are covered; the checks are then valid).
case_check_result phri_cases_and_checks(const hikae_input& in, int rounding_flag, phri_values& r,
                                        phri_bracket_record brackets[kCaseCount],
                                        phri_curve_results results[kCaseCount], int& uncovered_case,
                                        const std::string& folder = "");

// phri_cases_and_checks with the question of the method when log Ts lies
// outside the curves: Yes drops that case's projection to 0.0 (in the record
// and in the inputs, for the rest of the run) and tries again, No ends the
// program; after ten tries the run stops.
case_check_result phri_cases_with_projection_question(hikae_input& in, int rounding_flag, phri_values& r,
                                                      phri_bracket_record brackets[kCaseCount],
                                                      phri_curve_results results[kCaseCount],
                                                      const std::string& folder = "");

}  // namespace hikae
