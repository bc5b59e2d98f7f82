#pragma once
// The apparent seismic coefficients of one side of the wall: the layers of the
// side with everything the coefficient formulas need, and the coefficients,
// formula codes and seismic angles they gave. Filled once per case by the
// earth-pressure engine; the seismic case's tables go into DOATSU.SIK, where
// the earth-pressure report reads them back.
//
// Levels are elevations in metres, angles radians. Index 0 of a pair is the
// layer top, 1 its bottom. The band is the 10 m below the design sea bottom.

#include <array>

namespace epress {

inline constexpr int kMaxSeismicLayers = 25;

inline constexpr int kLandSide = 0;  // active side
inline constexpr int kSeaSide = 1;   // passive side

// Formula codes of a coefficient.
inline constexpr int kDesignCoefficient = 1;
inline constexpr int kApparentCoefficient = 2;

// One layer of the side. The report calls the fields by the names in
// brackets.
struct apparent_seismic_row {
  int soil_kind = 0;                  // 0 sandy, 1 cohesive, 2 c-phi [cohesive_flag]
  double level[2] = {};               // top and bottom [level_top, level_bottom]
  double thickness = 0;               // top minus bottom, not rounded [depth_below_water]
  double band_thickness = 0;          // [interp_depth_below_water]
  double saturated_unit_weight = 0;   // gamma sat [saturated_weight]
  double unit_weight = 0;             // wet above the water layer, effective from it down [submerged_weight]
  double overburden[2] = {};          // [niken_base_top, niken_base_bottom]
  double band_overburden[2] = {};     // at the design sea bottom and at the band's lower end [interp_base_top]
  double surcharge[2] = {};           // of the last query for this layer [surcharge_top, surcharge_bottom]
  double water_depth[2] = {};         // hw [niken_weight_top, niken_weight_bottom]
  double band_water_depth[2] = {};    // at the design sea bottom and 10 m below it [interp_weight_top]
  double sum_a = 0;                   // A: overburden between surface and water level [overburden_above_water]
  double sum_b = 0;                   // B: gamma sat x thickness of the submerged layers above [saturated_sum]
  double sum_c = 0;                   // C: gamma x thickness of those layers [submerged_sum]
  double k[2] = {};                   // coefficient [coef_top, coef_bottom]
  int formula_code[2] = {};           // 1 design, 2 apparent coefficient [zone_top, zone_bottom]
  double theta[2] = {};               // seismic angle [angle_top, angle_bottom]
  double band_k[2] = {};              // [interp_coef_top]
  double band_theta[2] = {};          // [interp_angle_top]
  double band_sum_b = 0;              // B at the design sea bottom [interp_saturated_sum]
  double band_sum_c = 0;              // C at the design sea bottom [interp_submerged_sum]
};

struct apparent_seismic_table {
  int side = 0;                  // kLandSide or kSeaSide
  int layer_count = 0;           // layers without the closing row
  int surface_layer = -1;        // layer whose top is the ground top (land) or the design sea bottom (sea)
  int water_layer = -1;          // layer whose top is the R.W.L. (land) or the L.W.L. (sea)
  int water_layer_handling = 0;  // 2: the design coefficient at the top of the water layer
  int band_method = 0;           // seismic clay pressure method (land), 2 (sea)
  int top_switch = 0;            // seismic coefficient at the top switch
  int digits = 0;                // decimals of the seismic coefficient
  double design_kh = 0;
  double given_coefficient = 0;  // the user's apparent coefficient
  int apparent_switch = 0;       // 0 given, 1 saturated ratio, 2 overburden ratio, 3 Arai-Yokoi
  int rounding_method = 0;       // 0 to the digits, otherwise to halves of the last digit
  double design_sea_bottom = 0;
  double water_unit_weight = 0;  // gamma w
  std::array<apparent_seismic_row, kMaxSeismicLayers> rows{};
};

}  // namespace epress
