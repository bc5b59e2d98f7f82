#pragma once
// The anchor-plate stage: for every computed case the earth pressures behind
// (active) and in front of (passive) the plate, the slices over the plate's
// height and the safety factors; and the reduction of the passive resistance
// when the plate stands closer to the front wall than the failure planes
// require.

#include <array>

#include "engines/hikae/anchor_plate.h"
#include "engines/hikae/failure_planes.h"
#include "engines/hikae/hikae_input.h"

namespace hikae {

struct plate_stage_result {
  // Per case: the layer tables for the result file and the plate's slices.
  std::array<anchor_soil_table, kCaseCount> active_layers{};
  std::array<anchor_soil_table, kCaseCount> passive_layers{};
  std::array<pressure_strip_table, kCaseCount> active_strips{};
  std::array<pressure_strip_table, kCaseCount> passive_strips{};
  // The seismic case's apparent seismic coefficients, active and passive.
  std::array<seismic_work_table, 2> seismic{};
  plate_safety_result safety;
};

// Earth pressures and slices of every computed case, the towing case computed
// as the ordinary one; `rising_depth` per case cuts the soil profile.
void plate_pressures(const hikae_tables& tables, const std::array<double, kCaseCount>& rising_depth,
                     plate_stage_result& result);

// Reduces the passive resistance of a case whose required distance exceeds
// the given one: traces the plate's wedge (in the case's tie-length record),
// checks it, and stores the reduction depth and force in the case's passive
// slices. The replacement-soil and land-side passive tables are the case's
// failure-plane tables.
void reduce_passive_resistance(const hikae_input& input, const anchor_soil_table& land_passive,
                               const anchor_soil_table& replacement_passive, tie_length_planes& record,
                               pressure_strip_table& passive);

}  // namespace hikae
