#pragma once
// Building blocks of the strip tables: appending and splitting strips within
// the table's capacity, and the load triangles of every strip.

#include "engines/common/rounding.h"
#include "engines/neire/neire_records.h"

namespace neire {

// Depths this close are one boundary.
inline constexpr double kBoundaryTolerance = 0.0001;

// The depth below the tie of the level 999.9, where every leading zero-load
// strip begins.
double top_sentinel_depth(const engine::DepthDatum& tie);

// Appends a strip without a concentrated force; a full table is fatal.
void append_strip(formats::LoadStripTable& table, double top, double bottom, double intensity_top,
                  double intensity_bottom);

// Splits the strip that holds `depth` strictly inside it, the intensity at the
// split interpolated linearly. Nothing changes when the depth lies on a
// boundary (within kBoundaryTolerance) or outside the strips. A full table is
// fatal.
void split_strip_at(formats::LoadStripTable& table, double depth);

// Adds `force` as a concentrated force (and `moment` as its moment) to the
// first strip whose bottom lies at or below `depth`. Forces at one strip add
// up. Returns false when every strip ends above the depth.
bool attach_concentrated(formats::LoadStripTable& table, double depth, double force, double moment = 0.0);

struct StripSums {
  double moment = 0;  // both triangles and the concentrated forces, about the tie
  double force = 0;
};

// The two load triangles of every strip and the moment of its concentrated
// force, about the tie; with `rounding` each value is rounded to 3 decimals.
StripSums strip_forces(std::optional<engine::Rounding> rounding, formats::LoadStripTable& table);

// Moment of strip i's triangles and concentrated force as strip_forces() left them.
double strip_moment(const formats::LoadStripTable& table, int i);

// `length` rounded up to a whole multiple of `unit`, judged on its value to 3
// decimals (12.5000000001 with the unit 0.5 gives 12.5).
double round_up_to_unit(engine::Rounding rounding, double length, double unit);

}  // namespace neire
