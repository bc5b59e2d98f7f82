/*
 * Fills the report's earth pressure, moment and other-load tables from an engine result file. The
 * three public readers share one pattern: a header line gives the counts, which go through
 * file.count with an upper limit and a label, and those counts then drive the loops that fill the
 * arrays. Reading is purely positional, so the order of the line and field reads is the file
 * format itself. Each reader takes its section's lines from the ResultFile it is handed, so
 * callers must invoke them in the order the sections appear.
 */
#include "reports/common/result_readers.h"

#include <algorithm>

#include "engines/common/readers.h"
#include "engines/common/shell.h"
#include "platform/text.h"

namespace report {

using engine::ResultFile;
using engine::ResultLine;

namespace {

// A moment section holds its points and two closing rows.
constexpr int kClosingMomentRows = 2;

// Reads the eight lines of layer `i`.
void read_layer(ResultFile& file, earth_pressure_block& b, int i) {
  ResultLine a = file.line();
  b.soil_kind[i] = a.integer();
  b.seismic_coef_top[i] = a.real();
  b.seismic_coef_bottom[i] = a.real();
  b.level_top[i] = a.real();
  b.level_bottom[i] = a.real();

  ResultLine l2 = file.line();
  b.thickness[i] = l2.real();
  b.surcharge_top[i] = l2.real();
  b.surcharge_bottom[i] = l2.real();

  ResultLine c = file.line();
  b.overburden_top[i] = c.real();
  b.overburden_bottom[i] = c.real();
  b.saturated_unit_weight[i] = c.real();
  // The two reserved columns sit between the unit weights; without these reads, unit_weight would
  // receive the fourth value of the line instead of the sixth.
  b.reserved_c4[i] = c.real();
  b.reserved_c5[i] = c.real();
  b.unit_weight[i] = c.real();

  ResultLine d = file.line();
  b.friction_angle[i] = d.real();
  b.wall_angle[i] = d.real();
  b.reserved_d3[i] = d.real();
  b.reserved_d4[i] = d.real();
  b.cohesion_top[i] = d.real();
  b.cohesion_bottom[i] = d.real();

  ResultLine e = file.line();
  b.pressure_coef_top[i] = e.real();
  b.pressure_coef_bottom[i] = e.real();
  b.seismic_angle_top[i] = e.real();
  b.seismic_angle_bottom[i] = e.real();
  b.clay_strength_a_top[i] = e.real();
  b.clay_strength_a_bottom[i] = e.real();

  ResultLine f = file.line();
  b.clay_strength_b_top[i] = f.real();
  b.clay_strength_b_bottom[i] = f.real();
  b.pressure_top[i] = f.real();
  b.pressure_bottom[i] = f.real();
  b.water_pressure_top[i] = f.real();
  b.water_pressure_bottom[i] = f.real();
  b.collapse_angle_top[i] = f.real();
  b.collapse_angle_bottom[i] = f.real();

  ResultLine g = file.line();
  // The line holds one value per check for this layer, so the outer index of seabed_check follows
  // the column order.
  for (auto& values : b.seabed_check) values[i] = g.real();

  ResultLine h = file.line();
  b.sign_change_flag[i] = h.integer();
  b.sign_change_level[i] = h.real();
}

}  // namespace

void read_earth_pressure_block(ResultFile& file, earth_pressure_block& block) {
  ResultLine header = file.line();
  block.layer_count = file.count(header.integer(), kMaxLayers, "層数");
  // The ground-top index starts the printed layers (the count when none is
  // printed); the superstructure-top index names a layer.
  block.ground_top_layer = file.count(header.integer(), block.layer_count, "地表面の層");
  // A layer index stops at layer_count - 1; with no layers, max keeps the limit at 0 rather than
  // -1.
  block.superstructure_top_layer =
      file.count(header.integer(), std::max(0, block.layer_count - 1), "上部工天端の層");
  block.wall_friction_angle = header.real();
  block.surface_slope_angle = header.real();
  for (int i = 0; i < block.layer_count; ++i) read_layer(file, block, i);
}

void read_moment_section(ResultFile& file, moment_table& table) {
  ResultLine header = file.line();
  // The limit leaves room for the closing rows, because the loop below writes point_count + 2
  // entries to each array.
  table.point_count = file.count(header.integer(), kMaxMomentRows - kClosingMomentRows, "モーメント点数");
  const int rows = table.point_count + kClosingMomentRows;
  // Row indices are zero-based and may point at a closing row: 10 points give 12 rows, so the
  // limit is 11.
  table.max_row = file.count(header.integer(), rows - 1, "最大モーメントの行");
  table.second_row = file.count(header.integer(), rows - 1, "モーメントの行");
  for (int k = 0; k < rows; ++k) {
    ResultLine row = file.line();
    table.position[k] = row.real();
    table.shear[k] = row.real();
    table.moment[k] = row.real();
  }
}

void read_other_loads(ResultFile& file, other_loads_table& table) {
  table.load_count = file.count(file.line().integer(), kMaxOtherLoads, "その他外力の数");
  // Each load takes two lines, values then name, so 3 loads use 8 lines with the count and totals.
  for (int k = 0; k < table.load_count; ++k) {
    ResultLine values = file.line();
    table.load_level[k] = values.real();
    table.load_arm[k] = values.real();
    table.load_force[k] = values.real();
    table.load_moment[k] = values.real();
    table.load_name[k].assign(file.line().text());
  }
  // The totals line is consumed only when there are loads; with a count of 0, reading stops after
  // the count line.
  if (table.load_count > 0) file.line();  // the two totals, not printed
}

}  // namespace report
