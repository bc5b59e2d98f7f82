#pragma once
// Preparing a soil profile of the anchorage side for one load case: copies and
// splits so that every key depth is a layer boundary, cohesion and overburden
// at each boundary, apparent seismic coefficients below the residual water
// level, and the collapse angles of the failure wedges, computed, entered by
// the user through FAILANG or taken from the user's tables.
//
// The usual sequence for one side and case: a copy of the side's table, a
// split at the residual water level (mode 1) and at the other key depths (mode 0),
// apply_cohesion_by_depth; in the seismic case prepare_anchor_layers,
// apparent_seismic_coefficients and copy_seismic_back; then the collapse
// angles, or merge_arbitrary_pressure when the user gives them.

#include "engines/common/rounding.h"
#include "engines/hikae/anchor_soil_table.h"
#include "engines/hikae/hikae_input.h"

namespace hikae {

enum class WedgeSide { Active = 0, Passive = 1 };

// Mode of split_layers_at_level: 1 also sets the unit weight in use (wet
// above the depth, effective below it).
inline constexpr int kKeepUnitWeights = 0;
inline constexpr int kSetUnitWeights = 1;

// Copies one layer, all but its cohesion and overburden pairs (recomputed by
// apply_cohesion_by_depth).
void copy_layer_row(const anchor_soil_table& source, int source_layer, anchor_soil_table& destination,
                    int destination_layer);

// Builds in `destination` the layers of `source` with a boundary at depth x
// (a depth within 1e-5 of a boundary snaps to it). Returns the index of the
// lower part of the split layer, or 0 when no layer was split. `layers_above`
// receives the number of source layers lying wholly above x. A layer of no
// thickness at x counts as lying above it. A split that would overrun the
// table is fatal.
int split_layers_at_level(int mode, const anchor_soil_table& source, anchor_soil_table& destination, double x,
                          int& layers_above);

// The cohesion pair of every layer that is not sandy (c0 plus the gradient
// times the depth below `cohesion_reference`; a negative cohesion is fatal)
// and the overburden pair of every layer.
void apply_cohesion_by_depth(engine::Rounding rounding, anchor_soil_table& table, double cohesion_reference);

// Fills the work table of one side from its soil table.
void prepare_anchor_layers(const anchor_soil_table& soil, seismic_work_table& work, const hikae_input& input);

// Seismic coefficient and angle at every layer boundary of the work table.
void apparent_seismic_coefficients(seismic_work_table& work, const hikae_input& input);

// atan(k) in degrees, rounded to 1 decimal.
double seismic_angle_degrees(engine::Rounding rounding, double k);

// True when `depth` lies at the residual water level and the coefficient
// there is the design one (handling 2).
bool is_at_water_level(double depth, const hikae_input& input);

// Apparent seismic coefficients below the water level (k the design one).
double apparent_k_below_water(double unit_weight, double k);
double apparent_k_overburden(double overburden, double water_term, double surcharge, double saturated, double k);
double apparent_k_arai_yokoi(double above_water, double saturated_sum, double in_use_sum, double surcharge,
                             double thickness, double saturated, double in_use, double k);

// Copies the seismic coefficient and angle pairs back into the soil table.
void copy_seismic_back(const seismic_work_table& work, anchor_soil_table& soil);

// Collapse angles at every layer boundary for a load case (only the seismic
// case counts as seismic). A passive angle that no formula gives is asked of
// the user through FAILANG. An angle that comes out 0 (or below) would lay
// the failure plane flat: it is refused, naming the case and the layer.
void anchor_active_collapse_angles(anchor_soil_table& table, int load_case, const hikae_input& input);
void anchor_passive_collapse_angles(anchor_soil_table& table, int load_case, const hikae_input& input);

// Collapse angle of a sandy layer (angles in degrees, result rounded to 1
// decimal).
double sand_collapse_angle_deg(engine::Rounding rounding, double beta, double phi, double delta, double psi,
                               double theta, WedgeSide side);

// Seismic collapse angle of a cohesive layer in degrees, rounded to 1 decimal,
// or a negative number when none exists. form 0 standard, 1 Okabe.
double clay_collapse_angle_deg(engine::Rounding rounding, double overburden, double surcharge, double cohesion,
                               double theta_deg, int form, int formula_switch, double default_angle_deg);

// The user's collapse angles of one case, from the table's second layer index
// on: each user row must start at a layer top. Afterwards every layer from
// that index on must have an angle above 0.
void merge_arbitrary_pressure(WedgeSide side, anchor_soil_table& table, const arbitrary_layer_table& user,
                              int load_case);

// Cohesion at a depth, and the N value from a cohesion (N = X qu / 1000 with
// qu = 2 c; X the divisor of qu = N/X, below 0.001 fatal).
double cohesion_at_depth(double c0, double gradient, double depth, double reference);
double n_value_from_cohesion(double cohesion, double qu_divisor);

// Refuses an angle of 0 degrees or less (shown as 0.0 at a tenth of a
// degree) in the layers from `first_layer` on, naming the case and the layer.
void check_collapse_angles(const anchor_soil_table& table, int first_layer, int load_case, WedgeSide side);

}  // namespace hikae
