#pragma once
// The set-up that every table grid of the pages shares: the header row and
// the number column fixed, each column's header, width and number pattern,
// the headers and the number column centred, the running numbers, the name.
// A grid's own column kinds, choices and lock rules follow it.

#include <string>
#include <vector>

#include "app/ui/grid.h"

namespace pages {

inline constexpr int kGridCentred = 4;  // the grid's alignment code that centres
inline constexpr int kGridChoiceKind = 1;

struct GridColumn {
  const char* header;
  int width;            // twips
  const char* pattern;  // number pattern; nullptr for none, "" for an empty format
};

// Redraw off, cleared, sized and laid out; the caller turns Redraw on after
// filling the rows.
void set_up_grid(ui::GridModel& grid, int rows, const std::vector<GridColumn>& columns, int header_height,
                 const char* name);

// One row's cells joined by tabs, as RowText takes them.
std::string tab_joined(const std::vector<std::string>& cells);

}  // namespace pages
