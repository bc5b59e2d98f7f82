/*
 * Reads the two output files back into plain structures for comparison in tests. Both readers walk
 * the stream strictly forward: constructing a DataLine takes the next data line, and its real()
 * and integer() calls take the values in turn, so the order of the statements is the file layout.
 * Counts read from the file size the vectors that follow. read_gairyok needs the case count and
 * the method from its caller, while read_doatsu takes the case count from the header. A file that
 * cannot be opened gives a default-constructed result.
 */
#pragma once
// Readers of GAIRYOK.DAT and DOATSU.SIK as the programs on the other side read
// them (the embedment engine reads the loads file block by block, the
// earth-pressure report reads the result file section by section), kept small
// and written for the end-to-end tests of EPRESS only.

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engines/epress/apparent_seismic_io.h"
#include "formats/readers.h"
#include "platform/file.h"

namespace epress::testing {

// The values of one data line ('$' lines skipped), taken in order.
using engine::DataLine;

// ---- GAIRYOK.DAT ----

struct PressureRow {
  // The order of the members is the order of the columns, because rows are filled by brace lists.
  // Deflection rows use the first four and leave the second pair at zero.
  double top = 0, bottom = 0, value_top = 0, value_bottom = 0, second_top = 0, second_bottom = 0;
};

// Used for both files, which give a load as one line of four numbers followed by a line with its
// name.
struct OtherLoad {
  double level = 0, arm = 0, force = 0, moment = 0;
  std::string name;
};

// Spread over two data lines: levels and values first, then the kind and the force, arm and moment
// pairs.
struct ReactionStrip {
  double top = 0, bottom = 0, value_top = 0, value_bottom = 0;
  int kind = 0;
  double force[2] = {}, arm[2] = {}, moment[2] = {};
};

// After the common loads part, one of two sets is filled: the reaction tables, strips, totals and
// bottom values for free earth support, or `deflection` otherwise. The other set keeps its
// defaults.
struct GairyokCase {
  int dynamic_flag = 0;
  std::vector<OtherLoad> others;
  std::vector<PressureRow> active, passive;
  // free earth support
  std::vector<PressureRow> active_reaction, passive_reaction;
  std::vector<ReactionStrip> strips;
  double totals[4] = {};  // triangle force, total force, triangle moment, total moment
  int bottom_flag = 0;
  double bottom_values[7] = {};  // upper, lower, active above/below, passive above/below, level
  // deflection curve
  std::vector<PressureRow> deflection;
};

inline std::vector<PressureRow> read_pressure_table(std::FILE* file) {
  std::vector<PressureRow> rows(static_cast<std::size_t>(DataLine(file).integer()));
  for (auto& row : rows) {
    DataLine line(file);
    // A brace list evaluates its elements from left to right, so the six reads are sure to land in
    // column order; arguments of an ordinary call would not give that guarantee.
    row = {line.real(), line.real(), line.real(), line.real(), line.real(), line.real()};
  }
  return rows;
}

// One case block: the loads part, then the reaction part (free earth support)
// or the deflection-curve loads.
inline GairyokCase read_gairyok_case(std::FILE* file, bool free_earth_support) {
  GairyokCase c;
  c.dynamic_flag = DataLine(file).integer();
  c.others.resize(static_cast<std::size_t>(DataLine(file).integer()));
  for (auto& load : c.others) {
    DataLine values(file);
    load.level = values.real();
    load.arm = values.real();
    load.force = values.real();
    load.moment = values.real();
    // The name has a line of its own and is cut to its first 20 bytes; a shorter one is kept
    // whole.
    load.name = DataLine(file).rest().substr(0, 20);
  }
  c.active = read_pressure_table(file);
  c.passive = read_pressure_table(file);
  // The deflection-curve block ends after this table, so the function returns before the reaction
  // reads, which would otherwise eat the lines of the next case.
  if (!free_earth_support) {
    c.deflection.resize(static_cast<std::size_t>(DataLine(file).integer()));
    for (auto& row : c.deflection) {
      DataLine line(file);
      row = {line.real(), line.real(), line.real(), line.real(), 0.0, 0.0};
    }
    return c;
  }
  c.active_reaction = read_pressure_table(file);
  c.passive_reaction = read_pressure_table(file);
  // The strip count stands on its own line after the two reaction tables.
  c.strips.resize(static_cast<std::size_t>(DataLine(file).integer()));
  for (auto& strip : c.strips) {
    DataLine row(file);
    strip.top = row.real();
    strip.bottom = row.real();
    strip.value_top = row.real();
    strip.value_bottom = row.real();
    DataLine triangles(file);
    // The kind is an integer in front of the reals on the same line, so it has to be taken first.
    strip.kind = triangles.integer();
    strip.force[0] = triangles.real();
    strip.force[1] = triangles.real();
    strip.arm[0] = triangles.real();
    strip.arm[1] = triangles.real();
    strip.moment[0] = triangles.real();
    strip.moment[1] = triangles.real();
  }
  DataLine totals(file);
  for (double& total : c.totals) total = totals.real();
  DataLine bottom(file);
  c.bottom_flag = bottom.integer();
  for (double& value : c.bottom_values) value = bottom.real();
  return c;
}

// A stage still at -1 with no cases shows that the file was not opened.
struct Gairyok {
  int stage = -1;
  std::vector<GairyokCase> cases;
};

// The case count and the method must match the run that wrote the file. A wrong method puts the
// reads out of step from the first case on, since the two layouts differ after the pressure
// tables.
inline Gairyok read_gairyok(const std::string& path, int case_count, bool free_earth_support) {
  Gairyok g;
  const platform::File file = platform::open_file(path, "rb");
  if (!file) return g;
  g.stage = DataLine(file.get()).integer();
  for (int c = 0; c < case_count; ++c) g.cases.push_back(read_gairyok_case(file.get(), free_earth_support));
  return g;
}

// ---- DOATSU.SIK ----

struct PressureLayer {
  int soil_kind = 0;
  double seismic_top = 0, seismic_bottom = 0, level_top = 0, level_bottom = 0;
  double thickness = 0, surcharge_top = 0, surcharge_bottom = 0;
  // These arrays keep whole data lines as read, so a test can address a value by its column.
  double line_c[6] = {};
  double line_d[6] = {};
  double line_e[6] = {};
  double line_f[8] = {};
  double line_g[8] = {};
  int sign_change_flag = 0;
  double sign_change_level = 0;
  // Columns 2 to 5 of line_f get names: earth pressure at top and bottom, then water at top and
  // bottom.
  double pressure_top() const { return line_f[2]; }
  double pressure_bottom() const { return line_f[3]; }
  double water_top() const { return line_f[4]; }
  double water_bottom() const { return line_f[5]; }
};

// layer_count repeats the size of `layers`; both come from the same header line.
struct PressureBlock {
  int layer_count = 0, ground_top_layer = 0, superstructure_top_layer = 0;
  double wall_friction = 0, slope = 0;
  std::vector<PressureLayer> layers;
};

// One header line, then eight data lines per layer, held in `a` to `h`. They take five, three,
// six, six, six, eight, eight and two values, so a block with 3 layers uses 1 + 3 x 8 = 25 data
// lines.
inline PressureBlock read_earth_pressure_block(std::FILE* file) {
  PressureBlock b;
  DataLine header(file);
  b.layer_count = header.integer();
  b.ground_top_layer = header.integer();
  b.superstructure_top_layer = header.integer();
  b.wall_friction = header.real();
  b.slope = header.real();
  b.layers.resize(static_cast<std::size_t>(b.layer_count));
  for (auto& l : b.layers) {
    DataLine a(file);
    l.soil_kind = a.integer();
    l.seismic_top = a.real();
    l.seismic_bottom = a.real();
    l.level_top = a.real();
    l.level_bottom = a.real();
    DataLine bl(file);
    l.thickness = bl.real();
    l.surcharge_top = bl.real();
    l.surcharge_bottom = bl.real();
    DataLine c(file);
    for (double& v : l.line_c) v = c.real();
    DataLine d(file);
    for (double& v : l.line_d) v = d.real();
    DataLine e(file);
    for (double& v : l.line_e) v = e.real();
    DataLine f(file);
    for (double& v : l.line_f) v = f.real();
    DataLine g(file);
    for (double& v : l.line_g) v = g.real();
    DataLine h(file);
    l.sign_change_flag = h.integer();
    l.sign_change_level = h.real();
  }
  return b;
}

// One line of a load section, kept by column without names.
struct LoadRow {
  double values[8] = {};
};

inline std::vector<LoadRow> read_load_section(std::FILE* file) {
  std::vector<LoadRow> rows(static_cast<std::size_t>(DataLine(file).integer()));
  for (auto& row : rows) {
    DataLine line(file);
    for (double& v : row.values) v = line.real();
  }
  return rows;
}

// Not contiguous in the file: the pressure blocks are read first, the load sections in a later
// pass and the other loads in a last one.
struct DoatsuCase {
  PressureBlock active, passive;
  std::vector<LoadRow> active_loads, passive_loads;
  std::vector<OtherLoad> others;
  double other_totals[2] = {};
};

struct Doatsu {
  int header1[14] = {};
  double header2[12] = {};
  double header3[7] = {};
  int seismic_digits = 0;
  std::vector<DoatsuCase> cases;
  // Stay null unless the header gives two cases, so a test must not dereference them for a
  // single-case file.
  std::unique_ptr<apparent_seismic_table> land_seismic, sea_seismic;
  int dynamic_count = 0;
  double dynamic_step = 0, dynamic_start = 0;
  std::vector<std::pair<double, double>> dynamic;  // depth, pressure
  // Also false when the file could not be opened.
  bool complete = false;  // nothing but label lines after the last section
};

// The totals line follows only a list that has loads. For a count of 0 it is not read, which would
// take a line of the next section, and `totals` keeps what the caller had in it.
inline std::vector<OtherLoad> read_other_loads(std::FILE* file, double (&totals)[2]) {
  std::vector<OtherLoad> loads(static_cast<std::size_t>(DataLine(file).integer()));
  for (auto& load : loads) {
    DataLine values(file);
    load.level = values.real();
    load.arm = values.real();
    load.force = values.real();
    load.moment = values.real();
    load.name = DataLine(file).rest().substr(0, 20);
  }
  if (!loads.empty()) {
    DataLine line(file);
    totals[0] = line.real();
    totals[1] = line.real();
  }
  return loads;
}

inline Doatsu read_doatsu(const std::string& path) {
  Doatsu d;
  const platform::File file = platform::open_file(path, "rb");
  if (!file) return d;
  std::FILE* f = file.get();
  DataLine h1(f);
  for (int& v : d.header1) v = h1.integer();
  DataLine h2(f);
  for (double& v : d.header2) v = h2.real();
  DataLine h3(f);
  for (double& v : d.header3) v = h3.real();
  d.seismic_digits = DataLine(f).integer();
  // The third header integer is the number of cases. The first case is read without a check, so it
  // must be at least 1.
  const int cases = d.header1[2];
  d.cases.resize(static_cast<std::size_t>(cases));
  d.cases[0].active = read_earth_pressure_block(f);
  d.cases[0].passive = read_earth_pressure_block(f);
  // The seismic tables, the second pair of blocks and the dynamic-water table are read for two
  // cases only, and in this order.
  if (cases == 2) {
    d.land_seismic = std::make_unique<apparent_seismic_table>();
    d.sea_seismic = std::make_unique<apparent_seismic_table>();
    // Wraps the stream already in use; the reads that follow rely on the position the two tables
    // leave it at.
    engine::ResultFile sik(f, "DOATSU.SIK");
    read_apparent_seismic(sik, *d.land_seismic);
    read_apparent_seismic(sik, *d.sea_seismic);
    d.cases[1].active = read_earth_pressure_block(f);
    d.cases[1].passive = read_earth_pressure_block(f);
    DataLine head(f);
    d.dynamic_count = head.integer();
    d.dynamic_step = head.real();
    d.dynamic_start = head.real();
    for (int k = 0; k < d.dynamic_count; ++k) {
      DataLine row(f);
      // Taken into a local first, because the order in which the arguments of emplace_back are
      // evaluated is not fixed and depth and pressure could be swapped.
      const double depth = row.real();
      d.dynamic.emplace_back(depth, row.real());
    }
  }
  // Load sections of all cases come before the other loads of the first, hence two loops rather
  // than one.
  for (auto& c : d.cases) {
    c.active_loads = read_load_section(f);
    c.passive_loads = read_load_section(f);
  }
  for (auto& c : d.cases) c.others = read_other_loads(f, c.other_totals);
  // Only label lines may follow.
  char rest[512];
  // Assumed true until a leftover line disproves it. Even an empty line counts as leftover, since
  // its first character is the line break and not '$'.
  d.complete = true;
  while (std::fgets(rest, sizeof rest, f) != nullptr) {
    if (rest[0] != '$') d.complete = false;
  }
  return d;
}

}  // namespace epress::testing
