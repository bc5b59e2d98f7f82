/*
 * Turns the case blocks of the loads file into the tables the embedment calculation works on. Each
 * reader parses its part into a temporary block, clears the output tables and copies the values
 * over, turning levels into depths below the tie. The parts follow one another in the same reader,
 * so the loads must be read first, then either the reaction or the deflection part, with the same
 * tie throughout.
 */
#include "engines/neire/gairyok_loads.h"

#include <memory>
#include <string>

#include "engines/neire/strip_tables.h"

namespace neire {

namespace {

// Only the levels change: with the tie at 1.0, a top level of -6.0 becomes depth 7.0. Clearing the
// table first leaves no rows of an earlier case behind the new count.
void take_pressure_table(const engine::DepthDatum& tie, const formats::GairyokPressureTable& file,
                         pressure_load_table& table) {
  table = pressure_load_table{};
  table.count = file.count;
  for (int r = 0; r < file.count; ++r) {
    const formats::GairyokPressureRow& row = file.rows[r];
    table.rows[r] = {tie.depth_of(row.top), tie.depth_of(row.bottom), {row.intensity[0], row.intensity[1]}};
  }
}

void take_other_loads(const engine::DepthDatum& tie, const formats::OtherLoadsTable& file, OtherLoads& others) {
  others = OtherLoads{};
  others.count = file.load_count;
  for (int k = 0; k < file.load_count; ++k) {
    OtherLoad& load = others.rows[k];
    load.depth = tie.depth_of(file.load_level[k]);
    load.arm = file.load_arm[k];
    load.force = file.load_force[k];
    load.moment = file.load_moment[k];
    // The name is copied into a string of its own, because the block it is viewed in is freed when
    // the reader returns.
    load.name = std::string(file.load_name[k].view());
  }
}

void append_strip_row(const engine::DepthDatum& tie, formats::LoadStripTable& strips,
                      const formats::GairyokStripRow& row) {
  append_strip(strips, tie.depth_of(row.top), tie.depth_of(row.bottom), row.intensity[0], row.intensity[1]);
}

// Fills row i, which must have been appended just before. Index 0 is the upper triangle and 1 the
// lower; the file's forces, levers and moments are kept as read, not worked out again from the
// intensities.
void take_triangles(const formats::GairyokReactionStrip& row, formats::LoadStripTable& strips, int i) {
  strips.kind[i] = row.kind;
  strips.force_top[i] = row.force[0];
  strips.force_bottom[i] = row.force[1];
  strips.lever_top[i] = row.arm[0];
  strips.lever_bottom[i] = row.arm[1];
  strips.moment_top[i] = row.moment[0];
  strips.moment_bottom[i] = row.moment[1];
}

// The three levels are converted whatever the flag says, so the flag must be looked at before the
// depths are used.
void take_virtual_bottom(const engine::DepthDatum& tie, const formats::GairyokVirtualBottom& file,
                         formats::VirtualBottomRecord& bottom) {
  bottom = formats::VirtualBottomRecord{};
  bottom.flag = file.flag;
  bottom.upper = tie.depth_of(file.upper);
  bottom.lower = tie.depth_of(file.lower);
  bottom.active_upper = file.active_upper;
  bottom.active_lower = file.active_lower;
  bottom.passive_upper = file.passive_upper;
  bottom.passive_lower = file.passive_lower;
  bottom.depth = tie.depth_of(file.level);
}

}  // namespace

int read_gairyok_loads(const engine::DepthDatum& tie, formats::GairyokReader& in, pressure_load_table& active,
                       pressure_load_table& passive, OtherLoads& others) {
  const auto block = std::make_unique<formats::GairyokCaseLoads>();
  formats::read_gairyok_loads(in, *block);
  take_other_loads(tie, block->other_loads, others);
  take_pressure_table(tie, block->active, active);
  take_pressure_table(tie, block->passive, passive);
  return block->dynamic_water_flag;
}

// Overwrites `active` and `passive` with the ground-reaction tables; a caller that still needs the
// load diagrams from read_gairyok_loads() must pass other tables here.
void read_gairyok_reaction(const engine::DepthDatum& tie, formats::GairyokReader& in, pressure_load_table& active,
                           pressure_load_table& passive, formats::LoadStripTable& strips,
                           formats::VirtualBottomRecord& bottom) {
  const auto reaction = std::make_unique<formats::GairyokReaction>();
  formats::read_gairyok_reaction(in, *reaction);
  take_pressure_table(tie, reaction->active, active);
  take_pressure_table(tie, reaction->passive, passive);
  strips = formats::LoadStripTable{};
  for (int i = 0; i < reaction->strip_count; ++i) {
    // The table starts empty and gains one row per pass, so the row appended here has index i,
    // where the triangles then go.
    append_strip_row(tie, strips, reaction->strips[i].strip);
    take_triangles(reaction->strips[i], strips, i);
  }
  // The triangles' sums and the overall sums are separate values in the file and both are kept.
  strips.totals[formats::kTotalDistributedForce] = reaction->triangle_force;
  strips.totals[formats::kTotalForce] = reaction->total_force;
  strips.totals[formats::kTotalDistributedMoment] = reaction->triangle_moment;
  strips.totals[formats::kTotalMoment] = reaction->total_moment;
  take_virtual_bottom(tie, reaction->virtual_bottom, bottom);
}

void read_gairyok_deflection(const engine::DepthDatum& tie, formats::GairyokReader& in, formats::LoadStripTable& loads,
                             const OtherLoads& others) {
  const auto net = std::make_unique<formats::GairyokNetLoads>();
  formats::read_gairyok_net_loads(in, *net);
  loads = formats::LoadStripTable{};
  for (int i = 0; i < net->count; ++i) append_strip_row(tie, loads, net->rows[i]);
  // Splitting comes after the last strip is in, since a load can only divide a strip that exists:
  // one at 2 m turns a strip from 0 to 6 m into 0 to 2 and 2 to 6. The load depths must already be
  // measured from the same tie.
  for (int k = 0; k < others.count; ++k) split_strip_at(loads, others.rows[k].depth);
}

}  // namespace neire
