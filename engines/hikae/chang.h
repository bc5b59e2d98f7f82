#pragma once
// Anchor sheet pile or vertical pile by Chang's method: a pile on an elastic
// foundation of subgrade coefficient kh, loaded at its head by the anchor
// force T at the height h0 above the ground. Per case it gives β, the maximum
// bending moment and its depth, the depth l1 of the first zero of the moment,
// the embedment length n/β, the head displacement and slope, and the moment
// diagram. Also the pieces the port-research-institute method shares: the
// member category, the effective widths, the lateral-resistance constants
// from N and the stress-or-moment check.
//
// Units: m, kN, kN·m, kh kN/m3, EI kN·m2, stresses N/mm2, displacements cm.

#include <string>

#include "engines/common/rounding.h"
#include "engines/hikae/hikae_input.h"
#include "formats/hikae_sik.h"

namespace hikae {

inline constexpr int kMomentRows = 150;

// A projection below this counts as none (m).
inline constexpr double kNoProjection = 0.0001;

// `value` rounded to `decimals`, or unrounded where the rounding leaves none
// of it: a user-added section of a few cm4 keeps the little stiffness it
// has, so that it fails as a candidate by the moment, stress and
// displacement that stiffness gives, where a stiffness of none made β and
// the head displacement infinite (and the method's logarithms of it).
double rounded_unless_none(engine::Rounding rounding, double value, int decimals);

// β = ⁴√(kh·B/(4·EI)), rounded to 3 decimals (1/m).
double pile_beta(engine::Rounding rounding, double kh, double width, double ei);

// Member category of a candidate, an formats::SectionKind: kSteelKind for the
// steel sheet piles, kPipeKind for steel pipe piles, kPcKind for PC sheet
// piles, kOtherKind for H piles and any other member. A PC sheet pile of the
// port type (`pc_kind` 1, judged by its limit-state capacities) is
// kPortPcKind, so that the reports name the kind the section was given; a JIS
// PC sheet pile stays kPcKind, user-added or not.
int member_kind_category(int member_kind, int pc_kind);
bool category_is_pc(int category);

// The value a case is judged by: a PC section by its maximum moment (kN·m),
// any other by its bending stress Mmax·10^6/Z/1000 (N/mm2, 1 decimal), which
// `stress` receives; Z is the section modulus the stress divides by (cm3).
double stress_or_moment(engine::Rounding rounding, int category, double max_moment, double design_z, double& stress);

// The values of one candidate section that the methods take (per metre of
// wall for sheet piles, per pile for piles): Z cm3, I cm4, EI kN·m2, before
// and after corrosion.
struct anchor_section_values {
  int number = 0;
  std::string name;
  double z = 0, i = 0, ei = 0;
  double z_corroded = 0, i_corroded = 0, ei_corroded = 0;
  // The corroded Z before rounding: the report's corrosion chart draws its
  // design point there, on the line the rounded Z' is read from.
  double figure_z = 0;
  double corroded_ratio = 0;
  double pile_diameter = 0;     // mm: outer diameter (pipe) or flange width (H pile)
  double corrosion_columns[5] = {};
  double candidate_allowables[4] = {};
};

// A steel pipe pile's outer diameter and wall thickness and the corrosion
// loss of each half of its outer face (mm), from which its corroded section
// is worked; all 0 for other piles.
struct anchor_pipe_values {
  double diameter = 0, thickness = 0;
  double half_loss[2] = {};
};

// What a steel sheet pile's corroded section is worked from, for the report
// to show the step: the allowances t1 >= t2 (mm), the depth value h (mm) and
// the significant digits I' and Z' are cut to; not given for other piles.
struct anchor_sheet_pile_step {
  bool given = false;
  double t1 = 0, t2 = 0;
  double depth = 0;
  int significant_digits = 0;
};

// Widths of `effective_widths`: ground widths Bg, Bg2, anchorage widths Ba,
// Ba', pile widths (m).
struct anchor_widths {
  double ground[2] = {};
  double anchorage[2] = {};
  double pile[2] = {};
};
anchor_widths effective_widths(const hikae_input& in, int category, double pile_diameter,
                               double corrosion_loss);

// Lateral-resistance constant from N along a straight line in log-log scale:
// curve 1 Yokoyama's chart (kh), 2 Ks of S-type ground, 3 Kc of C-type
// ground, 4 the Fukuoka-Uto chart. Rounded to 1 decimal; 0 for N < 0.0001 or
// another curve.
double lateral_resistance_constants(engine::Rounding rounding, int curve_type, double n_value);

// Coefficient of subgrade reaction by the road-bridge formula. form 0
// ordinary, 1 seismic; source 1 N, 2 cohesion, 3 E0. e0_out receives E0.
double subgrade_reaction_kh(engine::Rounding rounding, int member_kind, int form, int source, double value,
                            double width, double ei, double previous, double loading_width, double alpha,
                            double& e0_out);

// The six subgrade coefficients (ordinary A, B, seismic A, B, towing A, B;
// A uncorroded, B corroded) by the ground-constant switch, with the E0 of
// the ordinary and the seismic form and the soil value used (0 for a given
// coefficient). Pile widths and EI of the two sections; a switch outside 1
// to 7 is fatal.
struct subgrade_values {
  double kh[2 * kCaseCount] = {};
  double e0[2] = {};
  double ground_value = 0;
};
subgrade_values subgrade_coefficients(const hikae_input& in, int member_kind, const double pile_width[2],
                                      double ei, double ei_corroded);

// The report prints a pile's kh, and kh as used, with one decimal in slots
// of ten columns before their unit (CYANKH4 to CYANKH9, CYANKH4B, CYANKH6B),
// and its β with three decimals in slots of six (CYANY021, CYANY041) or of
// seven before its unit (CYAN2, CYANMO41). The road-bridge kh grows without
// end as a pile narrows, its loading width following its diameter: a pipe
// 20 mm wide and 9 mm thick in ground of N 120 by an α of 39 took a kh of
// "270254484.0". A kh (`what` names it: as found, or as used) or β of the
// pile `pile` (its words) in case `load_case` that its slot cannot hold stops
// the run, naming the value and what to review: the ground's constants, or
// `width` (the pile's width, a wall's loading width), or the pile's section.
inline constexpr const char* kKhWords = "横方向地盤反力係数";
void stop_if_kh_beyond_print(const std::string& pile, int load_case, const char* what, double kh, const char* width);
void stop_if_beta_beyond_print(const std::string& pile, int load_case, double beta);

// A moment diagram: position (m), shear, moment; after the diagram rows one
// more row holds the depth of the maximum moment and −Mmax.
struct pile_moment_table {
  int count = 0;
  double position[kMomentRows] = {};
  double shear[kMomentRows] = {};
  double moment[kMomentRows] = {};
  int max_row = 0;
  int second_row = 0;
};

// The section values both methods derive from a candidate: products with the
// anchorage widths rounded to whole numbers, and their reductions.
struct anchor_section_products {
  double z = 0, zb = 0, i = 0, ib = 0;      // as catalogued, and times Ba
  double zc = 0, zcb = 0, ic = 0, icb = 0;  // after corrosion, and times Ba'
  double reduced[6] = {};                   // rZ·ZB, rI·IB, rL·IB, rZ·Z'B, rI·I'B, rL·I'B
  double figure_z = 0, figure_z_width = 0;  // Z' of the corrosion chart, and times Ba'
  double corroded_ratio = 0;
  double design_z = 0;                      // rZ·Z'·Ba'
  double stress_z = 0;                      // the Z a steel pile's stress divides by (formats::anchor_stress_modulus)
};
anchor_section_products section_products(const hikae_input& in, const anchor_section_values& s,
                                         const anchor_widths& widths);

// What both anchor-pile methods work out of a candidate beside the values its
// HIKAE.SIK section carries: the candidate's name whole (the section holds it
// cut to its room), its section products, effective widths and limit-state
// capacities, and the lengths the pile's length is decided from.
struct anchor_pile_work {
  std::string candidate_name;
  anchor_section_products section;
  anchor_widths widths;
  double candidate_allowables[4] = {};
  double top_to_tie = 0;
  double pile_length = 0;
  double pile_length_rounded = 0;
  double pile_length_field = 0;  // set by the main routine once the tie length is known
};

// Chang's method on one candidate: its section of HIKAE.SIK, which the
// method fills as it goes (kh and kh_used [case][state] before and after the
// optional reduction, kh_source the N, cohesion or E0 they come from, beta
// [state][case], first_zero_depth l1, embedment_length Le, required_length
// h0 + Le, head_displacement in cm, head_rotation the slope at the head), the
// common working values and the method's own.
struct chang_values : formats::ChangSection, anchor_pile_work {
  chang_values() : formats::ChangSection{} {}

