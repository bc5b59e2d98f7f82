#pragma once
// The bearing check of the anchor pile group: for each active case and each
// pile that stands in a supporting layer, the pile's soil rows, its skin
// friction segments and its bearing capacity with the negative skin
// friction; and the switches the result writers read.

#include <vector>

#include "engines/common/rounding.h"
#include "engines/hikae/pile_bearing.h"
#include "engines/hikae/pile_group.h"
#include "formats/soil_kinds.h"

namespace hikae {

// One layer of the bearing soil profile (replacement-soil or land-side
// layers, split at the residual water level and the group's tie depth).
struct bearing_layer {
  formats::SoilKind kind = formats::kSandySoil;
  double top = 0, bottom = 0;
  double c0 = 0, gradient = 0;
  int friction_flag[2] = {};  // per pile: 0 none, 1 negative skin friction, 2 supporting layer
  double n = 0;
  double n_cohesion = 0;  // the cohesion a cohesive layer's N is worked out from; 0 for a given N
};

// One pile of a case with its records.
struct bearing_entry {
  int pile = 0;
  driven_bearing_record driven;        // installation method 1
  excavation_bearing_record excavated; // other methods
  negative_friction_values negative;
};

struct bearing_results {
  std::vector<bearing_entry> cases[kCaseCount];  // push-in pile first
  int checked[2] = {};            // the pile stands in a supporting layer
  int negative_switch = 0;        // a checked pile carries negative skin friction
  int bearing_flag[kCaseCount] = {};
  int negative_flag[kCaseCount] = {};
};

// Before the split: N of a cohesive layer without N from its cohesion at
// mid-depth; which piles have a supporting layer. A sandy layer without N
// is fatal when a supporting layer is set.
void prepare_bearing_layers(engine::Rounding rounding, std::vector<bearing_layer>& layers, const bearing_settings& s,
                            bool replacement_soil, int supporting[2]);

// Every active case and pile (after the axial forces). Also sets the report
// switches and the group's bearing counts.
void pile_group_bearing(engine::Rounding rounding, pile_group_design& group, const bearing_settings& s,
                        const std::vector<bearing_layer>& layers, bearing_results& out);

// The pile's design load of an entry (N + W pushed, N for a pushed embedded
// pile, |N| pulled, rounded to 3 decimals), its allowable capacity Ra, and
// its tension flag.
double entry_design_load(engine::Rounding rounding, const bearing_settings& s, const bearing_entry& e);
double entry_allowable_capacity(const bearing_settings& s, const bearing_entry& e);
int entry_tension(const bearing_settings& s, const bearing_entry& e);

// The decisive negative-skin-friction entry: among the first entries of the
// cases that check it, the largest ratio of Ra to a capacity left (case,
// index); the first entry of the first case when no ratio is formed.
struct entry_position {
  int bearing_case = 0;
  int index = 0;
};
entry_position decisive_negative_friction_entry(const bearing_results& r);

}  // namespace hikae
