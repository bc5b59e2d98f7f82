#pragma once
// The virtual sea bottom of a case, where the passive strength below the
// design sea bottom reaches the active earth and residual water pressure: the
// candidate levels found by walking both pressure diagrams, a level given by
// the user, the choice among several candidates, the adoption of one; and the
// tables built from it for the embedment engine: the active and passive
// reaction tables, the net load table and their cut at the tie level.

#include "engines/common/rounding.h"
#include "engines/epress/load_tables.h"

namespace epress {

// Virtual sea-bottom methods ("$仮想海底面計算方法").
inline constexpr int kBalanceOfStrengths = 0;
inline constexpr int kUserGivenLevel = 1;

// Whether the active pair (a0 at the top, a1 at the bottom) and the passive
// pair meet within an interval from `top_level` down by `height` (0 for a step
// at one level). 0 and the meeting point in `found` (level, active and passive
// value, 3 decimals) when they meet, -1 when not. Lines that coincide over the
// whole interval meet at its top.
int crossing_in_interval(engine::Rounding rounding, double top_level, double height, double a0, double a1, double p0,
                         double p1, virtual_bottom_candidate& found);

// Walks both diagrams from the design sea bottom down and lists every meeting.
// With the balance-of-strengths method, none is fatal.
void find_virtual_bottom(engine::Rounding rounding, CaseLoads& loads, int method);

// The single candidate of the methods that take the design sea bottom itself
// (values 0).
void fixed_virtual_bottom(CaseLoads& loads, double design_sea_bottom);

// Adds the user's level among the candidates, in level order (a candidate
// within 0.0001 m of it is taken as it is), and returns its index. A level
// above the diagrams or below all their rows is fatal.
int user_virtual_bottom(engine::Rounding rounding, CaseLoads& loads, double level);

// Picks the candidate (the only one, the user's, or through CANDPICK) and
// adopts it.
void choose_virtual_bottom(CaseLoads& loads, int case_number, int method, int user_index);

// Adopts candidate `index`: the virtual-bottom state with the diagram levels
// and values around it.
void set_virtual_bottom(CaseLoads& loads, int index);

// The active and passive reaction tables: the diagram rows with the
// candidates' levels as further rows.
void build_reaction_tables(CaseLoads& loads);

// The net load table: active minus passive reaction from the design-sea-bottom
// row on. Without `deflection` the passive value taken is capped at the active
// one, so that no net value is negative.
void build_net_load_table(CaseLoads& loads, bool deflection, int dsb_row);

// Drops the leading rows of the active diagram, the active reaction table and
// the net load table whose strips lie wholly at or above the tie level.
void cut_loads_above_tie(CaseLoads& loads, double tie_level);

}  // namespace epress
