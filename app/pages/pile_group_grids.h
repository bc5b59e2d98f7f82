#pragma once
// The grids of the two coupled batter piles, the push-in pile (row 1) and
// the pull-out pile (row 2): KumiKui for steel pipe piles (outer diameter,
// wall thickness, I, Z, grade SKK400 or SKK490) and HKumiKui for H-section
// piles (H, B, t1, t2, I, Z, grade SHK400 or SHK490), each with the pile's
// bottom level and batter angle.
//
// Both grids always hold exactly the two rows: nothing is skipped, packed or
// cleared. The values are the per-pile arrays of the pile-group record,
// element 0 the push-in pile and 1 the pull-out pile; element 2 is never
// touched. Reading a grid back sets the spare value of both piles to 0.

#include "app/ui/grid.h"
#include "project/project_data.h"

namespace pages {

// The columns of KumiKui that hold a pipe's outer diameter and wall
// thickness, after the pile label and the bottom level.
inline constexpr int kGroupPipeDiameterCol = 2;
inline constexpr int kGroupPipeThicknessCol = 3;
// The first of the columns of HKumiKui that hold an H pile's H, B, t1 and t2.
inline constexpr int kGroupHHeightCol = 2;

// The batters a grid takes under the group's calculation method (its code,
// formats::kGroupAxialMethod or kGroupLateralMethod): a batter typed beyond
// them is refused, and one held beyond them is marked and refused at Run.
void set_batter_domain(ui::GridModel& grid, int group_method);
// The column of the batters, the last of either grid.
int batter_col(const ui::GridModel& grid);

// Each fills its grid with the group's piles, its batters within the domain
// of the group's method.
void set_kumikui_grid(ui::GridModel& grid, const app::AnchorPileGroup& group);
void put_kumikui_grid(ui::GridModel& grid, app::AnchorPileGroup& group);
void set_hkumikui_grid(ui::GridModel& grid, const app::AnchorPileGroup& group);
void put_hkumikui_grid(ui::GridModel& grid, app::AnchorPileGroup& group);

}  // namespace pages
