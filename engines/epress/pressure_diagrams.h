#pragma once
// The active and passive pressure diagrams of a case: the active earth
// pressures from the superstructure top down, the passive pressures from the
// design sea bottom down, laid over common break levels (layer boundaries,
// the L.W.L., the zero levels of cohesive layers, the design sea bottom, the
// acting levels of other loads and the points of the dynamic water pressure),
// with the residual and dynamic water pressures filled in on the active side.

#include "engines/common/rounding.h"
#include "engines/epress/epress_state.h"
#include "engines/epress/load_tables.h"

namespace epress {

// Two levels closer than this are one break level, metres.
inline constexpr double kBreakTolerance = 0.01;

// One side's current strip while the two sides are merged.
struct diagram_segment {
  double top = 0;
  double bottom = 0;
  double value_top = 0;
  double value_bottom = 0;
};

// Value of a linear strip from (top, value_top) to (bottom, value_bottom) at
// `level`, 3 decimals.
double value_at_level(engine::Rounding rounding, double top, double bottom, double value_top, double value_bottom,
                      double level);

// Cuts the segment that reaches deeper at the other's bottom, which becomes
// its bottom with the value there. 0: the passive segment was cut, 1: the
// active one, -1: both end together (within 0.0001 m).
int cut_longer_segment(engine::Rounding rounding, diagram_segment& active, diagram_segment& passive);

// Inserts `level` as a break into the diagram: the strip that holds it is
// split, the value at the level (earth pressure on the active side) ends the
// upper part and starts the lower. Returns the split strip's index, or -1 when
// no strip holds the level or it lies within kBreakTolerance of the strip's
// top or bottom.
int insert_active_break(engine::Rounding rounding, active_pressure_diagram& diagram, double level);
int insert_passive_break(engine::Rounding rounding, passive_pressure_diagram& diagram, double level);

// Residual water pressure at every strip of the active diagram.
void fill_residual_water(engine::Rounding rounding, active_pressure_diagram& diagram, double residual_pressure,
                         double rwl, double lwl);

// Dynamic water pressure at every strip of the active diagram between the top
// of the dynamic-water zone and the design sea bottom; 0 elsewhere and when
// the table has no points.
void fill_dynamic_water(engine::Rounding rounding, active_pressure_diagram& diagram, const dynamic_water_table& table,
                        const formats::CalDatSettings& settings, double design_sea_bottom);

// Builds both diagrams of the case from the active and passive rows, the zero
// levels (which it rounds to 2 decimals), the other loads of the case and the
// dynamic-water points, then fills the water pressures and finds the row of
// the design sea bottom.
void build_pressure_diagrams(const EpressState& state, CaseLoads& loads);

}  // namespace epress
