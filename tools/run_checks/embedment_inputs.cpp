/*
 * Reads the run's embedment input file and reduces it to the values the recomputations need.
 * Switches become flags or optional values, and safety factors left open are filled with defaults
 * for the method, ground and case.
 */
#include "tools/run_checks/embedment_inputs.h"

#include "formats/cal_nir.h"
#include "platform/text.h"

namespace sweep {

namespace {

constexpr int kFreeEarthMethod = 1;
constexpr int kSandyGround = 1;

}  // namespace

double required_safety_factor(double given, bool free_earth, bool sandy_ground, int case_index) {
  if (given >= 0.001) return given;
  return free_earth && sandy_ground && case_index == 0 ? 1.5 : 1.2;
}

std::optional<EmbedmentInputs> embedment_inputs(const std::filesystem::path& program_folder) {
  const std::filesystem::path file = platform::find_file_ci(program_folder, formats::kCalNirFileName);
  if (file.empty() || !std::filesystem::exists(file)) return std::nullopt;
  formats::CalNir input;
  formats::read_cal_nir(file, input);
  EmbedmentInputs inputs;
  inputs.free_earth = input.method == kFreeEarthMethod;
  inputs.rowe = inputs.free_earth && input.rowe_switch == 1;
  inputs.cases = input.case_count;
  const bool sandy = input.safety_factor_switch == kSandyGround;
  for (int c = 0; c < 2; ++c) {
    // Filled whatever the method of the run. With no factors given on sandy ground, a
    // deflection-curve run gets 1.5 and 1.2 here, but 1.2 for both cases in
    // required_safety_factor.
    inputs.free_earth_factor[c] = required_safety_factor(input.fes_safety_factor[c], true, sandy, c);
    inputs.required_safety_factor[c] = inputs.free_earth
                                           ? inputs.free_earth_factor[c]
                                           : required_safety_factor(input.deflection_safety_factor[c], false, sandy, c);
  }
  inputs.rounding_unit = input.rounding_unit;
  // Left empty unless the switch is on, and check_decided_length then has no given embedment to
  // compare.
  if (input.depth_input_switch == 1) inputs.given_embedment = input.given_depth;
  inputs.tie_level = input.tie_level;
  inputs.sea_bottom = input.design_sea_bottom;
  inputs.significant_digits = input.significant_digits;
  inputs.rounding_switch = input.rounding_switch;
  return inputs;
}

}  // namespace sweep
