#include "engines/hikae/pile_group.h"

#include <cmath>

#include "engines/common/rounding.h"
#include "engines/common/shell.h"
#include "engines/hikae/pile_bearing.h"

namespace hikae {

using engine::kPi;
using engine::round_to_decimals;

namespace {

constexpr double kLevelTolerance = 0.001;
constexpr double kParallelPiles = 1e-9;  // |sin(θ0 + θ1)| below this: no force polygon

double radians(double degrees) { return degrees * kPi / 180.0; }

double pipe_area(double d_mm, double t_mm) {
  const double d = d_mm / 1000, t = t_mm / 1000;
  return round_to_decimals(kPi / 4 * (d * d - (d - 2 * t) * (d - 2 * t)), 5);
}

double h_area(double h_mm, double b_mm, double t1_mm, double t2_mm) {
  const double h = h_mm / 1000, b = b_mm / 1000, t1 = t1_mm / 1000, t2 = t2_mm / 1000;
  return 2 * b * t2 + (h - 2 * t2) * t1;
}

double head_spring_factor(int flag) {
  if (flag == 0) return 1.0;
  if (flag == 1) return 2.0;
  return 1.5;
}

}  // namespace

bool group_case_active(const pile_group_design& r, int k) {
  if (k == 1) return r.case_switch == 2;
  if (k == 2) return r.towing_flag == 1;
  return k == 0;
}

void pile_group_vertical_loads(pile_group_design& r) {
  double overburden = 0;
  for (int i = 0; i < r.layer_count; ++i) {
    overburden_layer& l = r.layers[i];
    l.weight = round_to_decimals((l.bottom - l.top) * l.unit_weight, 3);
    overburden += l.weight;
  }
  const double zt = r.cap_top, zb = r.cap_bottom, dw = r.water_depth;
  const double gc = r.concrete_weight, gw = r.water_weight;
  r.buoyant_weight = gc - gw;
  r.inertia_unit_weight = gc;
  r.thickness = zb - zt;
  r.full_weight = round_to_decimals(gc * r.thickness, 3);
  double cap_weight = 0;
  if (std::fabs(dw - zt) < kLevelTolerance || dw < zt) {
    r.water_in_cap = 0;
    r.cap_unit_weight = gc - gw;
    r.h1 = r.thickness;
    r.h2 = 0;
    r.w1 = cap_weight = round_to_decimals((gc - gw) * r.thickness, 3);
    r.w2 = 0;
  } else if (std::fabs(dw - zb) < kLevelTolerance || dw > zb) {
    r.water_in_cap = 0;
    r.cap_unit_weight = gc;
    r.h1 = r.thickness;
    r.h2 = 0;
    r.w1 = cap_weight = round_to_decimals(gc * r.thickness, 3);
    r.w2 = 0;
  } else {
    r.water_in_cap = 1;
    r.cap_unit_weight = gc;
    r.h1 = dw - zt;
    r.w1 = round_to_decimals(gc * r.h1, 3);
    r.h2 = zb - dw;
    r.w2 = round_to_decimals((gc - gw) * r.h2, 3);
    cap_weight = r.w1 + r.w2;
  }
  const double area = r.cap_width * r.tie_spacing;
  r.vertical_load[0] = round_to_decimals(area * (cap_weight + overburden + r.surcharge[0]), 3);
  r.vertical_load[1] = round_to_decimals(area * (cap_weight + overburden + r.surcharge[1]), 3);
  r.vertical_load[2] = r.vertical_load[0];
}

void pile_group_horizontal_loads(pile_group_design& r, double r0, double r1) {
  r.reaction[0] = r.reaction[2] = r0;
  r.reaction[1] = r1;
  const double cos_plan = std::cos(radians(r.plan_angle));
  const double l = r.tie_spacing;
  r.horizontal_load[0] = round_to_decimals(r0 * l / cos_plan, 3);
  double overburden = 0;
  for (int i = 0; i < r.layer_count; ++i) {
    overburden_layer& layer = r.layers[i];
    layer.second_weight = round_to_decimals((layer.bottom - layer.top) * layer.second_unit_weight, 3);
    overburden += layer.second_weight;
  }
  const double concrete = round_to_decimals(r.concrete_weight * (r.cap_bottom - r.cap_top), 3);
  r.horizontal_load[1] = round_to_decimals(
      r1 * l / cos_plan + r.cap_width * l * (concrete + overburden + r.surcharge[1]) * r.seismic_coefficient, 3);
  r.horizontal_load[2] = 0.0;
  if (r.towing_flag == 1)
    r.horizontal_load[2] = round_to_decimals((r0 * l + r.towing_force / r.tie_count) / cos_plan, 3);
}

double group_pile_length(const pile_group_design& r, int p) {
  const group_pile& pile = r.pile[p];
  const double vertical = pile.tip_depth - r.tie_depth;
  if (vertical <= 0) engine::fatal_error("(ERROR)-控え組杭の杭先端がタイ材取付け高より下にありません.");
  return round_to_decimals(vertical / std::cos(radians(pile.batter_angle)), 3);
}

void group_pile_section(pile_group_design& r, int p, double c, double c1) {
  group_pile& g = r.pile[p];
  if (r.pile_kind == engine::kGroupPipePiles) {
    g.d_corroded = round_to_decimals(g.d - c, 1);
    g.t_corroded = round_to_decimals(g.t - c1, 1);
    g.area = pipe_area(g.d, g.t);
    g.area_corroded = pipe_area(g.d_corroded, g.t_corroded);
  } else {
    g.h_corroded = round_to_decimals(g.h - c, 1);
    g.b_corroded = round_to_decimals(g.b - c, 1);
    g.t1_corroded = round_to_decimals(g.t1 - c, 1);
    g.t2_corroded = round_to_decimals(g.t2 - c, 1);
    g.area = h_area(g.h, g.b, g.t1, g.t2);
    g.area_corroded = h_area(g.h_corroded, g.b_corroded, g.t1_corroded, g.t2_corroded);
  }
  g.length = group_pile_length(r, p);
}

void group_pile_subgrade_values(const hikae_input& in, pile_group_design& r, int p) {
  group_pile& g = r.pile[p];
  const int member_kind = r.pile_kind == engine::kGroupPipePiles ? engine::kPipePiles : engine::kHPiles;
  const subgrade_values v = subgrade_coefficients(in, member_kind, g.width, g.ei, g.ei_corroded);
  const double* kh = v.kh;
  for (int j = 0; j < 2 * kCaseCount; ++j) g.kh_computed[j] = kh[j];
  g.e0[0] = v.e0[0];
  g.e0[1] = v.e0[1];
  r.ground_constant_switch = in.kh_switch;
  r.ground_value = v.ground_value;
  const double angle = p == kPushInPile ? g.batter_angle : -g.batter_angle;
  for (int j = 0; j < 4; ++j) g.kh_used[j] = batter_correction(angle, kh[j]);
  g.kh_used[4] = g.kh_used[0];
  g.kh_used[5] = g.kh_used[1];
}

void pile_group_springs(pile_group_design& r, int p) {
  group_pile& g = r.pile[p];
  for (int k = 0; k < 2; ++k) {
    if (!group_case_active(r, k)) continue;
    // β = 0 would leave the lateral spring without a finite value.
    if (!(g.kh_used[2 * k] > 0) || !(g.kh_used[2 * k + 1] > 0))
      engine::fatal_error("(ERROR)-横方向地盤反力係数(Kh)が0.0となっています.");
    g.beta[2 * k] = pile_beta(g.kh_used[2 * k], g.width[0], g.ei);
    g.beta[2 * k + 1] = pile_beta(g.kh_used[2 * k + 1], g.width[1], g.ei_corroded);
    g.kh_spring[k] = round_to_decimals(g.kh_used[2 * k] * g.width[0] / (2 * g.beta[2 * k]), 3);
  }
  const bool towing = r.towing_flag == 1;
  g.beta[4] = towing ? g.beta[0] : 0.0;
  g.beta[5] = towing ? g.beta[1] : 0.0;
  g.kh_spring[2] = towing ? g.kh_spring[0] : 0.0;
  g.kv = round_to_decimals(head_spring_factor(r.head_spring_flag) * g.area * r.young_modulus * 1e6 / g.length, 3);
}

void pile_group_axial_forces(pile_group_design& r, int p) {
  const double t0 = radians(r.pile[0].batter_angle);
  const double t1 = radians(r.pile[1].batter_angle);
  const double s = std::sin(t0 + t1);
  const double c = std::cos(t0 + t1);
  if (std::fabs(s) < kParallelPiles)
    engine::fatal_error("(ERROR)-控え組杭の傾斜角の和が0度のため、杭の軸力が計算できません.");
  group_pile& g = r.pile[p];
  for (int k = 0; k < kCaseCount; ++k) {
    if (!group_case_active(r, k)) continue;
    const double v = r.vertical_load[k];
    const double h = r.horizontal_load[k];
    if (r.method == 0) {
      g.axial_force[k] = p == kPushInPile ? round_to_decimals((v * std::sin(t1) + h * std::cos(t1)) / s, 3)
                                          : round_to_decimals((v * std::sin(t0) - h * std::cos(t0)) / s, 3);
    } else {
      const double kv0 = r.pile[0].kv, kv1 = r.pile[1].kv;
      const double kh0 = r.pile[0].kh_spring[k], kh1 = r.pile[1].kh_spring[k];
      const double det =
          round_to_decimals((kv0 + kv1) * (kh0 + kh1) + s * s * (kv0 - kh0) * (kv1 - kh1), 3);
      if (det == 0.0) engine::fatal_error("(ERROR)-控え組杭のばね定数による行列式が0.0となり、杭の軸力が計算できません.");
      r.determinant[k] = det;
      double n = 0, sh = 0;
      const double s0 = std::sin(t0), c0 = std::cos(t0), s1 = std::sin(t1), c1 = std::cos(t1);
      if (p == kPushInPile) {
        n = kv0 / det * (v * (kh0 * c0 + kh1 * c1 * c + kv1 * s1 * s) + h * (kh0 * s0 - kh1 * s1 * c + kv1 * c1 * s));
        sh = kh0 / det * (h * (kv0 * c0 + kv1 * c1 * c + kh1 * s1 * s) - v * (kv0 * s0 - kv1 * s1 * c + kh1 * c1 * s));
      } else {
        n = kv1 / det * (v * (kh1 * c1 + kh0 * c0 * c + kv0 * s0 * s) - h * (kh1 * s1 - kh0 * s0 * c + kv0 * c0 * s));
        sh = kh1 / det * (v * (kv1 * s1 - kv0 * s0 * c + kh0 * c0 * s) + h * (kv1 * c1 + kv0 * c0 * c + kh0 * s0 * s));
      }
      g.axial_force[k] = round_to_decimals(n, 3);
      g.transverse_force[k] = round_to_decimals(sh, 3);
      const double sin2_0 = std::sin(2 * t0), sin2_1 = std::sin(2 * t1);
      r.vertical_displacement[k] = round_to_decimals(
          (v * (kv0 * s0 * s0 + kh0 * c0 * c0 + kv1 * s1 * s1 + kh1 * c1 * c1) +
           0.5 * h * ((kh0 - kv0) * sin2_0 + (kv1 - kh1) * sin2_1)) / det, 4);
      r.horizontal_displacement[k] = round_to_decimals(
          (0.5 * v * ((kh0 - kv0) * sin2_0 + (kv1 - kh1) * sin2_1) +
           h * (kh0 * s0 * s0 + kv0 * c0 * c0 + kh1 * s1 * s1 + kv1 * c1 * c1)) / det, 4);
    }
    g.stress[k] = round_to_decimals(std::fabs(g.axial_force[k]) * 1000 / g.area_corroded / 1e6, 1);
  }
}

void ask_on_group_stress(const pile_group_design& r) {
  for (int p = 0; p < 2; ++p) {
    for (int k = 0; k < kCaseCount; ++k) {
      if (group_case_active(r, k) && r.pile[p].stress[k] > r.pile[p].allowable[k]) {
        engine::ask_or_end("控え組杭の軸応力度が許容応力度を超えています.\n計算を続行しますか？");
        return;
      }
    }
  }
}

}  // namespace hikae
