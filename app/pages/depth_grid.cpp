/*
 * Shows a list of depths in a two-column grid and reads the edited list back. Both directions use
 * one offset: depth i sits in row fixed_rows() + i, so the row order is the list order.
 */
#include "app/pages/depth_grid.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/pages/grid_setup.h"
#include "app/ui/format.h"

namespace pages {

namespace {

constexpr int kRows = 50;  // the header row and 49 depths
constexpr int kHeaderHeight = 250;  // twips
constexpr int kDepthCol = 1;
constexpr const char* kDepthPattern = "#0.00";

const std::vector<GridColumn> kColumns = {{"No", 500, nullptr}, {"深度 (m)", 1100, kDepthPattern}};

}  // namespace

void set_optposm_grid(ui::GridModel& grid, int count, std::span<const double> depths) {
  set_up_grid(grid, kRows, kColumns, kHeaderHeight, "OptPosM");
  const int data_rows = grid.rows() - grid.fixed_rows();
  // The smallest of the three keeps grid row and list index both in range: a count of 101 over 49
  // data rows shows 49. A count of 0 or less shows none.
  const int shown = std::min({count, data_rows, static_cast<int>(depths.size())});
  for (int i = 0; i < shown; ++i) {
    grid.set_row_text(grid.fixed_rows() + i, std::to_string(i + 1) + "\t" +
                                                 ui::held_number_text(depths[static_cast<std::size_t>(i)], kDepthPattern));
  }
  grid.set_redraw(true);
}

void put_optposm_grid(ui::GridModel& grid, std::int16_t& count, std::span<double> depths) {
  grid.end_edit();
  // With one header row and data down to row 5 this gives 5 - 1 + 1 = 5.
  const int rows = grid.last_data_row() - grid.fixed_rows() + 1;
  count = static_cast<std::int16_t>(std::clamp(rows, 0, static_cast<int>(depths.size())));
  for (int i = 0; i < count; ++i) {
    depths[static_cast<std::size_t>(i)] = ui::val(grid.cell_text(grid.fixed_rows() + i, kDepthCol));
  }
}

}  // namespace pages
