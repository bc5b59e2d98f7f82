#include "engines/hikae/failure_planes.h"

#include <cmath>

#include "engines/common/rounding.h"
#include "engines/common/shell.h"
#include "engines/hikae/angles.h"
#include "formats/design_modes.h"

namespace hikae {

namespace {

constexpr double kSteepCosine = 0.17;     // below it a line is written in its steep form
constexpr double kDepthTolerance = 0.001;
constexpr double kProjectionTolerance = 0.0001;
constexpr double kTieDepthTolerance = 0.0001;
constexpr double kFixedTieTolerance = 0.05;
constexpr int kFixedTieIterations = 100;
constexpr double kDegenerate = 1e-12;

constexpr const char* kNoRisingPoint = "(ERROR)-控え工崩壊面立ち上げ位置(lm1/3.0)が計算できません.";

double rounded(engine::Rounding rounding, PlaneMode mode, double value, int decimals) {
  return mode == PlaneMode::Final ? rounding.round_to_decimals(value, decimals) : value;
}

// A segment of the plane, stored with its extent; returns the extent.
double add_segment(engine::Rounding rounding, PlaneMode mode, tie_length_planes& r, double lower_depth, double height,
                   double angle) {
  const double extent = horizontal_extent(rounding, mode, height, angle);
  r.segments.push_back({lower_depth, height, angle, extent});
  return extent;
}

double within(double a, double b, double tolerance) { return std::fabs(a - b) < tolerance; }

// The layer of a rising plane that holds depth z: from the last layer up, the
// first whose top lies above z and whose bottom lies at or below it (within
// the tolerance); layer 0 when none.
int rising_start_layer(const anchor_soil_table& t, double z, double bottom_tolerance) {
  for (int i = t.count - 1; i >= 1; --i) {
    if (t.depth[i].top < z && (t.depth[i].bottom >= z || within(t.depth[i].bottom, z, bottom_tolerance))) return i;
  }
  return 0;
}


struct Crossing {
  double depth = 0;
  double distance = 0;
  bool into_replacement = false;
};

// --- the active plane ---

// The active plane of the front wall in LA from (z, 0); returns where it meets
// the cut-off line, or the zone boundary through which it passes into the
// replacement soil.
Crossing rise_in_land(engine::Rounding rounding, PlaneMode mode, const plane_settings& s, double projection,
                      const anchor_soil_table& la, double z, tie_length_planes& r) {
  if (la.count <= 0) platform::fatal_error("(ERROR)-主働側崩壊角の立ち上げ位置が検索できません.");
  double current = z;
  double y = 0;
  for (int i = rising_start_layer(la, z, 0.0); i >= 0; --i) {
    const double angle = layer_collapse_angle(rounding, mode, la, i);
    const double top = la.depth[i].top;
    double zb = 0, yb = 0, zc = 0, yc = 0;
    const bool boundary = backfill_boundary_crossing(rounding, mode, 0, top, r, current, y, angle, zb, yb);
    const bool cutoff = tie_line_crossing(rounding, mode, s, projection, top, current, y, angle, zc, yc);
    if (boundary || cutoff) {
      Crossing crossing = boundary && (!cutoff || zb > zc) ? Crossing{zb, yb, true} : Crossing{zc, yc, false};
      if (!within(current, crossing.depth, kDepthTolerance)) {
        const bool first = r.segments.empty();
        const double lower = first ? z : la.depth[i].bottom;
        r.active_reach += add_segment(rounding, mode, r, lower, lower - crossing.depth, angle);
      }
      return crossing;
    }
    const double lower = r.segments.empty() ? z : la.depth[i].bottom;
    const double extent = add_segment(rounding, mode, r, lower, lower - top, angle);
    r.active_reach += extent;
    y += extent;
    current = top;
  }
  platform::fatal_error("(ERROR)-主働側崩壊面交点位置が検索できません.");
}

// The active plane continued in RA from the zone boundary (zb, yb).
Crossing rise_in_replacement(engine::Rounding rounding, PlaneMode mode, const plane_settings& s, double projection,
                             const anchor_soil_table& ra, const Crossing& from, tie_length_planes& r) {
  if (ra.count <= 0) platform::fatal_error("(ERROR)-置換え土層主働側崩壊角の立ち上げ位置が検索できません.");
  double current = from.depth;
  double y = r.active_reach;
  bool first = true;
  for (int i = rising_start_layer(ra, from.depth, kDepthTolerance); i >= 0; --i) {
    const double angle = layer_collapse_angle(rounding, mode, ra, i);
    const double top = ra.depth[i].top;
    const double lower = first ? from.depth : ra.depth[i].bottom;
    double zc = 0, yc = 0;
    if (tie_line_crossing(rounding, mode, s, projection, top, current, y, angle, zc, yc)) {
      if (!within(current, zc, kDepthTolerance))
        r.active_reach += add_segment(rounding, mode, r, lower, lower - zc, angle);
      return {zc, yc, false};
    }
    const double extent = add_segment(rounding, mode, r, lower, lower - top, angle);
    r.active_reach += extent;
    y += extent;
    current = top;
    first = false;
  }
  platform::fatal_error("(ERROR)-主働側崩壊面交点位置が検索できません.");
}

// --- the passive plane ---

// The descent of the anchorage's passive plane: the current point, the drop
// of the tie line so far (t) and the gap below the tie line (h).
struct Descent {
  double depth = 0;
  double distance = 0;
  double drop = 0;
  double gap = 0;
};

struct PassiveContext {
  PlaneMode mode;
  double reference;  // g
  double tie_depth;  // zt
  double tan_alpha;
  double offset;     // l
};

// The candidate of one layer: from the current depth to its end depth.
struct Candidate {
  double height = 0;    // H
  double extent = 0;    // X, unrounded
  double drop = 0;      // dv
  double gap_end = 0;   // E
  bool first = false;
};

bool straddles(const PassiveContext& c, const Descent& d, double drop) {
  return d.drop < c.reference && c.reference < d.drop + drop;
}

double gap_at_end(const PassiveContext& c, const Descent& d, const Candidate& k) {
  const double g = c.reference;
  if (!straddles(c, d, k.drop)) {
    if (k.first) return g <= d.drop + k.drop ? k.height + d.gap - k.drop : k.height;
    return g <= d.drop ? k.height + d.gap - k.drop : k.height + d.gap;
  }
  const double below_reference = g - c.tie_depth;
  if (k.first) return k.height + below_reference - (d.drop + k.drop);
  return k.height + below_reference + d.gap - (d.drop + k.drop);
}

double ratio(double numerator, double denominator) {
  if (std::fabs(denominator) < kDegenerate) platform::fatal_error(kNoRisingPoint);
  return numerator / denominator;
}

// The horizontal distance from the current point at which the gap below the
// tie line reaches l.
double rising_distance(const PassiveContext& c, const Descent& d, const Candidate& k) {
  const double g = c.reference;
  const double l = c.offset;
  const double h = d.gap;
  if (!straddles(c, d, k.drop)) {
    if (g <= d.drop + k.drop) return (l - h) * ratio(k.extent, k.height - k.drop);
    return (k.first ? l : l - h) * ratio(k.extent, k.height);
  }
  const double x1 = k.first ? k.extent * ratio(h, k.drop) : (g - c.tie_depth - d.drop) * ratio(k.extent, k.drop);
  const double e1 = k.height * ratio(x1, k.extent) + (k.first ? 0.0 : h);
  if (e1 < l) return x1 + (l - e1) * ratio(k.extent - x1, k.gap_end - e1);
  return k.first ? x1 * ratio(l, e1) : (l - h) * ratio(x1, e1 - h);
}

// The crossing of two lines as intersect_inclined_lines finds it; false for
// parallel lines, which never meet.
bool inclined_lines_meet(double x1, double y1, double theta1, double x2, double y2, double theta2, double& x,
                         double& y) {
  struct Line {
    double a, b, c;
  };
  auto line_of = [](double xk, double yk, double theta) {
    if (std::fabs(std::cos(theta)) > kSteepCosine) return Line{-std::tan(theta), 1.0, xk * std::tan(theta) - yk};
    const double cot = 1.0 / std::tan(theta);
    return Line{-1.0, cot, xk - yk * cot};
  };
  const Line l1 = line_of(x1, y1, theta1);
  const Line l2 = line_of(x2, y2, theta2);
  const double det = l1.a * l2.b - l2.a * l1.b;
  if (std::fabs(det) < kDegenerate) return false;
  x = (l1.b * l2.c - l2.b * l1.c) / det;
  y = (l2.a * l1.c - l1.a * l2.c) / det;
  return true;
}

enum class DescentEnd { Risen, IntoReplacement };

// Descends through one table (with zone tests in the land-side table) until
// the gap below the tie line exceeds l, or the plane crosses into the zone's
// outside.
DescentEnd descend(engine::Rounding rounding, const PassiveContext& c, const anchor_soil_table& table, bool zone_tests,
                   const char* no_layer, Descent& d, tie_length_planes& r) {
  const int start = layer_holding_depth(table, d.depth);
  if (start < 0) platform::fatal_error(no_layer);
  bool stored_in_table = false;
  for (int i = start; i < table.count; ++i) {
    const double angle = layer_collapse_angle(rounding, c.mode, table, i);
    double end = table.depth[i].bottom;
    double end_distance = 0;
    bool crossed = false;
    if (zone_tests) {
      double zb = 0, yb = 0;
      crossed = backfill_boundary_crossing(rounding, c.mode, 1, end, r, d.depth, d.distance, -angle, zb, yb);
      if (crossed) {
        end = zb;
        end_distance = yb;
      }
    }
    Candidate k;
    k.first = r.segments.size() == static_cast<std::size_t>(r.active_count);
    k.height = end - d.depth;
    k.extent = k.height / std::tan(radians(angle));
    k.drop = c.tan_alpha * k.extent;
    k.gap_end = gap_at_end(c, d, k);
    if (c.offset < k.gap_end) {
      const double x = rising_distance(c, d, k);
      const double zr = d.depth + rounded(rounding, c.mode, std::tan(radians(angle)) * x, 3);
      const double candidate_top = crossed ? d.depth : table.depth[i].top;
      if (!within(zr, candidate_top, 0.0001)) {
        const double from = stored_in_table ? candidate_top : d.depth;
        r.passive_reach += add_segment(rounding, c.mode, r, zr, zr - from, angle);
      }
      return DescentEnd::Risen;
    }
    r.passive_reach += add_segment(rounding, c.mode, r, end, k.height, angle);
    stored_in_table = true;
    d.gap = k.gap_end;
    d.drop += k.drop;
    d.distance = crossed ? end_distance : d.distance + k.extent;
    d.depth = end;
    if (crossed) return DescentEnd::IntoReplacement;
  }
  platform::fatal_error(kNoRisingPoint);
}

double sum_of_extents(engine::Rounding rounding, PlaneMode mode, const tie_length_planes& r) {
  double sum = 0;
  for (const plane_segment& s : r.segments) sum += horizontal_extent(rounding, mode, s.height, s.angle);
  return rounded(rounding, mode, sum, 3);
}

}  // namespace

double layer_collapse_angle(engine::Rounding rounding, PlaneMode mode, const anchor_soil_table& t, int i) {
  return rounded(rounding, mode, (t.collapse_angle[i].top + t.collapse_angle[i].bottom) / 2.0, 1);
}

double horizontal_extent(engine::Rounding rounding, PlaneMode mode, double height, double angle) {
  return rounded(rounding, mode, height / std::tan(radians(angle)), 3);
}

int layer_holding_depth(const anchor_soil_table& t, double z) {
  for (int i = 0; i < t.count; ++i) {
    if ((std::fabs(t.depth[i].top - z) < kDepthTolerance || t.depth[i].top < z) && t.depth[i].bottom > z) return i;
  }
  return -1;
}

plane_settings plane_settings_of(const hikae_input& input, int ground_below_tie) {
  plane_settings s;
  s.tie_angle = input.tie_angle_section;
  s.tie_depth = input.tie_level;
  s.crossing_switch = input.crossing_switch;
  s.ground_below_tie = ground_below_tie;
  s.anchorage_type = input.anchorage_type;
  s.group_method = input.group_method;
  s.fixed_tie_depth = input.anchor_tie_level;
  const bool tie_line = input.crossing_switch == 0 && input.anchorage_type != kAnchorPlate;
  s.crossing_reference_depth = tie_line ? input.tie_level : input.ground_top;
  return s;
}

void intersect_inclined_lines(double x1, double y1, double theta1, double x2, double y2, double theta2, double& x,
                              double& y) {
  if (!inclined_lines_meet(x1, y1, theta1, x2, y2, theta2, x, y)) {
    platform::fatal_error("(ERROR)-崩壊面が平行なため交点が計算できません.");
  }
}

void set_backfill_zone(int backfill_switch, double t, double b, double wt, double slope, tie_length_planes& r) {
  r.backfill_kind = backfill_switch;
  r.zone_top = t;
  r.zone_top_width = wt;
  r.zone_bottom = b;
  // The face of a zone the design does not have is not computed: its shape
  // is carried as the page holds it, of any size.
  if (backfill_switch != kBackfillZone) return;
  r.zone_bottom_width = (b - t) * slope + wt;
  r.zone_angle = degrees(std::atan2(r.zone_bottom_width - wt, b - t));
}

bool tie_line_crossing(engine::Rounding rounding, PlaneMode mode, const plane_settings& s, double projection,
                       double top, double z0, double y0, double zeta, double& zc, double& yc) {
  double c = s.crossing_reference_depth;
  if (projection >= kProjectionTolerance && s.ground_below_tie != 1) c += projection;
  const double cutoff_angle = s.crossing_switch == 0 ? 90.0 - s.tie_angle : 90.0;
  intersect_inclined_lines(c, 0.0, radians(cutoff_angle), z0, y0, radians(zeta + 90.0), zc, yc);
  zc = rounded(rounding, mode, zc, 3);
  yc = rounded(rounding, mode, yc, 3);
  return within(top, zc, kDepthTolerance) || zc > top;
}

bool backfill_boundary_crossing(engine::Rounding rounding, PlaneMode mode, int side, double limit,
                                const tie_length_planes& r, double z0, double y0, double angle, double& zc,
                                double& yc) {
  // A rising segment that starts under the zone can still meet its landward
  // side above the zone's bottom, before it reaches the top of its layer.
  const bool under_zone = z0 > r.zone_bottom;
  if (r.backfill_kind != kBackfillZone || z0 < r.zone_top || (under_zone && side != 0)) return false;
  // A segment parallel to the side never meets it.
  if (!inclined_lines_meet(r.zone_top, r.zone_top_width, radians(r.zone_angle), z0, y0, radians(angle + 90.0), zc,
                           yc)) {
    return false;
  }
  if (within(r.zone_bottom, zc, kDepthTolerance) || zc > r.zone_bottom) {
    if (under_zone) return false;  // it meets the side's line below the zone
    zc = z0;
    yc = y0;
    return side == 0;
  }
  zc = rounded(rounding, mode, zc, 3);
  yc = rounded(rounding, mode, yc, 3);
  // A segment that draws away from the side's line met it behind its start
  // (below a rising segment, above a descending one): it does not reach the
  // side at all.
  const bool behind = !within(zc, z0, kDepthTolerance) && (side == 0 ? zc > z0 : zc < z0);
  if (behind) return false;
  const bool at_or_below_limit = within(limit, zc, kDepthTolerance) || zc > limit;
  return side == 0 ? at_or_below_limit : !at_or_below_limit;
}

void failure_planes(engine::Rounding rounding, PlaneMode mode, const plane_settings& s, double projection,
                    const plane_tables& tables, double z, double l, tie_length_planes& r) {
  r.segments.clear();
  r.rising_depth = z;
  r.offset = l;
  r.reserved = 0;
  r.active_reach = 0;
  r.passive_reach = 0;

  Crossing crossing = rise_in_land(rounding, mode, s, projection, tables.land_active, z, r);
  const bool active_in_replacement = crossing.into_replacement;
  if (active_in_replacement)
    crossing = rise_in_replacement(rounding, mode, s, projection, tables.replacement_active, crossing, r);
  r.active_count = static_cast<int>(r.segments.size());

  if (s.anchorage_type == kAnchorPileGroup && s.group_method == formats::kHkeGroupAxialMethod) {
    r.distance = sum_of_extents(rounding, mode, r);
    return;
  }

  const double tan_alpha = std::tan(radians(s.tie_angle));
  const PassiveContext context{mode, s.crossing_reference_depth, s.tie_depth, tan_alpha, l};
  Descent d;
  d.depth = crossing.depth;
  d.distance = crossing.distance;
  d.drop = std::fabs(s.tie_depth - s.crossing_reference_depth) >= kTieDepthTolerance ? tan_alpha * r.active_reach : 0.0;
  d.gap = -((s.tie_depth - s.crossing_reference_depth) + d.drop);
  bool in_replacement = active_in_replacement;
  if (!in_replacement) {
    in_replacement = descend(rounding, context, tables.land_passive, true,
                             "(ERROR)-受働側崩壊面交点位置が検索できません.", d, r) == DescentEnd::IntoReplacement;
  }
  if (in_replacement) {
    descend(rounding, context, tables.replacement_passive, false,
            "(ERROR)-置換え土層受働側崩壊面交点位置が検索できません.", d, r);
  }
  r.distance = sum_of_extents(rounding, mode, r);
}

void fixed_tie_position_distance(engine::Rounding rounding, PlaneMode mode, plane_settings& s, double projection,
                                 const plane_tables& tables, double z, double l, tie_length_planes& r) {
  auto tie_line_depth = [&] {
    failure_planes(rounding, mode, s, projection, tables, z, l, r);
    return std::tan(radians(s.tie_angle)) * r.distance + s.tie_depth;
  };
  s.tie_angle = 0.0;
  double previous = 0.0;
  for (int i = 0; i < kFixedTieIterations; ++i) {
    if (within(tie_line_depth(), s.fixed_tie_depth, kFixedTieTolerance)) return;
    previous = s.tie_angle;
    s.tie_angle = (degrees(std::atan2(s.fixed_tie_depth - s.tie_depth, r.distance)) + s.tie_angle) / 2.0;
  }
  double lower = std::min(previous, s.tie_angle);
  double upper = std::max(previous, s.tie_angle);
  for (int i = 0; i < kFixedTieIterations; ++i) {
    s.tie_angle = (lower + upper) / 2.0;
    const double y = tie_line_depth();
    if (within(y, s.fixed_tie_depth, kFixedTieTolerance)) return;
    if (y < s.fixed_tie_depth) {
      lower = s.tie_angle;
    } else {
      upper = s.tie_angle;
    }
  }
  platform::fatal_error("(ERROR)-[タイ材取付位置固定] 収束計算で前面矢板-控え工間距離が計算できません.");
}

double round_up_to_unit(engine::Rounding rounding, double distance, double unit) {
  return std::ceil(rounding.round_to_decimals(distance, 3) / unit) * unit;
}

}  // namespace hikae
