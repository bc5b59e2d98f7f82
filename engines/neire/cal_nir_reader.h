#pragma once
// CAL_NIR.DAT, the embedment engine's input from the main program: one value
// at the head of each value line, in a fixed order, followed by its '$' label.

#include <string>
#include <vector>

#include "engines/common/sections.h"

namespace neire {

inline constexpr const char* kCalNirFileName = "CAL_NIR.DAT";

inline constexpr int kFreeEarthSupport = 1;
inline constexpr int kDeflectionCurve = 2;
inline constexpr int kMaxSectionPicks = 56;
inline constexpr int kMaxAddedPicks = 52;
inline constexpr int kMaxPipes = 16;
inline constexpr int kMaxUserPositions = 100;

struct embedment_settings {
  int program_number = 0;
  int calculation_mode = 0;  // 0 port and fishing port, 1 river
  int rounding_switch = 0;
  int design_standard = 0;   // design standard + 1
  int case_count = 0;        // 1 ordinary only, 2 with the seismic case
  int corrosion_switch = 0;
  int method = 0;            // 1 free earth support, else deflection curve
  int rowe_switch = 0;
  int safety_factor_switch = 0;  // 1 sandy, 2 cohesive ground
  double fes_safety_factor[2] = {};
  double deflection_safety_factor[2] = {};
  int virtual_bottom_switch = 0;
  double design_sea_bottom[2] = {};  // levels
  double ground_top_level = 0;
  double pile_top_level = 0;
  double tie_level = 0;
  double low_water_level = 0;
  int designation_method = 0;  // member kind of the front wall
  int u_type = 0;
  int allowable_switch = 0;
  double allowable[3] = {};    // ordinary, seismic, construction stage
  double e_mantissa = 0;
  double e_exponent = 0;
  int service_life = 0;
  double corrosion_rate[2] = {};  // sea side, land side
  double given_allowance[2] = {}; // water side, land side
  int protection_switch = 0;
  double protection_rate = 0;
  int protection_years = 0;
  double reduction_rate = 0;
  int significant_digits = 0;
  double rowe_k = 0;
  int depth_input_switch = 0;
  double given_depth = 0;
  int rowe_section_switch = 0;
  double rounding_unit = 0;
  int virtual_bottom_method = 0;
  std::vector<int> section_picks;
  std::vector<int> added_picks;
  std::vector<engine::pipe_member> pipes;
  double arc_kh = 0;
  std::vector<double> user_positions;  // metres below the top of the loads
};

// Reads the file into `settings`. A missing file, a file that ends early or
// holds a non-number where a number belongs, a list longer than its table and
// a rounding unit that is not above 0 end the run with the error box.
void read_cal_nir(const std::string& path, embedment_settings& settings);

}  // namespace neire
