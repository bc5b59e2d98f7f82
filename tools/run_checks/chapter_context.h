#pragma once
// What the checks of a run's earth-pressure rows know of the run beside the
// rows themselves: the methods its chapters print and, where the run's input
// is at hand, the collapse angles and the apparent seismic coefficient it
// gives.

#include <optional>
#include <utility>
#include <vector>

namespace sweep {

// The options a run's chapters print in the explanation of their methods,
// shared by every chapter of the run (the anchorage chapters print no
// explanation of their own).
struct PrintedMethods {
  int ordinary_clay = 0;  // 0 larger of a and b, 1 a only, 2 b only
  double kc = 0.5;        // consolidation equilibrium coefficient
  int seismic_clay = 1;   // 1 larger of a and b, 2 a only, 3 b only
  int negative_root = 0;  // 0 the given angle, 1 Okabe, 2 45 degrees, 3 45 degrees without c
  double given_seismic_angle = 0.0;
};

// The collapse angles the front wall's input gives a layer that is not
// sandy (degrees) and how the seismic passive side takes its angle (0 the
// given angle, else Okabe's form).
struct GivenClayAngles {
  double ordinary_active = 0.0, ordinary_passive = 0.0, seismic_passive = 0.0, seismic_active = 0.0;
  int seismic_passive_method = 0;
};

// How the run's input sets the apparent seismic coefficient below the water
// level: 0 the given coefficient, 1 the saturated-weight ratio, 2 the
// overburden ratio, 3 the ratio of total to effective stress at the
// layer's middle; rounded to the digits (0) or to halves of the last digit.
struct ApparentSeismicInputs {
  int method = 0;
  double given = 0.0;
  int rounding = 0;
  double design_k = 0.0;     // the design seismic coefficient, as entered or computed
  int clay_band_method = 0;  // how a cohesive layer within 10 m below the sea bottom is taken (1 to 4)
  // Per side (active, passive): the water level whose layer keeps the
  // design coefficient, as it stands, at its top, where the input takes
  // the coefficient in the air on both sides of that level; nothing where
  // the layer below the level takes the apparent one.
  std::optional<double> design_k_at_water_top[2];
  int rounding_rule = 1;  // the engines' rule for a half: 0 to the even neighbour, else away from zero
  // Per side (active, passive): the input's soil layers, each its top level
  // and saturated unit weight, from the top down; a top without overburden
  // takes its coefficient from that weight. Empty where the layers are not
  // known for certain.
  std::vector<std::pair<double, double>> saturated_weights[2];
};

struct ChapterContext {
  PrintedMethods methods;
  std::optional<GivenClayAngles> given_angles;  // nothing where the run's input is not at hand
  std::optional<ApparentSeismicInputs> apparent_seismic;
  // Where the pressure changes over from the seismic formula of clay to the
  // ordinary one: 10 m below this level (the design sea bottom of the front
  // wall; 0 for the anchorage).
  double reference_level = 0.0;
  bool reference_from_passive_table = true;  // the front wall: the top of its passive table
};

}  // namespace sweep
