#pragma once
// Axial bearing capacity of the piles of the anchor pile group and their
// negative skin friction: the batter correction of a pile's subgrade
// coefficient, the skin-friction segments along the inclined pile, the
// bearing capacity of a driven pile and of the other installation methods
// (inner excavation by tip treatment, embedded piles).
//
// Depths below the front wall's tie level; m, kN, kN/m2.

#include "engines/common/rounding.h"

namespace hikae {

inline constexpr int kSoilRows = 19;
inline constexpr int kSegments = 20;

enum InstallationMethod { kDriven = 1, kInnerExcavation = 2, kEmbedded = 3, kCastInPlace = 4 };

// The bearing inputs of the run (CAL_HKE.DAT values 172, 173 and others).
struct bearing_settings {
  int installation_method = 0;
  int tip_treatment = 0;        // inner excavation, 1 to 6
  int friction_option = 0;      // inner excavation: 0 or 1
  double first[2] = {};         // per pile (push-in, pull-out): N1, tip-treatment value or η
  double second[2] = {};        // per pile: N2, second value or tip N
  double water_weight = 0;      // γw
  double water_depth = 0;       // residual water level (depth)
  double cohesion_reference = 0;  // "$粘着基準高" (depth)
  double qu_divisor = 0;        // X of qu = N/X
};

// Refuses, before any calculation, bearing inputs that cannot be served: an
// installation method outside 1 to 3 for a pile with a supporting layer, and
// a missing tip N under the final-blow tip treatment.
void check_bearing_input(const bearing_settings& s, bool any_supporting_layer);


// A pile's subgrade coefficient corrected for its batter: angle ≥ 0 the
// pushed pile, < 0 the pulled pile; |angle| above 30 degrees is fatal.
double batter_correction(engine::Rounding rounding, double angle, double value);

// The soil profile of one pile from the group's tie depth down.
struct pile_soil_rows {
  int count = 0;
  double top[kSoilRows + 1] = {};  // the last entry: the bottom of the last row
  double thickness[kSoilRows] = {};
  double c0[kSoilRows] = {};       // a row with c0 = gradient = 0 is sandy
  double gradient[kSoilRows] = {};
  int friction_flag[kSoilRows] = {};  // 0 none, 1 negative skin friction, 2 supporting layer
  double n[kSoilRows] = {};
  double n_cohesion[kSoilRows] = {};  // the cohesion a row's N was worked out from; 0 for a given N
  int supporting_row = -1;
};

// The pile as the segments need it.
struct pile_placement {
  double length = 0;        // along the axis
  double batter_angle = 0;  // degrees
};

struct friction_segments {
  int count = 0;
  double length[kSegments] = {};
  double n[kSegments] = {};
  double sand[kSegments] = {};
  double sand_negative[kSegments] = {};
  double soil[kSegments] = {};       // cohesion of a cohesive segment (method 3: an N)
  double soil_copy[kSegments] = {};
  double clay[kSegments] = {};
  double clay_negative[kSegments] = {};
  int flag[kSegments] = {};
  // The cohesion (kN/m2) an embedded pile's cohesive segment has its N
  // worked out from, where its layer gives no N; 0 otherwise.
  double cohesion[kSegments] = {};
};

// The soil rows cut along the pile axis down to its tip.
void skin_friction_segments(engine::Rounding rounding, const bearing_settings& s, const pile_placement& pile,
                            const pile_soil_rows& rows, friction_segments& out);

struct negative_friction_values {
  double ra = 0, ru_support = 0, pnf = 0, bearing_left = 0;
  double allowable = 0, allowable_15 = 0, allowable_15_kn = 0;
  double part[2] = {};  // steel pipe: D, D − 2t; H pile: 2·B·t2, (H − 2·t2)·t1
  double steel_area = 0;
  double body_left = 0;
};

struct driven_bearing_record {
  int pile_kind = 0;  // formats::kGroupPipePiles or kGroupHPiles
  int tension = 0;
  int cohesive_tip = 0;
  double d = 0, t = 0, h = 0, b = 0, t1 = 0, t2 = 0;  // m
  double tip_coefficient = 0, n1 = 0, n2 = 0, c_tip = 0;
  double steel_weight = 77.0, buoyant_steel = 0, length = 0, water_depth_used = 0, submerged_length = 0, weight = 0;
  friction_segments segments;
  double tip_area = 0, area = 0, inner_diameter = 0, perimeter = 0;
  double nf_sand_sum = 0, nf_clay_sum = 0, pnf = 0;
  double qd = 0, sand_sum = 0, clay_sum = 0, ru = 0, fs = 0, ra = 0, axial_force = 0;
  double support_value = 0, support_length = 0, ru_support = 0;
};

struct excavation_bearing_record {
  int tension = 0;
  int tip_treatment = 0;
  int qd_from_n = 0;
  double first = 0, second = 0;  // as used, after the caps
  double steel_weight = 77.0, buoyant_steel = 0, length = 0, water_depth_used = 0, submerged_length = 0, weight = 0;
  double tip_value = 0, qd = 0;
  friction_segments segments;
  double area_field = 0;  // A, or the tip area Ap of a pushed pile
  double area = 0, inner_diameter = 0, d = 0, perimeter = 0;
  double nf_sand_sum = 0, nf_clay_sum = 0, pnf = 0;
  double sand_sum = 0, clay_sum = 0, ru = 0, fs = 0, ra = 0, axial_force = 0;
  double tip_sand_term = 0, tip_clay_term = 0;
  double tip_area = 0, ru_support = 0;
};

// Fs of case k for an axial force N (negative: pulled).
double bearing_safety_factor(int k, double axial_force);

// Driven pile p of kind 0 (pipe: d, t) or 1 (H: h, b, t1, t2), dimensions in
// m already in `rec`, the segments already filled; σa N/mm2.
void driven_pile_bearing(engine::Rounding rounding, int k, int p, const bearing_settings& s, double allowable,
                         double axial_force, double length, driven_bearing_record& rec, negative_friction_values& nf);

// The other installation methods, steel pipe piles (d, t in m).
void stnkbrra(engine::Rounding rounding, int k, int p, const bearing_settings& s, double d, double t, double allowable,
              double axial_force, double length, excavation_bearing_record& rec, negative_friction_values& nf);

}  // namespace hikae
