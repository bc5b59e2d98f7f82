#pragma once
// The grid Dosou of the soil-layer page: up to 15 layers, each with the level
// of its top, the soil kind (sand, clay, or a c-phi soil that can be shown but
// not chosen), the wet and saturated unit weights and the strengths. For an
// anchor pile group the land-side and replacement-soil grids also carry each
// layer's N value and where negative skin friction acts on the push-in and
// the pull-out pile.
//
// A layer is shown, and read back, only when both unit weights are given;
// the layers taken close up in their order. The strengths the soil kind does
// not use are stored as 0, whatever the locked cells show.

#include <array>

#include "app/ui/grid.h"

namespace ui {
class Desktop;
}
#include "project/project_data.h"

namespace pages {

using SoilLayerTable = std::array<app::SoilLayerRow, 16>;
using PileSoilTable = std::array<app::PileSoilRow, 16>;

enum class SoilSide { Land = 0, Sea = 1, Replacement = 2 };

// With the N-value and negative-friction columns for the land side and the
// replacement soil of an anchor pile group.
void set_dosou_grid(ui::GridModel& grid, SoilSide side, formats::AnchorageType anchorage_type,
                    const SoilLayerTable& layers, const PileSoilTable& pile_rows);

// Reads the first `count` data rows back and returns the number of layers
// taken. The pile table is read when the grid has the pile columns (as it was
// last set up, whatever the anchorage is now); without them each layer taken
// brings the pile row it was shown from (none for a layer the user typed): its
// N values and friction settings move with it and wait for the anchorage to
// be a pile group again instead of being cleared.
int put_dosou_grid(ui::GridModel& grid, int count, SoilLayerTable& layers, PileSoilTable& pile_rows);

}  // namespace pages
