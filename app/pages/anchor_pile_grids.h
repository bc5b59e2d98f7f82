#pragma once
// The grids of the anchor piles given by their sections: KokanKui, up to six
// steel pipe piles (diameter, thickness, I, Z), and HKui, up to six
// H-section piles (H, B, t1, t2, I, Z; I and Z whole numbers).
//
// A row counts when its dimensions (diameter and thickness; H, B, t1 and t2)
// are all at least 0.001; the rows are packed to the front of the record
// table when stored, and I and Z never decide.

#include <array>

#include "app/ui/grid.h"
#include "project/project_data.h"

namespace pages {

// Records 0 to 5 are shown and stored; the last one is never touched.
using AnchorPipePileRows = std::array<app::PipePileRow, 7>;
using AnchorHPileRows = std::array<app::HPileRow, 7>;

// The columns of KokanKui that hold a pipe's outer diameter and wall
// thickness.
inline constexpr int kKokanKuiDiameterCol = 1;
inline constexpr int kKokanKuiThicknessCol = 2;

// The first of the columns of HKui that hold an H pile's H, B, t1 and t2.
inline constexpr int kHKuiHeightCol = 1;

void set_kokankui_grid(ui::GridModel& grid, const AnchorPipePileRows& rows);
void put_kokankui_grid(ui::GridModel& grid, AnchorPipePileRows& rows);

void set_hkui_grid(ui::GridModel& grid, const AnchorHPileRows& rows);
void put_hkui_grid(ui::GridModel& grid, AnchorHPileRows& rows);

}  // namespace pages
