/*
 * Works out how much thickness each face of a wall member loses in two zones, and what section
 * modulus, inertia, stiffness and area remain. corrosion_allowances comes first: it turns rates or
 * given values into ordered pairs, t1 not below t2, and a result code. apply_corrosion_to_section
 * then picks a path by member kind and writes the remaining values into the candidate's per-zone
 * columns. The order within a pair matters, because the pipe and catalog sheet-pile paths stop the
 * run when t2/t1 exceeds 1.0. The allowable stresses and Young's modulus stand apart from that
 * path.
 */
#include "engines/common/corrosion.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engines/common/rounding.h"
#include "engines/common/shell.h"
#include "formats/anchorage_types.h"
#include "formats/design_modes.h"
#include "formats/value_domains.h"

namespace engine {

namespace {

// The threshold in cm3 under which a corroded Z counts as used up. A negative Z, from an allowance
// larger than the section can bear, falls under it too.
constexpr double kNoStrength = 0.0001;

// x cut to `digits` significant digits (none when digits is 0 or less, and
// none of a value that is not a finite number).
double truncate_to_digits(double x, int digits) {
  // The form !(x > 0) turns away NaN as well as zero and negatives, for which log10 gives no
  // usable digit count.
  if (digits <= 0 || !(x > 0) || !std::isfinite(x)) return x;
  // k is the number of digits before the decimal point. For x = 634 and 2 digits, k = 3 and the
  // unit is 10, so 63.4 is floored to 63 and the result is 630.
  const int k = static_cast<int>(std::floor(std::log10(x))) + 1;
  const double unit = int_power(10.0, k - digits);
  return std::floor(x / unit) * unit;
}

// Truncation comes before rounding, so with 2 digits 638 becomes 630 and not 640. With digits 0 or
// less this is plain rounding to a whole number.
double truncated_whole(Rounding rounding, double x, int digits) {
  return rounding.round_to_decimals(truncate_to_digits(x, digits), 0);
}

bool is_steel_sheet_pile(int member_kind) {
  return member_kind == formats::kSteelCatalog || member_kind == formats::kZTypeCatalog ||
         member_kind == formats::kPickedSteel;
}

// All four allowances are first set for the full life. Protection then shortens t1 in the
// protected zones, while the face 2 values in slots 2 and 3 keep the full life.
void rate_allowances(corrosion_inputs& in) {
  for (int k = 0; k < 4; ++k) in.allowances[k] = in.life * in.rates[k];
  if (in.protected_zone <= 0) return;
  if (in.protection_years > in.life) {
    platform::fatal_error(
        "(ERROR)-実際の耐用年数よりも電気防食年数の方が長くなっています.\n\n"
        "電気防食年数は耐用年数以内にして下さい.");
  }
  // With a check in the mud alone, zone 0 is not examined, so protection limited to zone 0
  // contradicts the input and ends the run.
  if (in.mud_only == 1 && in.protected_zone == 1) {
    platform::fatal_error("(ERROR)-腐食後の検討が海底泥層中のみで電気防食が海中部のみに設定されています.");
  }
  // The years that still count as corroding: a life of 50 with 30 protected years at efficiency
  // 0.9 gives 20 + 0.1 x 30 = 23, so 0.1 mm/year takes 2.3 mm instead of 5.
  const double protected_years = formats::corroding_years(in.life, in.protection_years, in.efficiency);
  const bool zone0 = in.mud_only != 1 && (in.protected_zone == 1 || in.protected_zone == 3);
  const bool zone1 = in.mud_only == 1 || in.protected_zone == 2 || in.protected_zone == 3;
  if (zone0) in.allowances[0] = protected_years * in.rates[0];
  if (zone1) in.allowances[1] = protected_years * in.rates[1];
}

void zero_allowances(corrosion_inputs& in) {
  for (double& allowance : in.allowances) allowance = 0;
  in.swapped[0] = in.swapped[1] = 0;
}

// Writes one zone's whole set of columns at once, so that no member path can leave a value from an
// earlier corrosion case beside new ones.
void zone_values(section_entry& entry, int zone, double z, double z_unrounded, double i, double i_unrounded, double ei,
                 double z_ratio, double a) {
  entry.z_corroded[zone] = z;
  entry.z_corroded_unrounded[zone] = z_unrounded;
  entry.i_corroded[zone] = i;
  entry.i_corroded_unrounded[zone] = i_unrounded;
  entry.ei_corroded[zone] = ei;
  entry.z_ratio_corroded[zone] = z_ratio;
  entry.a_corroded[zone] = a;
}

// The area of a pipe member computed from its dimensions without corrosion
// (per metre of wall or per pile), whatever area the candidate holds by now.
double computed_pipe_area(Rounding rounding, int per_pile, const pipe_member& pipe) {
  double z = 0, i = 0, ei = 0, pitch = 0, ratio = 0, a = 0;
  corroded_pipe_section(rounding, per_pile, 0, 1, pipe.diameter, pipe.thickness, 0, 0, pipe.joint, z, i, ei, pitch,
                        ratio, a);
  return a;
}

int corrode_pipe(Rounding rounding, SectionCandidates& candidates, int index, int per_pile, double e_modulus,
                 const double t1[2], const double t2[2], double ratio_out[2]) {
  section_entry& entry = candidates.rows[index];
  const pipe_member& pipe = candidates.extras[index].pipe;
  const double computed_a = computed_pipe_area(rounding, per_pile, pipe);
  int exhausted = 0;
  for (int zone = 0; zone < 2; ++zone) {
    double z = entry.z, i = entry.i, ei = 0, pitch = 0, a = 0;
    // The results are combined with |= so that the second zone is still computed and stored after
    // the first has failed.
    exhausted |= corroded_pipe_section(rounding, per_pile, e_modulus, 1, pipe.diameter, pipe.thickness, t1[zone],
                                       t2[zone], pipe.joint, z, i, ei, pitch, ratio_out[zone], a);
    // A given area is scaled by the computed loss instead of being replaced: given area x corroded
    // computed area / uncorroded computed area. The divisor comes from the dimensions, so a
    // repeated call gives the same result although entry.a is overwritten below.
    if (pipe.a > 0.001 && computed_a != 0) a = rounding.round_to_decimals(pipe.a * a / computed_a, 1);
    zone_values(entry, zone, z, z, i, i, ei, 1.0, a);
  }
  if (pipe.a > 0.001) entry.a = pipe.a;
  return exhausted;
}

int corrode_h_pile(Rounding rounding, SectionCandidates& candidates, int index, double e_modulus, const double t1[2],
                   double ratio_out[2]) {
  section_entry& entry = candidates.rows[index];
  const h_member& h = candidates.extras[index].h_pile;
  double z = h.z, i = h.i, ei = 0, ratio = 0, a = h.a;
  // The H section is worked out once, with the zone 0 face 1 allowance, and the same values serve
  // both zones. The caller's t2 is not used for this kind.
  const int exhausted = corroded_h_section(rounding, e_modulus, h.h, h.b, h.web, h.flange, t1[0], z, i, ei, ratio, a);
  for (int zone = 0; zone < 2; ++zone) {
    zone_values(entry, zone, z, z, i, i, ei, 1.0, a);
    ratio_out[zone] = ratio;
  }
  return exhausted;
}

int corrode_sheet_pile(Rounding rounding, SectionCandidates& candidates, int index,
                       const SectionCorrosionSettings& settings, double e_modulus, const double t1[2],
                       const double t2[2], double ratio_out[2]) {
  section_entry& entry = candidates.rows[index];
  const section_extra& extra = candidates.extras[index];
  const double depth = sheet_pile_corrosion_depth(entry, extra);
  int exhausted = 0;
  for (int zone = 0; zone < 2; ++zone) {
    SheetPileCorrosion out;
    // A copy, since the routine overwrites the area it is given. The candidate's own area has to
    // stay whole for the other zone and for later calls.
    double a = entry.a;
    exhausted |= corroded_sheet_pile_section(rounding, e_modulus, entry.user_added, entry.z, entry.i, t1[zone],
                                             t2[zone], extra.corrosion_coefficients, depth,
                                             settings.reduction_rates[zone], settings, out, a);
    zone_values(entry, zone, out.z_out, out.z_unrounded_out, out.i_out, out.i_unrounded_out, out.ei_out,
                out.z_ratio_out, a);
    ratio_out[zone] = out.ratio_out;
  }
  return exhausted;
}

}  // namespace

double allowance_ratio(Rounding rounding, double t1, double t2) {
  // The ratio is rounded before it is tested, so 1.004 passes as 1.00 while 1.01 is fatal.
  // Dividing by a zero t1 is avoided by returning 0.
  const double ratio = t1 == 0 ? 0.0 : rounding.round_to_decimals(t2 / t1, 2);
  if (ratio > 1.0) platform::fatal_error("(ERROR)-t2/t1が 1.0 よりも大きくなりました.");
  return ratio;
}

bool sheet_pile_depth_halved(int catalog_number) { return catalog_number >= 11 && catalog_number <= 14; }

double sheet_pile_corrosion_depth(const section_entry& entry, const section_extra& extra) {
  return sheet_pile_depth_halved(entry.number) ? extra.depth_value / 2.0 : extra.depth_value;
}

double corroded_sheet_pile_inertia(double depth_value, double t1, double t2, double corroded_z) {
  // The height is in mm and Z in cm3, hence the division by 10 to reach cm4. With h = 100, t1 = 2,
  // t2 = 1 and Z' = 634 this is 98.5 x 634 / 10 = 6244.9.
  return (depth_value - (t1 + t2) / 2) * corroded_z / 10;
}

double corrosion_coefficient_at(const double coefficients[5], double ratio) {
  // upper ends as the table index at or above the ratio and stops at 4, so both lookups stay
  // inside the five coefficients. For 0.6 in 100, 110, 120, 130, 140 it is 3, and the result is
  // 120 + 0.1 x 10 / 0.25 = 124.
  int upper = 1;
  while (upper < 4 && 0.25 * upper < ratio) ++upper;
  const double lower_ratio = 0.25 * (upper - 1);
  return coefficients[upper - 1] +
         (ratio - lower_ratio) * (coefficients[upper] - coefficients[upper - 1]) / 0.25;
}

int corrosion_allowances(Rounding rounding, corrosion_inputs& in) {
  // Clearing comes first because the early returns below leave the allowances and swapped flags as
  // they are, and the same inputs may be passed again.
  zero_allowances(in);
  if (in.corrosion_switch == 1) {
    in.result = -1;
    return 0;
  }
  // A user-added section loses strength by its percentages, so its allowances stay 0. Rates of 100
  // and 100 give -1, 90 and 90 give 1, and 90 and 80 give 0.
  if (in.user_added == 1) {
    const double r0 = in.reduction_rates[0], r1 = in.reduction_rates[1];
    if (in.skip == 1 || (std::fabs(r0 - 100) < 0.001 && std::fabs(r1 - 100) < 0.001)) {
      in.result = -1;
    } else {
      in.result = std::fabs(r0 - r1) < 0.001 ? 1 : 0;
    }
    return 0;
  }

  if (formats::corrosion_from_rates(in.mode)) {
    rate_allowances(in);
  } else {
    // Given allowances do not depend on the zone: face 1 fills both t1 slots and face 2 both t2
    // slots.
    in.allowances[0] = in.allowances[1] = in.given[0];
    in.allowances[2] = in.allowances[3] = in.given[1];
  }
  // Rounding precedes the swap and the comparisons, so they work on the values the section
  // routines will receive.
  for (double& allowance : in.allowances) allowance = rounding.round_to_decimals(allowance, 2);
  for (int zone = 0; zone < 2; ++zone) {
    double& t1 = in.allowances[zone];
    double& t2 = in.allowances[zone + 2];
    // The flag is taken before the swap, since afterwards nothing shows which face had the larger
    // loss. The swap keeps t2/t1 at or below 1.0, as allowance_ratio demands.
    in.swapped[zone] = t2 > t1 ? 1 : 0;
    if (t2 > t1) std::swap(t1, t2);
  }

  // Placed after the allowances are worked out, so a run without a corrosion check still returns
  // them along with result -1.
  if (in.skip == 1) {
    in.result = -1;
    return 0;
  }
  // Zone 0 takes over the mud values after the swap, so it receives an ordered pair and both zones
  // give the same section.
  if (in.mud_only == 1) {
    in.allowances[0] = in.allowances[1];
    in.allowances[2] = in.allowances[3];
  }
  const bool zones_agree = std::fabs(in.allowances[0] - in.allowances[1]) < 0.001 &&
                           std::fabs(in.allowances[2] - in.allowances[3]) < 0.001;
  in.result = (in.mud_only == 1 || zones_agree) ? 1 : 0;
  // With nothing left to corrode, -1 replaces the result just chosen. After rounding to 0.01 mm,
  // an allowance under 0.001 is in effect zero.
  if (std::all_of(std::begin(in.allowances), std::end(in.allowances),
                  [](double allowance) { return allowance < 0.001; })) {
    in.result = -1;
  }
  return 0;
}

int apply_corrosion_to_section(Rounding rounding, SectionCandidates& candidates, int index,
                               const SectionCorrosionSettings& settings, double e_modulus, const double t1[2],
                               const double t2[2], double ratio_out[2]) {
  section_entry& entry = candidates.rows[index];
  switch (settings.member_kind) {
    case formats::kHPiles:
      return corrode_h_pile(rounding, candidates, index, e_modulus, t1, ratio_out);
    case formats::kPipeSheetPiles:
      return corrode_pipe(rounding, candidates, index, 0, e_modulus, t1, t2, ratio_out);
    case formats::kPipePiles:
      return corrode_pipe(rounding, candidates, index, 1, e_modulus, t1, t2, ratio_out);
    default:
      break;
  }
  // PC members keep their section values in both zones whatever the allowances are, with both
  // ratios reported as 1.0. EI is copied and not recomputed from e_modulus.
  if (is_pc_member(settings.member_kind)) {
    for (int zone = 0; zone < 2; ++zone) {
      zone_values(entry, zone, entry.z, entry.z, entry.i, entry.i, entry.ei, 1.0, entry.a);
      ratio_out[zone] = 1.0;
    }
    return 0;
  }
  return corrode_sheet_pile(rounding, candidates, index, settings, e_modulus, t1, t2, ratio_out);
}

double pipe_joint_spacing(double diameter, double joint) {
  const double d = diameter / 10.0;
  // The sign of the joint value is dropped, so -2 means the same as 2. A value that matches none
  // of the codes below is itself the spacing in mm, for example 120.
  const double code = std::fabs(joint);
  const auto is = [code](double value) { return std::fabs(code - value) < 0.001; };
  // Worked in cm and returned in mm: for an 800 mm pipe, 39.19 + 40 + 7.6 - 80 = 6.79 cm, or 67.9
  // mm. The root needs a diameter of at least 160 mm here, and 180 mm for codes 4 and 5.
  if (is(1)) return (std::sqrt(d * d / 4 - 64) + d / 2 + 7.6 - d) * 10;
  if (is(2)) return 180;
  if (is(3)) return 247.8;
  if (is(4)) return (std::sqrt(d * d / 4 - 81) + d / 2 + 8.55 - d) * 10;
  if (is(5)) return (std::sqrt(d * d / 4 - 81) + d / 2 + 11 - d) * 10;
  if (is(9)) return 0;
  return code;
}

CorrodedPipeRing corroded_pipe_ring(double diameter, double thickness, double t1, double t2) {
  CorrodedPipeRing r;
  const double d = diameter / 10.0;
  // The factor 0.2 takes the loss off both ends of a diameter and turns mm into cm.
  r.u = d - 0.2 * t1;
  r.w = d - 0.2 * t2;
  r.c = d - 2.0 * thickness / 10.0;
  r.area = kPi * r.u * r.u / 8 + kPi * r.w * r.w / 8 - kPi * r.c * r.c / 4;
  // The centroid of each half ring lies 2D/(3 pi) from the centre line.
  r.shift = (kPi * r.u * r.u / 8 * 2 * r.u / (3 * kPi) - kPi * r.w * r.w / 8 * 2 * r.w / (3 * kPi)) / r.area;
  r.extreme_fibre = std::max(r.u / 2 - r.shift, r.shift + r.w / 2);
  return r;
}

int corroded_pipe_section(Rounding rounding, int per_pile, double e_modulus, int corroded, double diameter,
                          double thickness, double t1, double t2, double joint, double& z, double& i, double& ei,
                          double& pitch, double& ratio, double& a) {
  ratio = allowance_ratio(rounding, t1, t2);
  const double d = diameter / 10.0;
  const double spacing = pipe_joint_spacing(diameter, joint);
  const CorrodedPipeRing corroded_ring = corroded_pipe_ring(diameter, thickness, t1, t2);
  const double u = corroded_ring.u;
  const double w = corroded_ring.w;
  const double c = corroded_ring.c;
  const double ring = corroded_ring.area;
  const double shift = corroded_ring.shift;
  // The pitch is rounded before the piles per metre are taken from it: an 800 mm pipe with 180 mm
  // spacing gives 98 cm and n = 100 / 98.
  pitch = rounding.round_to_decimals(d + spacing / 10.0, 3);
  const double n = per_pile == 1 ? 1.0 : 100.0 / pitch;
  const double plain_i = rounding.round_to_decimals(kPi / 64 * (std::pow(d, 4) - std::pow(c, 4)), 0);

  // The plain section describes one pile whatever per_pile says, and leaves ei untouched.
  if (corroded == 0) {
    i = plain_i;
    z = rounding.round_to_decimals(2 * i / d, 0);
    a = rounding.round_to_decimals(ring, 1);
    return 0;
  }
  if (t1 != 0 || t2 != 0) {
    // The half-ring inertias are taken about the centre line, then ring x shift squared is
    // subtracted to move to the shifted neutral axis. An allowance deeper than the wall makes this
    // negative, and so Z as well, which the return value reports.
    i = rounding.round_to_decimals(
        n * (kPi / 128 * (std::pow(u, 4) + std::pow(w, 4)) - kPi / 64 * std::pow(c, 4) - ring * shift * shift), 0);
    ei = flexural_rigidity(e_modulus, i);
    z = rounding.round_to_decimals(i / corroded_ring.extreme_fibre, 0);
    a = rounding.round_to_decimals(n * ring, 1);
    return z < kNoStrength ? 1 : 0;
  }
  if (i < 0.001) i = rounding.round_to_decimals(n * plain_i, 0);
  ei = flexural_rigidity(e_modulus, i);
  if (z < 0.001) z = rounding.round_to_decimals(2 * i / d, 0);
  a = rounding.round_to_decimals(n * ring, 1);
  return 0;
}

int corroded_h_section(Rounding rounding, double e_modulus, double h, double b, double web, double flange,
                       double allowance, double& z, double& i, double& ei, double& ratio, double& a) {
  // Every dimension has two exposed faces, so 1 mm of allowance takes 0.2 cm off the height,
  // width, web and flange alike.
  const double m = 0.2 * allowance;
  ratio = allowance != 0 ? 1.0 : 0.0;
  const double tf = flange / 10 - m;
  const double height = h / 10 - m;
  const double width = b / 10 - m;
  const double tw = web / 10 - m;
  // The clear web height grows with corrosion, because two flanges together lose more than the
  // overall height does: 27.0 cm becomes 27.2 cm for 1 mm on a 300 x 300 x 10 x 15 section.
  const double web_height = height - 2 * tf;
  const double computed_i =
      2 * (width * std::pow(tf, 3) / 12 + tf * width * std::pow(height / 2 - tf / 2, 2)) +
      tw * std::pow(web_height, 3) / 12;
  const double computed_a = tw * web_height + 2 * tf * width;

  const bool corroded = allowance > 0.001;
  if (corroded || i < 0.001) i = rounding.round_to_decimals(computed_i, 0);
  if (corroded || z < 0.001) z = rounding.round_to_decimals(i / (height / 2), 0);
  if (corroded || a < 0.001) a = rounding.round_to_decimals(computed_a, 1);
  ei = flexural_rigidity(e_modulus, i);
  return z < kNoStrength ? 1 : 0;
}

int corroded_sheet_pile_section(Rounding rounding, double e_modulus, int user_added, double z, double i, double t1,
                                double t2, const double coefficients[5], double depth_value, double reduction_rate,
                                const SectionCorrosionSettings& settings, SheetPileCorrosion& out, double& a) {
  const int digits = settings.significant_digits;
  if (user_added == 1) {
    const double ratio = reduction_rate * 0.01;
    out.z_ratio_out = ratio;
    out.ratio_out = 0;
    const double corroded_z = z * ratio;
    out.z_unrounded_out = corroded_z;
    if (corroded_z < kNoStrength) return 1;
    out.z_out = truncated_whole(rounding, corroded_z, digits);
    out.i_unrounded_out = i * ratio;
    out.i_out = truncated_whole(rounding, out.i_unrounded_out, digits);
    a = rounding.round_to_decimals(a * ratio, 1);
    out.ei_out = flexural_rigidity(e_modulus, out.i_out);
    return 0;
  }

  const double ratio = allowance_ratio(rounding, t1, t2);
  out.ratio_out = ratio;
  const double alpha = corrosion_coefficient_at(coefficients, ratio);
  out.z_unrounded_out = z - alpha * t1;
  // Z is rounded to a whole number before the ratio and the inertia are formed from it: 874 - 120
  // x 2 = 634, and 634 / 874 gives a ratio of 0.73.
  double corroded_z = rounding.round_to_decimals(out.z_unrounded_out, 0);
  if (corroded_z < kNoStrength) return 1;
  const double z_ratio = rounding.round_to_decimals(corroded_z / z, 2);

  double corroded_i = 0;
  if (settings.corrosion_switch == 0) {
    corroded_i = t1 == 0 ? i : corroded_sheet_pile_inertia(depth_value, t1, t2, corroded_z);
    out.z_ratio_out = 1.0;
  } else {
    // Here Z is rebuilt from the two-decimal ratio, so it can differ from the coefficient result:
    // 874 x 0.73 = 638 and not 634. The area below is scaled by this ratio under either switch.
    corroded_z = z * z_ratio;
    corroded_i = i * z_ratio;
    out.z_ratio_out = z_ratio;
  }
  out.z_out = truncated_whole(rounding, corroded_z, digits);
  out.i_unrounded_out = corroded_i;
  out.i_out = truncated_whole(rounding, corroded_i, digits);
  a = rounding.round_to_decimals(a * z_ratio, 1);
  out.ei_out = flexural_rigidity(e_modulus, out.i_out);
  return 0;
}

int warn_corrosion_range(int member_kind, double largest_allowance, double smallest_z, int result,
                         int user_added, double t1, double corroded_z, std::string_view name) {
  if (!is_steel_sheet_pile(member_kind) || user_added == 1 || result < 0) return 0;
  // Copied because a string_view need not end in a null character, which the %s below relies on.
  const std::string section(name);
  char text[512];
  // The allowance is tested first, so one call asks at most one question. Values equal to a table
  // limit raise none.
  if (t1 > largest_allowance) {
    std::snprintf(text, sizeof text,
                  "[%-32s]\n腐食しろ(計算) t1=%8.3lfmm > 腐食しろ(最大) t1=%8.3lfmm\n\n"
                  "腐食しろが断面性能表の最大値を越えています.\n計算を続行しますか？",
                  section.c_str(), t1, largest_allowance);
  } else if (corroded_z < smallest_z) {
    std::snprintf(text, sizeof text,
                  "[%-32s]\n断面係数(計算) Z=%10.0lfcm3/m < 断面係数(最小) Z=約%10.0lfcm3/m\n\n"
                  "腐食後のＺが断面性能表の範囲外の可能性があります.\n計算を続行しますか？",
                  section.c_str(), corroded_z, smallest_z);
  } else {
    return 0;
  }
  ask_or_end(text);
  return 1;
}

std::array<double, 3> default_steel_allowable_stresses(int member_kind, int allowable_switch) {
  const bool pile_like =
      member_kind == formats::kPipeSheetPiles || member_kind == formats::kHPiles || member_kind == formats::kPipePiles;
  const double base = allowable_switch == 1 ? (pile_like ? 140.0 : 180.0) : (pile_like ? 185.0 : 235.0);
  return {base, 1.5 * base, 1.5 * base};
}

int section_allowable_stresses(int pc_mode, const section_entry& section,
                               const AllowableStressSettings& settings, double allowable[3],
                               double second[3], double pc_factor) {
  // Both triples are cleared first because several paths fill a part of them, and the caller would
  // otherwise read values from an earlier case.
  for (int k = 0; k < 3; ++k) allowable[k] = second[k] = 0;
  if (pc_mode != 0) {
    const bool jis = section.pc_kind == formats::kPcJisPile;
    // For the construction stage the one allowable goes into slot 0, and slots 1 and 2 stay 0.
    if (settings.construction_only) {
      allowable[0] = (jis ? 2 * section.cracking_moment : section.capacity[0]) * pc_factor;
      return 0;
    }
    if (jis) {
      allowable[0] = section.cracking_moment * pc_factor;
      allowable[1] = allowable[2] = 2 * section.cracking_moment * pc_factor;
    } else {
      allowable[0] = section.capacity[0] * pc_factor;
      allowable[1] = section.capacity[1] * pc_factor;
      allowable[2] = section.capacity[0] * pc_factor;
    }
    return 0;
  }

  const std::array<double, 3> defaults =
      default_steel_allowable_stresses(settings.member_kind, settings.allowable_switch);
  const double base = defaults[0];
  // A positive given value replaces the default of its own case and leaves the others alone:
  // giving 300 for the seismic case does not change the third.
  const auto chosen = [&](int k) { return settings.given[k] > 0 ? settings.given[k] : defaults[k]; };
  if (settings.construction_only) {
    allowable[0] = chosen(2);
    return 0;
  }
  for (int k = 0; k < 3; ++k) allowable[k] = chosen(k);
  if (settings.member_kind == formats::kPipeSheetPiles) {
    // The second triple rests on the grade's default and not on a given stress: a base of 185
    // gives 203.5 and 277.5.
    second[0] = 1.1 * base;
    second[1] = second[2] = 1.5 * base;
  }
  return 0;
}

int young_modulus(bool pc, double& mantissa, int& exponent, double& e_modulus) {
  // The defaults are written back to the caller. The exponent has to be reset with the mantissa,
  // or a leftover 5 would turn 200 into 20,000,000.
  if (mantissa < 0.001) {
    mantissa = pc ? 35.0 : 200.0;
    exponent = 0;
  }
  e_modulus = mantissa * int_power(10.0, exponent);
  return 0;
}

}  // namespace engine
