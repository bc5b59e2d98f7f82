#pragma once
// The anchor pile group: two coupled batter piles under a concrete cap that
// holds the tie, pile 0 pushed in, pile 1 pulled out. The loads on the cap per
// case, the pile sections, the springs of the pile heads and the axial forces
// by the force polygon (method 0) or by the springs (method 1).
//
// Depths below the front wall's tie level; m, kN, kN/m3, degrees, E kN/mm2.

#include <string>

#include "engines/hikae/chang.h"

namespace hikae {

inline constexpr int kOverburdenLayers = 18;
inline constexpr int kPushInPile = 0;
inline constexpr int kPullOutPile = 1;

struct overburden_layer {
  double top = 0, bottom = 0;
  double unit_weight = 0;         // in use
  double second_unit_weight = 0;  // saturated for a submerged layer
  double weight = 0, second_weight = 0;  // kN/m2
};

struct group_pile {
  std::string name;
  double tip_depth = 0;
  double d = 0, t = 0;                  // steel pipe, mm
  double h = 0, b = 0, t1 = 0, t2 = 0;  // H pile, mm
  double d_corroded = 0, t_corroded = 0;
  double h_corroded = 0, b_corroded = 0, t1_corroded = 0, t2_corroded = 0;
  double i_input = 0, z_input = 0;      // cm4, cm3
  int material = 0;                     // input + 1
  double batter_angle = 0;              // degrees from the vertical
  double z = 0, i = 0, z_corroded = 0, i_corroded = 0, ei = 0, ei_corroded = 0;
  double stress[kCaseCount] = {};
  double allowable[kCaseCount] = {};
  double width[2] = {};                 // D and D − c (m)
  double area = 0, area_corroded = 0;   // m2
  double length = 0;                    // along the axis, m
  double kh_computed[2 * kCaseCount] = {};
  double kh_used[2 * kCaseCount] = {};  // after the batter correction
  double e0[2] = {};
  double beta[2 * kCaseCount] = {};
  double kv = 0;
  double kh_spring[kCaseCount] = {};
  double axial_force[kCaseCount] = {};  // positive in compression for the push-in pile
  double transverse_force[kCaseCount] = {};
  int supporting_layer = 0;
};

struct pile_group_design {
  int case_switch = 1;
  int towing_flag = 0;
  double towing_force = 0;
  int tie_count = 0;
  int method = 0;            // 0 force polygon, 1 springs
  int head_spring_flag = 0;
  int driving_method = 0;
  double cap_top = 0, cap_bottom = 0, cap_width = 0;
  double tie_depth = 0;
  double water_depth = 0;    // residual water level
  double concrete_weight = 0, water_weight = 0;
  double seismic_coefficient = 0;
  int layer_count = 0;
  overburden_layer layers[kOverburdenLayers];
  double surcharge[2] = {};
  int water_in_cap = 0;
  double cap_unit_weight = 0, buoyant_weight = 0, inertia_unit_weight = 0;
  double h1 = 0, h2 = 0, thickness = 0;
  double w1 = 0, w2 = 0, full_weight = 0;
  int same_both_sides = 0;
  int ground_constant_switch = 0;
  double ground_value = 0;
  double corrosion_rate = 0;
  int service_life = 0;
  double corrosion_loss = 0;   // mm
  double reaction[kCaseCount] = {};  // R(0), R(1), R(0) per metre of wall
  double horizontal_load[kCaseCount] = {};
  double tie_spacing = 0;
  double plan_angle = 0;
  double vertical_load[kCaseCount] = {};
  int pile_kind = 0;  // engine::kGroupPipePiles or kGroupHPiles
  group_pile pile[2];
  double young_modulus = 0;
  double determinant[kCaseCount] = {};
  double vertical_displacement[kCaseCount] = {};
  double horizontal_displacement[kCaseCount] = {};
  int bearing_cases = 0;
  int bearing_piles = 0;
};

bool group_case_active(const pile_group_design& r, int k);

// The overburden weights, the cap's weight and V per case.
void pile_group_vertical_loads(pile_group_design& r);

// H per case: the tie force, in the seismic case with the inertia of the cap
// and the overburden.
void pile_group_horizontal_loads(pile_group_design& r, double r0, double r1);

// The pile's length along its axis from the group's tie depth to its tip. A
// tip not below the tie depth is fatal.
double group_pile_length(const pile_group_design& r, int p);

// The corroded dimensions and the areas A, A' of pile p (c the two faces'
// allowances together, c1 the first face's, mm).
void group_pile_section(pile_group_design& r, int p, double c, double c1);

// The subgrade-reaction values of pile p by the ground-constant switch,
// corrected for its batter (pushed pile +angle, pulled pile −angle).
void group_pile_subgrade_values(const hikae_input& in, pile_group_design& r, int p);

// β, Kv and KH of pile p (method 1).
void pile_group_springs(pile_group_design& r, int p);

// N, S, σ of pile p and the cap's displacements of every active case. Two
// vertical piles and a vanishing determinant are fatal.
void pile_group_axial_forces(pile_group_design& r, int p);

// Asks whether to go on when a pile's axial stress exceeds its allowable.
void ask_on_group_stress(const pile_group_design& r);

}  // namespace hikae
