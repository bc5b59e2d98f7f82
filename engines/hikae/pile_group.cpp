/*
 * Works out the loads on the cap, each pile's section and head springs, and the pile forces, all
 * inside one pile_group_design that every step reads and extends. Results are indexed by case k
 * and, for sections, by corrosion state, 0 before and 1 after corrosion. The order of calls
 * matters: the section gives the area and axial length for the springs, the subgrade values give
 * the kh for β, and the spring method needs the springs of both piles before it can solve either
 * one. Intermediate results are rounded as they are stored, and later steps use the rounded
 * values.
 */
#include "engines/hikae/pile_group.h"

#include <cmath>
#include <string>

#include "engines/common/rounding.h"
#include "engines/common/shell.h"
#include "engines/hikae/pile_bearing.h"

namespace hikae {

using engine::kPi;

namespace {

constexpr double kLevelTolerance = 0.001;
constexpr double kParallelPiles = 1e-9;  // |sin(θ0 + θ1)| below this: no force polygon

double radians(double degrees) { return degrees * kPi / 180.0; }

// Takes mm and returns m2 rounded to 5 decimals. A pipe of 800 mm by 12 mm gives π/4 × (0.8² −
// 0.776²) = 0.02971.
double pipe_area(engine::Rounding rounding, double d_mm, double t_mm) {
  const double d = d_mm / 1000, t = t_mm / 1000;
  return rounding.round_to_decimals(kPi / 4 * (d * d - (d - 2 * t) * (d - 2 * t)), 5);
}

// Two flanges plus the web between them, in m2 and, unlike the pipe area, not rounded. For 300 ×
// 300 × 10 × 15 mm it is 2 × 0.3 × 0.015 + 0.27 × 0.01 = 0.0117.
double h_area(double h_mm, double b_mm, double t1_mm, double t2_mm) {
  const double h = h_mm / 1000, b = b_mm / 1000, t1 = t1_mm / 1000, t2 = t2_mm / 1000;
  return 2 * b * t2 + (h - 2 * t2) * t1;
}

double layer_thickness(const pile_group_design& r, int i) { return r.layer_depths[i][1] - r.layer_depths[i][0]; }

// Multiplier on the axial spring A·E/length; a flag other than 0 or 1 takes 1.5.
double head_spring_factor(int flag) {
  if (flag == 0) return 1.0;
  if (flag == 1) return 2.0;
  return 1.5;
}

}  // namespace

// Case 0 always runs, case 1 only when case_count is 2, and case 2 only with the towing flag,
// whatever case_count says. The loops over cases here use this test, so results of an inactive
// case must not be read as computed.
bool group_case_active(const pile_group_design& r, int k) {
  if (k == 1) return r.case_count == 2;
  if (k == 2) return r.towing_flag == 1;
  return k == 0;
}

void pile_group_vertical_loads(engine::Rounding rounding, pile_group_design& r) {
  double overburden = 0;
  for (int i = 0; i < r.cover_count; ++i) {
    // Each layer's weight per m2 is rounded before it is summed, so the total agrees with the
    // stored layer weights.
    r.cover_weight[i] = rounding.round_to_decimals(layer_thickness(r, i) * r.cover_unit_weight[i], 3);
    overburden += r.cover_weight[i];
  }
  const double zt = r.cap_top, zb = r.cap_bottom, dw = r.water_depth;
  const double gc = r.concrete_unit_weight, gw = r.water_unit_weight;
  r.super_unit_weight[1] = gc - gw;
  r.super_unit_weight[2] = gc;
  r.super_height[2] = zb - zt;
  r.super_weight[2] = rounding.round_to_decimals(gc * r.super_height[2], 3);
  double cap_weight = 0;
  // Depths grow downwards, so dw < zt means water above the cap top and the whole cap takes the
  // buoyant weight. A water level within 1 mm of the top or bottom counts as being there, which
  // avoids a second cap part of almost no height.
  if (std::fabs(dw - zt) < kLevelTolerance || dw < zt) {
    r.second_super_flag = 0;
    r.super_unit_weight[0] = gc - gw;
    r.super_height[0] = r.super_height[2];
    r.super_height[1] = 0;
    r.super_weight[0] = cap_weight = rounding.round_to_decimals((gc - gw) * r.super_height[2], 3);
    r.super_weight[1] = 0;
  } else if (std::fabs(dw - zb) < kLevelTolerance || dw > zb) {
    r.second_super_flag = 0;
    r.super_unit_weight[0] = gc;
    r.super_height[0] = r.super_height[2];
    r.super_height[1] = 0;
    r.super_weight[0] = cap_weight = rounding.round_to_decimals(gc * r.super_height[2], 3);
    r.super_weight[1] = 0;
  } else {
    // The water cuts the cap in two: the part above it has the full weight, the part below the
    // buoyant one. With the top at 1.0, bottom at 3.0, water at 1.8, gc = 24 and gw = 10, the
    // weight is 24 × 0.8 + 14 × 1.2 = 36 kN/m2.
    r.second_super_flag = 1;
    r.super_unit_weight[0] = gc;
    r.super_height[0] = dw - zt;
    r.super_weight[0] = rounding.round_to_decimals(gc * r.super_height[0], 3);
    r.super_height[1] = zb - dw;
    r.super_weight[1] = rounding.round_to_decimals((gc - gw) * r.super_height[1], 3);
    cap_weight = r.super_weight[0] + r.super_weight[1];
  }
  // Plan area of cap carried by one tie: the cap width times the tie spacing.
  const double area = r.group_conditions[2] * r.tie_spacing;
  r.vertical_force[0] = rounding.round_to_decimals(area * (cap_weight + overburden + r.vertical_extra[0]), 3);
  r.vertical_force[1] = rounding.round_to_decimals(area * (cap_weight + overburden + r.vertical_extra[1]), 3);
  // The towing case differs from the ordinary one only in its horizontal force.
  r.vertical_force[2] = r.vertical_force[0];
}

void pile_group_horizontal_loads(engine::Rounding rounding, pile_group_design& r, double r0, double r1) {
  r.horizontal_component[0] = r.horizontal_component[2] = r0;
  r.horizontal_component[1] = r1;
  const double cos_plan = std::cos(radians(r.tie_plan_angle));
  const double l = r.tie_spacing;
  // The reaction per metre of wall times the tie spacing is one tie's share; dividing by the
  // cosine turns it into the force along a tie that is skewed in plan.
  r.horizontal_force[0] = rounding.round_to_decimals(r0 * l / cos_plan, 3);
  double overburden = 0;
  for (int i = 0; i < r.cover_count; ++i) {
    r.cover_weight_seismic[i] = rounding.round_to_decimals(layer_thickness(r, i) * r.cover_unit_weight_seismic[i], 3);
    overburden += r.cover_weight_seismic[i];
  }
  // The inertia uses the full concrete weight over the whole cap height, with no buoyancy even
  // below water, and the separate seismic unit weights for the cover. Hence the cap weight of the
  // vertical loads cannot be reused here.
  const double concrete = rounding.round_to_decimals(r.concrete_unit_weight * (r.cap_bottom - r.cap_top), 3);
  r.horizontal_force[1] = rounding.round_to_decimals(
      r1 * l / cos_plan +
          r.group_conditions[2] * l * (concrete + overburden + r.vertical_extra[1]) * r.seismic_coefficient,
      3);
  r.horizontal_force[2] = 0.0;
  // The towing force is split among the sharing ties and added before the skew is applied: r0 =
  // 100, spacing 2, 300 kN over 3 ties and no skew give 300 kN. sharing_count is a divisor and
  // must not be zero when the flag is set.
  if (r.towing_flag == 1)
    r.horizontal_force[2] = rounding.round_to_decimals((r0 * l + r.towing_force / r.sharing_count) / cos_plan, 3);
}

double group_pile_length(engine::Rounding rounding, const pile_group_design& r, int p) {
  const formats::GroupPileValues& pile = r.piles[p];
  // With the tie at 2 m, the tip at 20 m and a batter of 20°, the length is 18 / cos 20° = 19.155
  // m.
  const double vertical = pile.tip_depth - r.tie_depth;
  if (vertical <= 0) platform::fatal_error("(ERROR)-控え組杭の杭先端がタイ材取付け高より下にありません.");
  return rounding.round_to_decimals(vertical / std::cos(radians(pile.inclination)), 3);
}

void group_pile_section(engine::Rounding rounding, pile_group_design& r, int p, double c, double c1) {
  formats::GroupPileValues& g = r.piles[p];
  if (r.pile_kind == formats::kGroupPipePiles) {
    g.pipe_diameter[1] = rounding.round_to_decimals(g.pipe_diameter[0] - c, 1);
    g.pipe_thickness[1] = rounding.round_to_decimals(g.pipe_thickness[0] - c1, 1);
    g.pile_area[0] = pipe_area(rounding, g.pipe_diameter[0], g.pipe_thickness[0]);
    g.pile_area[1] = pipe_area(rounding, g.pipe_diameter[1], g.pipe_thickness[1]);
  } else {
    g.h_height[1] = rounding.round_to_decimals(g.h_height[0] - c, 1);
    g.h_width[1] = rounding.round_to_decimals(g.h_width[0] - c, 1);
    g.h_web[1] = rounding.round_to_decimals(g.h_web[0] - c, 1);
    g.h_flange[1] = rounding.round_to_decimals(g.h_flange[0] - c, 1);
    g.pile_area[0] = h_area(g.h_height[0], g.h_width[0], g.h_web[0], g.h_flange[0]);
    g.pile_area[1] = h_area(g.h_height[1], g.h_width[1], g.h_web[1], g.h_flange[1]);
  }
  // Needs the tip depth, batter and tie depth already in the record.
  g.spring_length = group_pile_length(rounding, r, p);
}

void group_pile_subgrade_values(const hikae_input& in, pile_group_design& r, int p) {
  const engine::Rounding rounding = in.rounding();
  formats::GroupPileValues& g = r.piles[p];
  const int member_kind = r.pile_kind == formats::kGroupPipePiles ? formats::kPipePiles : formats::kHPiles;
  const subgrade_values v = subgrade_coefficients(in, member_kind, g.pile_width, g.pile_ei[0], g.pile_ei[1]);
  const double* kh = v.kh;
  for (int c = 0; c < kCaseCount; ++c) {
    // The source array is flat, case by case with the two corrosion states side by side; case 1
    // after corrosion is kh[3].
    for (int s = 0; s < formats::kGroupCorrosionStates; ++s) g.kh[c][s] = kh[2 * c + s];
  }
  g.e0[0] = v.e0[0];
  g.e0[1] = v.e0[1];
  r.kh_method = in.kh_switch;
  r.kh_source = v.ground_value;
  const double angle = p == kPushInPile ? g.inclination : -g.inclination;
  for (int c = 0; c < 2; ++c) {
    for (int s = 0; s < formats::kGroupCorrosionStates; ++s)
      g.kh_used[c][s] = batter_correction(rounding, angle, g.kh[c][s]);
  }
  // Towing uses the batter-corrected kh of the ordinary case, not the one stored for case 2.
  for (int s = 0; s < formats::kGroupCorrosionStates; ++s) g.kh_used[2][s] = g.kh_used[0][s];
}

void pile_group_springs(engine::Rounding rounding, pile_group_design& r, int p) {
  formats::GroupPileValues& g = r.piles[p];
  for (int k = 0; k < 2; ++k) {
    if (!group_case_active(r, k)) continue;
    // β = 0 would leave the lateral spring without a finite value.
    if (!(g.kh_used[k][0] > 0) || !(g.kh_used[k][1] > 0))
      platform::fatal_error("(ERROR)-横方向地盤反力係数(Kh)が0.0となっています.");
    g.beta[k][0] = pile_beta(rounding, g.kh_used[k][0], g.pile_width[0], g.pile_ei[0]);
    g.beta[k][1] = pile_beta(rounding, g.kh_used[k][1], g.pile_width[1], g.pile_ei[1]);
    // KH = kh·B / 2β, taken from the values before corrosion.
    g.lateral_spring[k] = rounding.round_to_decimals(g.kh_used[k][0] * g.pile_width[0] / (2 * g.beta[k][0]), 3);
  }
  const bool towing = r.towing_flag == 1;
  g.beta[2][0] = towing ? g.beta[0][0] : 0.0;
  g.beta[2][1] = towing ? g.beta[0][1] : 0.0;
  g.lateral_spring[2] = towing ? g.lateral_spring[0] : 0.0;
  // The factor 1e6 turns E from kN/mm2 into kN/m2. With factor 1, A = 0.02971, E = 200 and a
  // length of 19.155 m the spring is about 310,206 kN/m. The area is the one before corrosion.
  g.axial_spring = rounding.round_to_decimals(
      head_spring_factor(r.spring_method) * g.pile_area[0] * r.young_modulus * 1e6 / g.spring_length, 3);
}

std::string group_pile_words(const pile_group_design& r, int p) {
  return std::string("控え組杭の") + (p == kPushInPile ? "押込み杭" : "引抜き杭") + "「" + r.pile_names[p] + "」";
}

void stop_if_group_subgrade_beyond_print(const pile_group_design& r, int p) {
  const formats::GroupPileValues& g = r.piles[p];
  const std::string words = group_pile_words(r, p);
  // Two cases are enough for β and the corrected kh, since towing takes both from case 0. Must run
  // after the springs, which set β.
  for (int k = 0; k < 2; ++k) {
    if (!group_case_active(r, k)) continue;
    stop_if_kh_beyond_print(words, k, kKhWords, g.kh[k][0], "杭の幅");
    stop_if_kh_beyond_print(words, k, "傾斜補正後の横方向地盤反力係数", g.kh_used[k][0], "杭の幅");
    stop_if_beta_beyond_print(words, k, g.beta[k][0]);
  }
}

void pile_group_axial_forces(engine::Rounding rounding, pile_group_design& r, int p) {
  const double t0 = radians(r.piles[0].inclination);
  const double t1 = radians(r.piles[1].inclination);
  const double s = std::sin(t0 + t1);
  const double c = std::cos(t0 + t1);
  // Both methods stop here, although only the force polygon divides by this sine.
  if (std::fabs(s) < kParallelPiles)
    platform::fatal_error("(ERROR)-控え組杭の傾斜角の和が0度のため、杭の軸力が計算できません.");
  formats::GroupPileValues& g = r.piles[p];
  for (int k = 0; k < kCaseCount; ++k) {
    if (!group_case_active(r, k)) continue;
    const double v = r.vertical_force[k];
    const double h = r.horizontal_force[k];
    if (r.lateral_flag == 0) {
      // Solves N0·cos θ0 + N1·cos θ1 = V and N0·sin θ0 − N1·sin θ1 = H. With both batters 20°, V =
      // 400 and H = 200, the pushed pile gets about 505.2 kN and the pulled one −79.5 kN; a
      // negative force is tension.
      g.axial_force[k] = p == kPushInPile ? rounding.round_to_decimals((v * std::sin(t1) + h * std::cos(t1)) / s, 3)
                                          : rounding.round_to_decimals((v * std::sin(t0) - h * std::cos(t0)) / s, 3);
    } else {
      const double kv0 = r.piles[0].axial_spring, kv1 = r.piles[1].axial_spring;
      const double kh0 = r.piles[0].lateral_spring[k], kh1 = r.piles[1].lateral_spring[k];
      // Determinant of the cap's two displacement equations. It holds the springs of both piles,
      // so both must be ready even when only pile p is wanted. The rounding comes before the test
      // against zero, and the rounded value is the divisor below.
      const double det = rounding.round_to_decimals((kv0 + kv1) * (kh0 + kh1) + s * s * (kv0 - kh0) * (kv1 - kh1), 3);
      if (det == 0.0)
        platform::fatal_error("(ERROR)-控え組杭のばね定数による行列式が0.0となり、杭の軸力が計算できません.");
      r.group_axial_value[k] = det;
      double n = 0, sh = 0;
      const double s0 = std::sin(t0), c0 = std::cos(t0), s1 = std::sin(t1), c1 = std::cos(t1);
      if (p == kPushInPile) {
        n = kv0 / det * (v * (kh0 * c0 + kh1 * c1 * c + kv1 * s1 * s) + h * (kh0 * s0 - kh1 * s1 * c + kv1 * c1 * s));
        sh = kh0 / det * (h * (kv0 * c0 + kv1 * c1 * c + kh1 * s1 * s) - v * (kv0 * s0 - kv1 * s1 * c + kh1 * c1 * s));
      } else {
        n = kv1 / det * (v * (kh1 * c1 + kh0 * c0 * c + kv0 * s0 * s) - h * (kh1 * s1 - kh0 * s0 * c + kv0 * c0 * s));
        sh = kh1 / det * (v * (kv1 * s1 - kv0 * s0 * c + kh0 * c0 * s) + h * (kv1 * c1 + kv0 * c0 * c + kh0 * s0 * s));
      }
      g.axial_force[k] = rounding.round_to_decimals(n, 3);
      g.transverse_force[k] = rounding.round_to_decimals(sh, 3);
      const double sin2_0 = std::sin(2 * t0), sin2_1 = std::sin(2 * t1);
      // The displacements belong to the cap, not to pile p: the expressions do not depend on p, so
      // the call for the second pile stores the same values again.
      r.vertical_displacement[k] =
          rounding.round_to_decimals((v * (kv0 * s0 * s0 + kh0 * c0 * c0 + kv1 * s1 * s1 + kh1 * c1 * c1) +
                                      0.5 * h * ((kh0 - kv0) * sin2_0 + (kv1 - kh1) * sin2_1)) /
                                         det,
                                     4);
      r.horizontal_displacement[k] =
          rounding.round_to_decimals((0.5 * v * ((kh0 - kv0) * sin2_0 + (kv1 - kh1) * sin2_1) +
                                      h * (kh0 * s0 * s0 + kv0 * c0 * c0 + kh1 * s1 * s1 + kv1 * c1 * c1)) /
                                         det,
                                     4);
    }
    // Uses the corroded area and the size of the force, so tension and compression are judged
    // alike. 505.2 kN on 0.0284 m2 gives 17.8 N/mm2.
    g.pile_stress[k] = rounding.round_to_decimals(std::fabs(g.axial_force[k]) * 1000 / g.pile_area[1] / 1e6, 1);
  }
}

void ask_on_group_stress(const pile_group_design& r) {
  for (int p = 0; p < 2; ++p) {
    for (int k = 0; k < kCaseCount; ++k) {
      // A stress equal to the allowable passes. The return after the first excess keeps it to one
      // question however many piles and cases exceed.
      if (group_case_active(r, k) && r.piles[p].pile_stress[k] > r.piles[p].pile_allowable[k]) {
        engine::ask_or_end("控え組杭の軸応力度が許容応力度を超えています.\n計算を続行しますか？");
        return;
      }
    }
  }
}

}  // namespace hikae
