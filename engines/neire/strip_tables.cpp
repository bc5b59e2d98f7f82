/*
 * Builds a table of load strips along the wall and derives forces and moments about the tie from
 * it. Strips are appended from the top down, split where a boundary is needed and given
 * concentrated forces; strip_forces() then fills the derived columns. Splitting and attaching act
 * on the first strip that fits, so the rows must be in order of depth. A change made after
 * strip_forces() calls for running it again.
 */
#include "engines/neire/strip_tables.h"

#include <cmath>

#include "engines/common/rounding.h"
#include "engines/common/shell.h"

namespace neire {

namespace {

// Does not return, so callers may go on to write the next row without a further check.
[[noreturn]] void table_full() {
  platform::fatal_error("(ERROR)-荷重データの分割数が" + std::to_string(formats::kMaxStripCount) +
                        "を越えたため領域が確保できません.");
}

// Copies a whole row. A column added to the table must be added here too, or a split would leave
// its values at the wrong strip.
void move_row(formats::LoadStripTable& t, int from, int to) {
  t.kind[to] = t.kind[from];
  t.top[to] = t.top[from];
  t.bottom[to] = t.bottom[from];
  t.intensity_top[to] = t.intensity_top[from];
  t.intensity_bottom[to] = t.intensity_bottom[from];
  t.concentrated_force[to] = t.concentrated_force[from];
  t.force_top[to] = t.force_top[from];
  t.force_bottom[to] = t.force_bottom[from];
  t.lever_top[to] = t.lever_top[from];
  t.lever_bottom[to] = t.lever_bottom[from];
  t.moment_top[to] = t.moment_top[from];
  t.moment_bottom[to] = t.moment_bottom[from];
  t.concentrated_moment[to] = t.concentrated_moment[from];
}

}  // namespace

double top_sentinel_depth(const engine::DepthDatum& tie) { return tie.depth_of(kTopSentinelLevel); }

void append_strip(formats::LoadStripTable& table, double top, double bottom, double intensity_top,
                  double intensity_bottom) {
  if (table.count >= formats::kMaxStripCount) table_full();
  const int i = table.count++;
  table.top[i] = top;
  table.bottom[i] = bottom;
  table.intensity_top[i] = intensity_top;
  table.intensity_bottom[i] = intensity_bottom;
}

void split_strip_at(formats::LoadStripTable& table, double depth) {
  for (int j = 0; j < table.count; ++j) {
    // The boundary tests come first so that a depth within the tolerance of an edge never cuts off
    // a sliver of a strip.
    if (std::fabs(table.bottom[j] - depth) < kBoundaryTolerance) return;
    if (std::fabs(table.top[j] - depth) < kBoundaryTolerance) return;
    if (depth < table.top[j] || depth > table.bottom[j]) continue;
    if (table.count >= formats::kMaxStripCount) table_full();
    // Runs from the end towards j so that no row is overwritten before it is copied. Rows j and j
    // + 1 then both hold the strip being split.
    for (int k = table.count; k > j; --k) move_row(table, k - 1, k);
    ++table.count;
    double at_depth = table.intensity_top[j];
    // A strip from 0 to 4 with intensities 10 and 30, split at 1, gets 15 there: the parts run 10
    // to 15 and 15 to 30.
    engine::interpolate_linear(table.top[j], table.intensity_top[j], table.bottom[j + 1],
                               table.intensity_bottom[j + 1], depth, at_depth);
    table.bottom[j] = depth;
    table.intensity_bottom[j] = at_depth;
    // A concentrated force acts at the bottom of its strip, so it stays with the lower part; kept
    // in both it would count twice.
    table.concentrated_force[j] = 0;
    table.concentrated_moment[j] = 0;
    table.top[j + 1] = depth;
    table.intensity_top[j + 1] = at_depth;
    return;
  }
}

bool attach_concentrated(formats::LoadStripTable& table, double depth, double force, double moment) {
  for (int i = 0; i < table.count; ++i) {
    if (table.bottom[i] > depth - kBoundaryTolerance) {
      table.concentrated_force[i] += force;
      // Holds until strip_forces() sets the moment again as force x bottom depth.
      table.concentrated_moment[i] += moment;
      return true;
    }
  }
  return false;
}

StripSums strip_forces(std::optional<engine::Rounding> rounding, formats::LoadStripTable& t) {
  auto rd = [rounding](double v) { return rounding ? rounding->round_to_decimals(v, 3) : v; };
  StripSums sums;
  for (int i = 0; i < t.count; ++i) {
    const double h = t.bottom[i] - t.top[i];
    // Each trapezoid is two triangles. From 1 to 4 with intensities 10 and 20: forces 15 and 30,
    // levers 2 and 3, moments 30 and 90. With rounding, the moment uses the rounded force and
    // lever.
    t.force_top[i] = rd(h * t.intensity_top[i] * 0.5);
    t.lever_top[i] = rd(t.top[i] + h / 3.0);
    t.moment_top[i] = rd(t.force_top[i] * t.lever_top[i]);
    t.force_bottom[i] = rd(h * t.intensity_bottom[i] * 0.5);
    t.lever_bottom[i] = rd(t.bottom[i] - h / 3.0);
    t.moment_bottom[i] = rd(t.force_bottom[i] * t.lever_bottom[i]);
    t.concentrated_moment[i] = rd(t.concentrated_force[i] * t.bottom[i]);
    sums.moment += strip_moment(t, i);
    sums.force += t.force_top[i] + t.force_bottom[i] + t.concentrated_force[i];
  }
  return sums;
}

double strip_moment(const formats::LoadStripTable& t, int i) {
  return t.moment_top[i] + t.moment_bottom[i] + t.concentrated_moment[i];
}

double round_up_to_unit(engine::Rounding rounding, double length, double unit) {
  constexpr double kSlack = 1e-9;  // quotients a hair above a whole number
  // 12.3 with the unit 0.5 gives 24.6, raised to 25, so 12.5. The unit must not be zero.
  const double whole = std::ceil(rounding.round_to_decimals(length, 3) / unit - kSlack);
  return whole * unit;
}

}  // namespace neire
