/*
 * Traces the passive failure plane upward from an anchor plate's bottom edge and finds where it
 * meets the active plane already held in the record. plate_passive_wedge carries one moving point
 * through rise_in_replacement and, if the plane enters the land-side soil, on through
 * rise_in_land; both add segments from the bottom up. The list is then stored reversed behind the
 * active segments, because find_crossing walks both planes downward. The record must therefore
 * already hold active_count, active_reach and the active segments.
 */
#include "engines/hikae/plate_wedge.h"

#include <cmath>
#include <vector>

#include "engines/common/rounding.h"
#include "engines/common/shell.h"
#include "engines/hikae/anchor_plate.h"
#include "engines/hikae/angles.h"

namespace hikae {

namespace {

// A crossing this close to the current point in both depth and distance is the point itself, so it
// does not count as leaving the zone.
constexpr double kSamePoint = 0.0001;

struct Point {
  double depth = 0;
  double distance = 0;
};

// A traced segment of the plate's plane, from its lower end up.
void trace(engine::Rounding rounding, std::vector<plane_segment>& traced, Point& at, double lower, double upper,
           double angle) {
  const double extent = horizontal_extent(rounding, PlaneMode::Final, lower - upper, angle);
  traced.push_back({lower, lower - upper, angle, extent});
  at.depth = upper;
  // Distance is measured from the front wall, so it shrinks as the plane rises.
  at.distance -= extent;
}

// Rises through the replacement soil; true when the plane leaves it through
// the zone boundary (the point is then on the boundary).
bool rise_in_replacement(engine::Rounding rounding, const anchor_soil_table& rp, const tie_length_planes& record,
                         std::vector<plane_segment>& traced, Point& at) {
  const int start = layer_holding_depth(rp, at.depth);
  if (start < 0) platform::fatal_error("(ERROR)-置換え土層受働側崩壊面交点位置が検索できません.");
  for (int i = start; i >= 0; --i) {
    const double angle = layer_collapse_angle(rounding, PlaneMode::Final, rp, i);
    // Only the first segment starts at the point's own depth inside a layer; later ones start at
    // their layer's bottom.
    const double lower = traced.empty() ? at.depth : rp.depth[i].bottom;
    double zc = 0, yc = 0;
    const bool crossed = backfill_boundary_crossing(rounding, PlaneMode::Final, 0, rp.depth[i].top, record, at.depth,
                                                    at.distance, 180.0 - angle, zc, yc);
    if (crossed && (std::fabs(zc - at.depth) > kSamePoint || std::fabs(yc - at.distance) > kSamePoint)) {
      trace(rounding, traced, at, lower, zc, angle);
      // Replaces the distance trace() derived from the segment's extent with the crossing's own,
      // so the land-side part starts on the boundary.
      at = {zc, yc};
      return true;
    }
    trace(rounding, traced, at, lower, rp.depth[i].top, angle);
  }
  return false;
}

void rise_in_land(engine::Rounding rounding, const anchor_soil_table& lp, std::vector<plane_segment>& traced,
                  Point& at) {
  const int start = layer_holding_depth(lp, at.depth);
  if (start < 0) platform::fatal_error("(ERROR)-裏込め土層受働側崩壊面交点位置が検索できません.");
  for (int i = start; i >= 0; --i) {
    // Tests the layer index, not whether traced is empty, because segments from the replacement
    // soil may already be in the list.
    const double lower = i == start ? at.depth : lp.depth[i].bottom;
    trace(rounding, traced, at, lower, lp.depth[i].top, layer_collapse_angle(rounding, PlaneMode::Final, lp, i));
  }
}

// The upper end of a segment.
double upper_depth(const plane_segment& s) { return s.lower_depth - std::tan(radians(s.angle)) * s.extent; }

// The first crossing of the active plane (walked down from its top) with the
// plate's passive plane (walked down from the ground surface).
bool find_crossing(const tie_length_planes& r, double distance, double& xc, double& zc) {
  const std::size_t active = static_cast<std::size_t>(r.active_count);
  // Active segments are stored from the bottom up, so the walk starts at the last one, at the full
  // reach, and moves toward the wall.
  double active_distance = r.active_reach;
  for (std::size_t a = active; a-- > 0;) {
    const plane_segment& s = r.segments[a];
    const double a_top = upper_depth(s);
    const double a_end = active_distance - s.extent;
    // Restarts at the surface for each active segment: with distance 8.0 and reach 5.196 the
    // passive plane begins at 2.804 and ends at 8.0.
    double passive_distance = distance - r.passive_reach;
    for (std::size_t p = active; p < r.segments.size(); ++p) {
      const plane_segment& q = r.segments[p];
      const double p_end = passive_distance + q.extent;
      if (engine::intersect_segments(active_distance, a_top, a_end, s.lower_depth, passive_distance, upper_depth(q),
                                     p_end, q.lower_depth, xc, zc) == 0) {
        return true;
      }
      passive_distance = p_end;
    }
    active_distance = a_end;
  }
  return false;
}

}  // namespace

double plate_passive_wedge(int zone_test, double distance, const anchor_soil_table& land_passive,
                           const anchor_soil_table& replacement_passive, double l, const hikae_input& input,
                           tie_length_planes& r) {
  const engine::Rounding rounding = input.rounding();
  if (zone_test == kOnPolygon) {
    platform::fatal_error("(ERROR)-控え版の下端が置換え土の境界線上にあるため受働崩壊面が求められません.");
  }
  std::vector<plane_segment> traced;
  Point at{l, distance};
  // A bottom inside the zone skips the replacement soil; one outside enters the land-side soil
  // only if the plane crosses the boundary before the surface.
  const bool through_land =
      zone_test == kInsidePolygon || rise_in_replacement(rounding, replacement_passive, r, traced, at);
  if (through_land) rise_in_land(rounding, land_passive, traced, at);

  // Drops passive segments left by an earlier call, so the same record can be used again.
  r.segments.resize(static_cast<std::size_t>(r.active_count));
  r.passive_reach = 0;
  for (auto s = traced.rbegin(); s != traced.rend(); ++s) {
    r.segments.push_back(*s);
    r.passive_reach += s->extent;
  }
  // A reach longer than the distance would bring the plane up behind the wall line: 5.0 m is
  // refused for a reach of 5.196.
  if (distance < r.passive_reach) platform::fatal_error("(ERROR)-受働側崩壊面が地表面と交差していません.");

  double xc = 0, zc = 0;
  if (!find_crossing(r, distance, xc, zc))
    platform::fatal_error("(ERROR)-主働崩壊面と受働崩壊面の交点が検索できません.");
  if (zc > input.residual_water) {
    platform::fatal_error("(ERROR)-交点位置が残留水位よりも下です.港湾基準では､RWLよりも上となっています.");
  }
  // The depth is rounded before the ground top is subtracted: 1.286 with a ground top of -1.0
  // gives 2.286.
  r.crossing_depth = rounding.round_to_decimals(zc, 3) - input.ground_top;
  r.crossing_distance = rounding.round_to_decimals(xc, 3);
  r.distance = distance;
  return r.crossing_depth;
}

}  // namespace hikae
