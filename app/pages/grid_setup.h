#pragma once
// The set-up that every table grid of the pages shares: the header row and
// the number column fixed, each column's header, width and number pattern,
// the headers and the number column centred, the running numbers, the name.
// A grid's own column kinds, choices and lock rules follow it.

#include <string>
#include <vector>

#include "app/ui/grid.h"

namespace formats {
struct ValueDomain;
}

namespace ui {
class Desktop;
}

namespace pages {

inline constexpr int kGridCentred = 4;  // the grid's alignment code that centres
inline constexpr int kGridChoiceKind = 1;

struct GridColumn {
  const char* header;
  int width;            // twips
  const char* pattern;  // number pattern; nullptr for none, "" for an empty format
  const formats::ValueDomain* domain = nullptr;  // of a number column's values; nullptr for none
};

// Redraw off, cleared, sized and laid out; the caller turns Redraw on after
// filling the rows.
void set_up_grid(ui::GridModel& grid, int rows, const std::vector<GridColumn>& columns, int header_height,
                 const char* name);

// One row's cells joined by tabs, as RowText takes them.
std::string tab_joined(const std::vector<std::string>& cells);

// The edit check of a grid of steel pipes, their outer diameters and wall
// thicknesses (mm) in two columns: a diameter outside `diameters` or a
// thickness outside the section sizes' domain is refused, and one that
// leaves the pipe no bore beside the other size of its row; an empty cell
// (0, no pipe) stays allowed. Each refusal says why in a box.
ui::GridModel::EditCheck pipe_wall_check(const ui::GridModel& grid, ui::Desktop& desktop, int diameter_col,
                                         int thickness_col, const formats::ValueDomain& diameters);

// The edit check of a grid of H piles, their height H, width B, web t1 and
// flange t2 (mm) in four columns from `height_col`: H and B outside `sizes`
// and t1 and t2 outside `plates` are refused, each saying why in a box; an
// empty cell (0, no pile) stays allowed.
ui::GridModel::EditCheck h_pile_size_check(const ui::GridModel& grid, ui::Desktop& desktop, int height_col,
                                           const formats::ValueDomain& sizes, const formats::ValueDomain& plates);

}  // namespace pages
