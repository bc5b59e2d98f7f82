#pragma once
// The soil profiles of the anchorage engine: one table type serves the land
// side, the replacement soil and every per-case copy the stages work on, and
// a companion record holds one side's apparent seismic coefficients.
//
// Depths are metres below the front wall's tie level, positive downward;
// angles degrees; unit weights kN/m3; pressures and cohesion kN/m2.

#include <array>

#include "formats/cal_hke.h"

namespace hikae {

// Layers the input may hold, and the room of a table (a split adds one).
inline constexpr int kMaxInputLayers = formats::kMaxHkeSoilLayers;
inline constexpr int kSoilTableLayers = kMaxInputLayers + 1;

// A value at the top and at the bottom of a layer.
struct layer_pair {
  double top = 0;
  double bottom = 0;
};

struct anchor_soil_table {
  using Pairs = std::array<layer_pair, kSoilTableLayers>;
  using Reals = std::array<double, kSoilTableLayers>;
  using Ints = std::array<int, kSoilTableLayers>;

  int count = 0;
  std::array<int, 3> indices{};  // layer indices kept by the stages
  double wall_friction = 0;      // delta of the case
  double ground_slope = 0;       // beta
  double surcharge = 0;          // q of the case

  std::array<formats::SoilKind, kSoilTableLayers> soil_kind{};
  Pairs seismic_coefficient{};
  Pairs depth{};                 // top and bottom depth
  Reals thickness{};
  Reals wet_unit_weight{};       // gamma t
  Reals effective_unit_weight{}; // gamma'
  Reals saturated_unit_weight{}; // gamma sat
  Reals unit_weight{};           // gamma in use
  Reals phi{};
  Reals wall_angle{};            // psi
  Reals cohesion_c0{};
  Reals cohesion_gradient{};
  Pairs cohesion{};
  Pairs pressure_coefficient{};
  Pairs overburden{};            // sum of gamma h from the first layer's top
  Pairs seismic_angle{};
  Pairs first_intensity{};
  Pairs second_intensity{};
  Pairs design_intensity{};
  Pairs collapse_angle{};
  Ints push_in_friction{};       // negative skin friction flags
  Ints pull_out_friction{};
  Reals mean_n{};
  Reals n_cohesion{};  // the cohesion a cohesive layer's mean N is worked out from; 0 for a given N
};

// The work record of one side for the apparent seismic coefficients.
struct seismic_work_table {
  using Pairs = anchor_soil_table::Pairs;
  using Reals = anchor_soil_table::Reals;

  int count = 0;
  int layer_index = 0;  // the soil table's second index
  Pairs seismic_coefficient{};
  Pairs depth{};
  Reals thickness{};
  double surcharge = 0;
  Pairs water_term{};   // gamma w times the depth below the water surface
  Pairs overburden{};
  Reals saturated_unit_weight{};
  Reals unit_weight{};
  Pairs seismic_angle{};
  Reals sum_above_water{};     // A
  Reals sum_saturated{};       // B: submerged layers above this one, gamma sat
  Reals sum_in_use{};          // C: the same layers, gamma in use
};

}  // namespace hikae
