#pragma once
// The grid InpDat of the arbitrary earth-pressure page: one table pair, the
// normal case and the seismic case side by side, a row per layer with the
// levels of its top and bottom and, by the table's kind, the pressures at
// top and bottom (kN/m2) and/or the active and passive collapse angles.
//
// Kind 1 (the land side) shows pressures and angles; kind 3 (the
// replacement soil) the angles; every other kind the pressures. A row is
// taken back when its two levels differ by 0.001 or more; the seismic
// record's levels are always those of the normal record.

#include <array>

#include "app/ui/grid.h"
#include "project/project_data.h"

namespace pages {

// [0] the normal case, [1] the seismic case; [2] is not on the page.
using PressureTablePair = std::array<app::ArbitraryPressureTable, 3>;

// Fills the grid with the normal record's rows, as many as the grid holds
// (a row count outside 0 to 15 is taken as the nearest of them).
void set_inpdat_grid(ui::GridModel& grid, const PressureTablePair& tables, int kind);

// Reads the first `count` data rows back into both records and returns the
// number of rows taken; the caller stores it as both records' row count.
int put_inpdat_grid(ui::GridModel& grid, PressureTablePair& tables, int count, int kind);

// Writes the boundary levels of the first `layer_count` soil layers (at least
// one row) into both records of the pair, the lowest layer closed by
// `bottom_level`, and sets both row counts; the pressures and angles stay.
void set_ndat_height(const std::array<app::SoilLayerRow, 16>& layers, int layer_count, double bottom_level,
                     PressureTablePair& tables);

}  // namespace pages
