#pragma once
// The failure planes behind an anchored wall and the distance they require
// between the front wall and the anchorage. For a load case the active plane
// of the front wall rises landward from the rising depth until it meets the
// cut-off line (the tie line, or the horizontal through the ground surface);
// the passive plane of the anchorage descends landward from that point until
// it lies the anchorage offset l below the tie line. The horizontal reach of
// both is the required distance D.
//
// Depths are metres below the front wall's tie point (positive downward),
// distances metres from the front wall (positive landward), angles degrees;
// a collapse angle is measured from the horizontal.

#include <vector>

#include "engines/common/rounding.h"
#include "engines/hikae/anchor_soil_table.h"
#include "engines/hikae/hikae_input.h"

namespace hikae {

// Rounding of the plane routines: final results are rounded as the design
// requires, the trial values inside searches and iterations are not.
enum class PlaneMode { Final = 0, Trial = 1 };

// One straight piece of a failure plane inside one layer.
struct plane_segment {
  double lower_depth = 0;
  double height = 0;
  double angle = 0;   // collapse angle of the layer
  double extent = 0;  // horizontal
};

// The failure planes of one case and what the tie-length report needs of
// them. The segments grow with the layers crossed: active ones first.
struct tie_length_planes {
  std::vector<plane_segment> segments;
  int reserved = 0;
  int active_count = 0;
  double active_reach = 0;
  double passive_reach = 0;
  double distance = 0;          // required distance D
  double rising_depth = 0;      // z
  double offset = 0;            // l
  double plate_top = 0, plate_bottom = 0, anchorage_tie_depth = 0;
  double crossing_distance = 0;  // of the plate's wedge with the active plane
  double crossing_depth = 0;     // below the ground top
  int reduction_flag = 0;
  double group_head_offset = 0;
  int backfill_kind = 0;         // the replacement-soil switch; 2 with a zone
  double zone_top = 0, zone_top_width = 0, zone_bottom = 0, zone_bottom_width = 0;
  double zone_angle = 0;         // direction of the zone's landward side
};

inline constexpr int kBackfillZone = 2;

// The geometry the planes depend on besides the soil.
struct plane_settings {
  double tie_angle = 0;                 // vertical tie angle alpha
  double tie_depth = 0;                 // the front wall's tie point
  double crossing_reference_depth = 0;  // where the cut-off line leaves the wall
  int crossing_switch = 0;              // 0 the tie line, else the horizontal
  int ground_below_tie = 0;
  formats::AnchorageType anchorage_type = formats::kAnchorPile;
  int group_method = 0;
  double fixed_tie_depth = 0;           // the anchorage's tie point, fixed-position iteration
};

// The settings of a run: the reference depth is the tie depth for a
// sheet-pile or pile-group anchorage with the crossing switch 0, else the
// ground top.
plane_settings plane_settings_of(const hikae_input& input, int ground_below_tie);

// The four tables of one case: land-side active and passive, replacement
// soil active and passive (copies of the land side without a zone).
struct plane_tables {
  const anchor_soil_table& land_active;
  const anchor_soil_table& land_passive;
  const anchor_soil_table& replacement_active;
  const anchor_soil_table& replacement_passive;
};

// Intersection (x, y) of two lines y - yk = tan(theta_k) (x - xk), angles in
// radians; parallel lines are fatal.
void intersect_inclined_lines(double x1, double y1, double theta1, double x2, double y2, double theta2, double& x,
                              double& y);

// Stores the backfill zone: top depth t and width wt, bottom depth b, slope s
// (horizontal metres per metre of depth).
void set_backfill_zone(int backfill_switch, double t, double b, double wt, double slope, tie_length_planes& record);

// Crossing of a rising active segment from (z0, y0) at angle zeta with the
// cut-off line; true when it lies at or below `top`.
bool tie_line_crossing(engine::Rounding rounding, PlaneMode mode, const plane_settings& settings, double projection,
                       double top, double z0, double y0, double zeta, double& zc, double& yc);

// Crossing of a segment from (z0, y0) at direction angle + 90 degrees with the
// zone's landward side; side 0 for a rising segment (found at or below
// `limit`), 1 for the descending passive plane (found above `limit`); never
// found behind the segment's start.
bool backfill_boundary_crossing(engine::Rounding rounding, PlaneMode mode, int side, double limit,
                                const tie_length_planes& record, double z0, double y0, double angle, double& zc,
                                double& yc);

// Traces both planes of a case from the rising depth z with the anchorage
// offset l and fills the record's plane fields.
void failure_planes(engine::Rounding rounding, PlaneMode mode, const plane_settings& settings, double projection,
                    const plane_tables& tables, double z, double l, tie_length_planes& record);

// Finds the vertical tie angle at which the tie line reaches the anchorage's
// fixed tie depth at the required distance; the angle stays in `settings`.
void fixed_tie_position_distance(engine::Rounding rounding, PlaneMode mode, plane_settings& settings, double projection,
                                 const plane_tables& tables, double z, double l, tie_length_planes& record);

// The collapse angle of layer i: the mean of its two angles (rounded to a
// tenth of a degree in the final mode).
double layer_collapse_angle(engine::Rounding rounding, PlaneMode mode, const anchor_soil_table& table, int i);

// height / tan(angle), rounded to millimetres in the final mode.
double horizontal_extent(engine::Rounding rounding, PlaneMode mode, double height, double angle);

// The first layer from the top whose top lies at or above depth z (within a
// millimetre) and whose bottom lies below it; -1 when none.
int layer_holding_depth(const anchor_soil_table& table, double z);

// A distance rounded up to a multiple of `unit`; the distance is first
// rounded to millimetres, so that a sum of millimetre terms that lands on a
// multiple stays there.
double round_up_to_unit(engine::Rounding rounding, double distance, double unit);

}  // namespace hikae
