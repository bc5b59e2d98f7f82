/*
 * Turns the layer rows of a case into two lists of diagram rows. A row holds the level of a
 * strip's top and the values at the strip's top and bottom; the strip ends at the level of the
 * next row, and the last row only closes the diagram. build_pressure_diagrams appends the strips
 * above and below the design sea bottom, splits them at the break levels, then finds the sea
 * bottom row and fills the water pressures. The order matters, because a split shifts the rows
 * below it and the water values belong to finished strips.
 */
#include "engines/epress/pressure_diagrams.h"

#include <algorithm>
#include <cmath>

#include "engines/common/rounding.h"
#include "engines/epress/layer_tables.h"
#include "engines/epress/water_pressures.h"

namespace epress {

namespace {

constexpr const char* kDiagramFull = "(ERROR)-荷重図の行数が上限を超えました.";

double r2(engine::Rounding rounding, double value) { return rounding.round_to_decimals(value, 2); }
double r3(engine::Rounding rounding, double value) { return rounding.round_to_decimals(value, 3); }

// Looser than ==, since levels may come from arithmetic or rounding, yet much finer than
// kBreakTolerance, which decides whether a new row is worth inserting.
bool same_level(double a, double b) { return std::fabs(a - b) < kLevelTolerance; }

// The strip i with level(i) >= level >= level(i + 1), or -1.
template <typename Diagram>
int strip_holding(const Diagram& diagram, double level) {
  // Stops one row early because the last row has no strip of its own; a diagram with fewer than
  // two rows therefore gives -1.
  for (int i = 0; i + 1 < diagram.count; ++i) {
    // Both ends count, so a level shared by two strips is given to the upper one.
    if (diagram.rows[i].level >= level && level >= diagram.rows[i + 1].level) return i;
  }
  return -1;
}

// Opens room for a row after strip i; the new row starts as a copy of row i.
template <typename Diagram>
int open_break_row(Diagram& diagram, double level) {
  const int i = strip_holding(diagram, level);
  if (i < 0) return -1;
  // A level this close to either end would make a sliver strip. With rows at 2.0 and 0.0, level
  // 1.991 is refused and 1.989 is accepted.
  if (std::fabs(level - diagram.rows[i].level) < kBreakTolerance ||
      std::fabs(level - diagram.rows[i + 1].level) < kBreakTolerance) {
    return -1;
  }
  // The check comes before the copy, which writes one row past the present count.
  ensure_room(diagram.count, kMaxDiagramRows, kDiagramFull);
  // Rows i + 1 and below move down by one. Source and target overlap, so the copy has to run from
  // the last row upward.
  std::copy_backward(diagram.rows.begin() + i + 1, diagram.rows.begin() + diagram.count,
                     diagram.rows.begin() + diagram.count + 1);
  ++diagram.count;
  diagram.rows[i + 1] = diagram.rows[i];
  diagram.rows[i + 1].level = level;
  return i;
}

// Splits the pair `values` of strip i at the new row i + 1.
void split_values(engine::Rounding rounding, double (&upper)[2], double (&lower)[2], double top, double bottom,
                  double level) {
  // Must be computed first, while upper[1] still holds the value at the bottom of the unsplit
  // strip.
  const double at_level = value_at_level(rounding, top, bottom, upper[0], upper[1], level);
  lower[0] = at_level;
  lower[1] = upper[1];
  upper[1] = at_level;
}

// Starts from a cleared row, so the water pressures are zero until the fill functions run.
void append_active(active_pressure_diagram& diagram, double level, double top, double bottom) {
  ensure_room(diagram.count, kMaxDiagramRows, kDiagramFull);
  active_diagram_row& row = diagram.rows[diagram.count++];
  row = {};
  row.level = level;
  row.earth[0] = top;
  row.earth[1] = bottom;
}

void append_passive(passive_pressure_diagram& diagram, double level, double top, double bottom) {
  ensure_room(diagram.count, kMaxDiagramRows, kDiagramFull);
  passive_diagram_row& row = diagram.rows[diagram.count++];
  row = {};
  row.level = level;
  row.passive[0] = top;
  row.passive[1] = bottom;
}

// The bottom comes from row i + 1, so i may be at most active_row_count - 2.
diagram_segment active_segment(const EpressState& state, int i) {
  const auto& pressure = state.active_strengths[i].pressure;
  return {state.active_rows[i].top_level, state.active_rows[i + 1].top_level, pressure[0],
          pressure[1]};
}

diagram_segment passive_segment(const EpressState& state, int j) {
  const auto& pressure = state.passive_strengths[j].pressure;
  return {state.passive_rows[j].top_level, state.passive_rows[j + 1].top_level, pressure[0],
          pressure[1]};
}

// The rest of a cut segment: from the cut down to its row's own bottom.
diagram_segment remainder(const diagram_segment& cut, const diagram_segment& whole) {
  // The cut's bottom value is already rounded and becomes the new top value, so the two parts meet
  // without a jump. Only the bottom is taken from `whole`, so this also works for a segment that
  // is cut several times.
  return {cut.bottom, whole.bottom, cut.value_bottom, whole.value_bottom};
}

// Upper part: the active rows from the superstructure top while they end at
// or above the design sea bottom. Returns the first row that reaches below it.
int append_upper_part(const EpressState& state, active_pressure_diagram& diagram) {
  // A negative row index is treated as row 0.
  int i = std::max(state.rows.land_superstructure_top, 0);
  for (; i + 1 < state.active_row_count; ++i) {
    // A row that ends exactly at the design sea bottom still belongs to the upper part. With row
    // bottoms 1.0, -5.0 and -20.0 and the sea bottom at -8.0, rows 0 and 1 are appended and 2 is
    // returned.
    if (state.active_rows[i + 1].top_level < state.dsb) break;
    const auto& pressure = state.active_strengths[i].pressure;
    append_active(diagram, state.active_rows[i].top_level, pressure[0], pressure[1]);
  }
  return i;
}

// Lower part: both sides strip by strip, each cut where the other one ends,
// so that both diagrams share their levels below the design sea bottom.
void append_lower_part(const EpressState& state, int first_active, CaseLoads& loads) {
  const engine::Rounding rounding = state.rounding();
  const int last_active = state.active_row_count - 1;
  const int last_passive = state.passive_row_count - 1;
  int i = first_active;
  int j = std::max(state.rows.sea_sea_bottom, 0);
  // If either side has no strip to offer, nothing is appended, not even the closing rows.
  if (i >= last_active || j >= last_passive) return;

  // The whole rows are kept beside the working segments because a cut overwrites the bottom and
  // its value, which remainder() needs later.
  diagram_segment active_whole = active_segment(state, i);
  diagram_segment passive_whole = passive_segment(state, j);
  diagram_segment active = active_whole;
  diagram_segment passive = passive_whole;
  double active_end = active.bottom;
  double passive_end = passive.bottom;
  for (;;) {
    // Land -5.0 to -20.0 (20 to 50) against sea -8.0 to -12.0 is cut at -12.0 with 20 + 30 x 7 /
    // 15 = 34. The tops may differ in the first round; from then on both sides go down together.
    const int code = cut_longer_segment(rounding, active, passive);
    append_active(loads.active_diagram, active.top, active.value_top, active.value_bottom);
    append_passive(loads.passive_diagram, passive.top, passive.value_top, passive.value_bottom);
    active_end = active.bottom;
    passive_end = passive.bottom;

    // The side that was cut goes on with its remainder, the other one moves to its next row; with
    // code -1 both move on. The index is raised even when no row is left, which ends the loop
    // below, but the segment is then not loaded.
    if (code == 1) {
      active = remainder(active, active_whole);
    } else if (++i < last_active) {
      active = active_whole = active_segment(state, i);
    }
    if (code == 0) {
      passive = remainder(passive, passive_whole);
    } else if (++j < last_passive) {
      passive = passive_whole = passive_segment(state, j);
    }
    if (i >= last_active || j >= last_passive) break;
  }
  // Both sides end at the bottom of the last layer: one more row closes each.
  append_active(loads.active_diagram, active_end, 0.0, 0.0);
  append_passive(loads.passive_diagram, passive_end, 0.0, 0.0);
}

void insert_zero_levels(const EpressState& state, CaseLoads& loads) {
  const engine::Rounding rounding = state.rounding();
  // The flags and levels are indexed by active layer row, not by diagram row.
  for (int i = std::max(state.rows.land_superstructure_top, 0); i + 1 < state.active_row_count;
       ++i) {
    if (loads.zero_flag[i] != 1) continue;
    const double level = loads.zero_level[i];
    // The break is placed at the unrounded level and only then is the row's level rounded. The
    // earth pressure there is interpolated like at any other break, not set to zero.
    const int active = insert_active_break(rounding, loads.active_diagram, level);
    if (active >= 0) {
      double& inserted = loads.active_diagram.rows[active + 1].level;
      inserted = r2(rounding, inserted);
    }
    // A level above the passive diagram finds no strip and leaves it unchanged.
    const int passive = insert_passive_break(rounding, loads.passive_diagram, level);
    if (passive >= 0) {
      double& inserted = loads.passive_diagram.rows[passive + 1].level;
      inserted = r2(rounding, inserted);
    }
    // Rounded even if no row was inserted, so that the stored level has the same 2 decimals as the
    // diagram.
    loads.zero_level[i] = r2(rounding, level);
  }
}

void insert_break_levels(const EpressState& state, CaseLoads& loads) {
  const engine::Rounding rounding = state.rounding();
  const formats::CalDatSettings& s = state.settings;
  insert_active_break(rounding, loads.active_diagram, s.lwl);
  insert_passive_break(rounding, loads.passive_diagram, s.lwl);
  insert_zero_levels(state, loads);
  // Active side only: the passive diagram starts at the design sea bottom.
  insert_active_break(rounding, loads.active_diagram, state.dsb);
  if (s.program_number == 2) {
    const formats::CalDatOtherLoads& others = s.other_loads[state.case_number];
    for (int k = 0; k < others.count; ++k) {
      insert_active_break(rounding, loads.active_diagram, others.rows[k].acting_level);
      insert_passive_break(rounding, loads.passive_diagram, others.rows[k].acting_level);
    }
  }
  // The depths count downward from the L.W.L. The passive side gets no breaks here, as dynamic
  // water is filled in on the active side alone.
  if (state.case_number == kSeismicCase) {
    const dynamic_water_table& water = loads.dynamic_water;
    for (int k = 0; k < water.count; ++k) {
      insert_active_break(rounding, loads.active_diagram, s.lwl - water.depth[k]);
    }
  }
}

// Gives diagram.count, one past the last row, when no row lies at the level, so a caller has to
// compare before using it as an index.
int row_at_level(const active_pressure_diagram& diagram, double level) {
  for (int i = 0; i < diagram.count; ++i) {
    if (same_level(diagram.rows[i].level, level)) return i;
  }
  return diagram.count;
}

}  // namespace

double value_at_level(engine::Rounding rounding, double top, double bottom, double value_top, double value_bottom,
                      double level) {
  // Avoids dividing by a zero height; the top value then stands for the whole strip.
  if (top == bottom) return r3(rounding, value_top);
  return r3(rounding, value_top + (value_bottom - value_top) * (top - level) / (top - bottom));
}

int cut_longer_segment(engine::Rounding rounding, diagram_segment& active, diagram_segment& passive) {
  if (same_level(active.bottom, passive.bottom)) return -1;
  diagram_segment& longer = active.bottom > passive.bottom ? passive : active;
  const double cut = active.bottom > passive.bottom ? active.bottom : passive.bottom;
  // The value must be taken before longer.bottom changes, since the slope depends on the old
  // bottom. Passive -12.0 to -20.0 with 40 to 120, cut at -15.0, gives 40 + 80 x 3 / 8 = 70.
  longer.value_bottom = value_at_level(rounding, longer.top, longer.bottom, longer.value_top, longer.value_bottom, cut);
  longer.bottom = cut;
  return &longer == &passive ? 0 : 1;
}

int insert_active_break(engine::Rounding rounding, active_pressure_diagram& diagram, double level) {
  const int i = open_break_row(diagram, level);
  if (i < 0) return -1;
  auto& upper = diagram.rows[i];
  auto& lower = diagram.rows[i + 1];
  // After the shift, the old end of the strip is row i + 2, so the interpolation still spans the
  // unsplit strip.
  split_values(rounding, upper.earth, lower.earth, upper.level, diagram.rows[i + 2].level, level);
  return i;
}

int insert_passive_break(engine::Rounding rounding, passive_pressure_diagram& diagram, double level) {
  const int i = open_break_row(diagram, level);
  if (i < 0) return -1;
  auto& upper = diagram.rows[i];
  auto& lower = diagram.rows[i + 1];
  split_values(rounding, upper.passive, lower.passive, upper.level, diagram.rows[i + 2].level, level);
  return i;
}

// Works from the rows' levels: each strip takes the pressure at its own top and passes the same
// value to the strip above as its bottom value, which keeps the diagram continuous. The closing
// row is left alone.
void fill_residual_water(engine::Rounding rounding, active_pressure_diagram& diagram, double residual_pressure,
                         double rwl, double lwl) {
  const int strips = diagram.count - 1;
  for (int i = 0; i < strips; ++i) {
    active_diagram_row& row = diagram.rows[i];
    if (row.level > rwl) {
      // The bottom zero is provisional: if the next row is at or below the R.W.L., its value
      // replaces it.
      row.residual[0] = row.residual[1] = 0.0;
      continue;
    }
    const double value = r3(rounding, residual_water_at(row.level, residual_pressure, rwl, lwl));
    row.residual[0] = value;
    if (i > 0) diagram.rows[i - 1].residual[1] = value;
  }
  if (strips > 0) {
    active_diagram_row& last = diagram.rows[strips - 1];
    // No strip follows to supply this bottom value, so the pressure is held constant down to the
    // end.
    last.residual[1] = last.residual[0];
  }
}

void fill_dynamic_water(engine::Rounding rounding, active_pressure_diagram& diagram, const dynamic_water_table& table,
                        const formats::CalDatSettings& settings, double design_sea_bottom) {
  for (int i = 0; i < diagram.count; ++i) {
    diagram.rows[i].dynamic[0] = diagram.rows[i].dynamic[1] = 0.0;
  }
  if (table.count == 0) return;
  const auto pressure_at = [&](double level) {
    // A strip top left within the break tolerance above the L.W.L. counts as
    // at the water surface.
    const double depth = std::max(settings.lwl - level, 0.0);
    return r3(rounding,
              dynamic_water_pressure(settings.design_kh, settings.water_unit_weight, table.water_depth, depth));
  };
  for (int i = 0; i + 1 < diagram.count; ++i) {
    const double top = diagram.rows[i].level;
    // A strip that starts above the zone stays zero even if it reaches into it; a break at the
    // zone top is what lets the lower part be filled.
    if (top > table.zone_top) continue;
    // Levels fall from row to row, so no later strip can qualify either.
    if (top <= design_sea_bottom) break;
    diagram.rows[i].dynamic[0] = pressure_at(top);
    diagram.rows[i].dynamic[1] = pressure_at(diagram.rows[i + 1].level);
  }
}

void build_pressure_diagrams(const EpressState& state, CaseLoads& loads) {
  const engine::Rounding rounding = state.rounding();
  // Appending continues from the current count, so diagrams left from an earlier build have to be
  // emptied first. The zero flags and levels, the residual pressure and the dynamic-water table in
  // `loads` are inputs and must be set before the call.
  loads.active_diagram = {};
  loads.passive_diagram = {};
  const int first_below = append_upper_part(state, loads.active_diagram);
  append_lower_part(state, first_below, loads);
  insert_break_levels(state, loads);
  // Looked up after the last insertion, because an earlier index would go stale when rows are
  // shifted.
  loads.active_diagram.dsb_row = row_at_level(loads.active_diagram, state.dsb);
  fill_residual_water(rounding, loads.active_diagram, loads.residual_water_pressure, state.settings.rwl,
                      state.settings.lwl);
  fill_dynamic_water(rounding, loads.active_diagram, loads.dynamic_water, state.settings, state.dsb);
}

}  // namespace epress
