#pragma once
// The anchor pile group stage: fills the pile-group record from the input,
// works out the loads on the cap, the two piles' sections with corrosion,
// their subgrade values and springs, the axial forces, writes the trial
// lines of the two piles, and then checks the piles' bearing capacity.

#include <cstdio>
#include <vector>

#include "engines/hikae/anchor_candidates.h"
#include "engines/hikae/group_bearing.h"
#include "engines/hikae/pile_group.h"

namespace hikae {

// The layers over the cap top (replacement soil where a zone exists, else the
// land side), split at the residual water level and at the cap top.
std::vector<overburden_layer> overburden_of(const hikae_tables& tables);

// The bearing inputs of the run.
bearing_settings bearing_settings_of(const hikae_input& input);

// The bearing soil profile: every layer of the replacement soil or the land
// side, N of cohesive layers from their cohesion, split at the residual water
// level and at the group's tie depth. A sandy layer without N where a pile has
// a supporting layer is fatal. `supporting` receives the piles' flags.
std::vector<bearing_layer> bearing_layers_of(const hikae_tables& tables, const bearing_settings& s,
                                             int supporting[2]);

// Steps up to the trial lines of the two piles: `overburden` are the layers
// above the cap top (depth, unit weight in use and the saturated one for a
// submerged layer), r0 and r1 the tie reactions per metre of wall. `in`
// carries the group's cap and piles, the ground constants and the case
// switches; `settings` the anchor pile's corrosion inputs.
void pile_group_stage(std::FILE* trials, const hikae_input& in, const anchor_candidate_settings& settings,
                      const std::vector<overburden_layer>& overburden, double r0, double r1, pile_group_design& r);

}  // namespace hikae
