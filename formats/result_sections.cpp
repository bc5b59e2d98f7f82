/*
 * Reads and writes the sections result files share, one text line at a time, between fixed-size
 * records and the file. Readers take a ResultLine per line and pull its values from left to right;
 * '$' label lines are passed over, so no reader looks for the heading its writer puts. A count is
 * checked before it bounds a loop or an index, and a refusal ends the program, so no caller goes
 * on with a half-filled record. Reader and writer of a section must keep the same order of lines
 * and values, since only the place of a value tells its field.
 */
#include "formats/result_sections.h"

#include <algorithm>
#include <string>

#include "formats/number_line.h"
#include "formats/readers.h"
#include "platform/text.h"

namespace formats {

using formats::ResultFile;
using formats::ResultLine;

namespace {

// The precision bounds the output because a string_view need not end in a null; "%.*s" takes that
// length as an int.
void write_heading(std::FILE* file, std::string_view heading) {
  std::fprintf(file, "%.*s\n", static_cast<int>(heading.size()), heading.data());
}

// Reads the eight lines of layer `i`. The unit weights are a soil's (the
// one in use under water less the water's), the angles are computed ones,
// the thickness a length, and the other values levels, pressures and
// coefficients; the fillers and the values no report reads are only numbers.
void read_layer(ResultFile& file, formats::EarthPressureBlock& b, int i) {
  ResultLine a = file.line();
  // The range starts at kBlankSoilLayer (0), below the first soil kind, so that blank layers pass.
  b.soil_kind[i] = file.within_range(a.integer(), kBlankSoilLayer, kPressureBlockSoilKinds.last_code(), "土質");
  b.seismic_coef_top[i] = a.drawn();
  b.seismic_coef_bottom[i] = a.drawn();
  b.level_top[i] = a.drawn();
  b.level_bottom[i] = a.drawn();
  // The layers run down from the top, each from its top to its bottom.
  if (b.level_bottom[i] > b.level_top[i] || (i > 0 && b.level_top[i] > b.level_top[i - 1])) {
    // Equal levels pass, so a layer of no height is accepted. Each top is compared with the top
    // above it, not with that layer's bottom.
    a.refuse("層の標高の順序が正しくありません");
  }

  ResultLine l2 = file.line();
  b.thickness[i] = l2.real(formats::kLengthDomain);
  b.surcharge_top[i] = l2.drawn();
  b.surcharge_bottom[i] = l2.drawn();

  ResultLine c = file.line();
  b.overburden_top[i] = c.drawn();
  b.overburden_bottom[i] = c.drawn();
  b.saturated_unit_weight[i] = c.real(formats::kUnitWeightDomain);
  b.reserved_c4[i] = c.real();
  b.reserved_c5[i] = c.real();
  b.unit_weight[i] = c.real(formats::kEffectiveUnitWeightDomain);

  ResultLine d = file.line();
  b.friction_angle[i] = d.real(formats::kComputedAngleDomain);
  b.wall_angle[i] = d.real(formats::kComputedAngleDomain);
  b.reserved_d3[i] = d.real();
  b.reserved_d4[i] = d.real();
  b.cohesion_top[i] = d.drawn();
  b.cohesion_bottom[i] = d.drawn();

  ResultLine e = file.line();
  b.pressure_coef_top[i] = e.drawn();
  b.pressure_coef_bottom[i] = e.drawn();
  b.seismic_angle_top[i] = e.real(formats::kComputedAngleDomain);
  b.seismic_angle_bottom[i] = e.real(formats::kComputedAngleDomain);
  b.clay_strength_a_top[i] = e.drawn();
  b.clay_strength_a_bottom[i] = e.drawn();

  ResultLine f = file.line();
  b.clay_strength_b_top[i] = f.drawn();
  b.clay_strength_b_bottom[i] = f.drawn();
  b.pressure_top[i] = f.drawn();
  b.pressure_bottom[i] = f.drawn();
  b.water_pressure_top[i] = f.drawn();
  b.water_pressure_bottom[i] = f.drawn();
  b.collapse_angle_top[i] = f.real(formats::kLayerCollapseAngleDomain);
  b.collapse_angle_bottom[i] = f.real(formats::kLayerCollapseAngleDomain);

  ResultLine g = file.line();
  // The first index of seabed_check is the value and the second the layer, so this fills column i
  // of the eight rows from one line.
  for (auto& values : b.seabed_check) values[i] = g.drawn();

  ResultLine h = file.line();
  b.sign_change_flag[i] = h.integer();
  // Accepts -999, -1, 0 and 1 only; a flag of -998, for example, is refused.
  if (b.sign_change_flag[i] != kNoSignChangeRow && !formats::within(b.sign_change_flag[i], -1, 1)) {
    h.refuse("符号変化の有無(" + std::to_string(b.sign_change_flag[i]) + ")が正しくありません");
  }
  b.sign_change_level[i] = h.drawn();
}

// The values of a line, kUnusedValue written "-9999.9".
void put_values(NumberLine& line, std::initializer_list<double> values) {
  for (const double value : values) {
    // The match is exact: a value only 1e-9 away goes through real() and comes out as
    // "-9999.900000".
    if (value == kUnusedValue) {
      line.word("-9999.9");
    } else {
      line.real(value);
    }
  }
}

// Mirrors read_layer line for line, so a change to one needs the same change in the other. The
// first and last lines are built by hand because each starts with an integer, which write_values
// can't put.
void write_layer(std::FILE* file, const formats::EarthPressureBlock& b, int i) {
  NumberLine first(file);
  first.integer(b.soil_kind[i]);
  put_values(first, {b.seismic_coef_top[i], b.seismic_coef_bottom[i], b.level_top[i], b.level_bottom[i]});
  first.end();
  write_values(file, {b.thickness[i], b.surcharge_top[i], b.surcharge_bottom[i]});
  write_values(file, {b.overburden_top[i], b.overburden_bottom[i], b.saturated_unit_weight[i], b.reserved_c4[i],
                      b.reserved_c5[i], b.unit_weight[i]});
  write_values(file, {b.friction_angle[i], b.wall_angle[i], b.reserved_d3[i], b.reserved_d4[i], b.cohesion_top[i],
                      b.cohesion_bottom[i]});
  write_values(file, {b.pressure_coef_top[i], b.pressure_coef_bottom[i], b.seismic_angle_top[i],
                      b.seismic_angle_bottom[i], b.clay_strength_a_top[i], b.clay_strength_a_bottom[i]});
  write_values(
      file, {b.clay_strength_b_top[i], b.clay_strength_b_bottom[i], b.pressure_top[i], b.pressure_bottom[i],
             b.water_pressure_top[i], b.water_pressure_bottom[i], b.collapse_angle_top[i], b.collapse_angle_bottom[i]});
  const auto& c = b.seabed_check;
  // The indexes are written out, so this list has to follow kSeabedCheckValues if that changes.
  write_values(file, {c[0][i], c[1][i], c[2][i], c[3][i], c[4][i], c[5][i], c[6][i], c[7][i]});
  NumberLine last(file);
  last.integer(b.sign_change_flag[i]);
  put_values(last, {b.sign_change_level[i]});
  last.end();
}

}  // namespace

void write_values(std::FILE* file, std::initializer_list<double> values) {
  NumberLine line(file);
  put_values(line, values);
  line.end();
}

// Makes no exception for kUnusedValue, which is written "-9999.900000" here.
void write_reals(std::FILE* file, std::initializer_list<double> values) { NumberLine(file).reals(values).end(); }

void write_earth_pressure_block(std::FILE* file, const EarthPressureBlock& block, std::string_view heading) {
  write_heading(file, heading);
  // The ground-top index goes before the superstructure-top index, the reverse of their order in
  // the record; the reader expects it so.
  write_numbers(file, block.layer_count, block.ground_top_layer, block.superstructure_top_layer,
                block.wall_friction_angle, block.surface_slope_angle);
  for (int i = 0; i < block.layer_count; ++i) write_layer(file, block, i);
}

void read_earth_pressure_block(ResultFile& file, formats::EarthPressureBlock& block) {
  ResultLine header = file.line();
  // Read first because it limits both indexes below and the loop over arrays of kMaxLayers
  // entries; 26 or -1 is refused.
  block.layer_count = file.count(header.integer(), kMaxLayers, "層数");
  // The ground-top index starts the printed layers (the count when none is
  // printed); the superstructure-top index names a layer.
  block.ground_top_layer = file.count(header.integer(), block.layer_count, "地表面の層");
  // With no layers the upper limit would be -1; std::max keeps it at 0, so an empty block can
  // still hold index 0.
  block.superstructure_top_layer = file.count(header.integer(), std::max(0, block.layer_count - 1), "上部工天端の層");
  block.wall_friction_angle = header.real(formats::kWallFrictionAngleDomain);
  block.surface_slope_angle = header.real(formats::kSlopeAngleDomain);
  for (int i = 0; i < block.layer_count; ++i) read_layer(file, block, i);
}

void read_moment_section(ResultFile& file, formats::MomentTable& table, MomentLevels levels) {
  ResultLine header = file.line();
  // Leaves room for the closing rows: at most 150 - 2 = 148 points, so 149 is refused.
  table.point_count = file.count(header.integer(), kMaxMomentRows - kClosingMomentRows, "モーメント点数");
  const int rows = table.point_count + kClosingMomentRows;
  // Both row indexes count from 0 and may name a closing row. With 3 points there are 5 rows, so 4
  // is accepted and 5 refused.
  table.max_row = file.count(header.integer(), rows - 1, "最大モーメントの行");
  table.second_row = file.count(header.integer(), rows - 1, "モーメントの行");
  for (int k = 0; k < rows; ++k) {
    ResultLine row = file.line();
    table.position[k] = row.drawn();
    table.shear[k] = row.drawn();
    table.moment[k] = row.drawn();
    // The first row has none before it, and the closing rows repeat levels from within the
    // diagram. Points at 2.5, 1.0 and -0.5 may be followed by a closing row at 1.0, which must not
    // count as a rise.
    const bool follows = k > 0 && k < table.point_count;
    // Equal neighbours pass in both directions, and AsGiven matches neither test, so its rows may
    // stand in any order.
    const bool out_of_order =
        follows && ((levels == MomentLevels::Falling && table.position[k] > table.position[k - 1]) ||
                    (levels == MomentLevels::Rising && table.position[k] < table.position[k - 1]));
    if (out_of_order) row.refuse("モーメント点の標高の順序が正しくありません");
  }
}

void read_other_loads(ResultFile& file, formats::OtherLoadsTable& table) {
  // The limit is the length of the load arrays; a count of 0 is valid.
  table.load_count = file.count(file.line().integer(), kMaxOtherLoads, "その他外力の数");
  for (int k = 0; k < table.load_count; ++k) {
    ResultLine values = file.line();
    table.load_level[k] = values.drawn();
    table.load_arm[k] = values.drawn();
    table.load_force[k] = values.drawn();
    table.load_moment[k] = values.drawn();
    // The name has a line to itself after the four values. Past kLoadNameBytes it is cut at a
    // character boundary, so 21 bytes ending in a double-byte character keep 19.
    table.load_name[k].assign(name_of_line(file.line().text()));
  }
  // Without loads the file has no totals line; reading one would swallow the next section's first
  // line. The totals keep the caller's zeros.
  if (table.load_count == 0) return;
  ResultLine totals = file.line();
  table.moment_total = totals.drawn();
  table.force_total = totals.drawn();
}

void write_moment_section(std::FILE* file, const MomentTable& table, std::string_view heading) {
  write_heading(file, heading);
  write_moment_table(file, table);
}

void write_moment_table(std::FILE* file, const MomentTable& table) {
  std::fprintf(file, "%d  %d  %d\n", table.point_count, table.max_row, table.second_row);
  // Caps the rows at the array length, as a record filled by a caller has not passed the reader's
  // check on point_count.
  const int rows = std::min(table.point_count + kClosingMomentRows, kMaxMomentRows);
  for (int r = 0; r < rows; ++r) {
    write_numbers(file, table.position[r], table.shear[r], table.moment[r]);
  }
}

void write_other_loads(std::FILE* file, const OtherLoadsTable& table, std::string_view heading) {
  write_heading(file, heading);
  write_numbers(file, table.load_count);
  write_other_load_rows(file, table);
  // Written only when there are loads, to match the early return in read_other_loads; the moment
  // sum goes first.
  if (table.load_count > 0) write_numbers(file, table.moment_total, table.force_total);
}

void write_other_load_rows(std::FILE* file, const OtherLoadsTable& table) {
  for (int k = 0; k < table.load_count; ++k) {
    write_numbers(file, table.load_level[k], table.load_arm[k], table.load_force[k], table.load_moment[k]);
    // name_line is the counterpart of name_of_line in the reader; writing the bare name instead
    // could break the round trip for unusual names.
    std::fprintf(file, "%s\n", name_line(table.load_name[k].view()).c_str());
  }
}

}  // namespace formats
