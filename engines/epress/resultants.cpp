/*
 * Reduces the loads of one case to forces and moments about the reference level, accumulating them
 * in CaseLoads. load_strip_resultant walks the net load rows downwards, split_strip_triangles
 * divides each strip by its diagonal, and add_triangle stores a triangle and adds it to the sums.
 * other_load_resultant has to run first, because the totals read the sums it leaves.
 */
#include "engines/epress/resultants.h"

#include <cmath>

#include "engines/common/rounding.h"
#include "engines/epress/layer_tables.h"
#include "engines/epress/strip_heights.h"

namespace epress {

namespace {

constexpr const char* kTrianglesFull = "(ERROR)-荷重三角形の数が上限を超えました.";

double r3(engine::Rounding rounding, double value) { return rounding.round_to_decimals(value, 3); }

}  // namespace

double strip_moment(engine::Rounding rounding, double force, double arm) { return r3(rounding, force * arm); }

void other_load_resultant(engine::Rounding rounding, const formats::CalDatOtherLoads& loads_input, CaseLoads& loads) {
  loads.sums.other_force = 0.0;
  loads.sums.other_moment = 0.0;
  for (int k = 0; k < loads_input.count; ++k) {
    const formats::CalDatOtherLoad& load = loads_input.rows[k];
    other_load_result& result = loads.other_results[k];
    // Levels count upwards, so a load below the reference level has a positive arm: 1.5 - (-2.0) =
    // 3.5.
    result.arm = loads.reference_level - load.acting_level;
    result.moment = strip_moment(rounding, load.horizontal_force, result.arm);
    loads.sums.other_force += load.horizontal_force;
    loads.sums.other_moment += result.moment;
  }
}

void add_triangle(engine::Rounding rounding, int strip, int slot, const double (&pressure)[3], const double (&level)[3],
                  double base, double height, CaseLoads& loads) {
  ensure_room(loads.triangles.count, kMaxTriangles, kTrianglesFull);
  load_triangle& t = loads.triangles.entries[loads.triangles.count++];
  // A new walk resets just the count, so this entry may still hold an earlier triangle.
  t = {};
  strip_acting_heights(rounding, pressure, level, t.centroid_pressure, t.centroid_level);
  t.arm = loads.reference_level - t.centroid_level;
  t.base = base;
  t.height = height;
  // The moment uses this rounded force and the rounded centroid level, so it agrees with the
  // stored figures.
  t.force = r3(rounding, base * height * 0.5);
  t.moment = strip_moment(rounding, t.force, t.arm);
  t.strip = strip;
  t.slot = slot;
  loads.sums.triangle_force += t.force;
  loads.sums.triangle_moment += t.moment;
}

void split_strip_triangles(engine::Rounding rounding, int strip, double top, double bottom, double p_top,
                           double p_bottom, CaseLoads& loads) {
  const double height = top - bottom;
  // Rounding decides only whether the triangle exists; the unrounded pressure goes on as its base,
  // and a negative one gives a negative force.
  if (r3(rounding, p_top) != 0.0) {
    add_triangle(rounding, strip, 0, {0.0, p_top, 0.0}, {top, top, bottom}, p_top, height, loads);
  }
  if (r3(rounding, p_bottom) != 0.0) {
    add_triangle(rounding, strip, 1, {p_top, p_bottom, 0.0}, {top, bottom, bottom}, p_bottom, height, loads);
  }
}

void load_strip_resultant(engine::Rounding rounding, CaseLoads& loads) {
  resultant_sums& sums = loads.sums;
  sums.triangle_force = 0.0;
  sums.triangle_moment = 0.0;
  loads.triangles.count = 0;
  const double bottom_limit = loads.virtual_bottom.level;
  const load_table& net = loads.net_load;
  // The last row only closes the strip above it.
  for (int r = 0; r + 1 < net.count; ++r) {
    const double top = net.rows[r].level;
    double bottom = net.rows[r + 1].level;
    double p_bottom = net.rows[r].value[1];
    // The virtual sea bottom is a rounded level: one within the row tolerance
    // of the strip's bottom is that bottom, not a cut just above it.
    if (bottom < bottom_limit - kLevelTolerance) {
      // With no pressure at the cut the lower triangle drops out: 10 at the top over a cut height
      // of 2 leaves a force of 10.
      bottom = bottom_limit;
      p_bottom = 0.0;
    }
    split_strip_triangles(rounding, r, top, bottom, net.rows[r].value[0], p_bottom, loads);
    // A cut strip ends exactly at the limit, so this stops the walk there too.
    if (bottom <= bottom_limit + kLevelTolerance) break;
  }
  sums.total_force = sums.other_force + sums.triangle_force;
  sums.total_moment = sums.other_moment + sums.triangle_moment;
  // Below the last printed digit the force is 0 and the resultant has no arm.
  sums.lever_arm = std::fabs(sums.total_force) >= 0.0005 ? r3(rounding, sums.total_moment / sums.total_force) : 0.0;
}

}  // namespace epress
