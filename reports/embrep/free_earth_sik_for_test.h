/*
 * Parses the text lines of an open result file into the embedment engine's records, so tests can
 * hand them to the chapter writers. Every reader starts at the file's current line and takes
 * values strictly left to right, so a dropped or swapped read shifts whatever follows. Levels are
 * turned by `tie_level` - level: a tie at 2.0 and a level of -3.0 give a depth of 5.0.
 * read_moment_sections chains the section readers over one file and returns the owner of the
 * filled records.
 */
#pragma once
// NEIRE.SIK read back in the tests, section by section in the order the
// embedment engine's writers put them, into the engine's records: the levels
// of the file become depths below the tie again. The report's main routine
// has the readers of the program; these stand in for them where a test walks
// a file itself.

#include <memory>

#include "engines/neire/neire_records.h"
#include "reports/common/result_readers.h"
#include "reports/common/zero_fill.h"
#include "reports/embrep/free_earth_support.h"

namespace embrep::testing {

using report::ResultFile;
using report::ResultLine;

namespace detail {

// The strip table's rows after the strips: the extra row or none.
constexpr int kMaxExtraRows = 1;

// One strip row: level, intensity, force, arm, moment.
struct strip_row {
  double level, intensity, force, arm, moment;
};

// One statement per value fixes the reading order; the level stays a level here and the caller
// converts it.
inline strip_row read_strip_row(ResultFile& file) {
  ResultLine line = file.line();
  strip_row row{};
  row.level = line.real();
  row.intensity = line.real();
  row.force = line.real();
  row.arm = line.real();
  row.moment = line.real();
  return row;
}

}  // namespace detail

// Fills the table with its strips, two lines of values each after the line of concentrated loads,
// and returns how many extra rows follow them, 0 or 1.
inline int read_load_strips(ResultFile& file, neire::load_strip_table& t, double tie_level) {
  ResultLine head = file.line();
  t.count = file.count(head.integer(), neire::kMaxStrips, "荷重データの層数");
  for (double& value : t.header) value = head.real();
  ResultLine totals = file.line();
  for (double& value : t.totals) value = totals.real();
  // The extra-row count is the last value of the totals line, so it can be read only after all the
  // totals.
  const int extra_rows = file.count(totals.integer(), detail::kMaxExtraRows, "荷重データの追加行");
  // Each count can pass its own limit while the sum does not: kMaxStrips strips and one extra row
  // make kMaxStrips + 1 rows, and the loop indexes by that sum.
  file.count(t.count + extra_rows, neire::kMaxStrips, "荷重データの行数");
  for (int k = 0; k < t.count + extra_rows; ++k) {
    ResultLine strip = file.line();
    t.kind[k] = strip.integer();
    t.concentrated_force[k] = strip.real();
    t.concentrated_moment[k] = strip.real();
    const detail::strip_row top = detail::read_strip_row(file);
    t.top[k] = tie_level - top.level;
    t.intensity_top[k] = top.intensity;
    t.force_top[k] = top.force;
    t.lever_top[k] = top.arm;
    t.moment_top[k] = top.moment;
    // With 3 strips and one extra row, k = 3 fills the top arrays alone, and the bottom entries at
    // index 3 keep what the record held before.
    if (k >= t.count) continue;  // the extra row has its top line only
    const detail::strip_row bottom = detail::read_strip_row(file);
    t.bottom[k] = tie_level - bottom.level;
    t.intensity_bottom[k] = bottom.intensity;
    t.force_bottom[k] = bottom.force;
    t.lever_bottom[k] = bottom.arm;
    t.moment_bottom[k] = bottom.moment;
  }
  return extra_rows;
}

// Takes exactly 13 lines, the number in each line variable's name being its place in the section.
// Side 0 is the active side and side 1 the passive one. Some values occur twice in the file, and
// the later reading is the one that stays.
inline void read_embedment_length(ResultFile& file, neire::embedment_length_record& r, double tie_level) {
  auto& a = r.side[0];
  auto& p = r.side[1];
  ResultLine l1 = file.line();
  r.safety_factor = l1.real();
  r.balance_depth = l1.real();
  for (int k = 0; k < 2; ++k) {
    ResultLine bracket = file.line();
    r.bracket_depth[k] = tie_level - bracket.real();
    r.bracket_factored_active[k] = bracket.real();
    r.bracket_passive[k] = bracket.real();
  }
  // These p1 and q are overwritten by the term lines further down; they are still read to reach
  // the values behind them.
  ResultLine l4 = file.line();
  a.p1 = l4.real();
  a.q = l4.real();
  p.p1 = l4.real();
  p.q = l4.real();
  ResultLine l5 = file.line();
  a.t = l5.real();
  p.t = l5.real();
  ResultLine l6 = file.line();
  // The file gives u2 before u1, so the assignments must not be sorted by name.
  a.u2 = l6.real();
  a.u1 = l6.real();
  p.u2 = l6.real();
  p.u1 = l6.real();
  for (auto* side : {&a, &p}) {
    ResultLine terms = file.line();
    side->p1 = terms.real();
    side->p2 = terms.real();
    side->h = terms.real();
    side->s = terms.real();
    side->q = terms.real();
  }
  // The line must still be consumed, or the e values below would be read from it.
  file.line();  // the two t again
  ResultLine l10 = file.line();
  // Both sides share this one line, highest index first, unlike the term lines above, which hold
  // one side each.
  for (auto* side : {&a, &p}) {
    side->e3 = l10.real();
    side->e2 = l10.real();
    side->e1 = l10.real();
  }
  ResultLine l11 = file.line();
  for (auto* side : {&a, &p}) {
    for (double& c : side->c) c = l11.real();
  }
  ResultLine l12 = file.line();
  for (double& c : r.balance) c = l12.real();
  ResultLine l13 = file.line();
  // The two levels are stored as they stand, without the tie subtraction, and balance_depth
  // replaces the value from the first line.
  r.sea_bottom_level = l13.real();
  r.strip_top_level = l13.real();
  r.balance_depth = l13.real();
  r.required_depth = l13.real();
}

// Depth, upper and lower are converted from levels; the strengths are taken unchanged.
inline void read_virtual_bottom(ResultFile& file, neire::virtual_bottom_record& r, double tie_level) {
  ResultLine l1 = file.line();
  r.flag = l1.integer();
  r.depth = tie_level - l1.real();
  // The engine writes the active strengths before the passive ones.
  ResultLine l2 = file.line();
  r.upper = tie_level - l2.real();
  r.lower = tie_level - l2.real();
  r.active_upper = l2.real();
  r.active_lower = l2.real();
  r.passive_upper = l2.real();
  r.passive_lower = l2.real();
}

// Reads the rows down the wall, then three closing lines: the values at the top of the stretch,
// the quadratic's terms and the zero-shear point.
inline void read_shear_zero(ResultFile& file, neire::shear_zero_record& r, double tie_level) {
  ResultLine head = file.line();
  r.row_count = file.count(head.integer(), neire::kMaxShearRows, "せん断力０点の行数");
  r.tie_reaction = head.real();
  for (int k = 0; k < r.row_count; ++k) {
    ResultLine line = file.line();
    auto& row = r.rows[k];
    row.depth = tie_level - line.real();
    row.load = line.real();
    row.cumulative = line.real();
    row.shear = line.real();
  }
  ResultLine top = file.line();
  r.top_shear = top.real();
  r.top_intensity = top.real();
  // Reading and dropping this value moves the line on to the slope, which would otherwise receive
  // the intensity.
  top.real();  // the top intensity again
  r.slope = top.real();
  ResultLine quadratic = file.line();
  for (double& term : r.quadratic) term = quadratic.real();
  ResultLine point = file.line();
  // The distance is kept as read, while the next value is a level and is converted.
  r.distance = point.real();
  r.depth = tie_level - point.real();
  r.intensity = point.real();
}


// The sections of a free-earth-support case after its other loads.
struct moment_sections {
  std::unique_ptr<neire::virtual_bottom_record> virtual_bottom =
      report::allocate_record<neire::virtual_bottom_record>("virtual bottom");
  std::unique_ptr<neire::load_strip_table> reaction = report::allocate_record<neire::load_strip_table>("strips");
  std::unique_ptr<neire::load_strip_table> zero_shear = report::allocate_record<neire::load_strip_table>("strips");
  std::unique_ptr<neire::shear_zero_record> shear_zero = report::allocate_record<neire::shear_zero_record>("zero");
  std::unique_ptr<neire::load_strip_table> max_moment = report::allocate_record<neire::load_strip_table>("strips");
  // Only this table's extra-row count is kept, because the maximum-moment section prints from that
  // row.
  int max_moment_extra_rows = 0;
  std::unique_ptr<report::other_loads_table> zero_shear_others =
      report::allocate_record<report::other_loads_table>("loads");
  std::unique_ptr<report::moment_table> moments = report::allocate_record<report::moment_table>("moments");
  std::unique_ptr<report::moment_table> given = report::allocate_record<report::moment_table>("moments");

  // The initializer goes by position, so its order must follow the fields of
  // free_earth_moment_records.
  free_earth_moment_records records() const {
    return {*virtual_bottom, *reaction, *zero_shear, *shear_zero, *max_moment, max_moment_extra_rows,
            *zero_shear_others, *moments, *given};
  }
};

// The file must stand just after the case's other loads. The calls follow the section order of the
// file and cannot be rearranged.
inline std::unique_ptr<moment_sections> read_moment_sections(ResultFile& file, double tie_level,
                                                             int given_depth_count) {
  auto s = std::make_unique<moment_sections>();
  read_virtual_bottom(file, *s->virtual_bottom, tie_level);
  read_load_strips(file, *s->reaction, tie_level);
  read_load_strips(file, *s->zero_shear, tie_level);
  read_shear_zero(file, *s->shear_zero, tie_level);
  s->max_moment_extra_rows = read_load_strips(file, *s->max_moment, tie_level);
  report::read_other_loads(file, *s->zero_shear_others);
  report::read_moment_section(file, *s->moments);
  // The section is read only when depths were given; reading it regardless would take lines that
  // belong to whatever comes next.
  if (given_depth_count > 0) report::read_moment_section(file, *s->given);
  return s;
}

}  // namespace embrep::testing
