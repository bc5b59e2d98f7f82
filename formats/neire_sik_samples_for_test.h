/*
 * Builds one fixed, filled record per section type: a strip table, a deflection table, a section
 * check and a Rowe reduction. Each builder starts from a zeroed record and returns it by value, so
 * a test can alter its copy before writing it; fields not set here must read back as zero. The
 * numbers must also pass the readers' checks, such as strips running downwards and moments equal
 * to force times arm. The section and Rowe samples describe the same wall, so shared values need
 * to change together.
 */
#pragma once
// NEIRE.SIK records with known values for the tests of its readers and of the
// embedment report; every value is exact in the six decimals of the file.

#include "formats/neire_sik.h"

namespace formats::testing {

// Three strips from the tie (depth 0) down to 9 m and the extra row.
inline LoadStripTable sample_strips(double scale) {
  LoadStripTable t;
  t.count = 3;
  const double tops[] = {0.0, 2.5, 6.0};
  const double bottoms[] = {2.5, 6.0, 9.0};
  for (int k = 0; k < 3; ++k) {
    t.kind[k] = k;
    t.top[k] = tops[k];
    t.bottom[k] = bottoms[k];
    // The scale acts on the intensities and the tie reaction only: with 2.0 the first strip runs
    // from 20 to 25 and the last from 24 to 29.
    t.intensity_top[k] = scale * (10.0 + k);
    t.intensity_bottom[k] = scale * (12.5 + k);
    t.concentrated_force[k] = k == 1 ? 4.0 : 0.0;
    t.concentrated_moment[k] = k == 1 ? 10.0 : 0.0;
    t.force_top[k] = -1.5 * (k + 1);
    t.force_bottom[k] = -2.5 * (k + 1);
    t.lever_top[k] = 0.25 * (k + 1);
    t.lever_bottom[k] = 0.75 * (k + 1);
    // Each triangle's moment about the tie is its force times its arm.
    t.moment_top[k] = t.force_top[k] * t.lever_top[k];
    t.moment_bottom[k] = t.force_bottom[k] * t.lever_bottom[k];
  }
  // The extra row: its strip line and top line.
  t.kind[3] = 1;
  t.top[3] = 9.0;
  t.intensity_top[3] = 7.25;
  // Unlike in the strips, this moment stands alone: the row's forces and arms stay 0.
  t.moment_top[3] = 123.456;
  // Set on their own, not summed from the strips, whose triangle forces add up to -24.
  t.totals[0] = -11.0;
  t.totals[1] = -15.0;
  t.totals[2] = 8.5;
  t.totals[3] = -99.0;
  t.totals[4] = -101.5;
  t.header[kTieReaction] = 55.5 * scale;
  t.header[kBottomReaction] = 12.0;
  t.header[kLoadTopHeight] = 1.0;
  return t;
}

inline DeflectionAngleTable sample_deflection() {
  DeflectionAngleTable t;
  t.count = 3;
  const double depths[] = {9.5, 10.5, 11.5, 11.25};
  const double angles[] = {-120.5, -20.25, 35.75, 0.0};
  // The bound is inclusive because count leaves out the zero-angle row, which lands at index 3
  // with depth 11.25.
  for (int k = 0; k <= t.count; ++k) {
    t.rows[k] = {depths[k], angles[k], 300.0 + k, -180.0 - k};
  }
  t.sea_bottom_level = -7.5;
  t.zero_angle_level = -10.25;
  // From the two levels above: -7.5 - (-10.25) = 2.75.
  t.required_depth = 2.75;
  return t;
}

inline SectionCheckRecord sample_section() {
  SectionCheckRecord r;
  r.corrosion_result = 1;
  r.kind = 0;
  r.user_added = 0;
  r.required_depth[0] = 3.125;
  r.required_depth[1] = 4.25;
  r.required_depth[2] = 4.25;
  r.sea_bottom_level[0] = -7.5;
  r.required_tip_level[0] = -10.625;
  r.case_depth[0] = 3.125;
  r.sea_bottom_level[1] = -7.5;
  r.required_tip_level[1] = -11.75;
  r.case_depth[1] = 4.25;
  r.gov_pile_top_level = 2.0;
  r.gov_sea_bottom_level = -7.5;
  r.gov_depth = 4.25;
  // 2.0 + 7.5 + 4.25 = 13.75, rounded up to 14.0, which puts the tip at 2.0 - 14.0 = -12.0.
  r.gov_length = 13.75;
  r.gov_rounded_length = 14.0;
  r.pile_top_level = 2.0;
  r.rounded_length = 14.0;
  r.tip_level = -12.0;
  r.max_moment[0] = -151.234;
  r.max_moment[1] = 201.5;
  r.corrosion_rate[0] = 0.3;
  r.corrosion_rate[1] = 0.02;
  r.service_life = 50;
  r.swapped[1] = 1;
  r.allowances[0] = 15.0;
  r.allowances[1] = 16.5;
  r.allowances[2] = 1.0;
  r.allowances[3] = 1.25;
  r.section_number = 3;
  r.name = "ＩＩＩ型";
  r.pitch = 0.4;
  r.pile_i = 8740;
  r.pile_z = 874;
  r.i = 16800;
  r.z = 1340;
  r.i_corroded = 11760;
  r.z_corroded = 938;
  r.z_corroded_unrounded = 938.4;
  r.z_ratio[1] = 0.7;
  // Moment over corroded Z: 151.234 x 1000 / 938 = 161.2, and 201.5 gives 214.8.
  r.stress[0] = 161.2;
  r.stress[1] = 214.8;
  r.allowable[0] = 180.0;
  r.allowable[1] = 214.8;
  r.ratio[1] = 0.76;
  // alpha at t2/t1 = 0.76 is 24.2 + 0.04 x (27.7 - 24.2) = 24.34 cm3/m per mm, so that
  // Z = 1340 - 24.34 x 16.5 = 938.4 as stored above.
  const double coefficients[5] = {12.0, 16.0, 20.0, 24.2, 27.7};
  for (int k = 0; k < 5; ++k) r.corrosion_coefficients[k] = coefficients[k];
  r.e = 200000.0;
  r.tip_active_moment[0] = 1500.5;
  r.tip_passive_moment[0] = 2251.0;
  r.tip_level_case[0] = -10.63;
  // The reader refuses a factor that is not the ratio of the moments: 2251 / 1500.5 gives 1.50,
  // and 2000 / 1800 below gives 1.11.
  r.tip_safety_factor[0] = 1.5;
  r.tip_active_moment[1] = 1800.0;
  r.tip_passive_moment[1] = 2000.0;
  r.tip_level_case[1] = -11.75;
  r.tip_safety_factor[1] = 1.11;
  return r;
}

inline RoweRecord sample_rowe() {
  RoweRecord r;
  r.e = 200000.0;
  r.i[0] = 16800;
  r.i[1] = 11760;
  r.k = 20.0;
  r.h[0] = 12.5;
  r.h[1] = 13.0;
  r.section_switch = 1;
  r.rho[0] = 7.265;
  r.rho[1] = 8.5;
  // Equals k times rho: 20 x 7.265 = 145.3.
  r.omega[0] = 145.3;
  r.omega[1] = 170.0;
  r.tie_factor[0] = 0.9123;
  r.tie_factor[1] = 0.8765;
  r.moment_factor[0] = 0.8123;
  r.moment_factor[1] = 0.7654;
  // Maximum moment times its factor, rounded: 151.234 x 0.8123 = 122.85.
  r.reduced_moment[0] = 122.85;
  r.reduced_moment[1] = 154.2;
  r.reduced_tie[0] = 50.6;
  r.reduced_tie[1] = 60.7;
  r.max_moment[0] = 151.234;
  r.max_moment[1] = 201.5;
  r.tie_reaction[0] = 55.5;
  r.tie_reaction[1] = 69.25;
  // The free-earth depth over h is 3.125 / 12.5 = 0.25, above the required 0.2345; the second case
  // has 4.25 / 13 = 0.3269, below 0.3456, so its check is 0.
  r.check[0] = 1;
  r.check[1] = 0;
  r.rho_before[0] = 5.086;
  r.rho_before[1] = 5.5;
  r.omega_before[0] = 101.72;
  r.omega_before[1] = 110.0;
  r.required_ratio[0] = 0.2345;
  r.required_ratio[1] = 0.3456;
  r.actual_ratio[0] = 0.25;
  r.actual_ratio[1] = 0.3269;
  r.governing_case = 1;
  r.fes_depth[0] = 3.125;
  r.fes_depth[1] = 4.25;
  r.adopted_depth[0] = 3.125;
  // The second case is deepened to its required ratio: 0.3456 x 13 = 4.493.
  r.adopted_depth[1] = 4.493;
  r.tip_depth[0] = 4.5;
  r.tip_depth[1] = 4.5;
  r.tip_ratio[0] = 0.36;
  // 4.5 / 13 = 0.3462 just reaches 0.3456, so this case passes at the decided tip though it fails
  // at its free-earth depth.
  r.tip_ratio[1] = 0.3462;
  r.tip_check[0] = 1;
  r.tip_check[1] = 1;
  return r;
}

}  // namespace formats::testing
