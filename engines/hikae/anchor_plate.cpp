/*
 * Computes the safety factor of an anchor plate for each computed case, and answers two geometric
 * questions about closed polygons. plate_safety_factors rebuilds the strips and totals inside the
 * caller's tables from their slices, then divides the net passive resistance by the tie force plus
 * the active resultant. The polygon functions are separate from this and share no data with it;
 * the orientation found by the first is meant to be handed to the second as its reverse argument.
 */
#include "engines/hikae/anchor_plate.h"

#include <algorithm>
#include <cmath>

#include "engines/common/layer_pressures.h"
#include "engines/common/rounding.h"
#include "engines/common/shell.h"

namespace hikae {

namespace {

// In radians, for comparing a sum of angles with a full turn or with zero.
constexpr double kWindingTolerance = 0.001;
constexpr double kNoLowestVertex = 999999.9;

// Appends the strip and adds its force in one step, so that total stays the sum of the listed
// strips.
void add_strip(engine::Rounding rounding, pressure_strip_table& table, int kind, double width, double height) {
  const double force = engine::strip_force(rounding, kind, width, height);
  table.strips.push_back({kind, width, height, force});
  table.total += force;
}

// Maps atan2's range of -π to π onto 0 to 2π: -π/2 becomes 3π/2.
double angle_in_full_turn(double angle) { return angle < 0 ? angle + 2.0 * engine::kPi : angle; }

// True when (px, py) lies on the segment from a to b. The winding sum alone
// cannot tell: an edge through the point adds plus or minus half a turn.
bool on_segment(double px, double py, double ax, double ay, double bx, double by) {
  constexpr double kOnLine = 1e-9;
  // The cross product vanishes along the whole infinite line through a and b, so the bounds below
  // are needed to limit the match to the segment.
  const double cross = (bx - ax) * (py - ay) - (by - ay) * (px - ax);
  if (std::fabs(cross) > kOnLine) return false;
  return px >= std::min(ax, bx) - kOnLine && px <= std::max(ax, bx) + kOnLine && py >= std::min(ay, by) - kOnLine &&
         py <= std::max(ay, by) + kOnLine;
}

}  // namespace

void split_pressure_strip(engine::Rounding rounding, pressure_strip_table& table, const std::array<double, 4>& x,
                          const std::array<double, 4>& y) {
  // The rounded intensities only choose the shape; the strips get the unrounded differences.
  // Intensities of 4.0001 and 4.0004 both round to 4.000 and make one rectangle.
  const double a = rounding.round_to_decimals(x[1] - x[0], 3);
  const double b = rounding.round_to_decimals(x[3] - x[2], 3);
  if (a == 0.0 && b == 0.0) return;
  if (a == b) {
    add_strip(rounding, table, kRectangleStrip, x[3] - x[2], y[2] - y[0]);
    return;
  }
  // A trapezoid is cut along its diagonal into two triangles of full height. Intensities 4 and 6
  // over 1 m give 2 + 3 = 5, the same as (4 + 6) / 2 × 1.
  if (a != 0.0) add_strip(rounding, table, kTriangleStrip, x[1] - x[0], y[2] - y[0]);
  if (b != 0.0) add_strip(rounding, table, kTriangleStrip, x[3] - x[2], y[3] - y[1]);
}

void pressure_diagram_resultants(engine::Rounding rounding, pressure_strip_table& table) {
  // Clearing first lets the function run again on the same table without counting forces twice.
  table.strips.clear();
  table.total = 0;
  for (const pressure_slice& s : table.slices) {
    split_pressure_strip(rounding, table, {0.0, s.intensity_top, 0.0, s.intensity_bottom},
                         {s.top, s.top, s.bottom, s.bottom});
  }
}

void plate_safety_factors(const hikae_input& input, std::array<pressure_strip_table, kCaseCount>& active,
                          std::array<pressure_strip_table, kCaseCount>& passive, double ordinary_reaction,
                          double seismic_reaction, plate_safety_result& safety) {
  const engine::Rounding rounding = input.rounding();
  // In case order; the towing case starts from the ordinary reaction and gets its own tie force
  // below.
  const std::array<double, kCaseCount> reaction = {ordinary_reaction, seismic_reaction, ordinary_reaction};
  safety.tie_spacing = input.tie_spacing;
  for (int c = 0; c < kCaseCount; ++c) {
    plate_case_result& result = safety.cases[c];
    // Resetting before the skip leaves zeros, not values of an earlier run, in a case that is not
    // computed.
    result = {};
    if (!case_computed(input, c)) continue;
    pressure_diagram_resultants(rounding, active[c]);
    pressure_diagram_resultants(rounding, passive[c]);
    result.active = active[c].total;
    result.net_passive = passive[c].total - passive[c].reduction_force;
    result.tie_force = reaction[c];
    // The towing force is shared among its ties and spread over the tie spacing: 100 / 2 / 2 + 50
    // = 75 kN per metre.
    if (c == kTowingCase) {
      result.tie_force = rounding.round_to_decimals(
          input.towing_force / input.towing_tie_count / input.tie_spacing + ordinary_reaction, 3);
    }
    result.required = input.plate_safety_factor[c];
    const double load = result.tie_force + result.active;
    // Must come before the division, which has no meaning without a load.
    if (load == 0.0) {
      platform::fatal_error("(ERROR)-控え版に作用する力(タイ材張力+主働土圧合力)が0.0のため安全率が計算できません.");
    }
    result.safety_factor = rounding.round_to_decimals(result.net_passive / load, 2);
  }
}

// At the lowest vertex both neighbours lie level or higher, so both angles fall between 0 and π
// and can be compared without wrapping. The smaller angle belongs to the next vertex when the
// outline runs counterclockwise.
int polygon_is_counterclockwise(const std::vector<double>& x, const std::vector<double>& y) {
  const std::size_t n = x.size();
  std::size_t k = 0;
  double lowest = kNoLowestVertex;
  for (std::size_t i = 0; i + 1 < n; ++i) {
    if (y[i] < lowest) {
      lowest = y[i];
      k = i;
    }
  }
  const std::size_t next = k + 1;
  // The last point repeats the first, so the vertex before index 0 is n - 2, not n - 1.
  const std::size_t previous = k == 0 ? n - 2 : k - 1;
  const double to_next = std::atan2(y[next] - y[k], x[next] - x[k]);
  const double to_previous = std::atan2(y[previous] - y[k], x[previous] - x[k]);
  return to_next < to_previous ? 1 : 0;
}

int point_in_polygon(double px, double py, const std::vector<double>& x, const std::vector<double>& y, int reverse) {
  const std::size_t n = x.size();
  // Settling the outline first also means that atan2 below is not asked for the direction of a
  // vertex equal to the point.
  for (std::size_t i = 0; i + 1 < n; ++i) {
    if (on_segment(px, py, x[i], y[i], x[i + 1], y[i + 1])) return kOnPolygon;
  }
  double sum = 0;
  for (std::size_t i = 0; i + 1 < n; ++i) {
    // Backward, each edge is walked from its far end: with n = 5 the first step goes from point 4
    // to point 3.
    const std::size_t a = reverse != 0 ? n - 1 - i : i;
    const std::size_t b = reverse != 0 ? n - 2 - i : i + 1;
    const double theta_a = angle_in_full_turn(std::atan2(y[a] - py, x[a] - px));
    const double theta_b = angle_in_full_turn(std::atan2(y[b] - py, x[b] - px));
    // Start minus end makes a clockwise step positive. A step across the zero direction is brought
    // back by a full turn: from 0.1 to 6.2 gives -6.1, which becomes about 0.18.
    double d = theta_a - theta_b;
    if (d < -engine::kPi) d += 2.0 * engine::kPi;
    if (d > engine::kPi) d -= 2.0 * engine::kPi;
    sum += d;
  }
  // Only +2π counts as inside, so reverse must match the orientation: a counterclockwise walk
  // around the point sums to -2π and ends at the last return.
  if (std::fabs(sum - 2.0 * engine::kPi) < kWindingTolerance) return kInsidePolygon;
  if (std::fabs(sum) < kWindingTolerance) return kOutsidePolygon;
  return kOnPolygon;
}

}  // namespace hikae
