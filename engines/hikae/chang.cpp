/*
 * Works a pile on an elastic foundation under a head force: soil constants become subgrade
 * coefficients kh, kh and the section's stiffness become β, and β gives moment, depths,
 * displacement and diagram. The shared state is chang_values, which the functions fill in turn.
 * Its effective widths must be there first; chang_subgrade_coefficients and chang_section_setup
 * then add kh_used and the stiffnesses, and chang_cases_and_checks runs the active cases on them
 * and decides the pile length. moment_at_depth_chang comes last, since it reads the β those cases
 * stored. In the paired values index 0 is the uncorroded section and index 1 the corroded one.
 */
#include "engines/hikae/chang.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engines/common/rounding.h"
#include "engines/common/shell.h"
#include "formats/value_domains.h"

namespace hikae {

using engine::kPi;

namespace {

constexpr double kWidthTolerance = 0.0001;
constexpr double kDiagramStep = 0.5;       // m between the rows of a moment diagram
// A remainder up to this is floating-point residue and gets no row of its own, so a length that is
// a whole number of steps does not end in two nearly equal rows.
constexpr double kStepRemainder = 1e-5;
constexpr int kMaxSubgradePasses = 20;
constexpr double kSubgradeTolerance = 0.0005;
// Rows a diagram may use: the table less the maximum-moment row and the row
// after it, which the file carries as well.
constexpr int kDiagramCapacity = kMomentRows - 2;

double fourth_root(double x) { return std::sqrt(std::sqrt(x)); }

// Steps of `step` from 0 to `length`, the last one the remainder.
int step_count(double length, double step) {
  // For 3.2 m at 0.5 m there are 6 whole steps and 0.2 m over, so 7 steps; 3.0 m gives 6. The
  // count excludes the row at position 0.
  const int whole = static_cast<int>(std::floor(length / step));
  const double remainder = length - whole * step;
  return whole + (remainder > kStepRemainder ? 1 : 0);
}

double step_position(int j, double length, double step) {
  // The cap puts the last row at the end of the length: step 7 of 3.2 m lies at 3.2, not 3.5.
  return std::min(j * step, length);
}

// The step of a diagram: 0.5 m, widened to whole multiples of 0.5 m when the
// rows at 0.5 m would not fit the table.
double diagram_step(double above, double below) {
  // The 1 in the test is the row at position 0. With nothing above ground and 80 m below, 0.5 m
  // needs 161 rows against a capacity of 148, so the step becomes 1.0 m with 81 rows.
  double step = kDiagramStep;
  while (step_count(above, step) + 1 + step_count(below, step) > kDiagramCapacity) step += kDiagramStep;
  return step;
}

void add_row(pile_moment_table& table, double position, double moment) {
  // There is no bounds check here. Callers keep the row count within kDiagramCapacity, through
  // diagram_step or a test of their own.
  table.position[table.count] = position;
  table.shear[table.count] = 0.0;
  table.moment[table.count] = moment;
  ++table.count;
}

void finish_diagram(pile_moment_table& table, double max_depth, double max_moment) {
  // This row is written at index count without raising count, so loops over count see the diagram
  // alone and max_row leads to the maximum. It must follow the last add_row, which would otherwise
  // overwrite it. The moment is negated because the diagram carries the head force's bending as
  // negative.
  table.position[table.count] = max_depth;
  table.shear[table.count] = 0.0;
  table.moment[table.count] = -max_moment;
  table.max_row = table.count;
  table.second_row = 0;
}

double chang_moment_below_ground(double t, double beta, double h0, double x) {
  const double bx = beta * x;
  // At x = 0 this gives -t·h0, the cantilever moment at the ground, so it joins the straight line
  // above ground without a jump. With h0 = 0 it reduces to -(t/β)·e^(-βx)·sin βx.
  return -(t / beta) * std::exp(-bx) * ((1 + beta * h0) * std::sin(bx) + beta * h0 * std::cos(bx));
}

}  // namespace

double rounded_unless_none(engine::Rounding rounding, double value, int decimals) {
  const double rounded = rounding.round_to_decimals(value, decimals);
  // If rounding to whole numbers turns 0.3 into 0, the result is 0.3 itself; a value of exactly 0
  // stays 0.
  return rounded != 0 ? rounded : value;
}

double pile_beta(engine::Rounding rounding, double kh, double width, double ei) {
  // With kh 20000, width 1 m and EI 50000 the root is taken of 0.1, giving β = 0.562. Every length
  // and moment derived later uses this rounded β, so they agree with the printed figure.
  return rounding.round_to_decimals(fourth_root(kh * width / (4 * ei)), 3);
}

int member_kind_category(int member_kind, int pc_kind) {
  switch (member_kind) {
    case formats::kSteelCatalog:
    case formats::kZTypeCatalog:
    case formats::kPickedSteel:
      return formats::kSteelKind;
    case formats::kPipePiles:
      return formats::kPipeKind;
    case formats::kPcCatalog1:
    case formats::kPcCatalog2:
    case formats::kPickedPc:
      // pc_kind is looked at for the PC kinds alone; for other members it has no effect. H piles
      // fall through to the default and so share the per-pile widths of kOtherKind.
      return pc_kind == formats::kPcPortPile ? formats::kPortPcKind : formats::kPcKind;
    default:
      return formats::kOtherKind;
  }
}

bool category_is_pc(int category) { return category == formats::kPcKind || category == formats::kPortPcKind; }

double stress_or_moment(engine::Rounding rounding, int category, double max_moment, double design_z, double& stress) {
  if (category_is_pc(category)) return max_moment;
  // 1e6 turns kN·m into N·mm and 1000 turns cm3 into mm3: 100 kN·m on 1000 cm3 is 100.0 N/mm2. For
  // a PC section the function has already returned, leaving `stress` as the caller had it.
  stress = rounding.round_to_decimals(max_moment * 1e6 / design_z / 1000, 1);
  return stress;
}

anchor_widths effective_widths(const hikae_input& in, int category, double pile_diameter,
                               double corrosion_loss) {
  const engine::Rounding rounding = in.rounding();
  anchor_widths w;
  if (category == formats::kPipeKind || category == formats::kOtherKind) {
    // Section values of these members are per pile, so the anchorage width that multiplies them is
    // 1. The soil acts on the pile's own width in metres, less the corrosion loss in the second
    // entry: 800 mm with a loss of 2 mm gives 0.8 and 0.798.
    w.anchorage[0] = w.anchorage[1] = 1.0;
    w.ground[0] = w.pile[0] = rounding.round_to_decimals(pile_diameter / 1000, 4);
    w.ground[1] = w.pile[1] = rounding.round_to_decimals((pile_diameter - corrosion_loss) / 1000, 4);
    return w;
  }
  // A width below the tolerance counts as not given, and the wall between two ties is taken
  // instead.
  const auto or_spacing = [&in](double width) { return width < kWidthTolerance ? in.tie_spacing : width; };
  w.ground[0] = w.ground[1] = or_spacing(in.ground_effective_width);
  w.anchorage[0] = w.anchorage[1] = or_spacing(in.anchor_effective_width);
  // The flag replaces both widths, given or taken from the tie spacing, by one metre of wall. Pile
  // widths stay 0 for walls, whose kh comes from the loading width.
  if (in.width_flag == 1) {
    w.ground[0] = w.ground[1] = w.anchorage[0] = w.anchorage[1] = 1.0;
  }
  return w;
}

double lateral_resistance_constants(engine::Rounding rounding, int curve_type, double n_value) {
  // Keeps zero and negative N away from the logarithms and the power below.
  if (n_value < 0.0001) return 0.0;
  if (curve_type == 4) return rounding.round_to_decimals(0.691 * std::pow(n_value, 0.406) * 10000, 1);
  struct Line {
    double n1, k1, n2, k2;
  };
  static constexpr Line kLines[] = {{1, 2000, 50, 100000}, {0.5, 550, 100, 13000}, {1, 520, 100, 8400}};
  // This must stand before the lookup, as curve_type indexes the table; curve 4 has already
  // returned by its own power formula.
  if (curve_type < 1 || curve_type > 3) return 0.0;
  const Line& l = kLines[curve_type - 1];
  // A straight line through two points in log-log scale, running on beyond them without a limit.
  // Curve 1 at N = 10 gives log k = 3.301 + 1.699·(1/1.699) = 4.301, so k = 20000.
  const double log_k = std::log10(l.k1) + (std::log10(l.k2) - std::log10(l.k1)) *
                                              (std::log10(n_value) - std::log10(l.n1)) /
                                              (std::log10(l.n2) - std::log10(l.n1));
  return rounding.round_to_decimals(std::pow(10.0, log_k), 1);
}

namespace {

// Whether a member of `member_kind` is a pile, which finds its loading width
// from its own β, rather than a wall.
bool is_pile(int member_kind) { return member_kind == formats::kHPiles || member_kind == formats::kPipePiles; }

}  // namespace

double subgrade_reaction_kh(engine::Rounding rounding, int member_kind, int form, int source, double value,
                            double width, double ei, double previous, double loading_width, double alpha,
                            double& e0_out) {
  const bool given_alpha = alpha > 0;
  double start = 0;
  // Each source yields E0 and a first guess for kh. The guess only starts the loop below. For a
  // wall it does not affect the result, because the first pass replaces it by a value that no
  // longer depends on it.
  if (source == 1) {
    e0_out = rounding.round_to_decimals(2800 * value, 1);
    start = 560 * value * std::pow(width, -0.75);
  } else if (source == 2) {
    // Dividing by α here cancels the α in kh0, apart from rounding. A cohesion of 100 gives E0 =
    // 5250 with α = 4 and 2625 with α = 8, and kh0 = 70000 both times.
    e0_out = rounding.round_to_decimals(210 * value / (given_alpha ? alpha : 4.0 * (form + 1)), 1);
    start = 700 * value;
  } else {
    e0_out = value;
    start = 0.8 * e0_out * std::pow(width, -0.75);
  }
  // Without a given α, N takes 1 in the ordinary form and 2 in the seismic one; cohesion and E0
  // take 4 and 8.
  const double alpha_used = given_alpha ? alpha : (source == 1 ? form + 1.0 : 4.0 * (form + 1));
  const double kh0 = alpha_used / 0.3 * e0_out;
  const bool pile = is_pile(member_kind);

  double k = start;
  for (int pass = 0; pass < kMaxSubgradePasses; ++pass) {
    double bh = loading_width;
    if (pile) {
      // kh depends on the loading width, which for a pile depends on β and so on kh again; the
      // ordinary form therefore iterates on k. The seismic form takes β from `previous`, the
      // ordinary kh, so its loading width is fixed and the second pass settles. If the passes run
      // out, the last k is used.
      const double beta = fourth_root((form == 0 ? k : previous) * width / (4 * ei));
      bh = std::sqrt(width / beta);
    }
    const double next = kh0 * std::pow(bh / 0.3, -0.75);
    const bool settled = std::fabs(next - k) < kSubgradeTolerance;
    k = next;
    if (settled) break;
  }
  return rounding.round_to_decimals(k, 1);
}

subgrade_values subgrade_coefficients(const hikae_input& in, int member_kind, const double pile_width[2],
                                      double ei, double ei_corroded) {
  const engine::Rounding rounding = in.rounding();
  subgrade_values v;
  // Sets all cases and both corrosion states alike, for the methods in which neither form nor
  // section matters.
  const auto all = [&v](double value) {
    for (double& k : v.kh) k = value;
  };
  v.ground_value = in.kh_n_value;
  switch (in.kh_switch) {
    case 1:
      all(in.subgrade_coefficient);
      v.ground_value = 0.0;
      break;
    case 2:
      all(lateral_resistance_constants(rounding, 1, in.kh_n_value));
      break;
    case 3:
      all(rounding.round_to_decimals(1500 * in.kh_n_value, 2));
      break;
    case 4:
    case 5:
    case 6: {
      // Switches 4, 5 and 6 become sources 1 (N), 2 (cohesion) and 3 (E0).
      const int source = in.kh_switch - 3;
      const double value = source == 1 ? in.kh_n_value : source == 2 ? in.kh_cohesion : in.kh_e0;
      const double bh = in.road_loading_width;
      // A wall takes the loading width the design gives; of none, kH0·(BH/0.3)^(-3/4) has no value.
      if (!is_pile(member_kind) && !(bh > 0)) {
        platform::fatal_error(
            "(ERROR)-矢板壁の場合の換算載荷幅(BH)が0.0となっています.道路橋の方法で横方向地盤反力係数(Kh)を求めるには、"
            "0より大きい値を入力してください.");
      }
      double unused = 0;
      // The order matters: the two ordinary coefficients must exist before the seismic ones, which
      // take them as `previous`, each from its own corrosion state. E0 does not depend on width or
      // stiffness, so the corroded calls drop theirs.
      v.kh[0] = subgrade_reaction_kh(rounding, member_kind, 0, source, value, pile_width[0], ei, 0.0, bh,
                                     in.road_alpha[0], v.e0[0]);
      v.kh[1] = subgrade_reaction_kh(rounding, member_kind, 0, source, value, pile_width[1], ei_corroded, 0.0, bh,
                                     in.road_alpha[0], unused);
      v.kh[2] = subgrade_reaction_kh(rounding, member_kind, 1, source, value, pile_width[0], ei, v.kh[0], bh,
                                     in.road_alpha[1], v.e0[1]);
      v.kh[3] = subgrade_reaction_kh(rounding, member_kind, 1, source, value, pile_width[1], ei_corroded, v.kh[1], bh,
                                     in.road_alpha[1], unused);
      // Towing takes the ordinary coefficients.
      v.kh[4] = v.kh[0];
      v.kh[5] = v.kh[1];
      v.ground_value = value;
      break;
    }
    case 7:
      all(lateral_resistance_constants(rounding, 4, in.kh_n_value));
      break;
    default:
      platform::fatal_error("(ERROR)-指定されたスイッチでは、横方向地盤反力係数(Kh)が計算できません.");
  }
  return v;
}

namespace {

constexpr const char* kPrintedKhText = "99999999.9";  // kN/m3: "%10.1lf" in ten columns
constexpr double kPrintedBetaLimit = 99.9995;  // 1/m: "%6.3lf" holds 99.999 in six columns
constexpr const char* kPrintedBetaText = "99.999";

}  // namespace

void stop_if_kh_beyond_print(const std::string& pile, int load_case, const char* what, double kh, const char* width) {
  // The domain decides what fits; kPrintedKhText is merely quoted in the message, so the two have
  // to be changed together.
  if (formats::holds(formats::kResultSubgradeReactionDomain, kh)) return;
  char text[640];
  std::snprintf(text, sizeof text,
                "(ERROR)-%sの%sの%s Kh=%1.1fkN/m3 が、計算書に書ける値 %skN/m3 を超えています."
                "地盤定数(Ｎ値、粘着力C、変形係数E0、係数α)または%sを見直してください.",
                pile.c_str(), case_name(load_case), what, kh, kPrintedKhText, width);
  platform::fatal_error(text);
}

void stop_if_beta_beyond_print(const std::string& pile, int load_case, double beta) {
  // From 99.9995 on, three decimals would print 100.000, one column too many. A β that is not a
  // number fails this comparison too and stops the run.
  if (beta < kPrintedBetaLimit) return;
  char text[640];
  std::snprintf(text, sizeof text,
                "(ERROR)-%sの%sの地盤の特性値 β=%1.3f 1/m が、計算書に書ける値 %s 1/m を超えています."
                "横方向地盤反力係数(Kh)を求める地盤定数、または杭の断面を見直してください.",
                pile.c_str(), case_name(load_case), beta, kPrintedBetaText);
  platform::fatal_error(text);
}

// Reads r.widths.pile, so the effective widths must be set before this call.
void chang_subgrade_coefficients(const hikae_input& in, int member_kind, const anchor_section_values& s,
                                 chang_values& r) {
  const engine::Rounding rounding = in.rounding();
  const subgrade_values v = subgrade_coefficients(in, member_kind, r.widths.pile, s.ei, s.ei_corroded);
  r.e0[0] = v.e0[0];
  r.e0[1] = v.e0[1];
  r.kh_method = in.kh_switch;
  r.kh_source = v.ground_value;
  for (int k = 0; k < kCaseCount; ++k) {
    for (int state = 0; state < formats::kCorrosionStates; ++state) {
      // The six coefficients lie in pairs by case: seismic corroded, for example, is 2·1 + 1 = 3.
      const double kh = v.kh[2 * k + state];
      r.kh[k][state] = kh;
      // kh keeps the value as found and kh_used is what β is worked from: 20000 becomes 15000 with
      // the reduction.
      r.kh_used[k][state] = in.k_reduction == 1 ? rounding.round_to_decimals(0.75 * kh, 1) : kh;
    }
  }
  // A zero coefficient has no β: the pile would be endless.
  for (int k = 0; k < kCaseCount; ++k) {
    if (!case_computed(in, k)) continue;
    for (const double kh : r.kh_used[k]) {
      // Written as a negated comparison so that a value that is not a number is caught as well.
      // Cases not computed may hold a zero.
      if (!(kh > 0) || !std::isfinite(kh)) platform::fatal_error("(ERROR)-横方向地盤反力係数(Kh)が0.0となっています.");
    }
  }
}

anchor_section_products section_products(const hikae_input& in, const anchor_section_values& s,
                                         const anchor_widths& widths) {
  const engine::Rounding rounding = in.rounding();
  const double ba = widths.anchorage[0];
  const double ba_corroded = widths.anchorage[1];
  anchor_section_products p;
  p.z = s.z;
  p.i = s.i;
  p.zc = s.z_corroded;
  p.ic = s.i_corroded;
  p.zb = rounding.round_to_decimals(s.z * ba, 0);
  p.ib = rounded_unless_none(rounding, s.i * ba, 0);
  p.zcb = rounding.round_to_decimals(s.z_corroded * ba_corroded, 0);
  p.icb = rounded_unless_none(rounding, s.i_corroded * ba_corroded, 0);
  // joint_reduction holds the factors in the order length, I, Z, whereas `reduced` runs Z, I,
  // length, first uncorroded and then corroded. The design modulus below is therefore the corroded
  // entry 3.
  p.reduced[0] = in.joint_reduction[2] * p.zb;
  p.reduced[1] = in.joint_reduction[1] * p.ib;
  p.reduced[2] = in.joint_reduction[0] * p.ib;
  p.reduced[3] = in.joint_reduction[2] * p.zcb;
  p.reduced[4] = in.joint_reduction[1] * p.icb;
  p.reduced[5] = in.joint_reduction[0] * p.icb;
  p.figure_z = s.figure_z;
  p.figure_z_width = s.figure_z * ba_corroded;
  p.corroded_ratio = s.corroded_ratio;
  p.design_z = p.reduced[3];
  p.stress_z = formats::anchor_stress_modulus(p.design_z, in.joint_reduction[2], p.figure_z_width);
  return p;
}

void chang_section_setup(const hikae_input& in, const anchor_section_values& s, chang_values& r) {
  const double ba = r.widths.anchorage[0];
  const double ba_corroded = r.widths.anchorage[1];
  r.section_number = s.number;
  r.candidate_name = s.name;
  r.section = section_products(in, s, r.widths);
  r.ei1 = s.ei * ba * in.joint_reduction[0];
  r.ei2 = s.ei_corroded * ba_corroded * in.joint_reduction[1];
  for (int j = 0; j < 5; ++j) r.corrosion_table[j] = s.corrosion_columns[j];
  for (int j = 0; j < 4; ++j) r.candidate_allowables[j] = s.candidate_allowables[j];
}

void chang_case_values(engine::Rounding rounding, int k, int rounding_flag, chang_values& r, pile_moment_table& table,
                       double& check, double& displacement) {
  const double t = r.tie_force[k];
  const double h0 = r.projection_length[k];
  const double n = r.embedment_factor_used;
  // beta1 governs the lengths and beta2 the moments, displacement, slope and diagram, so one case
  // mixes both section states on purpose.
  const double beta1 = pile_beta(rounding, r.kh_used[k][0], r.widths.ground[0], r.ei1);
  const double beta2 = pile_beta(rounding, r.kh_used[k][1], r.widths.ground[1], r.ei2);
  r.beta[0][k] = beta1;
  r.beta[1][k] = beta2;
  const auto zero_depth = [rounding_flag, rounding](double l1) {
    return rounding_flag == 1 ? l1 : rounding.round_to_decimals(l1, 3);
  };
  // With n = 3 and β = 0.562 the embedment is 5.338 m.
  const double le = rounding.round_to_decimals(n / beta1, 3);
  const double beta2_cm = beta2 / 100;  // 1/cm
  table.count = 0;

  if (h0 < kNoProjection) {
    // 0.3224 is e^(-π/4)·sin(π/4), the peak of e^(-βx)·sin βx, reached at βx = π/4. A force of 100
    // kN with β = 0.5 gives 64.48 kN·m at 1.571 m.
    r.max_moment[k] = rounding.round_to_decimals(0.3224 * t / beta2, 3);
    r.max_moment_depth[k] = kPi / (4 * beta2);
    r.first_zero_depth[k] = zero_depth(kPi / beta1);
    r.required_length[k] = le;
    // The 10000 turns EI from kN·m2 into kN·cm2, which with β in 1/cm gives centimetres. For 100
    // kN, EI 50000 and β 0.5 this is 1e-7, and divided by 0.005³ it is 0.8 cm.
    const double head_term = t / 2 / r.ei2 / 10000;
    r.head_displacement[k] = rounding.round_to_decimals(head_term / (beta2_cm * beta2_cm * beta2_cm), 3);
    r.head_rotation[k] = head_term / (beta2_cm * beta2_cm);
    const double step = diagram_step(0.0, le);
    const int rows = step_count(le, step);
    for (int j = 0; j <= rows; ++j) {
      const double x = step_position(j, le, step);
      add_row(table, x, rounding.round_to_decimals(-(t / beta2) * std::exp(-beta2 * x) * std::sin(beta2 * x), 3));
    }
  } else {
    const double u = 1 + 2 * beta2 * h0;
    const double arc = std::atan(1 / u);
    // h0 cancels out of this expression. With 100 kN, h0 = 1 m and β = 0.5, u is 2 and the maximum
    // about 140.6 kN·m at 0.927 m, more than the 100 kN·m at the ground.
    r.max_moment[k] = rounding.round_to_decimals(std::exp(-arc) * t * h0 * std::sqrt(u * u + 1) / (2 * beta2 * h0), 3);
    r.max_moment_depth[k] = arc / beta2;
    // The arctangent is negative, a root above the ground; adding π moves to the first zero below
    // it. For β = 0.5 and h0 = 1 m that is about 5.640 m.
    r.first_zero_depth[k] = zero_depth((std::atan(-beta1 * h0 / (beta1 * h0 + 1)) + kPi) / beta1);
    r.required_length[k] = h0 + le;
    const double bh = 1 + beta2 * h0;
    // With h0 = 0 the bracket is 1.5, and 1.5/3 is the 1/2 of the branch without projection, so
    // the two formulas meet.
    r.head_displacement[k] =
        rounding.round_to_decimals((bh * bh * bh + 0.5) * t / 3 / r.ei2 / 10000 / (beta2_cm * beta2_cm * beta2_cm), 3);
    r.head_rotation[k] = bh * bh * t / 2 / r.ei2 / 10000 / (beta2_cm * beta2_cm);
    const double step = diagram_step(h0, le);
    const int above = step_count(h0, step);
    for (int j = 0; j <= above; ++j) {
      const double x = -h0 + step_position(j, h0, step);
      add_row(table, x, rounding.round_to_decimals(-t * (x + h0), 3));
    }
    const int below = step_count(le, step);
    // Starts at 1 because the loop above has already written the row at the ground, x = 0.
    for (int j = 1; j <= below; ++j) {
      const double x = step_position(j, le, step);
      add_row(table, x, rounding.round_to_decimals(chang_moment_below_ground(t, beta2, h0, x), 3));
    }
  }
  r.embedment_length[k] = le;
  finish_diagram(table, r.max_moment_depth[k], r.max_moment[k]);

  check = stress_or_moment(rounding, r.pile_kind, r.max_moment[k], r.section.stress_z, r.stress[k]);
  displacement = r.head_displacement[k];
}

void anchor_pile_length(const hikae_input& in, const double total_length[kCaseCount], double& largest,
                        double& pile_length, double& rounded) {
  // The first case counts without a test, the other two only when computed. An offset of 0.5 m and
  // a largest length of 8.2 m make 8.7 m, which a unit of 0.5 m rounds up to 9.0 m.
  largest = std::max(total_length[0], case_computed(in, 1) ? total_length[1] : 0.0);
  if (case_computed(in, 2)) largest = std::max(largest, total_length[2]);
  pile_length = in.anchorage_top_offset + largest;
  rounded = in.pile_length_rounding > 0 ? std::ceil(pile_length / in.pile_length_rounding) * in.pile_length_rounding
                                    : pile_length;
}

case_check_result anchor_pile_checks(const hikae_input& in, const double check[kCaseCount],
                                     const double allowable[kCaseCount], const double displacement[kCaseCount]) {
  case_check_result result;
  for (int k = 0; k < kCaseCount; ++k) {
    if (!case_computed(in, k)) continue;
    // A value equal to its allowable passes. `check` and `allowable` must be of the same kind,
    // both stresses or both moments, as stress_or_moment chooses by category.
    if (check[k] > allowable[k]) result.stress_failed = true;
    if (displacement[k] > in.allowable_displacement[k]) result.displacement_failed = true;
  }
  return result;
}

case_check_result chang_cases_and_checks(const hikae_input& in, int rounding_flag, chang_values& r,
                                         pile_moment_table tables[kCaseCount]) {
  const engine::Rounding rounding = in.rounding();
  double check[kCaseCount] = {};
  double displacement[kCaseCount] = {};
  // Must be set before the loop, since each case divides this factor by β. Cases that are not
  // computed leave their table untouched and their check values at 0, and are skipped by the
  // checks.
  r.embedment_factor_used = in.embedment_factor;
  for (int k = 0; k < kCaseCount; ++k) {
    if (case_computed(in, k)) chang_case_values(rounding, k, rounding_flag, r, tables[k], check[k], displacement[k]);
  }
  r.top_to_tie = in.anchorage_top_offset;
  anchor_pile_length(in, r.required_length, r.decided_length, r.pile_length, r.pile_length_rounded);
  return anchor_pile_checks(in, check, r.resisting, displacement);
}

void moment_at_depth_chang(const hikae_input& in, int k, int count, const double depths[], const chang_values& r,
                           pile_moment_table& table) {
  const engine::Rounding rounding = in.rounding();
  if (!case_computed(in, k)) return;
  const double t = r.tie_force[k];
  const double h0 = r.projection_length[k];
  // The corroded β as chang_case_values stored it, so these moments lie on the same curve as the
  // diagram.
  const double beta = r.beta[1][k];
  table.count = 0;
  if (count > kDiagramCapacity) platform::fatal_error("(ERROR)-任意位置曲げモーメントの算出個数が多すぎます.");
  for (int j = 0; j < count; ++j) {
    if (depths[j] < 0)
      platform::fatal_error("(ERROR)-任意位置の曲げモーメントの算出で指定した位置が範囲を越えています.");
    // Depths count from the tie point, x from the ground. With h0 = 1 m a depth of 0.4 m is x =
    // -0.6, still above ground, and 100 kN gives -40 kN·m.
    const double x = depths[j] - h0;
    double m = 0;
    if (h0 <= 0)
      m = -(t / beta) * std::exp(-beta * x) * std::sin(beta * x);
    else if (x >= 0)
      m = chang_moment_below_ground(t, beta, h0, x);
    else
      m = -t * (h0 + x);
    // No maximum row is appended afterwards, so max_row is not set for this table.
    add_row(table, x, rounding.round_to_decimals(m, 3));
  }
}

}  // namespace hikae
