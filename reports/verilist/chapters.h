#pragma once
// The chapter writers of the input-data check list. Each appends at most one
// chapter (its marker line and its text) to the work file and returns 0; a
// writer whose condition is not met appends nothing. They read the project's
// records only, except where a catalog names the chosen members.

#include <span>
#include <string_view>

#include "reports/listing/design_conditions.h"
#include "reports/listing/pipeline.h"

namespace verilist {

using listing::DesignConditions;
using listing::WorkFile;

// The line of a member's Young's modulus as the engines take it: the given
// one, else the default of a concrete or a steel member, marked as such.
void young_modulus_line(WorkFile& out, double given, bool concrete);

// A value as the run takes it, after its caption: `used`, marked as the
// default where it is not the value given.
void taken_value_line(WorkFile& out, const char* caption, double used, double given);

// An allowable stress (N/mm2) as the run takes it, after its caption: the
// given one, else (0 given) `fallback`, marked as the default.
void allowable_stress_line(WorkFile& out, const char* caption, double given, double fallback);

// The allowable stresses of the cases the design checks, each as
// allowable_stress_line takes it; the third case only where the member has
// one (`third_case`) and the design checks towing.
void allowable_stress_lines(WorkFile& out, const DesignConditions& dc, std::span<const double> given,
                            std::span<const double> fallbacks, bool third_case);

// Design basis, levels, seismic conditions.
int list_design_basis(WorkFile& out, const DesignConditions& dc);
int list_levels(WorkFile& out, const DesignConditions& dc);
int list_levels_sheet_pile(WorkFile& out, const DesignConditions& dc);
int list_levels_plate(WorkFile& out, const DesignConditions& dc);
int list_levels_pile_group(WorkFile& out, const DesignConditions& dc);
int list_seismic_conditions(WorkFile& out, const DesignConditions& dc);

// Front wall, chosen sections, tie members and wales.
int list_front_wall_conditions(WorkFile& out, const DesignConditions& dc);
int list_chosen_wall_sections(WorkFile& out, const DesignConditions& dc);
int list_tie_conditions(WorkFile& out, const DesignConditions& dc);

// Anchorage by sheet pile or pile.
int list_anchorage_conditions(WorkFile& out, const DesignConditions& dc);
int list_anchorage_conditions_2(WorkFile& out, const DesignConditions& dc);
int list_chosen_anchor_sections(WorkFile& out, const DesignConditions& dc);

// Anchor plate and anchor pile group.
int list_plate_conditions(WorkFile& out, const DesignConditions& dc);
int list_plate_safety_factors(WorkFile& out, const DesignConditions& dc);
int list_pile_group_conditions(WorkFile& out, const DesignConditions& dc);
int list_pile_conditions(WorkFile& out, const DesignConditions& dc);
int list_bearing_conditions(WorkFile& out, const DesignConditions& dc);

// Corrosion, soil, backfill, arbitrary pressures, other loads.
int list_corrosion_conditions(WorkFile& out, const DesignConditions& dc);
int list_soil_land(WorkFile& out, const DesignConditions& dc);
int list_soil_sea(WorkFile& out, const DesignConditions& dc);
int list_backfill_shape(WorkFile& out, const DesignConditions& dc);
int list_soil_replacement(WorkFile& out, const DesignConditions& dc);
// `table` is a pair of tables, the normal and the seismic case;
// `kind` 0 land side, 1 sea side, 2 replacement soil, 3 and 4 anchor plate.
int list_arbitrary_pressure(WorkFile& out, std::string_view marker, std::string_view name, const DesignConditions& dc,
                            listing::ArbitraryTable table, int kind);
int list_other_loads(WorkFile& out, const DesignConditions& dc);

}  // namespace verilist