  double ei1 = 0, ei2 = 0;  // EI·Ba·rL, EI'·Ba'·rI
  double max_moment_depth[kCaseCount] = {};
  double embedment_factor_used = 3.0;  // n of Le = n/β
};

// The subgrade coefficients of every case (items 5 to 9 of the record) by
// the ground-constant switch, with the optional 3/4 reduction. A switch
// outside 1 to 7 and a coefficient of zero in an active case are fatal.
void chang_subgrade_coefficients(const hikae_input& in, int member_kind, const anchor_section_values& s,
                                 chang_values& r);

// Section products, design section modulus and stiffnesses of the candidate.
void chang_section_setup(const hikae_input& in, const anchor_section_values& s, chang_values& r);

// One case: β, Mmax, l1, Le, y, slope and the moment diagram. rounding_flag 1
// leaves l1 unrounded. check receives the stress (steel) or Mmax (PC).
void chang_case_values(engine::Rounding rounding, int k, int rounding_flag, chang_values& r, pile_moment_table& table,
                       double& check, double& displacement);

struct case_check_result {
  bool stress_failed = false;
  bool displacement_failed = false;
};

// Every active case, the pile length and the two checks.
case_check_result chang_cases_and_checks(const hikae_input& in, int rounding_flag, chang_values& r,
                                         pile_moment_table tables[kCaseCount]);

// The pile length from the largest total length (shared with the
// port-research-institute method): largest, top-to-tie + largest, and that
// rounded up to the unit (a unit of zero or less leaves it unrounded).
void anchor_pile_length(const hikae_input& in, const double total_length[kCaseCount], double& largest,
                        double& pile_length, double& rounded);

// The two checks of every active case against the allowables.
case_check_result anchor_pile_checks(const hikae_input& in, const double check[kCaseCount],
                                     const double allowable[kCaseCount], const double displacement[kCaseCount]);

// Moments at the user's depths below the anchorage's tie point, for case k.
// A negative depth, and more depths than the table holds, are fatal.
void moment_at_depth_chang(const hikae_input& in, int k, int count, const double depths[], const chang_values& r,
                           pile_moment_table& table);

}  // namespace hikae
