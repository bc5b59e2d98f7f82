/*
 * Turns the results of one case into the blocks of the GAIRYOK file and writes them in a fixed
 * order: other loads and diagrams first, then the reaction block for free earth support or the net
 * loads for another method. Most of the work is changing tables of levels into strips, where each
 * strip takes its values from its upper row and its lower level from the next row. State and loads
 * are only read; the blocks are temporary copies.
 */
#include "engines/epress/gairyok_writer.h"

#include <cmath>
#include <memory>

#include "engines/epress/layer_tables.h"

namespace epress {

namespace {

// The strips between the levels of a table, each with its values at its top.
void fill_pressure_table(const load_table& table, formats::GairyokPressureTable& out) {
  // Three levels 3, 1 and -2 give two strips, 3 to 1 and 1 to -2; the last row supplies only a
  // lower level.
  out.count = table.count - 1;
  for (int r = 0; r + 1 < table.count; ++r) {
    out.rows[r] = {table.rows[r].level, table.rows[r + 1].level, {table.rows[r].value[0], table.rows[r].value[1]}};
  }
}

// The free-earth-support diagrams: earth, residual and dynamic water pressure
// together on the active side.
void fill_diagrams(const CaseLoads& loads, formats::GairyokCaseLoads& out) {
  const active_pressure_diagram& active = loads.active_diagram;
  out.active.count = active.count - 1;
  for (int i = 0; i + 1 < active.count; ++i) {
    const active_diagram_row& r = active.rows[i];
    // The three pressures share a row and so a level, which lets them be added index by index:
    // earth 5, residual 2 and dynamic 1 give 8.
    out.active.rows[i] = {r.level,
                          active.rows[i + 1].level,
                          {r.earth[0] + r.residual[0] + r.dynamic[0], r.earth[1] + r.residual[1] + r.dynamic[1]}};
  }
  const passive_pressure_diagram& passive = loads.passive_diagram;
  out.passive.count = passive.count - 1;
  for (int j = 0; j + 1 < passive.count; ++j) {
    const passive_diagram_row& r = passive.rows[j];
    out.passive.rows[j] = {r.level, passive.rows[j + 1].level, {r.passive[0], r.passive[1]}};
  }
}

// Reads row r + 1 as well, so callers keep r below the row count less one.
formats::GairyokStripRow net_strip(const load_table& net, int r) {
  return {net.rows[r].level, net.rows[r + 1].level, {net.rows[r].value[0], net.rows[r].value[1]}};
}

// The net load intensities below the open top row; none without levels.
void fill_net_loads(const load_table& net, formats::GairyokNetLoads& out) {
  // The open strip on top makes up for the one lost between levels: four levels give three strips
  // plus the open one, again four.
  out.count = net.count;
  // Returns before rows[0] is read, as an empty table has no top level to close the open strip.
  if (net.count == 0) return;
  out.rows[0] = {formats::kOpenTopLevel, net.rows[0].level, {0.0, 0.0}};
  for (int r = 0; r + 1 < net.count; ++r) out.rows[r + 1] = net_strip(net, r);
}

// The triangles of net row `strip`, put in their slots.
void fill_strip_triangles(const load_triangles& triangles, int strip, formats::GairyokReactionStrip& out) {
  bool filled[2] = {false, false};
  for (int t = 0; t < triangles.count; ++t) {
    const load_triangle& triangle = triangles.entries[t];
    if (triangle.strip != strip) continue;
    // The slot is 0 or 1 and indexes the output directly; a second triangle in the same slot would
    // replace the first.
    out.force[triangle.slot] = triangle.force;
    out.arm[triangle.slot] = triangle.arm;
    out.moment[triangle.slot] = triangle.moment;
    filled[triangle.slot] = true;
  }
  // Counts the filled slots, 0 to 2. A value of 1 does not tell which slot is in use.
  out.kind = (filled[0] ? 1 : 0) + (filled[1] ? 1 : 0);
}

void fill_reaction(const CaseLoads& loads, formats::GairyokReaction& out) {
  fill_pressure_table(loads.active_reaction, out.active);
  fill_pressure_table(loads.passive_reaction, out.passive);
  // At most the row count less one, so net_strip finds a lower row for every strip in the loop.
  out.strip_count = rows_above_virtual_bottom(loads);
  for (int r = 0; r < out.strip_count; ++r) {
    out.strips[r].strip = net_strip(loads.net_load, r);
    fill_strip_triangles(loads.triangles, r, out.strips[r]);
  }
  const resultant_sums& sums = loads.sums;
  out.triangle_force = sums.triangle_force;
  out.total_force = sums.total_force;
  out.triangle_moment = sums.triangle_moment;
  out.total_moment = sums.total_moment;

  const virtual_bottom_state& vb = loads.virtual_bottom;
  // Compared within a tolerance because levels are floating-point; the flag becomes 1 when the
  // upper and lower levels coincide.
  const bool at_diagram_level = std::fabs(vb.upper_level - vb.lower_level) < kLevelTolerance;
  out.virtual_bottom = {at_diagram_level ? 1 : 0, vb.upper_level,   vb.lower_level,   vb.active_upper,
                        vb.active_lower,          vb.passive_upper, vb.passive_lower, vb.level};
}

}  // namespace

// Picks the loads by state.case_number, so build_case_pressures must have set it. The table starts
// value-initialised, only the first count entries are filled, and the totals are taken from the
// sums without adding up again.
formats::OtherLoadsTable other_loads_of(const EpressState& state, const CaseLoads& loads) {
  const formats::CalDatOtherLoads& others = state.settings.other_loads[state.case_number];
  formats::OtherLoadsTable table{};
  table.load_count = others.count;
  for (int k = 0; k < others.count; ++k) {
    const formats::CalDatOtherLoad& load = others.rows[k];
    table.load_level[k] = load.acting_level;
    table.load_arm[k] = loads.other_results[k].arm;
    table.load_force[k] = load.horizontal_force;
    table.load_moment[k] = loads.other_results[k].moment;
    table.load_name[k].assign(load.name);
  }
  table.moment_total = loads.sums.other_moment;
  table.force_total = loads.sums.other_force;
  return table;
}

int rows_above_virtual_bottom(const CaseLoads& loads) {
  const load_table& net = loads.net_load;
  for (int r = 0; r + 1 < net.count; ++r) {
    if (std::fabs(net.rows[r].level - loads.virtual_bottom.level) < kLevelTolerance) return r;
  }
  // The loop leaves out the last row, but a virtual bottom there gets the right count here: 3 for
  // the four levels above. Without a match all strips count, and an empty table gives 0.
  return net.count > 0 ? net.count - 1 : 0;
}

int write_gairyok_case(std::FILE* file, const EpressState& state, const CaseLoads& loads,
                       int dynamic_water_points) {
  const auto block = std::make_unique<formats::GairyokCaseLoads>();
  block->dynamic_water_flag = dynamic_water_points > 0 ? 1 : 0;
  block->other_loads = other_loads_of(state, loads);
  // The sums are not part of this file.
  block->other_loads.moment_total = 0;
  block->other_loads.force_total = 0;
  fill_diagrams(loads, *block);
  formats::write_gairyok_loads(file, state.case_number, *block);
  // The reaction block needs the virtual bottom and the triangles, while the other branch uses the
  // net loads alone.
  if (state.settings.embedment_method_code == kFreeEarthSupportCode) {
    const auto reaction = std::make_unique<formats::GairyokReaction>();
    fill_reaction(loads, *reaction);
    formats::write_gairyok_reaction(file, *reaction);
  } else {
    const auto net = std::make_unique<formats::GairyokNetLoads>();
    fill_net_loads(loads.net_load, *net);
    formats::write_gairyok_net_loads(file, *net);
  }
  return 0;
}

}  // namespace epress
