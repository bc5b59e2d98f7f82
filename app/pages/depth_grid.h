#pragma once
// The grid OptPosM of the depths at which the moment of a wall is reported
// for reference: one depth column under a running number. The front
// sheet-pile page and the anchorage page each keep one list of depths in it.
//
// The grid keeps every row down to the last one that holds data; an empty
// row above it is a depth of 0.

#include <cstdint>
#include <span>

#include "app/ui/grid.h"

namespace pages {

// Builds the grid and shows depths 0 to count - 1, one a row; as many as the
// grid has data rows.
void set_optposm_grid(ui::GridModel& grid, int count, std::span<const double> depths);

// Stores the rows down to the last one holding data as the count and the
// first depths; the depths after them keep their values. The count never
// passes the entries of `depths`.
void put_optposm_grid(ui::GridModel& grid, std::int16_t& count, std::span<double> depths);

}  // namespace pages
