#pragma once
// What the recomputations of the embedment, moment and stress chapters take
// from the run's embedment input (CAL_NIR.DAT) rather than from a chapter:
// the safety factors a case must reach and the rounding unit of the length.

#include <array>
#include <filesystem>
#include <optional>

namespace sweep {

struct EmbedmentInputs {
  bool free_earth = true;  // else the deflection-curve method
  bool rowe = false;
  int cases = 1;
  // The safety factor of each case's embedment by the method of the run, and
  // by the free-earth-support method (whose balance every run seeks).
  std::array<double, 2> required_safety_factor{};
  std::array<double, 2> free_earth_factor{};
  double rounding_unit = 0.0;
  std::optional<double> given_embedment;  // the embedment below the sea bottom the user gives (m)
  double tie_level = 0.0;
  std::array<double, 2> sea_bottom{};
  int significant_digits = 0;
  int rounding_switch = 1;  // of the engines' roundings: 0 half to even, else half away from zero  // of the corroded section's properties, 0 or less: none
};

// The inputs of the run; nothing where the program folder keeps no
// embedment input.
std::optional<EmbedmentInputs> embedment_inputs(const std::filesystem::path& program_folder);

// The safety factor a case's embedment must reach: the one given when it is
// at least 0.001, else 1.5 for the ordinary case of the free-earth-support
// method on sandy ground and 1.2 otherwise.
double required_safety_factor(double given, bool free_earth, bool sandy_ground, int case_index);

}  // namespace sweep
